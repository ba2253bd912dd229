/*
 * Plays the game through its own screens, one turn at a time. PlayUntil repeats a turn: Act makes
 * the most pressing move it can, frames run so that the game responds, and Observe adds the time
 * to `played` and updates the record. Act goes from what blocks the game (ads, messages, popups)
 * to panels, tips and errands, and then to upgrades, deposits and training. The methods that tap
 * return whether they did something, which lets the next choice be tried when they did not.
 */
#include "driver/Bot.h"

#include "driver/BotChoices.h"
#include "driver/Targets.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "game/data/save/DataManager.h"
#include "game/features/main/TipPointer.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/quests/UIQuiz.h"
#include "game/features/quests/UiQuest.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/customers/ItemCustomer.h"
#include "game/gym/customers/UICustomer.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/upgrades/ItemExercises.h"
#include "game/gym/upgrades/UIUpgrade.h"
#include "game/gym/upgrades/UiScrollExercies.h"
#include "game/gym/upgrades/UpgradeItem.h"

namespace liftora {
namespace {

constexpr int FramesPerTouch = 12;
constexpr double TrainingInterval = 0.7; ///< Seconds; a tap speeds the trainee up for a whole one.
constexpr double Patience = 6; ///< Seconds before the back key is tried on a popup.
/// Fractions of the screen, from its top left. Ad offers fly across them, so there is more than one.
constexpr std::array<Vec2, 3> TrainingSpots{{{0.5f, 0.36f}, {0.68f, 0.22f}, {0.32f, 0.22f}}};

/// The first running `T` below `root` that `matches`.
template <class T, class Predicate>
T* FindIn(const Object& root, Predicate matches)
{
    // Objects that are switched off are passed over, so null can also mean that the match is
    // hidden.
    for (T* candidate : root.AllInChildren<T>()) {
        if (candidate->IsRunning() && matches(*candidate))
            return candidate;
    }
    return nullptr;
}

Vec2 OnScreen(Object& object)
{
    return Canvas::WorldToScreen(object.Rect().WorldCenter());
}

} // namespace

void Bot::Play(double seconds)
{
    PlayUntil([] { return false; }, seconds);
}

bool Bot::PlayUntil(const std::function<bool()>& done, double seconds)
{
    // Stops when no more than one step is left, so that rounding in the summed time does not buy
    // another turn. `done` is asked again at the end, so it must bear repeated calls.
    for (const double end = played + seconds; played < end - Time::Step && !done();) {
        const std::uint64_t began = Time::FrameCount();
        Act();
        // Act may have run frames of its own: a drag in ScrollToAndTap takes 4 + 7 + 1 = 12. Those
        // are taken off, and Observe is given what really passed.
        game.Frames(FramesPerTouch - int(Time::FrameCount() - began));
        Observe(double(Time::FrameCount() - began) * Time::Step);
    }
    return done();
}

void Bot::Act()
{
    if (!game.Ad().empty()) {
        game.Tap("Ad/closeBtn");
        return;
    }
    if (TapAny({"PopupMes/confirmButton"}))
        return;
    if (game.Scene() != AllSceneName::Gym) {
        // Patience is measured from here, so time spent in other scenes does not count against a
        // popup in the gym.
        lastAnswered = played;
        PlayOutsideGym();
        return;
    }
    // Just the last popup is answered, and while there is one, nothing behind it is tried.
    if (const auto popups = game.Popups(); !popups.empty()) {
        if (AnswerPopup(popups.back())) {
            lastAnswered = played;
        } else if (played - lastAnswered > Patience) {
            game.Back();
            // Starts the wait again, or the back key would be pressed at every turn from now on.
            lastAnswered = played;
        }
        return;
    }
    lastAnswered = played;
    // The first of these to act ends the turn, and so does any state but idle.
    if (GameStateManager::CurrentState() != GameState::Idle || UsePanel() || FollowTip() || RunErrand())
        return;

    const auto& deposits = DollarRegisterManager::Instance->listDollarDeposit;
    // True while the last training tap is still fresh. Upgrades and deposits fill these gaps; once
    // 0.7 seconds have gone by, training goes first.
    const bool isRested = played - lastTrained < TrainingInterval;
    // Once more than half full, the register is emptied before anything is bought.
    const bool isRegisterBusy = deposits.size() > DollarRegisterManager::MostDeposits / 2;
    if (isRested && !isRegisterBusy && BuyUpgrade())
        return;
    if (isRested && !deposits.empty() && game.Tap("DollarDeposit"))
        return;
    Train();
}

void Bot::Train()
{
    const Vec2 screen = ThisDevice().screenSize;
    for (const Vec2 spot : TrainingSpots) {
        // The hit test counts height from the bottom and the spots from the top, so 0.36 becomes
        // 0.64. A spot under a part of the interface is passed over; if all are covered,
        // `lastTrained` stays and the next turn tries again.
        if (!Interface::HitTest(Vec2(spot.x, 1 - spot.y) * screen)) {
            game.Touch(spot * screen);
            lastTrained = played;
            return;
        }
    }
}

bool Bot::Tap(Object* object)
{
    // Null and inactive objects give false, so callers can pass on whatever they found.
    return object && object->IsActive() && game.Tap(TargetOf(*object));
}

bool Bot::TapAny(std::initializer_list<std::string_view> targets, std::string_view within)
{
    // The order of the names is the order of preference, and the first successful tap ends the
    // search. With `within`, a name is looked up as in "UIFighting/fightBtn".
    return std::ranges::any_of(targets, [&](std::string_view name) {
        const std::string target = within.empty() ? std::string(name) : fmt::format("{}/{}", within, name);
        return game.Find(target) && game.Tap(target);
    });
}

bool Bot::ScrollToAndTap(Object& object)
{
    constexpr int MovingFrames = 4;
    constexpr int RestingFrames = 7; // Or the list would glide on.
    constexpr float NearEnough = 30; // Pixels.

    // A drag is the fallback when the tap fails. It also returns true, though the object has not
    // been tapped yet; a later turn has to ask again.
    if (Tap(&object))
        return true;
    auto* list = object.FindInParents<ScrollView>();
    if (!list)
        return false;
    const Vec2 from = OnScreen(list->Owner());
    // Carries the object to the middle of the list, and straight up or down.
    const Vec2 way{0, from.y - OnScreen(object).y};
    // It is already in the middle, so dragging would not make it any easier to tap.
    if (std::abs(way.y) < NearEnough)
        return false;

    Input::QueuePress(from);
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        game.Frames(1);
        // Goes in equal parts: 300 pixels are covered as 75, 150, 225 and 300.
        Input::QueueMove(from + way * (float(frame) / MovingFrames));
    }
    game.Frames(RestingFrames);
    Input::QueueRelease(from + way);
    game.Frames(1);
    return true;
}

