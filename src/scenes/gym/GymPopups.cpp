/*
 * Builds the gym's popups: offline earnings, level up, new exercise and permanent upgrades. Each
 * builder receives its popup component, lays out a card and stores references to the parts that
 * the component drives. RegisterGymPopups hands the builders over and has to run before one of
 * these popups is needed. The first two share a bonus wheel with an ad button, and that block
 * takes up the lower part of their cards.
 */
#include "game/features/main/UiLevelUp.h"
#include "game/gym/upgrades/UIUpgrade.h"
#include "game/gym/upgrades/UiNewExercise.h"
#include "game/gym/upgrades/UiOffline.h"
#include "game/gym/upgrades/UpgradeItem.h"
#include "scenes/effects/Effects.h"
#include "scenes/gym/GymScene.h"
#include "scenes/kit/Rewards.h"
#include "scenes/room/LivingGym.h"

namespace liftora {

namespace {

using namespace kit;

/// The wheel over its ad button, from the card's lower edge up to 470.
template <class T>
void AddWheelOffer(T& popup, Object& card)
{
    // The button comes first because the wheel needs its amount label. T needs only the members
    // adsBtn and roundBonus, besides being a popup with a card.
    const AdRewardParts ad = AdRewardButton(card, "adsBtn", Bottom(0, 154, 440, 100), true);
    popup.adsBtn = ad.look;
    popup.roundBonus = Wheel(card, Bottom(0, 346, 420, 210), *ad.amount);
    // As a child of the wheel's object, the button appears and disappears together with the wheel.
    ad.look.Owner().SetParent(popup.roundBonus->Owner(), false);
}

void BuildOffline(UiOffline& popup)
{
    Object& card = PopupCard(popup, "WELCOME BACK", {600, 720});
    popup.uIAnimation = Fading(popup);
    // This half is right-aligned and ends at -10, the time is left-aligned and starts at 0, so the
    // two read as one line whatever the length of the time.
    Text(card, "away", "Away for", Plain(30, SoftInk).Right(), Top(-125, 100, 230, 40));
    popup.txtTime = Text(card, "txtTime", "", Plain(30, SoftInk).Left(), Top(115, 100, 230, 40));
    popup.txtCoin = Amount(card, "txtCoin", "icons/dollar_stack", "", Top(0, 186, 380, 104));
    AddWheelOffer(popup, card);
    popup.closeBtn = TextButton(card, "closeBtn", "No thanks", Bottom(0, 58, 300, 72));
}

// Only the caption is fixed here; the weight stays empty until the returned component is given
// one, so the caller has to keep it.
WeightInfo& AddWeight(Object& parent, std::string name, const char* caption, float y, Color color)
{
    Object& plate = Plate(parent, std::move(name), Top(140, y, 240, 84), Sand.face).Owner();
    Text(plate, "caption", caption, Plain(20, SoftInk), Top(0, 22, 200, 24));
    auto& weight = plate.Add<WeightInfo>();
    weight.txtWeight = Text(plate, "txtWeight", "", Plain(38, color), Bottom(0, 30, 210, 44));
    return weight;
}

void BuildLevelUp(UiLevelUp& popup)
{
    Object& card = PopupCard(popup, "LEVEL UP!", {620, 960}, Yellow);
    popup.uIAnimation = Fading(popup);
    Object& stage = Plate(card, "figureStage", Top(-140, 226, 270, 300)).Owner();
    Rays(stage, Size(260, 260));
    AddFigureView(stage, "figure", StageFigure::Customer, Fill(4));
    popup.txtLevel = Text(card, "txtLevel", "", Outlined(54, Yellow.face), Top(140, 124, 260, 70));
    popup.weightInfoCurrent = AddWeight(card, "weightInfoCurrent", "WEIGHT NOW", 226, Ink);
    popup.weightInfoNext = AddWeight(card, "weightInfoNext", "NEXT LEVEL", 330, Green.lip);

    AddWheelOffer(popup, card);
    // Valid only after AddWheelOffer, which sets roundBonus.
    RoundBonus& wheel = *popup.roundBonus;
    // Belongs to the wheel's object, so it shows and hides with it. It ends 484 from the top of
    // the 960 card, which is 476 from the bottom and just above the wheel's block.
    wheel.txtCoinExtra = Amount(wheel.Owner(), "txtCoinExtra", "icons/dollar_stack", "", Top(0, 440, 320, 88));
    popup.noTksBtn = TextButton(card, "noTksBtn", "No thanks", Bottom(0, 58, 300, 72));
    // Hangs on the popup after the card, so the confetti falls in front of it.
    effects::Confetti(Node(popup.Owner(), "confetti", Center(0, 380, 0, 0)));
}

void BuildNewExercise(UiNewExercise& popup)
{
    Object& card = PopupCard(popup, "NEW EXERCISE", {560, 620}, Blue);
    popup.uIAnimation = Fading(popup);
    // Shares its centre with the icon and is added first, so the rays spread out behind it.
    Rays(card, Top(0, 236, 400, 400));
    popup.iconEx = Icon(card, "iconEx", {}, Top(0, 236, 250, 250));
    popup.txtNameEx = Text(card, "txtNameEx", "", Plain(46), Top(0, 420, 480, 60));
    popup.trainNowBtn = kit::Button(card, "trainNowBtn", Green, "TRAIN NOW", Bottom(0, 96, 380, 100));
    popup.closeBtn = CloseButton(card);
}

// Appends once to listItem and once to listTut, so an index means the same line in both. An early
// return between the two would break that pairing.
void AddUpgradeLine(UIUpgrade& popup, Object& list, UpgradeType type, const char* icon, const char* title)
{
    Object& line = Card(list, std::string(Name(type)), Size(612, 184), Sand).Owner();
    auto& item = line.Add<UpgradeItem>();
    popup.listItem.emplace_back(item);
    item.upgradeType = type;
    item.uiUpgrade = popup;

    Icon(Plate(line, "tile", Left(78, 16, 116, 116)).Owner(), "icon", icon, Fill(14));
    item.levelTxt = Tag(line, "levelTxt", Violet, "", Left(78, -50, 124, 46));
    Text(line, "title", title, Plain(31).Left().Wrapped(), Left(278, 40, 244, 70));
    item.bonusTxt = Text(line, "bonusTxt", "", Outlined(50, Money).Left(), Left(278, -32, 244, 60));

    item.buttons = Node(line, "buttons", Right(108, 3, 184, 156));
    const ButtonParts coin
        = kit::Button(*item.buttons, "coinUpgradeBtn", Grey, "", Top(0, 38, 184, 74), "icons/dollar");
    item.coinUpgradeBtn = coin;
    item.costTxt = Named(*coin.label, "costTxt");
    // A green face laid over the grey button as an image of its own, so it can change without
    // touching the grey one.
    item.coinSignal = Icon(coin.object, "coinSignal", FaceSprite(Green), kit::Fill());
    // The same slice scale gives both faces equal corners; otherwise grey would show round the
    // green.
    item.coinSignal->sliceScale = coin.face.sliceScale;
    // Put first among the children, so that the price and the dollar icon draw over it.
    item.coinSignal->Owner().SetSiblingIndex(0);
    item.adsUpgradeBtn = AdButton(*item.buttons, "adsUpgradeBtn", "FREE", Bottom(0, 38, 184, 74));

    // On the overlay layer, because lines added later would otherwise cover a hand that reaches
    // beyond its own line.
    Object& tip = Hidden(Layered(Node(*item.buttons, "tip", Top(40, 50, 0, 0)), SortingLayer::Overlay, 0));
    TappingHand(tip, "hand");
    popup.listTut.emplace_back(tip);
}

void BuildUpgrades(UIUpgrade& popup)
{
    Object& card = PopupCard(popup, "UPGRADES", {660, 740});
    Text(card, "note", "For every customer, for good", Plain(26, SoftInk), Top(0, 84, 560, 34));
    // Three lines of 184 with two gaps of 12 need 576 of the 604 units left in the card, so a
    // fourth would not fit.
    Object& list = Column(card, "lines", Fill(20, 110, 20, 26), 12);
    AddUpgradeLine(popup, list, UpgradeType::IncomeSpeedBonus, "icons/speed", "Income speed");
    AddUpgradeLine(popup, list, UpgradeType::DollarIncomeBonus, "icons/dollar_stack", "Dollar bonus");
    AddUpgradeLine(popup, list, UpgradeType::OfflineRewardBonus, "icons/moon", "Offline earnings");
    popup.closeBtn = CloseButton(card);
}

} // namespace

void RegisterGymPopups()
{
    RegisterPopup(BuildOffline);
    RegisterPopup(BuildLevelUp);
    RegisterPopup(BuildNewExercise);
    RegisterPopup(BuildUpgrades);
}

} // namespace liftora
