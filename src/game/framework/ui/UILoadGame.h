#pragma once

#include "engine/ui/Slider.h"
#include "game/framework/ui/UIAnimation.h"

#include <string>
#include <string_view>

namespace liftora {

/// The loading panel between the gym and a fight. It measures nothing: whoever loads drives it. Every widget is
/// optional.
class UILoadGame : public Component {
public:
    /// As `process`, moves the progress on by one fixed step.
    static constexpr float OneStep = -1;

    static inline Ref<UILoadGame> instance;
    static inline PerRun<float> currentProcess; ///< May pass 1.

    Ref<Label> statusLabel;
    Ref<Label> percentLabel;
    Ref<Image> imageTimer;
    Ref<Slider> processSlider;
    Ref<UIAnimation> anim;
    Ref<Image> imgSplash;
    Ref<Image> imgCharSplash;

    static void Init(bool show, Action actionOnDone = {});
    static void ResetView();
    /// Shows the progress at the fraction `process` of the way from `start` to `end`.
    static void Process(float start, float end, float process, std::string_view status = {});
    static void SetStatus(std::string_view status);
    /// Does not wait for a show that is still running.
    static void Hide();
    /// Runs the progress back to 0.
    static Routine DoRollBack(Action actionOnDone, bool autoHide, std::string status);

private:
    static void ShowBars();
    static void ShowPercent(std::string_view text);

    void Awake() override { instance = this; }
    void Start() override;
};

} // namespace liftora
