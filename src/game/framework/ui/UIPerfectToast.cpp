/*
 * Plays one text banner at a time as a sequence of entering, staying and leaving. `Show` decides
 * whether a new banner may replace the running one, sets text and colour, and hands over to the
 * scaling or the zooming variant; both place the text and finish in `PlayBanner`.
 */
#include "game/framework/ui/UIPerfectToast.h"

namespace liftora {
namespace {

constexpr float scaleMax = 1;
constexpr float scaleRe = 0.55f; ///< Where a banner starts that interrupts another.
constexpr float scaleMin = 0.5f;
constexpr float DepthFar = -500;
constexpr float DepthRe = -150;

} // namespace

void UIPerfectToast::Awake()
{
    // `instance` is set only when both references are there, so `Show` does nothing on a banner
    // that is not fully wired and needs no checks of its own.
    if (!textMes || !textMesRectTransform) {
        Log::Error("[PerfectToast] {} NULL", textMes ? "textMesRectTransform" : "textMes");
        return;
    }
    textColor = textMes->color;
    textMes->SetText("");
    beginTranY = textMesRectTransform->Rect().AnchoredPosition().y;
    instance = this;
}

void UIPerfectToast::Show(std::string_view mes, float timeAutoHide, bool waitAnimation, Color color)
{
    if (!instance)
        return;
    UIPerfectToast& banner = *instance;
    // Has to be read before the `Kill` below, as it also picks the starting point of the new
    // banner.
    const bool isAnimation = bool(banner.animation);
    if (isAnimation && banner.waitAnimationDone)
        return;
    banner.waitAnimationDone = waitAnimation;
    banner.animation.Kill();
    banner.textMes->SetText(mes);
    // Starts fully transparent, since `PlayBanner` fades the text in. The alpha of a given colour
    // is therefore not used.
    banner.textMes->color = (color == OwnColor ? banner.textColor : color).WithAlpha(0);

    // `timeIn` is spent twice, entering and leaving. With the default 1.5 that makes 0.375 + 1.125
    // + 0.375 = 1.875 seconds in all.
    const float timeIn = 0.25f * timeAutoHide;
    const float timeDelay = 0.75f * timeAutoHide;
    if (banner.type == UIAnimType::Scale)
        banner.DoScaleAnimation(Vec3(isAnimation ? scaleRe : scaleMax), timeIn, timeDelay);
    else
        banner.DoZoomAnimation(isAnimation ? DepthRe : DepthFar, timeIn, timeDelay);
}

void UIPerfectToast::DoScaleAnimation(Vec3 start, float timeInAnimation, float timeDelayToHideAnimation)
{
    Object& text = *textMesRectTransform;
    // The banner before may have left at `maxTranY` or shrunk to 0, so position and scale are both
    // set anew.
    text.SetLocalPosition(Vec3(0));
    text.SetLocalScale(start);
    const Tween leave = maxTranY == 0 ? tween::Scale(text, 0, timeInAnimation)
                                      : tween::AnchoredMoveY(text, maxTranY, timeInAnimation);
    PlayBanner(tween::Scale(text, scaleMin, timeInAnimation), leave, 0.95f, timeInAnimation, timeDelayToHideAnimation);
}

void UIPerfectToast::DoZoomAnimation(float start, float timeInAnimation, float timeDelayToHideAnimation)
{
    Object& text = *textMesRectTransform;
    text.Rect().SetAnchoredPosition({text.Rect().AnchoredPosition().x, beginTranY});
    // Only the depth is moved from here: from -500 to 0 and on to 500, or from -150 to 150 when
    // interrupting.
    text.SetLocalPosition({Vec2(text.LocalPosition()), start});
    PlayBanner(tween::LocalMoveZ(text, 0, timeInAnimation), tween::LocalMoveZ(text, -start, timeInAnimation), 1,
        timeInAnimation, timeDelayToHideAnimation);
}

void UIPerfectToast::PlayBanner(Tween enter, Tween leave, float alpha, float timeIn, float timeDelay)
{
    // The variants are public and can be called without `Show`, so the running sequence is ended
    // here as well.
    animation.Kill();
    animation = tween::Sequence(*this);
    animation.Append(enter).Join(tween::Fade(*textMes, alpha, timeIn));
    animation.AppendInterval(timeDelay);
    animation.Append(leave).Join(tween::Fade(*textMes, 0, timeIn));
}

} // namespace liftora