bool Bot::PlayOutsideGym()
{
    if (game.Find("UIGameOver"))
        return TapAny({"btnNext", "winBackBtn", "loseBackBtn"});
    // Waits while either of these is up, without touching the fight's buttons.
    if (game.Find("objKo") || game.Find("objYouLose"))
        return false;
    return TapAny({"startFightBtn", "fightButton", "startGameBtn", "tapBtn"});
}

bool Bot::AnswerPopup(const std::string& popup)
{
    // When no fight is due, this popup falls through to the closing buttons at the end.
    if (popup == "UIFighting" && bot::IsFightDue())
        return TapAny({"fightBtn"}, popup);
    if (popup == "UIDailyLogin")
        return TapAny({"claimBtn", "closeBtn"}, popup);
    if (popup == "UIQuiz") {
        const auto* right
            = FindIn<QuizAnswerBtn>(UIQuiz::instance->Owner(), std::mem_fn(&QuizAnswerBtn::IsCorrectAnswer));
        return right && Tap(&right->answerBtn->Owner());
    }
    // While an upgrade is wanted, the window is not closed from here. If the line cannot be
    // tapped, the result is false and Act's patience runs out instead.
    if (const auto wanted = bot::BestPermanentUpgrade(); wanted && popup == "UIUpgrade") {
        const auto* line = FindIn<UpgradeItem>(
            UIUpgrade::instance->Owner(), [&](const UpgradeItem& item) { return item.upgradeType == *wanted; });
        return line && Tap(&line->coinUpgradeBtn->Owner());
    }
    return TapAny({"noTksBtn", "closeBtn", "goHomeBtn", "closeRateBtn"}, popup);
}

