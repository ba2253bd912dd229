/*
 * Builds the four popups around a fight: the preview of the next match, the champion's
 * celebration, the warning and the result. Each builder lays out a card and stores the labels and
 * buttons in the popup's own fields, leaving most texts blank for the popup to fill.
 * RegisterPopups hands the builders over. The result is the one that leans on a running battle, as
 * it shows the picture of a camera that belongs to the BattleController.
 */
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"
#include "game/battle/arena/BattleController.h"
#include "game/battle/display/FighterPanels.h"
#include "game/battle/fighters/PlayerUi3D.h"
#include "game/battle/ladder/ProgressRanking.h"
#include "game/battle/popups/UIFighting.h"
#include "game/battle/popups/UIGameOver.h"
#include "game/battle/popups/UIWarning.h"
#include "game/data/save/DataManager.h"
#include "game/framework/ui/AutoTween.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/effects/Effects.h"
#include "scenes/kit/Rewards.h"
#include "scenes/room/LivingGym.h"

namespace liftora::battle {
namespace {

using namespace kit;

// Returns the value's label, which starts blank. The left inset of 76 clears the icon, whose right
// edge is at 40 + 21 = 61.
Label& AddStat(Object& column, const char* name, Sprite icon, float y)
{
    Object& row = Card(column, "stat", Bottom(0, y, 280, 58), Sand).Owner();
    Icon(row, "icon", std::move(icon), Left(40, 2, 42, 42));
    return Text(row, name, "", Plain(34).Right(), Fill(76, 6, 22, 10));
}

InfoMatch& AddContender(Object& card, TeamType team)
{
    // The columns are 290 wide and centred 158 from the middle, which leaves a gap of 26 between
    // them.
    const bool isRed = team == TeamType::Red;
    auto& info = Node(card, isRed ? "infoMatchChar" : "infoMatchBoss", Top(isRed ? -158 : 158, 500, 290, 570))
                     .Add<InfoMatch>();
    Object& column = info.Owner();
    Object& window = Plate(column, "window", Top(0, 170, 290, 340), isRed ? Color::Hex(0xffd9d6) : Sky).Owner();
    AddFigureView(window, "figure", isRed ? StageFigure::Customer : StageFigure::Opponent, Fill(5, 5, 5, 16));
    info.txtName = Tag(column, "txtName", TeamTone(team), "", Top(0, 348, 260, 58));
    // Rows 58 high are set 63 apart, so 5 units part them, and the lowest, centred at 29, rests on
    // the column's bottom edge.
    info.txtHP = AddStat(column, "txtHP", "icons/heart", 155);
    info.txtDmg = AddStat(column, "txtDmg", "icons/fist", 92);
    info.txtSpeed = AddStat(column, "txtSpeed", "icons/speed", 29);
    return info;
}

void BuildPreview(UIFighting& popup)
{
    Object& card = PopupCard(popup, "NEXT MATCH", {660, 940}, Red);
    popup.uIAnimation = Fading(popup);
    popup.iconRank = Icon(card, "iconRank", "ranks/rank_1", Top(-110, 88, 60, 60));
    popup.txtNameRank = Text(card, "txtNameRank", "", Plain(38).Left(), Top(55, 90, 250, 48));
    popup.progressRanking = AddLadder(card, Top(0, 160, 520, 84));
    popup.infoMatchChar = AddContender(card, TeamType::Red);
    popup.infoMatchBoss = AddContender(card, TeamType::Blue);
    Text(card, "versus", "VS", Outlined(76, Yellow.face), Top(0, 390, 130, 90));
    popup.closeBtn = CloseButton(card);

    // One place for both the button and the tutorial's focus, so the pointing hand stays with the
    // button if it is moved.
    const Place fight = Bottom(0, 82, 380, 104);
    // The order matters: the backdrop comes after the ladder, the columns and the close button,
    // and so covers them, but before the fight button, which stays on top of it.
    popup.blockRaycastTut = Hidden(Backdrop(card, "blockRaycastTut", 0.35f).Owner());
    popup.fightBtn = kit::Button(card, "fightBtn", Red, "FIGHT", fight, "icons/glove");
    popup.tutFocus = Hidden(Node(card, "tutFocus", fight));
    TappingHand(*popup.tutFocus, "hand", Center(130, -14, 0, 0));
}

void BuildChampion(UIChampion& popup)
{
    Object& card = PopupCard(popup, "CHAMPION!", {600, 820}, Yellow);
    popup.uiAnimation = Fading(popup);
    Rays(card, Top(0, 290, 480, 480));
    AddFigureView(card, "figure", StageFigure::Customer, Top(0, 290, 440, 440));
    Wobble(Icon(card, "trophy", "icons/trophy", Top(190, 440, 140, 140)).Owner());
    // The name is put into the text while the popup is built, so the champion must be the current
    // player by then.
    Text(card, "description",
        fmt::format("{} has nobody left to beat, and now earns for your gym.", DataManager::CurrentPlayer()->name),
        Plain(34).Wrapped(), BottomStrip(220, 120, 50));
    popup.goHomeBtn = kit::Button(card, "goHomeBtn", Green, "BACK TO GYM", Bottom(0, 86, 380, 96));
    effects::Confetti(Node(card, "confetti", Top(0, 100, 0, 0)));
}

void BuildWarning(UIWarning& popup)
{
    Object& card = PopupCard(popup, "WARNING", {600, 540}, Red);
    Wobble(Icon(card, "icon", "icons/warning", Top(0, 140, 130, 130)).Owner());
    popup.descriptionTxt = Text(card, "descriptionTxt", "", Plain(36).Wrapped(), TopStrip(295, 150, 44));
    popup.noBtn = kit::Button(card, "noBtn", Blue, "NO", Bottom(-130, 86, 230, 96));
    popup.yesBtn = kit::Button(card, "yesBtn", Red, "YES", Bottom(130, 86, 230, 96));
    // BACK spans -150 to 150 and so lies across the inner parts of NO and YES. The popup has to
    // show either the pair or BACK, not all three.
    popup.backBtn = kit::Button(card, "backBtn", Blue, "BACK", Bottom(0, 86, 300, 96));
    popup.closeBtn = CloseButton(card);
}

void AddWinPanel(UIGameOver& popup, Object& sheet)
{
    popup.panelWin = Node(sheet, "panelWin");
    Object& card
        = TitledCard(Node(*popup.panelWin, "holder", Bottom(0, 340, 680, 760)), "card", "VICTORY!", {640, 660}, Yellow);
    // This is the first entry in rewardTexts. The losing panel may add a second, so BuildResult
    // calls AddWinPanel before AddLosePanel.
    popup.rewardTexts.push_back(Amount(card, "txtReward", "icons/dollar", "", Top(0, 100, 280, 72)));
    Icon(card, "trophy", "icons/trophy", Top(0, 310, 190, 190)); // Shows once the wheel has gone.

    Object& buttons = Row(card, "buttons", Bottom(0, 150, 600, 100), 16);
    // The ad button has to exist before the wheel, which is given the button's amount label to
    // work with. In the row the two buttons take 310 + 16 + 270 = 596 of 600.
    const AdRewardParts ad = AdRewardButton(buttons, "adsBtn", Size(310, 96), true);
    popup.adsBtn = ad.look;
    popup.roundBonus = Wheel(card, Top(0, 290, 480, 240), *ad.amount);
    const ButtonParts next = kit::Button(buttons, "btnNext", Red, "NEXT BATTLE", Size(270, 96));
    // This handler is connected here, whereas the other buttons are just stored in the popup's
    // fields.
    next.button.onClick.Add(&popup, &UIGameOver::Btn_TapNext);
    popup.btnNext = next;
    popup.titleNext = Named(*next.label, "titleNext");
    // Quiet beside the two buttons, but in the blue of the ways about the game: the greys are for what is locked.
    popup.winBackBtn = TextButton(card, "winBackBtn", "Back to gym", Bottom(0, 56, 320, 78), Plain(32, Blue.lip));
    effects::Confetti(Node(*popup.panelWin, "confetti", Top(0, 120, 0, 0)));
}

void AddLosePanel(UIGameOver& popup, Object& sheet)
{
    // The opening fight is recognised by this saved flag and not by a Cast, so the flag must agree
    // with the scene when the popup is built.
    const bool isScripted = *DataManager::isFirstStoryTelling;
    popup.panelLose = Node(sheet, "panelLose");
    const float height = isScripted ? 230 : 410;
    // The holder's top stays at 720 for either height: a card of 230 gives 555 + 165, one of 410
    // gives 465 + 255. The winning panel's holder also ends there, at 340 + 380, so both titles
    // sit at the same level.
    Object& holder = Node(*popup.panelLose, "holder", Bottom(0, 670 - height / 2, 680, height + 100));
    Object& card = TitledCard(holder, "card", "DEFEAT", {600, height}, Blue);
    Text(card, "advice", isScripted ? "The champion has fallen..." : "Train harder, and keep tapping!", Plain(36),
        TopStrip(isScripted ? 130 : 112, 80, 40));
    // In the opening fight there is no reward for losing, and rewardTexts keeps a single entry.
    if (!isScripted)
        popup.rewardTexts.push_back(Amount(card, "txtReward", "icons/dollar", "", Top(0, 200, 280, 72)));
    popup.loseBackBtn = kit::Button(card, "loseBackBtn", Green, "BACK TO GYM", Bottom(0, 86, 380, 96));
}

void BuildResult(UIGameOver& popup)
{
    // The opening's card is short, and would leave the lower half of the screen empty.
    const float drop = *DataManager::isFirstStoryTelling ? 190 : 0;
    Object& sheet = Node(PopupLayer(popup, 0.9f), "sheet", Center(0, -drop, 700, 1100));
    sheet.Add<ShrinkToFit>();
    popup.anim = Fading(popup);
    Rays(sheet, Top(0, 220, 640, 640), Violet.face.WithAlpha(0.6f));
    // Shows what the camera beside the result figure sees. BattleController::instance and its
    // player3dUi must be set by now, which BuildFight sees to, so this popup can't be built
    // outside a battle.
    Node(sheet, "figure", Top(0, 200, 440, 440)).Add<CameraView>().camera
        = BattleController::instance->player3dUi->Owner().FindInChildren<Camera>();
    AddWinPanel(popup, sheet);
    AddLosePanel(popup, sheet);
    // Made last, so that it lies over both panels, and under the popup itself and not the sheet,
    // so that ShrinkToFit doesn't make it smaller than the screen.
    popup.fadeImg = Node(popup.Owner(), "fadeImg", Everywhere()).Add<Image>();
}

} // namespace

// The builders are told apart by their parameter, which names the type of popup.
void RegisterPopups()
{
    RegisterPopup(BuildPreview);
    RegisterPopup(BuildChampion);
    RegisterPopup(BuildWarning);
    RegisterPopup(BuildResult);
}

} // namespace liftora::battle
