#pragma once

#include "game/Engine.h"

#include <string_view>

namespace liftora {

enum class UIAnimType { Scale, Zoom };

/// A one-word banner that bursts in, stays a moment and leaves, on game time.
class UIPerfectToast : public Component {
public:
    static inline Ref<UIPerfectToast> instance;
    static constexpr Color OwnColor{0, 0, 0, 0}; ///< Stands for the colour that the text was built with.

    Ref<Label> textMes;
    Ref<Object> textMesRectTransform;
    UIAnimType type = UIAnimType::Zoom;
    float maxTranY = 100; ///< The anchored height that a scaling banner leaves to; 0 shrinks it away instead.

    /// With `waitAnimation`, later banners are dropped until this one has left.
    static void Show(
        std::string_view mes, float timeAutoHide = 1.5f, bool waitAnimation = false, Color color = OwnColor);

    void DoScaleAnimation(Vec3 start, float timeInAnimation, float timeDelayToHideAnimation);
    void DoZoomAnimation(float start, float timeInAnimation, float timeDelayToHideAnimation);

private:
    void Awake() override;
    /// Fades in along with `enter`, stays, and fades out along with `leave`.
    void PlayBanner(Tween enter, Tween leave, float alpha, float timeIn, float timeDelay);

    Color textColor;
    float beginTranY = 0;
    Tween animation;
    bool waitAnimationDone = false;
};

} // namespace liftora
