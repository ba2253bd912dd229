/*
 * Builds the tutorial's tips and hands them to UITutorial, which sits on their common parent.
 * There are two kinds: a TapTip shows a hand at a fixed place, while a PointingTip gets a function
 * that finds its target, as some targets are rows made at run time. ButtonTip, SideTip, Overhead
 * and Underfoot are layers over PointingTip that choose the target and fix where the words stand.
 * Some tips also get a tipButton, a second button laid over the real one while the tutorial runs.
 * The main screen, the customer panel and the QuestManager must exist before AddTutorial is
 * called.
 */
#include "game/data/save/DataManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/TipPointer.h"
#include "game/features/main/TutElement.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UITutorial.h"
#include "game/features/quests/QuestManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/customers/ItemCustomer.h"
#include "game/gym/customers/UICustomer.h"
#include "game/gym/upgrades/ItemExercises.h"
#include "game/gym/upgrades/UiScrollExercies.h"
#include "scenes/features/Features.h"
#include "scenes/kit/Kit.h"

namespace liftora {
namespace {

using namespace kit;

Object& Bubble(Object& parent, std::string text, Place place = Size(520, 116))
{
    Image& card = Card(parent, "bubble", place, Butter);
    // The bubble may lie over things the player is told to tap, so touches have to pass through
    // it.
    card.blocksTouches = false;
    Icon(card.Owner(), "bulb", "icons/bulb", Left(54, 4, 68, 68));
    // The bulb reaches from 20 to 88, so the text starts at 96.
    Text(card.Owner(), "tip", std::move(text), Plain(32).Wrapped(), Fill(96, 12, 22, 20));
    return card.Owner();
}

/// A tip about tapping the scene itself.
UIAnimation& TapTip(Object& tips, std::string name, std::string text)
{
    // Has no TipPointer, so PointerOf, Overhead and Underfoot must not be used on it.
    UIAnimation& panel = Panel(tips, std::move(name));
    Bubble(panel.Owner(), std::move(text), Top(0, 200, 500, 116));
    TappingHand(panel.Owner(), "hand", Center(110, 90, 0, 0));
    return panel;
}

UIAnimation& PointingTip(Object& tips, std::string name, std::string text, std::function<Object*()> findTarget)
{
    UIAnimation& panel = Panel(tips, std::move(name));
    // Order 25 puts the tip over the quest list and the shop, which use 20 on the same layer.
    Object& root = Layered(panel.Owner(), SortingLayer::Default, 25);
    auto& pointer = root.Add<TipPointer>();
    pointer.findTarget = std::move(findTarget);
    pointer.look = Node(root, "look");
    // The marker and its frame start with no size, because the target is not known until
    // findTarget is asked.
    Object& marker = Node(*pointer.look, "tutObject", Size(0, 0));
    pointer.frame = Pulse(Icon(marker, "frame", "ui/focus", Size(0, 0)).Owner(), 0.04f, 0.7f);
    pointer.bubble = Bubble(*pointer.look, std::move(text));
    pointer.hand = TappingHand(*pointer.look, "hand");
    pointer.element = root.Add<TutElement>();
    pointer.element->tutObject = marker;
    return panel;
}

UIAnimation& ButtonTip(Object& tips, std::string name, std::string text, Ref<engine::Button> button)
{
    // The reference is captured by value, since the function is kept in the tip and called long
    // after this one has returned. The button must still exist whenever it is called.
    return PointingTip(tips, std::move(name), std::move(text), [button] { return &button->Owner(); });
}

TipPointer& PointerOf(const Ref<UIAnimation>& tip)
{
    // Works for tips made by PointingTip, which puts the TipPointer on the tip's own panel.
    return tip->Owner().Require<TipPointer>();
}

/// Keeps a tip's words over the trainee's head, for a control at the side of the gym or below it: beside the control
/// they would hide the trainee, and above the exercise list the register and the buttons over it.
UIAnimation& Overhead(UIAnimation& tip)
{
    // Taking the bubble out of the pointer leaves it null there, so the pointer no longer has
    // words to place and this position stays. The old value is dereferenced, so a tip may go
    // through Overhead or Underfoot once, not twice.
    Top(44, 200, 430, 116).ApplyTo(*std::exchange(PointerOf(tip).bubble, nullptr));
    return tip;
}

/// Keeps a tip's words at the foot of the screen, below a popup whose rows they would hide anywhere beside the control;
/// to the left, since the hand comes from the right.
UIAnimation& Underfoot(UIAnimation& tip)
{
    // Takes the bubble from the pointer as Overhead does, with the same limit of one call for a
    // tip.
    Bottom(-60, 54, 480, 96).ApplyTo(*std::exchange(PointerOf(tip).bubble, nullptr));
    return tip;
}

UIAnimation& SideTip(Object& tips, std::string name, std::string text, Ref<engine::Button> button)
{
    return Overhead(ButtonTip(tips, std::move(name), std::move(text), button));
}

Object* FirstUpgradeButton()
{
    // Looks for the running row of the exercise with index 0. While that row's upgrade button is
    // inactive, the row itself is the target, so that the tip still has something to point at.
    // Without such a row the result is null. The list's Instance and content must exist by the
    // time this is called.
    for (const ItemExercises* row : UiScrollExercies::Instance->content->AllInChildren<ItemExercises>()) {
        if (row->IsRunning() && row->exerciseData->index == 0)
            return row->btnUpgrade->IsActive() ? row->btnUpgrade.Get() : &row->Owner();
    }
    return nullptr;
}

Object* NewCustomerRow()
{
    // Gives the first row whose customer is marked as new, or null while there is none, for
    // instance before the rows are made.
    for (const ItemCustomer* row : UICustomer::Instance->tfContent->AllInChildren<ItemCustomer>()) {
        if (row->Customer().isNewChar)
            return &row->selectBtn->Owner();
    }
    return nullptr;
}

void AddUpgradeTip(UITutorial& tutorial, Object& tips)
{
    tutorial.uiTabToUpgradeEx
        = Overhead(PointingTip(tips, "uiTabToUpgradeEx", "Upgrade an exercise to earn more!", FirstUpgradeButton));
    TipPointer& pointer = PointerOf(tutorial.uiTabToUpgradeEx);
    // The rows are made at run time, so the tip's button is too.
    const auto cover = [&pointer, &tutorial](Object& target) {
        // The previous cover is destroyed first. Otherwise a change of target would leave an extra
        // button behind on the old row, still calling the tutorial.
        if (pointer.tipButton)
            pointer.tipButton->Destroy();
        // A child of the target, so a tap on it goes to the tutorial's handler.
        engine::Button& button = Pressable(Node(target, "btnUpgradeTutorial"));
        button.onClick.Add(&tutorial, &UITutorial::Btn_UpgrateTutorial_Click);
        pointer.tipButton = button.Owner();
    };
    // The function holds references to the pointer and the tutorial. The tip lies below the
    // tutorial's object, so neither should be deleted while the other is in use.
    pointer.onTarget = {&tutorial, cover};
}

void AddFeatureTips(UITutorial& tutorial, Object& tips, GameUIManager& gym)
{
    UIMainScreen& screen = *gym.mainScreen;
    tutorial.uiTabDailyVideoBtn
        = SideTip(tips, "uiTabDailyVideoBtn", "Videos earn extra rewards each day!", screen.dailyVideoBtn);

    tutorial.uiTapAchievementBtn
        = SideTip(tips, "uiTapAchievementBtn", "Finish quests to earn extra dollars!", screen.achievementBtn);
    // Require needs the QuestManager to be there already, which is why AddQuests runs earlier.
    PointerOf(tutorial.uiTapAchievementBtn).tipButton
        = gym.safeArea->Owner().Require<QuestManager>().btnQuestTut->Owner();

    tutorial.uiTapUpgradeBtn
        = SideTip(tips, "uiTapUpgradeBtn", "These upgrades boost everyone, for good!", screen.upgradeBtn);
    // Hidden at first and known to both sides: the main screen keeps the button, and the tip keeps
    // its object as tipButton.
    screen.upgradeBtnTut = Hidden(Pressable(Node(screen.upgradeBtn->Owner(), "upgradeBtnTut")));
    PointerOf(tutorial.uiTapUpgradeBtn).tipButton = screen.upgradeBtnTut->Owner();

    tutorial.uiTapSkinBtn = SideTip(tips, "uiTapSkinBtn", "Gear raises your income. Try some on!", screen.equipmentBtn);
    // The main screen only ends this tip at the level that brought it.
    screen.equipmentBtn->onClick.Add(&tutorial, [&tutorial] {
        // The listener stays on the button for good, so the check keeps ordinary taps, made while
        // the tip is not shown, from posting the event.
        if (tutorial.uiTapSkinBtn->IsShownOrShowing())
            PostEvent(EventID::OnHideTutType, TutorialType::TutEquipmentBtn);
    });
}

} // namespace

void AddTutorial(GameUIManager& gym)
{
    UIMainScreen& screen = *gym.mainScreen;
    Object& tips = Node(gym.safeArea->Owner(), "Tutorial");
    auto& tutorial = tips.Add<UITutorial>();
    tutorial.uICustomer = screen.uiCustomer;

    tutorial.uiTapScreen = TapTip(tips, "uiTapScreen", "Tap the screen to train faster!");
    AddUpgradeTip(tutorial, tips);
    tutorial.uiTabBtnFight = SideTip(tips, "uiTabBtnFight", "You are strong enough. Time to fight!", screen.fightBtn);
    tutorial.uiTabSpeedFight = TapTip(tips, "uiTabSpeedFight", "Tap fast to punch faster!");
    tutorial.uiTabBtnCustomer
        = SideTip(tips, "uiTabBtnCustomer", "A new customer wants to join your team!", screen.charBtn);
    // The customer rows fill a popup, so the words of this tip and the next go to the foot of the
    // screen.
    tutorial.uiTabNewCustomer
        = Underfoot(PointingTip(tips, "uiTabNewCustomer", "Pick your new customer.", NewCustomerRow));
    tutorial.uiTabOkCustomer = Underfoot(ButtonTip(
        tips, "uiTabOkCustomer", "Tap OK to start training!", screen.uiCustomer->Owner().Require<UICustomer>().okBtn));
    AddFeatureTips(tutorial, tips, gym);
}

} // namespace liftora