bool Bot::UsePanel()
{
    if (UIMainScreen::Instance->uiCustomer->IsShownOrShowing()) {
        UseCustomerPanel();
    } else if (const Object* quests = game.Find("UiQuest")) {
        // A quest that can be claimed is told by the text on its button, so a change of that
        // wording would leave it unclaimed.
        const auto* due
            = FindIn<ItemQuest>(*quests, [](const ItemQuest& row) { return row.txtClaim->Text() == "CLAIM"; });
        if (due)
            ScrollToAndTap(due->btnClaim->Owner());
        else
            game.Tap("UiQuest/closeBtn");
    } else if (game.Find("UIShopIAP")) {
        TapAny({game.Find("tagNotiFreeDollar") ? "freeDollarBtn" : "closeBtn"}, "UIShopIAP");
    } else {
        return false;
    }
    // True even if the tap failed: an open panel holds back everything that Act would try next.
    return true;
}

bool Bot::UseCustomerPanel()
{
    const UICustomer& panel = *UICustomer::Instance;
    if (const PlayerData* next = bot::NextCustomer()) {
        // Compared by address, so both sides must refer to the same PlayerData, not to an equal
        // copy.
        const auto* row = FindIn<ItemCustomer>(
            *panel.tfContent, [next](const ItemCustomer& item) { return &item.Customer() == next; });
        // Selecting and confirming take separate turns: a row not yet selected is tapped first,
        // and the button below follows once it is.
        if (row && !row->objSelect->IsActive())
            return ScrollToAndTap(row->selectBtn->Owner());
        return Tap(&panel.okBtn->Owner());
    }
    return TapAny({"unlockBtn", "claimAllBtn", "closeBtn"}, "UICustomer");
}

bool Bot::FollowTip()
{
    const Object* tips = game.Find("UITutorial");
    const auto* tip
        = tips ? FindIn<TipPointer>(*tips, [](const TipPointer& it) { return it.look->IsActive(); }) : nullptr;
    return tip && Tap(tip->findTarget());
}

bool Bot::RunErrand()
{
    const UIMainScreen& screen = *UIMainScreen::Instance;
    // In order of urgency. A need whose button cannot be tapped gives way to the next one.
    return (bot::IsFightDue() && (Tap(&screen.fightBtn->Owner()) || Tap(&screen.fightSugBtn->Owner())))
        || ((bot::NextCustomer() || bot::IsRevenueDue()) && Tap(&screen.charBtn->Owner()))
        || (game.Find("notiQuest") && Tap(&screen.achievementBtn->Owner()))
        || (screen.tagNotiFreeDollar->IsActive() && game.Tap("shopBtn"))
        || (bot::BestPermanentUpgrade() && Tap(&screen.upgradeBtn->Owner()));
}

bool Bot::BuyUpgrade()
{
    const ExerciseData* best = bot::BestExercise();
    const auto* row = best ? FindIn<ItemExercises>(*UiScrollExercies::Instance->content,
                          [best](const ItemExercises& item) { return item.exerciseData == best; })
                           : nullptr;
    // True also when the list was merely dragged, so the purchase may take several turns.
    return row && ScrollToAndTap(*row->btnUpgrade);
}

void Bot::Observe(double seconds)
{
    played += seconds;
    if (!DataManager::UserData())
        return;
    const PlayerData& customer = *DataManager::CurrentPlayer();
    if (!record.firstUpgrade && customer.totalCostUpgrade > 0)
        record.firstUpgrade = played;
    if (!record.firstFight && game.Scene() == AllSceneName::Battle)
        record.firstFight = played;
    // Adds one entry a turn, so a rank that jumps by two is caught up with over two turns.
    if (int(record.champions.size()) < DataManager::UserData()->rank)
        record.champions.push_back(played);

    const bool hasLost
        = game.Scene() == AllSceneName::Battle && GameStateManager::CurrentState() == GameState::GameOver;
    // The exchange runs at every turn and remembers the last answer, so a game over that lasts
    // many turns counts as one loss.
    if (!std::exchange(isLossCounted, hasLost) && hasLost)
        ++record.fightsLost;

    if (game.Scene() != AllSceneName::Gym)
        return;
    // Seconds in the gym with nothing to buy. Other scenes return above, which pauses the count
    // rather than clearing it.
    waited
        = bot::BestExercise() || bot::BestPermanentUpgrade() || DataManager::IsCompleteAllEx() ? 0 : waited + seconds;
    // Grows to reach the customer's index and does not shrink: index 3 needs four entries.
    record.longestWaits.resize(std::max(int(record.longestWaits.size()), customer.index + 1));
    record.longestWaits[customer.index] = std::max(record.longestWaits[customer.index], waited);
}

} // namespace liftora
