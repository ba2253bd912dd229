#pragma once

#include "game/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace liftora {

enum class UIAnimStatus { IsHide, IsAnimationShow, IsAnimationHide, IsShow };
enum class NavigationType { None, Screen, Menu, Popup, Toast };
enum class MovePosition {
    ParentPosition,
    LocalPosition,
    TopScreenEdge,
    RightScreenEdge,
    BottomScreenEdge,
    LeftScreenEdge,
};

/// The anchored position that stands for `position`, for a panel that rests at `rest`. `fallbackParent` is asked when
/// the panel's parent has no rectangle. A failure is logged and gives (0, 0).
Vec2 PanelPosition(Object& panel, MovePosition position, Vec2 rest, const std::function<Object*()>& fallbackParent);

/// Shows and hides its panel by a slide or a fade, on real time, along with the panels among its direct children. A
/// shown panel rests at the anchored position (0, 0). A request waits for a running animation to end; a screen or
/// popup is refused while another of its kind is coming in. It needs the hooks that `GameStateManager` installs.
class UIAnimation : public Component {
public:
    enum class Type { None, SlideIn, SlideOut, FadeIn, FadeOut };

    /// The timing of one tween, and what to call at its two ends.
    struct Motion {
        float duration = 0;
        float delay = 0;
        Ease ease = Ease::Linear;
        Action onStart;
        Action onDone;
    };

    /// What all panels share.
    struct Hooks {
        std::function<void(Object& rectangle, Vec2 target, const Motion&)> SlideAnim;
        std::function<void(CanvasGroup& group, float endAlpha, const Motion&)> FadeCanvasAnim;
        std::function<void(Ref<Image> image, float endAlpha, const Motion&)> FadeImageAnim;
        std::function<void(Routine)> DoStartCoroutine;
        std::function<bool(NavigationType)> CheckScreenExist;
        std::function<bool(NavigationType)> CheckPopupExist;
        std::function<void(UIAnimation&)> AddNewScreen;
        std::function<void(UIAnimation&)> AddNewPopup;
        std::function<Object*()> GetUIParent;
        Vec2 startAnchoredPosition2D{0};
        std::function<void(std::string_view)> SoundPlay;
    };
    static PerRun<Hooks> hooks;

    NavigationType navigation = NavigationType::None;
    bool dontPlayWithParent = false;
    bool hideAtStart = true;
    bool hideAtEnd = true;
    bool animationAtStart = false;

    Type animationIn = Type::FadeIn;
    MovePosition startPos = MovePosition::ParentPosition;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;

    Type animationOut = Type::FadeOut;
    MovePosition endPos = MovePosition::ParentPosition;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;

    Signal<UIAnimStatus> OnStatusChanged;
    Signal<> OnStart; ///< A show begins.
    Signal<> OnShowCompleted;
    Signal<> OnHideCompleted;
    Action onHideCompleted; ///< For the next completed hide only.

    UIAnimStatus Status() const { return status; }
    void SetStatus(UIAnimStatus value);
    NavigationType Navigation() const { return navigation; }
    bool IsAnimation() const
    {
        return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsAnimationHide;
    }
    bool IsShownOrShowing() const { return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsShow; }
    /// The panel's rectangle.
    RectTransform& rectTransform() { return Owner().Rect(); }
    RectTransform& GetRectTransform() { return rectTransform(); }
    /// The panel's canvas group, added on first use.
    CanvasGroup& canvasGroup() { return Owner().GetOrAdd<CanvasGroup>(); }

    /// With `playback`, a slide comes from `endPos`.
    void Show(bool playback = false) { Show(nullptr, nullptr, playback); }
    void Show(Action onStart, Action onCompleted, bool playback = false)
    {
        Show(std::move(onStart), std::move(onCompleted), nullptr, playback);
    }
    virtual void Show(Action onStart, Action onCompleted, Action onHide, bool playback);
    virtual void Hide(Action onCompleted = {});

    /// Plays one kind at once, whatever the status.
    void Play(Type type, bool playBack, Action onStart, Action onShowCompleted, Action onHidden);
    void ShowElements(Action onCompleted);
    void HideElements(Action onCompleted);
    Vec2 GetPosition(MovePosition position);

    // One-shot tweens for other displays, on game time.
    static void DoScale(Ref<Object> transform, float scaleTo, float timeAnimation, float delayTime, bool autoRevese);
    static void DoMoveZ(Ref<Object> transform, float from, float to, float timeAnimation, float delayTime,
        bool autoRevese, Action onDone = {});
    static void DoRotateZ(Ref<Object> transform, float to, float timeAnimation, float delayTime, Action onDone = {});
    static void DoAlpha(Ref<Image> image, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
        Action onDone = {});
    /// `fomat` places the number with "{0}".
    static void DoNumber(Label& text, int startValue, int endValue, std::string fomat, Action onDone = {});
    static void DoNumber(Label& text, int startValue, int endValue, std::string fomat, float timeAnimationScale,
        std::string soundCount, std::string soundCompleted, Action onDone = {});
    static void DoShakeScreen(
        Object& transform, float timeAnimation, float strength, float timeDelay, Action onDone = {});

private:
    static Routine ShowRoutine(Ref<UIAnimation> panel, Action onStart, Action onCompleted, bool playback);
    static Routine HideRoutine(Ref<UIAnimation> panel, Action onCompleted);

    void Awake() override;
    void Start() override;

    void SlideIn(Vec2 startPosition, const Motion& motion);
    void SlideOut(Vec2 target, const Motion& motion);
    void FaceIn(float endAlpha, const Motion& motion);
    void FaceOut(float endAlpha, const Motion& motion);
    /// The tweens of a show and of a hide, with this panel's own steps around the caller's.
    Motion ShowMotion(Action onStart, Action onComplete);
    Motion HideMotion(Action onComplete);
    void FinishShow(const Action& onComplete);
    void FinishHide(const Action& onComplete);
    std::vector<Ref<UIAnimation>> Elements() const;

    UIAnimStatus status = UIAnimStatus::IsHide;
    bool hasPlayed = false;
};

} // namespace liftora
