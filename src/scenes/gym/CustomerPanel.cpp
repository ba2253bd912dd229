/*
 * Builds the panel that lists the customers, and the template for one of its rows. The panel holds
 * only the template's name, so RegisterCustomerRow has to run before a row is first created from
 * it. The builders lay out objects and hand references to ItemCustomer and UICustomer, which
 * receive the clicks. In a row, later objects draw over earlier ones, so the order of creation
 * decides what the locked look covers.
 */
#include "game/features/main/UIMainScreen.h"
#include "game/gym/customers/ItemCustomer.h"
#include "game/gym/customers/UICustomer.h"
#include "scenes/gym/GymScene.h"
#include "scenes/kit/Kit.h"

namespace liftora {

namespace {

using namespace kit;

constexpr const char* RowTemplate = "UI/ItemCustomer";

// Shared by the open and the locked look, so the padlock tile lands exactly over the portrait.
Place Portrait()
{
    return Left(68, 3, 100, 100);
}

Place Line(float y, float height, float right)
{
    return Strip(anchor::Center, y, height, 134, right);
}

void AddRevenueButton(ItemCustomer& row)
{
    const ButtonParts claim = kit::Button(row.Owner(), "buttonClaim", Green, "", Right(108, -8, 184, 72));
    claim.button.onClick.Add(&row, &ItemCustomer::Btn_Claim_Click);
    row.buttonClaim = claim.face;
    row.txtClaim = Named(*claim.label, "txtClaim");
    row.txtCoinClaim = Amount(claim.object, "txtCoinClaim", "icons/dollar", "", Top(0, -12, 150, 38));
    // The amount's parent is hidden rather than the text alone, so that its dollar icon goes with
    // it.
    row.objCoinClaim = Hidden(Named(*row.txtCoinClaim->Owner().Parent(), "objCoinClaim"));
    row.spClaim = FaceSprite(Green);
    row.spLock = FaceSprite(Grey);
}

void BuildRow(Object& root)
{
    Size(0, 132).ApplyTo(root);
    auto& row = root.Add<ItemCustomer>();
    Object& face = Card(root, "selectBtn", Fill(), Sand).Owner();
    row.selectBtn = face.Add<engine::Button>();
    // Created before the portrait and the texts, so that the highlight lies behind them.
    row.objSelect = Card(face, "objSelect", Fill(), Butter).Owner();
    Icon(*row.objSelect, "check", "icons/check", Right(60, 3, 64, 64));

    Object& tile = Plate(face, "tile", Portrait()).Owner();
    // The three images share one rectangle and stack in this order, so hair and beard line up with
    // the face beneath.
    row.icon = Icon(tile, "icon", {}, Fill(4));
    row.hair = Icon(tile, "hair", {}, Fill(4));
    row.beard = Icon(tile, "beard", {}, Fill(4));
    row.txtName = Text(face, "txtName", "", Plain(34).Left(), Line(24, 42, 210));
    row.txtLevel = Text(face, "txtLevel", "", Plain(26, SoftInk).Left(), Line(-18, 34, 210));
    row.objNew = Pulse(Node(face, "objNew", Right(160, 3, 104, 50)));
    Tag(*row.objNew, "newTag", Red, "NEW", Size(104, 50));
    AddRevenueButton(row);

    // Covers the whole row, the claim button included, because it is added to the root after them.
    Object& lock = *(row.objLock = Card(root, "objLock", Fill(), Grey).Owner());
    Icon(Plate(lock, "tile", Portrait(), Grey.lip).Owner(), "lock", "icons/lock", Fill(18));
    row.txtName_lock = Text(lock, "txtName_lock", "", Plain(32).Left(), Line(32, 40, 20));
    row.txtLevel_lock = Text(lock, "txtLevel_lock", "", Plain(23, Track).Left().Wrapped(), Line(-18, 56, 20));

    // Added after the lock card, and to the root rather than the card, so it stays on top and can
    // be pressed while the row is locked.
    row.unlockBtn = kit::Button(root, "unlockBtn", Red, "UNLOCK", Right(108, 3, 184, 80));
    TappingHand(row.unlockBtn->Owner(), "hand", Center(30, -20, 0, 0));
}

} // namespace

void AddCustomerPanel(UIMainScreen& screen, Object& safeArea)
{
    UIAnimation& panel = Panel(safeArea, "uiCustomer");
    Object& root = Layered(panel.Owner(), SortingLayer::Default, 20);
    auto& customers = root.Add<UICustomer>();
    screen.uiCustomer = customers.uIAnimation = panel;
    customers.itemCustomer = RowTemplate;

    Backdrop(root);
    Object& card = TitledCard(root, "card", "CUSTOMERS", {660, 940});
    CloseButton(card).button.onClick.Add(&customers, &UICustomer::BtnClose);
    // The 136 at the bottom clears the buttons, which reach up to 74 + 46 = 120.
    const ListParts rows = ScrollList(card, "scrollRect", Fill(22, 72, 22, 136));
    customers.scrollRect = rows.view;
    // Both references name the same object, the content that the rows go into.
    customers.headPost = customers.tfContent = Named(rows.content, "tfContent");

    Object& buttons = Row(card, "buttons", BottomStrip(74, 92, 22), 20);
    customers.claimAllBtn = kit::Button(buttons, "claimAllBtn", Yellow, "CLAIM ALL", Size(290, 92));
    customers.claimSprite = FaceSprite(Yellow);
    customers.unClaimSprite = FaceSprite(Grey);
    customers.okBtn = kit::Button(buttons, "okBtn", Green, "OK", Size(230, 92));

    // Dims what lies below the second row, which the tip is about.
    customers.tutFocus = Hidden(Shade(card, "tutFocus", Fill(14, 356, 14, 130), Ink.WithAlpha(0.8f)).Owner());
    // The shade starts at 356: two rows of 132 below the list's top at 72 end at 336, plus room
    // for spacing. It stops at 130, so the buttons stay uncovered.
    Text(*customers.tutFocus, "tip", "Win the final match to unlock your next customer!", Outlined(40).Wrapped(),
        Fill(50));
}

void RegisterCustomerRow()
{
    Template::Register(RowTemplate, BuildRow);
}

} // namespace liftora
