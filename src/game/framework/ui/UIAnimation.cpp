/*
 * Runs panels through hidden, showing, shown and hiding, with the tweens themselves left to the
 * shared hooks. Show and Hide start a routine that waits for the running animation, sets the
 * status and calls Play. Play picks the slide or fade and gives it a Motion, whose end leads to
 * FinishShow or FinishHide, where the status settles and the callers' actions run. Child panels
 * are played directly through Play, without the routines: on a show after the parent's own tween,
 * on a hide alongside it. The hooks must be installed before the first request.
 */
#include "game/framework/ui/UIAnimation.h"

#include "game/framework/util/TransformTween.h"

#include <stdexcept>

namespace liftora {
namespace {

std::string_view Name(MovePosition position)
{
    // In the order of MovePosition, whose value is the index.
    constexpr std::array<std::string_view, 6> Names{
        "ParentPosition", "LocalPosition", "TopScreenEdge", "RightScreenEdge", "BottomScreenEdge", "LeftScreenEdge"};
    return std::size_t(position) < Names.size() ? Names[std::size_t(position)] : "Unknown";
}

// The walk goes on to the root and keeps the last canvas it met, so nested canvases do not count.
// The exception is caught in PanelPosition.
Vec2 CanvasSize(Object& panel)
{
    Object* outermost = nullptr;
    for (Object* object = &panel; object; object = object->Parent()) {
        if (object->Get<Canvas>())
            outermost = object;
    }
    if (!outermost)
        throw std::runtime_error("it is under no canvas");
    return outermost->Rect().Size();
}

Vec2 FindPosition(Object& panel, MovePosition position, Vec2 rest, const std::function<Object*()>& fallbackParent)
{
    Object* parent = panel.Parent()->FindRect() ? panel.Parent() : fallbackParent();
    // Half the canvas plus the panel's part on the near side of its pivot. On a 1080x1920 canvas,
    // a 400x200 panel with a centred pivot gets (740, 1060), so its top edge position is (rest.x,
    // 1060). It is worked out for every position, so a panel under no canvas fails even for
    // ParentPosition.
    const Vec2 beyondEdge = CanvasSize(panel) * 0.5f + panel.Rect().Size() * panel.Rect().Pivot();
    switch (position) {
    case MovePosition::ParentPosition:
        return parent ? parent->Rect().AnchoredPosition() : rest;
    case MovePosition::LocalPosition:
        return parent ? Vec2(0) : rest;
    case MovePosition::TopScreenEdge:
        return {rest.x, beyondEdge.y};
    case MovePosition::RightScreenEdge:
        return {beyondEdge.x, rest.y};
    case MovePosition::BottomScreenEdge:
        return {rest.x, -beyondEdge.y};
    case MovePosition::LeftScreenEdge:
        return {-beyondEdge.x, rest.y};
    }
    Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return rest;
}

} // namespace

Vec2 PanelPosition(Object& panel, MovePosition position, Vec2 rest, const std::function<Object*()>& fallbackParent)
{
    try {
        return FindPosition(panel, position, rest, fallbackParent);
    } catch (const std::exception& error) {
        Log::Error("[UIAnimaion] GetPosition: {} {}", panel.Name(), error.what());
        return {0, 0};
    }
}

PerRun<UIAnimation::Hooks> UIAnimation::hooks;

void UIAnimation::Awake()
{
    rectTransform(); // A panel has its rectangle from the start.
    // A scene is drawn once before its components start.
    if (hideAtStart && !hasPlayed)
        canvasGroup().alpha = 0;
}

void UIAnimation::Start()
{
    try {
        // A panel that was shown before it could start stays shown.
        if (hideAtStart && !hasPlayed) {
            // Being inactive hides the panel from here on, so the transparency set in Awake is
            // taken back.
            canvasGroup().alpha = 1;
            SetActive(false);
        }
        if (animationAtStart)
            Show();
    } catch (const std::exception& error) {
        Log::Error("[UIAnimation] {}!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!{}", Owner().Name(), error.what());
    }
}

void UIAnimation::SetStatus(UIAnimStatus value)
{
    // The new value is stored before the signal, so a listener that asks for the status sees it.
    // Setting the same value again signals nothing.
    if (std::exchange(status, value) != value)
        OnStatusChanged(value);
}

void UIAnimation::Show(Action onStart, Action onCompleted, Action onHide, bool playback)
{
    // Replaced at the call and not when the show begins, so a request that is dropped later
    // replaces it too. The shorter overloads clear it.
    onHideCompleted = std::move(onHide);
    hooks->DoStartCoroutine(ShowRoutine(this, std::move(onStart), std::move(onCompleted), playback));
}

void UIAnimation::Hide(Action onCompleted)
{
    hooks->DoStartCoroutine(HideRoutine(this, std::move(onCompleted)));
}

Routine UIAnimation::ShowRoutine(Ref<UIAnimation> panel, Action onStart, Action onCompleted, bool playback)
{
    // Asked once, before the wait: a refused request is dropped and not queued.
    if (hooks->CheckScreenExist(panel->navigation) || hooks->CheckPopupExist(panel->navigation))
        co_return;
    while (panel && panel->IsAnimation())
        co_await NextFrame();
    // The panel may be gone after the wait, or an earlier request may have done the work. Of two
    // Show calls in a row, the second waits for the first, finds IsShow and ends without running
    // its actions.
    if (!panel || panel->status == UIAnimStatus::IsShow)
        co_return;
    // Set before Play, so that requests made from now on wait for this animation.
    panel->SetStatus(UIAnimStatus::IsAnimationShow);
    panel->Play(panel->animationIn, playback, onStart, onCompleted, nullptr);
}

Routine UIAnimation::HideRoutine(Ref<UIAnimation> panel, Action onCompleted)
{
    while (panel && panel->IsAnimation())
        co_await NextFrame();
    if (!panel || panel->status == UIAnimStatus::IsHide)
        co_return;
    panel->SetStatus(UIAnimStatus::IsAnimationHide);
    panel->Play(panel->animationOut, false, nullptr, nullptr, onCompleted);
}

void UIAnimation::Play(Type type, bool playBack, Action onStart, Action onShowCompleted, Action onHidden)
{
    try {
        // Start reads this. A panel that is first activated by a show would otherwise be hidden
        // again by its own Start.
        hasPlayed = true;
        if (navigation == NavigationType::Popup)
            hooks->AddNewPopup(*this);
        else if (navigation == NavigationType::Screen)
            hooks->AddNewScreen(*this);

        switch (type) {
        case Type::SlideIn:
            return SlideIn(GetPosition(playBack ? endPos : startPos), ShowMotion(onStart, onShowCompleted));
        case Type::SlideOut:
            return SlideOut(GetPosition(playBack ? startPos : endPos), HideMotion(onHidden));
        case Type::FadeIn:
            return FaceIn(1, ShowMotion(onStart, onShowCompleted));
        case Type::FadeOut:
            return FaceOut(0, HideMotion(onHidden));
        case Type::None:
            break;
        }
        // Completes at once, since later requests would otherwise wait for ever.
        Log::Warning("[UIAnimaion] {} not implemented!", Name(startPos));
        // The type None does not tell the direction, so the status does. HideRoutine has set
        // IsAnimationHide; a child that its parent plays has no such mark, and there IsShow means
        // hide and IsHide means show.
        if (status == UIAnimStatus::IsShow || status == UIAnimStatus::IsAnimationHide) {
            HideElements(nullptr);
            FinishHide(onHidden);
        } else {
            canvasGroup().alpha = 1;
            SetActive(true);
            // The two ends are called by hand in place of a tween, so the children are still shown
            // and the status reaches IsShow.
            const Motion motion = ShowMotion(onStart, onShowCompleted);
            motion.onStart();
            motion.onDone();
        }
    } catch (const std::exception& error) {
        // Leaving the animating status releases the routines that wait on this panel.
        SetStatus(UIAnimStatus::IsHide);
        Log::Error("[UIAnimaion] SlideIn: False  {} | {}", Owner().Name(), error.what());
    }
}

Vec2 UIAnimation::GetPosition(MovePosition position)
{
    return PanelPosition(Owner(), position, hooks->startAnchoredPosition2D, hooks->GetUIParent);
}

UIAnimation::Motion UIAnimation::ShowMotion(Action onStart, Action onComplete)
{
    const auto begin = [this, onStart] {
        onStart();
        OnStart();
    };
    // FinishShow is handed to the children as their completion, so the panel counts as animating
    // until the last of them is shown.
    const auto end = [this, onComplete] { ShowElements({this, [this, onComplete] { FinishShow(onComplete); }}); };
    return {timeAnimationIn, timeDelayIn, Ease::OutCubic, {this, begin}, {this, end}};
}

UIAnimation::Motion UIAnimation::HideMotion(Action onComplete)
{
    // Unlike a show, this does not wait for the children, which hide on their own timing.
    const auto end = [this, onComplete] { FinishHide(onComplete); };
    return {timeAnimationOut, timeDelayOut, Ease::InCubic, nullptr, {this, end}};
}

void UIAnimation::FinishShow(const Action& onComplete)
{
    // The status settles first, so an action that calls Hide finds no animation to wait for.
    SetStatus(UIAnimStatus::IsShow);
    onComplete();
    OnShowCompleted();
}

void UIAnimation::FinishHide(const Action& onComplete)
{
    SetStatus(UIAnimStatus::IsHide);
    onComplete();
    OnHideCompleted();
    // Emptied before the call, so an action that shows the panel again can leave a new one for the
    // next hide.
    std::exchange(onHideCompleted, nullptr)();
    // One of those may have shown the panel again.
    if (status == UIAnimStatus::IsHide)
        SetActive(!hideAtEnd);
}

void UIAnimation::SlideIn(Vec2 startPosition, const Motion& motion)
{
    if (auto* group = Owner().Get<CanvasGroup>()) {
        // An earlier fade may still be running or have left the panel transparent, and a slide
        // does not touch the alpha.
        tween::Kill(*group);
        group->alpha = 1;
    }
    SetActive(true);
    // A move that is still running is ended before the start position is set, or it would go on
    // pulling the panel away from there.
    tween::Complete(Owner(), false);
    rectTransform().SetAnchoredPosition(startPosition);
    hooks->SlideAnim(Owner(), hooks->startAnchoredPosition2D, motion);
}

void UIAnimation::SlideOut(Vec2 target, const Motion& motion)
{
    tween::Complete(Owner(), false);
    hooks->SlideAnim(Owner(), target, motion);
    HideElements(nullptr);
}

void UIAnimation::FaceIn(float endAlpha, const Motion& motion)
{
    auto& group = canvasGroup();
    tween::Complete(group, false);
    tween::Complete(Owner(), false);
    group.alpha = 0;
    // An earlier slide out may have left the panel beyond the edge, where a fade alone would not
    // bring it into view.
    Owner().Rect().SetAnchoredPosition(hooks->startAnchoredPosition2D);
    SetActive(true);
    hooks->FadeCanvasAnim(group, endAlpha, motion);
}

void UIAnimation::FaceOut(float endAlpha, const Motion& motion)
{
    auto& group = canvasGroup();
    tween::Complete(group, false);
    hooks->FadeCanvasAnim(group, endAlpha, motion);
    HideElements(nullptr);
}

std::vector<Ref<UIAnimation>> UIAnimation::Elements() const
{
    std::vector<Ref<UIAnimation>> elements;
    for (const Object* child : Owner().Children()) {
        if (auto* panel = child->Get<UIAnimation>(); panel && !panel->dontPlayWithParent)
            elements.push_back(panel);
    }
    return elements;
}

void UIAnimation::ShowElements(Action onCompleted)
{
    const auto elements = Elements();
    if (elements.empty())
        onCompleted();
    // The completion goes to the last child in order, not to the slowest. With children of 0.5 and
    // 0.25 seconds, in that order, it comes after 0.25.
    for (const Ref<UIAnimation>& child : elements)
        child->Play(child->animationIn, false, nullptr, child == elements.back() ? onCompleted : nullptr, nullptr);
}

void UIAnimation::HideElements(Action onCompleted)
{
    const auto elements = Elements();
    if (elements.empty())
        onCompleted();
    for (const Ref<UIAnimation>& child : elements)
        child->Play(child->animationOut, false, nullptr, nullptr, child == elements.back() ? onCompleted : nullptr);
}

void UIAnimation::DoScale(Ref<Object> transform, float scaleTo, float timeAnimation, float delayTime, bool autoRevese)
{
    if (!transform) {
        Log::Error("[UIAnimation] DoScale:  NULL");
        return;
    }
    // A scaling still under way from an earlier call would compete with the new one, which starts
    // from 1.
    tween::Kill(*transform);
    TransformTween::DoScale(transform, 1, scaleTo, timeAnimation, delayTime, autoRevese);
}

void UIAnimation::DoMoveZ(
    Ref<Object> transform, float from, float to, float timeAnimation, float delayTime, bool autoRevese, Action onDone)
{
    TransformTween::DoMoveZ(transform, from, to, timeAnimation, delayTime, autoRevese, std::move(onDone));
}

void UIAnimation::DoRotateZ(Ref<Object> transform, float to, float timeAnimation, float delayTime, Action onDone)
{
    if (transform)
        TransformTween::DoRotateZ(transform, to, timeAnimation, delayTime, std::move(onDone));
    else
        Log::Error("[UIAnimation] DoRotateZ:  NULL");
}

void UIAnimation::DoAlpha(
    Ref<Image> image, float from, float to, float timeAnimation, float delayTime, bool autoRevese, Action onDone)
{
    // A motion of no duration sets the starting alpha.
    hooks->FadeImageAnim(image, from, {});
    if (!autoRevese) {
        hooks->FadeImageAnim(image, to, {timeAnimation, 0, Ease::OutCubic, nullptr, onDone});
        return;
    }
    // The way there takes 70% of the time and the way back 30%: of 1 second, 0.7 and 0.3. The
    // values are captured by copy, since this function has returned long before the way back
    // starts.
    const auto back = [=] {
        hooks->FadeImageAnim(image, from, {0.3f * timeAnimation, 0, Ease::OutCubic, nullptr, onDone});
    };
    hooks->FadeImageAnim(image, to, {0.7f * timeAnimation, delayTime, Ease::Linear, nullptr, Action::Unowned(back)});
}

void UIAnimation::DoNumber(Label& text, int startValue, int endValue, std::string fomat, Action onDone)
{
    DoNumber(
        text, startValue, endValue, std::move(fomat), 0.01f, "sfx_score_loop", "sfx_score_stop", std::move(onDone));
}

void UIAnimation::DoNumber(Label& text, int startValue, int endValue, std::string fomat, float timeAnimationScale,
    std::string soundCount, std::string soundCompleted, Action onDone)
{
    const auto show = [&text, fomat](int value, const std::string& sound) {
        if (!sound.empty())
            hooks->SoundPlay(sound);
        text.SetText(fmt::format(fmt::runtime(fomat), value));
    };
    // Keeps the last whole number shown, so the text and the sound follow changes of the number
    // and not frames. It begins at startValue, which therefore makes no sound.
    const auto count = [show, soundCount, shown = startValue](float value) mutable {
        const int whole = SaturateToInt(std::floor(value));
        if (std::exchange(shown, whole) != whole)
            show(whole, soundCount);
    };
    text.SetText(std::to_string(startValue));
    // Depends on the end value and not on the difference. At a scale of 0.01, 100 takes 1 second,
    // 10 is raised from 0.1 to 0.25 and 500 is cut from 5 to 1.5.
    const float duration = std::clamp(float(endValue) * timeAnimationScale, 0.25f, 1.5f);
    tween::Value(text, float(startValue), float(endValue), duration, count).OnComplete(&text, [=] {
        // Writes the integer itself, since the float of the tween may miss it: 16777217 becomes
        // 16777216 as a float.
        show(endValue, soundCompleted);
        onDone();
    });
}

void UIAnimation::DoShakeScreen(Object& transform, float timeAnimation, float strength, float timeDelay, Action onDone)
{
    TransformTween::DoShakeScreen(transform, timeAnimation, strength, timeDelay, std::move(onDone));
}

} // namespace liftora
