/*
 * Builds the daily free box, the treasure shop and the screen that reveals ten cards, and stores
 * their parts in the popup classes. AddPieceCard makes the card that the daily box shows once and
 * the ten-box screen lays out in rows, and AddChestPile the heap of chests used twice in the shop.
 * Parts for different stages of an opening are built together, often in the same place, with some
 * hidden at first. Showing the right ones is left to the popup classes, so a new part needs a
 * field there as well as a node here.
 */
#include "engine/world/Animator.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/features/treasure/UIDailyTreasureBox.h"
#include "game/features/treasure/UIRandomTreasureBox.h"
#include "game/features/treasure/UITreasureBox.h"
#include "game/gym/equipment/EquipmentPiece.h"
#include "scenes/effects/Effects.h"
#include "scenes/equipment/EquipmentPopups.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Rewards.h"

namespace liftora {
namespace {

using namespace kit;

constexpr Vec2 CardSize{160, 210};

// The card carries both its back and its face as sprites and starts with the back.
EquipmentPiece& AddPieceCard(Object& parent, std::string name, Vec2 center)
{
    Object& object = Node(parent, std::move(name), At(anchor::Center, center, CardSize));
    auto& card = object.Add<EquipmentPiece>();
    card.secretSprite = "treasure/card_back";
    card.resultSprite = "treasure/card_face";
    card.pieceImg = Icon(object, "pieceImg", card.secretSprite, Fill());
    card.iconImg = Icon(object, "iconImg", {}, Top(0, 74, 104, 104));
    card.nameTxt = Text(object, "nameTxt", "", Plain(22).Wrapped(), Bottom(0, 46, 134, 52));
    card.x5Txt = Text(object, "x5Txt", fmt::format("x{}", EquipmentPiece::PiecesPerCard), Outlined(36, Yellow.face),
        TopRight(36, 118, 60, 40));
    // Comes last, when the images and texts that belong to the card have all been assigned.
    card.ResetUI();
    return card;
}

void AddChestPile(Object& parent, float y)
{
    Object& pile = Node(parent, "pile", Top(0, y, 460, 260));
    Rays(pile, Size(420, 420));
    // The side chests stand at -135 and 135 and tilt by 12 degrees in opposite directions. They
    // are added before the middle one, so that it lies over them.
    for (const float side : {-1.0f, 1.0f})
        Icon(pile, "chest", "icons/chest", Center(side * 135, -24, 160, 160)).Owner().SetLocalEuler({0, 0, -12 * side});
    Bob(Icon(pile, "chest", "icons/chest", Size(230, 230)).Owner(), {0, 8});
    Text(pile, "amount", fmt::format("x{}", TreasureBoxManager::BoxesPerPack), Outlined(70, Yellow.face),
        Center(130, -92, 170, 80));
}

void BuildDailyBox(UIDailyTreasureBox& popup)
{
    Object& card = PopupCard(popup, "TREASURE", {620, 880});
    Object& stage = Plate(card, "stage", TopStrip(370, 600, 26), Night.face).Owner();
    Object& window = Node(stage, "window", Fill(8));
    // Cuts the large rays to the stage. The chests and the card are children of the stage itself
    // and may reach beyond the window.
    window.Add<Mask>();
    Rays(window, Size(900, 900), colors::White.WithAlpha(0.12f));

    // Hidden before anything is put in. The confetti plays whenever it is enabled, so each showing
    // of this node starts a new shower.
    popup.eff = Hidden(Node(window, "eff", Center(0, 100, 0, 0)));
    Rays(*popup.eff, Size(760, 760), Yellow.face.WithAlpha(0.8f));
    effects::Confetti(Node(*popup.eff, "confetti", Size(0, 0)));
    popup.freeTxt = Text(stage, "freeTxt", "Win pieces of equipment!", Outlined(36), Bottom(0, 110, 500, 50)).Owner();
    popup.treasureClose = Node(stage, "treasureClose", Center(0, 40, 240, 240));
    // The pulse sits on the innermost chest, so the two nodes around it can be moved or scaled
    // without disturbing it.
    popup.iconTreasure = Node(*popup.treasureClose, "iconTreasure");
    Pulse(Icon(*popup.iconTreasure, "chest", "icons/chest", Fill()).Owner(), 0.05f);
    popup.treasureOpen = Hidden(Icon(stage, "treasureOpen", "icons/chest_open", Center(0, -150, 240, 240)).Owner());
    popup.equipmentPiece = Hidden(AddPieceCard(stage, "equipmentPiece", {0, -50}));
    popup.countTxt = Text(stage, "countTxt", "", Outlined(34), TopRight(70, 40, 110, 44));

    // FREE, CLAIM and OPEN share this place. Only CLAIM starts hidden, so the popup has to choose
    // between the other two before both are seen on top of each other.
    const Place action = Bottom(0, 92, 360, 104);
    popup.freeBtn = kit::Button(card, "freeBtn", Green, "FREE", action);
    popup.claimBtn = Hidden(kit::Button(card, "claimBtn", Green, "CLAIM", action).button);
    const ButtonParts ad = AdButton(card, "adsBtn", "OPEN", action);
    AddVipLook(ad);
    popup.adsBtn = ad;
    popup.adsImg = ad.face;
    // Goes with adsImg: the grey face is put there while the advert cannot be used.
    popup.adsDeActiveSprite = FaceSprite(Grey);
    // A child of the advert button, so the countdown appears and disappears with it. At 32 above
    // the button's top edge it fills the strip between the stage and the button.
    Object& timer = Pill(ad.object, "timer", Top(0, -32, 210, 50)).Owner();
    Icon(timer, "clock", "icons/clock", Left(18, 0, 56, 56));
    popup.timeTxt = Text(timer, "timeTxt", "00:00", Outlined(30), Fill(50, 4, 14, 4));
    popup.closeBtn = CloseButton(card);
}

void AddShopPanel(UITreasureBox& popup)
{
    // Hangs on mainPanel, so PopupLayer has to run before this method.
    popup.uiBuyTreasureBox = Node(*popup.mainPanel, "uiBuyTreasureBox");
    Object& card = TitledCard(*popup.uiBuyTreasureBox, "card", "TREASURE", {620, 900});

    Object& pack = Card(card, "pack", TopStrip(355, 570, 26), Butter).Owner();
    AddChestPile(pack, 175);
    // The 5 is typed into the sentence, while the cards print EquipmentPiece::PiecesPerCard.
    // Change both together.
    Text(pack, "about", "Each box holds 5 pieces of one item", Plain(26, SoftInk), Top(0, 350, 520, 36));
    // Tag returns the label inside the tag, so its parent is the whole tag. That is what gets
    // renamed, tilted and stored, and hiding it removes the plate with the words.
    popup.tagSale = Tag(pack, "label", Red, "FIRST PACK", TopLeft(110, 44, 200, 52)).Owner().Parent();
    Named(*popup.tagSale, "tagSale").SetLocalEuler({0, 0, 8});
    // Nothing is charged, so there is no regular price to strike out.
    popup.costCrossTxt = Text(pack, "costCrossTxt", "Every pack is free", Plain(26, SoftInk), Bottom(0, 162, 300, 34));

    // Two buttons of 256 and the gap of 14 take 526 of the 550 that the strip leaves within the
    // pack.
    Object& buttons = Row(pack, "buttons", BottomStrip(84, 104, 10), 14);
    const ButtonParts buy = kit::Button(buttons, "buyBtn", Green, "GET FREE", Size(256, 100));
    popup.buyBtn = buy;
    // The button's own label doubles as the price, so whatever is written to costTxt replaces GET
    // FREE.
    popup.costTxt = Named(*buy.label, "costTxt");
    const ButtonParts open = kit::Button(buttons, "openOnBuyPopupBtn", Blue, "OPEN", Size(256, 100));
    popup.openOnBuyPopupBtn = open;
    popup.countTreasureOnBuyPopupTxt = Named(*open.label, "countTreasureOnBuyPopupTxt");

    Object& daily = Card(card, "daily", BottomStrip(140, 200, 26), Sand).Owner();
    Icon(daily, "chest", "icons/chest", Left(100, 6, 150, 150));
    Text(daily, "heading", "Daily boxes", Plain(32), TopRight(190, 42, 330, 42));
    const ButtonParts ad = AdButton(daily, "adsBtn", "FREE", BottomRight(190, 76, 330, 96));
    popup.adsBtn = ad;
    popup.adsImg = ad.face;
    popup.adsDeActiveSprite = FaceSprite(Grey);
    popup.countTxt = Named(*ad.label, "countTxt");
    popup.notification = Badge(ad.object, "notification");
    popup.closeOnBuyPopupBtn = CloseButton(card, "closeOnBuyPopupBtn");
}

void BuildShop(UITreasureBox& popup)
{
    PopupLayer(popup);
    AddShopPanel(popup);

    // The second panel shares mainPanel with the shop and starts hidden, so the popup opens on the
    // shop.
    popup.uiOpenTreasureBox = Hidden(Node(*popup.mainPanel, "uiOpenTreasureBox"));
    Object& card = TitledCard(*popup.uiOpenTreasureBox, "card", "YOUR BOXES", {600, 600});
    AddChestPile(card, 250);
    const ButtonParts open = kit::Button(card, "openOnOpenPopupBtn", Green, "OPEN", Bottom(0, 96, 400, 104));
    popup.openOnOpenPopupBtn = open;
    popup.countTreasureOnOpenPopupTxt = Named(*open.label, "countTreasureOnOpenPopupTxt");
    popup.closeOnOpenPopupBtn = CloseButton(card, "closeOnOpenPopupBtn");
}

/// The title drops in and then breathes.
std::shared_ptr<const AnimatorController> HeadingMotion()
{
    // Makes a clip with a single track that scales the child called "banner". The name must match
    // the node under the animator in BuildTenBoxes, or the title stays still.
    const auto scaling = [](float length, bool loops, std::initializer_list<float> scales) {
        AnimationClip clip{length, loops, {{"banner"}}};
        for (const float scale : scales)
            clip.tracks[0].scales.emplace_back(scale);
        return std::make_shared<const AnimationClip>(std::move(clip));
    };
    // Enter plays once, overshoots to 1.2 and ends at 1, where Breathe begins. Breathe also ends
    // at 1, so neither the change of state nor the loop shows a jump.
    return std::make_shared<const AnimatorController>(AnimatorController{{
        {.name = "Enter", .clips = {scaling(0.5f, false, {0, 0.8f, 1.2f, 1.1f, 1})}, .next = "Breathe"},
        {.name = "Breathe", .clips = {scaling(1.4f, true, {1, 1.015f, 1.04f, 1.05f, 1.04f, 1.015f, 1})}},
    }});
}

void BuildTenBoxes(UIRandomTreasureBox& popup)
{
    // The rows add up to the ten cards of the screen.
    constexpr std::array CardsInRow{3, 4, 3};

    Object& panel = PopupLayer(popup);
    // PopupLayer must have made a child called "backdrop", since the result of the search is used
    // unchecked. After the renaming it can only be found as "blackBg".
    popup.blackBg = Named(popup.Owner().Find("backdrop")->Require<Image>(), "blackBg");
    popup.blackBg->color.a = 0.88f;
    Object& table = Node(panel, "table", Size(700, 1100));
    table.Add<ShrinkToFit>();

    // The rays are children of this node but not of the banner, so the animation leaves them at
    // their size.
    Object& heading = Node(table, "anim");
    Rays(heading, Center(0, 30, 1100, 1100), Violet.face.WithAlpha(0.4f));
    Tag(Node(heading, "banner", Top(0, 70, 460, 96)), "title", Violet, "TREASURE", Size(460, 96));
    popup.anim = heading.Add<Animator>();
    popup.anim->controller = HeadingMotion();
    // On real time the title keeps moving even when the game's clock is slowed or stopped.
    popup.anim->timeBase = TimeBase::Real;
    popup.anim->alwaysPose = true;

    for (int row = 0; row < int(CardsInRow.size()); ++row) {
        for (int column = 0; column < CardsInRow[row]; ++column) {
            // Centres each row by itself, with y 1 for the top row: three cards stand at -1, 0 and
            // 1, four at -1.5 to 1.5. A step is 174 by 224, so the first card lands at (-174, 254)
            // after the lift of 30. The row of four is 682 wide and fits the table's 700.
            const Vec2 cell(float(column) - float(CardsInRow[row] - 1) / 2, float(1 - row));
            // Filled from left to right and from top to bottom: 0 to 2, 3 to 6 and 7 to 9.
            popup.listPieces.emplace_back(
                AddPieceCard(table, "EquipmentPiece", cell * (CardSize + 14.0f) + Vec2(0, 30)));
        }
    }

    // CLAIM and OPEN are both put on the right and neither is hidden here, so the popup must show
    // only one of them. EQUIPMENT has the left side to itself.
    const Place left = Bottom(-170, 110, 320, 104), right = Bottom(170, 110, 320, 104);
    popup.equipmentBtn = kit::Button(table, "equipmentBtn", Blue, "EQUIPMENT", left);
    popup.claimBtn = kit::Button(table, "claimBtn", Green, "CLAIM", right);
    const ButtonParts open = kit::Button(table, "openBtn", Green, "OPEN", right);
    popup.openBtn = open;
    popup.countTxt = Named(*open.label, "countTxt");
}

} // namespace

void RegisterTreasurePopups()
{
    RegisterPopup(BuildDailyBox);
    RegisterPopup(BuildShop);
    RegisterPopup(BuildTenBoxes);
}

} // namespace liftora
