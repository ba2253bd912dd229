/*
 * A named state change goes through `Change`, which stores the payload and then calls
 * `SetCurrentState`; that updates the instance and raises the signal. Separately, `Awake` installs
 * the functions through which `UIAnimation` registers its panels, asks whether one is showing and
 * starts its tweens. The panel lists and the latest screen and popup are static, so those hooks
 * work on shared state and not on a captured object.
 */
#include "game/framework/state/GameStateManager.h"

#include "game/data/save/DataManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/framework/util/Singleton.h"

#include <algorithm>

namespace liftora {
namespace {

using Registry = std::vector<Ref<UIAnimation>>;

PerRun<GameStateManager::StateSignal> stateChanged;
PerRun<std::any> stateChangedData;

// A panel counts only while it still exists, has the same navigation type and is in the status
// `IsAnimationShow`.
bool AnyShowing(const Registry& panels, NavigationType navigation)
{
    return std::ranges::any_of(panels, [navigation](const Ref<UIAnimation>& panel) {
        return panel && panel->navigation == navigation && panel->Status() == UIAnimStatus::IsAnimationShow;
    });
}

// Entries whose panel is gone are dropped on each registration, so the list does not grow with
// dead ones. A panel that registers again stays listed once but becomes the latest again.
void Register(Registry& panels, Ref<UIAnimation>& latest, UIAnimation& panel)
{
    latest = panel;
    std::erase_if(panels, [](const Ref<UIAnimation>& listed) { return !listed; });
    if (std::ranges::count(panels, latest) == 0)
        panels.push_back(latest);
}

Tween Run(Tween tween, const UIAnimation::Motion& motion)
{
    return tween.Delay(motion.delay).Eased(motion.ease).OnStart(motion.onStart).OnComplete(motion.onDone);
}

} // namespace

std::string_view Name(GameState state)
{
    // The order must match `GameState`, whose value is the index: `Idle` is 2 and gives "Idle". A
    // value of 11 or more gives "Unknown", as does a negative one, which the cast makes huge.
    constexpr std::array<std::string_view, 11> Names{"None", "LoadMain", "Idle", "LoadGame", "Init", "Ready", "Play",
        "WaitGameOver", "GameOver", "WaitComplete", "Complete"};
    return std::size_t(state) < Names.size() ? Names[std::size_t(state)] : "Unknown";
}

GameStateManager::StateSignal& GameStateManager::OnStateChanged()
{
    return *stateChanged;
}

void GameStateManager::SetCurrentState(GameState state)
{
    if (!instance)
        return;
    instance->lastState = instance->current;
    if (state == instance->current)
        return;
    // Stored before the signal is raised, so that a handler reading `CurrentState` sees the new
    // state and a nested change records this one as its last.
    instance->current = state;
    // A copy, because a subscriber may start a nested change with a payload of its own.
    const std::any data = *stateChangedData;
    OnStateChanged()(state, instance->lastState, data);
}

void GameStateManager::Idle(std::any data)
{
    *DataManager::isFirstStoryTelling = false;
    Change(GameState::Idle, std::move(data));
}

// The payload goes in first because `SetCurrentState` reads it while raising the signal. It is
// replaced even when the state turns out to be the same.
void GameStateManager::Change(GameState state, std::any data)
{
    *stateChangedData = std::move(data);
    SetCurrentState(state);
}

void GameStateManager::Awake()
{
    if (KeepFirst(instance, *this))
        InitUIAnimation();
}

void GameStateManager::InitUIAnimation()
{
    using Motion = UIAnimation::Motion;

    UIAnimation::Hooks& hooks = *UIAnimation::hooks;
    hooks.startAnchoredPosition2D = {0, 0};
    // Looks the instance up at each call; while there is none, the routine is dropped.
    hooks.DoStartCoroutine = [](Routine routine) {
        if (instance)
            instance->StartRoutine(std::move(routine));
    };
    hooks.CheckScreenExist = [](NavigationType navigation) { return AnyShowing(*listScreen, navigation); };
    hooks.CheckPopupExist = [](NavigationType navigation) { return AnyShowing(*listPopup, navigation); };
    hooks.AddNewScreen = [](UIAnimation& panel) { Register(*listScreen, CurScreen, panel); };
    hooks.AddNewPopup = [](UIAnimation& panel) { Register(*listPopup, CurPopup, panel); };
    hooks.SlideAnim = [](Object& rectangle, Vec2 target, const Motion& motion) {
        Run(tween::AnchoredMove(rectangle, target, motion.duration), motion).RealTime();
    };
    hooks.FadeCanvasAnim = [](CanvasGroup& group, float endAlpha, const Motion& motion) {
        Run(tween::Fade(group, endAlpha, motion.duration), motion).RealTime();
    };
    hooks.FadeImageAnim = [](Ref<Image> image, float endAlpha, const Motion& motion) {
        if (!image)
            return;
        // Ends the earlier fade, so that two tweens do not both write this image's alpha.
        tween::Kill(*image);
        // At once, so that a fade started straight after this one begins from here.
        if (motion.duration <= 0 && motion.delay <= 0)
            image->color.a = endAlpha;
        // Runs even when the alpha has just been set, because the tween carries `onStart` and
        // `onDone`.
        Run(tween::Fade(*image, endAlpha, motion.duration), motion);
    };
    hooks.SoundPlay = [](std::string_view) {};
}

} // namespace liftora
