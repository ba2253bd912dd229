#pragma once

#include "engine/device/Device.h"
#include "game/Engine.h"

#include <vector>

namespace liftora {

/// Fits its panel into the part of the screen that is free of notches, and raises its lower edge over the banner ad.
class SafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    /// The first one of the open scene: the parent of its popups.
    static inline Ref<SafeArea> Current;
    /// For trying layouts: stands in for the device's own safe area.
    static inline PerRun<SimDevice> Sim;

    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
    Vec2 _anchorMin{0}; ///< The lower anchor without a banner.

    /// The share of the screen's height that the banner takes.
    static float BannerSpace();

    void Refresh();
    /// In pixels from the lower left.
    Box GetSafeArea() const;
    void ApplySafeArea(Box area);

    /// Makes room for the banner and then shows it, unless the player is free of ads or offline.
    void ShowBannerView();
    /// Slides the lower edge over half a second of game time. It does not call back when there is no way to go.
    Routine ChangeSafeArea(bool isBannerAdsShow, Action FinishChangeView = {});
    /// Makes room at once for a banner that was asked for earlier in this run.
    void CheckBannerAdsConer();

private:
    void Awake() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;
    bool HasScreenChanged() const;
    Vec2 LowerAnchor(bool withBanner) const { return _anchorMin + Vec2(0, withBanner ? BannerSpace() : 0); }

    Box LastSafeArea;
    glm::ivec2 LastScreenSize{0};
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
};

/// Chooses, by the screen's shape, whether its canvases fit the reference width (0) or height (1).
class CanvasScalerMatch : public Component {
public:
    std::vector<Ref<Canvas>> arAanvasScaler;
    float ipad = 0.7f;
    float phoneNomal = 0.65f;
    float phoneHight = 0.5f;

private:
    void OnEnable() override;
};

} // namespace liftora
