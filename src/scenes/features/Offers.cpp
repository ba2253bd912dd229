/*
 * Builds five offer popups and registers a builder for each. OfferCard lays out what three of them
 * share: a stage for the picture, a list of benefits, the take button and the close button. The
 * special offer replaces the benefits with a line of text and an amount, and the VIP popup holds
 * two pages in a page view. The builders create the controls and store references to them in the
 * popup they are given. Where a popup has a closing flight, AddFlight follows the card or layer,
 * since it reads the backdrop and main panel.
 */
#include "engine/ui/PageView.h"
#include "game/features/offers/ExtraPopups.h"
#include "game/features/offers/SpecialOfferPopUp.h"
#include "game/features/offers/UIVIP.h"
#include "scenes/features/Features.h"
#include "scenes/kit/Kit.h"

namespace liftora {
namespace {

using namespace kit;

struct Benefit {
    const char* icon;
    const char* text;
};

/// A coloured stage with rays across the top of a card, for the picture of what is offered.
Object& Stage(Object& card, float height, Color color)
{
    // TopStrip takes the strip's centre, so adding half the height fixes the top edge 70 units
    // down. At height 340 the centre is 240 and the stage ends at 410, above a benefit list that
    // starts at 432.
    Object& stage = Plate(card, "stage", TopStrip(70 + height / 2, height, 28), color).Owner();
    Object& inside = Node(stage, "inside", Fill(8));
    // The rays measure 700 by 700, more than the stage, so the mask has to clip them to its
    // inside.
    inside.Add<Mask>();
    Rays(inside, Size(700, 700), colors::White.WithAlpha(0.45f));
    return stage;
}

Object& BenefitList(Object& card, float top)
{
    // The bottom inset of 150 clears the take button: on the VIP pages that is centred at 96 and
    // is 104 high, so it reaches up to 148.
    return Column(card, "benefits", Fill(44, top, 44, 150), 8);
}

Label& AddBenefit(Object& list, Benefit benefit)
{
    // The icon covers the first 56 units of the line, so the text starts at 74.
    Object& line = Node(list, "benefit", Size(530, 56));
    Icon(line, "icon", benefit.icon, Left(28, 0, 56, 56));
    return Text(line, "text", benefit.text, Plain(30).Left(), Fill(74, 0, 0, 0));
}

ButtonParts TakeButton(Object& card, float y = 86)
{
    // The pulse is put on a zero-sized parent, and the button moves with it.
    return kit::Button(
        Pulse(Node(card, "take", Bottom(0, y, 0, 0)), 0.04f), "buyBtn", Green, "GET NOW", Size(380, 104));
}

/// The card of a popup that offers one thing; returns its stage.
template <class T>
Object& OfferCard(T& popup, std::string title, Tone tone, Color stageColor, std::initializer_list<Benefit> benefits)
{
    // The card grows by 64 for each benefit, a line of 56 and a gap of 8. Two benefits give 728;
    // less 432 above the list and 150 below it, 146 remain for the 120 that two lines and their
    // gap take.
    Object& card = PopupCard(popup, std::move(title), {620, 600 + 64 * float(benefits.size())}, tone);
    Object& stage = Stage(card, 340, stageColor);
    Object& list = BenefitList(card, 432);
    for (const Benefit& benefit : benefits)
        AddBenefit(list, benefit);
    popup.buyBtn = TakeButton(card);
    popup.closeBtn = CloseButton(card);
    return stage;
}

void BuildRemoveAds(UIRemoveAds& popup)
{
    Object& stage = OfferCard(popup, "NO ADS", Violet, Blue.face,
        {{"icons/check", "No banner and no ad breaks, for good"}, {"icons/ad", "Reward videos stay your choice"}});
    Wobble(Icon(stage, "picture", "icons/no_ads", Size(260, 260)).Owner());
    popup.flight = AddFlight(popup);
    popup.fakeIcon = AddFlyingIcon(popup, "fakeIcon", "icons/no_ads").Owner();
}

void BuildDoubleIncome(UIX2Income& popup)
{
    Object& stage = OfferCard(popup, "DOUBLE INCOME", Violet, Green.face,
        {{"icons/x2", "Every exercise earns double, for good"}, {"icons/person", "A coach joins your gym"}});
    Icon(stage, "coach", "offers/trainer_woman", Center(-110, 0, 262, 310));
    Icon(stage, "dollars", "icons/dollar_pile", Center(150, -64, 170, 170));
    Pulse(Icon(stage, "twice", "icons/x2", Center(150, 74, 140, 140)).Owner());
    popup.flight = AddFlight(popup);
    popup.fakeIcon = AddFlyingIcon(popup, "fakeIcon", "icons/x2").Owner();
}

void BuildSeasonalSale(UINoel& popup)
{
    Object& stage = OfferCard(popup, "CHRISTMAS SALE", Red, Color::Hex(0x5fb4f0),
        {{"icons/tree", "A snowy, decorated gym"}, {"icons/santa_hat", "A worn hat turns into a Santa hat"},
            {"icons/check", "Switch it on or off at any time"}});
    Icon(stage, "santa", "char_noel", Size(296, 316));
    Icon(stage, "tree", "icons/tree", BottomLeft(86, 96, 160, 160));
    Wobble(Icon(stage, "gift", "icons/gift", BottomRight(86, 80, 124, 124)).Owner());
}

void BuildSpecialOffer(SpecialOfferPopUp& popup)
{
    Object& card = PopupCard(popup, "SPECIAL OFFER 1!", {620, 760}, Red);
    // PopupCard has already made the title, so its label is renamed and handed to the popup
    // instead of adding a second one.
    popup.txtTitle = Named(card.Find("title")->Require<Label>(), "txtTitle");
    Object& stage = Stage(card, 340, Yellow.face);
    Object& packs = Bob(Node(stage, "iconPackList", Center(0, -8, 250, 250)));
    // The pictures fill the same square and are all left visible here, so they overlap until the
    // popup hides some. Their order is that of PackIcons: entry 0 is the single dollar and entry 5
    // the open chest.
    for (const char* icon : PackIcons)
        popup.iconPackList.push_back(Icon(packs, "pack", icon, Fill()).Owner());
    Wobble(Icon(stage, "tag", "icons/tag", TopRight(72, 72, 110, 110)).Owner());
    popup.txtSologan = Text(card, "txtSologan", "", Plain(32, SoftInk), TopStrip(452, 44, 36));
    popup.txtMoney = Amount(card, "txtMoney", "icons/dollar", "", Top(0, 536, 340, 96));
    popup.buyBtn = TakeButton(card);
    popup.closeBtn = CloseButton(card);
}

/// Returns the page's card.
Object& AddVipPage(UIVIP& popup, Object& pages, VipType type)
{
    const bool isMonth = type == VipType::VipMonth;
    Object& page = Node(pages, std::string(Name(type)));
    Object& card = TitledCard(
        page, "card", isMonth ? "Private Trainer Pack" : "VIP Training Pack", {640, 880}, isMonth ? Yellow : Violet);
    auto& item = page.Add<VIPItem>();
    item.uiVip = popup;
    item.vipType = type;

    Object& stage = Stage(card, 300, isMonth ? Violet.face : Blue.face);
    if (isMonth)
        Icon(stage, "trainer", "offers/trainer_man", Center(-100, 0, 232, 276));
    else
        Icon(stage, "trainee", "char", Center(-100, 0, 258, 276));
    Bob(Icon(stage, "crown", isMonth ? "icons/vip_month" : "icons/vip_week", Center(140, -6, 180, 180)).Owner());

    Object& list = BenefitList(card, 386);
    // This line starts empty and its label goes to the item, while the lines below have fixed
    // texts.
    item.dollarRewardTxt = Named(AddBenefit(list, {"icons/dollar_pile", ""}), "dollarRewardTxt");
    item.dollarRewardTxt->color = Green.lip;
    AddBenefit(list, {"icons/no_ads", "No banner and no ad breaks"});
    AddBenefit(list, {"icons/ad", "Most video rewards without the video"});
    AddBenefit(list, {"icons/moon", isMonth ? "Offline earnings for 50 hours" : "Offline earnings for 48 hours"});
    if (isMonth)
        AddBenefit(list, {"icons/person", "A private trainer joins your gym"});

    item.buyBtn = TakeButton(card, 96);
    // Each arrow points to the other page: the month page is added first and has its arrow at the
    // right, the week page follows and has its own at the left. Reordering the pages means
    // swapping the arrows too.
    item.arrowBtn = IconButton(card, "arrowBtn", Blue, isMonth ? "icons/arrow_right" : "icons/arrow_left",
        isMonth ? BottomRight(66, 96, 78, 78) : BottomLeft(66, 96, 78, 78));
    return card;
}

void BuildVip(UIVIP& popup)
{
    Object& panel = PopupLayer(popup);
    // As large as a card needs, so that the controls around the pages keep to its corners.
    Object& frame = Node(panel, "frame", Center(0, 20, 720, 1020));
    frame.Add<ShrinkToFit>().margin = {0, 60};
    Object& view = Node(frame, "scrollSnap");
    popup.scrollSnap = view.Add<PageView>();
    Object& pages = Node(view, "pages");
    popup.scrollSnap->content = pages;
    // The page view's content must hold the pages in this order, month then week, to agree with
    // their arrows.
    AddVipPage(popup, pages, VipType::VipMonth);
    AddVipPage(popup, pages, VipType::VipWeek);
    // On the frame rather than on a card, so that one close button serves both pages.
    popup.closeBtn = IconButton(frame, "closeBtn", Red, "icons/close", TopRight(62, 100, 74, 74));

    Pill(frame, "footer", Bottom(0, 18, 640, 56), Ink);
    popup.tabInfo = Row(frame, "tabInfo", Bottom(0, 18, 80, 30), 10);
    // A dot is a yellow pill under a grey one of the same size, and listTabOff keeps the grey one:
    // hiding it lights the dot. There are as many dots as listTabOff already has entries, so its
    // size must be fixed before this loop.
    for (Ref<Object>& off : popup.listTabOff)
        off = Pill(Pill(*popup.tabInfo, "dot", Size(28, 28), Yellow.face).Owner(), "off", Size(28, 28), Grey.lip)
                  .Owner();
    const kit::TextStyle link = Plain(24, Grey.face);
    popup.privacyPolicyBtn = TextButton(frame, "privacyPolicyBtn", "Privacy Policy", Bottom(-190, 16, 220, 72), link);
    popup.termsOfUseBtn = TextButton(frame, "termsOfUseBtn", "Terms of Use", Bottom(190, 16, 220, 72), link);

    popup.flight = AddFlight(popup);
    // Two icons, one for each pack, since the popup sells both.
    popup.fakeIcon = AddFlyingIcon(popup, "fakeIcon", "icons/vip_month").Owner();
    popup.fakeIcon2 = AddFlyingIcon(popup, "fakeIcon2", "icons/vip_week").Owner();
}

} // namespace

void RegisterOfferPopups()
{
    // The builders are passed without a name, so the type of a builder's parameter is what tells
    // the popups apart.
    RegisterPopup(BuildRemoveAds);
    RegisterPopup(BuildDoubleIncome);
    RegisterPopup(BuildSeasonalSale);
    RegisterPopup(BuildSpecialOffer);
    RegisterPopup(BuildVip);
}

} // namespace liftora
