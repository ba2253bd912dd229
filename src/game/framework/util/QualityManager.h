#pragma once

#include "game/Engine.h"

namespace liftora {

class UILocalizedText;
class UISlider;

enum class Quality { Unknown = -1, Low, Normal, High, Ultra };

/// The graphics quality: the one chosen on the slider, or else what the device's memory allows.
class QualityManager : public Component {
public:
    static inline Ref<QualityManager> instance;
    static inline PerRun<Signal<Quality>> OnQualityChanged;

    Ref<UILocalizedText> qualityStatus; ///< Optional.
    Ref<UISlider> graphicSlider; ///< Optional.

    static Quality CurrentQuality();
    static void SetQuality(Quality value);
    /// 0 to 3; `Unknown` reads as 0.
    static int QualityInt();

    void AutoCheckQuality();
    void ValueChanged(float value);
    void UpdateStatus();
    /// Gives the slider one stop for each quality, and puts it at the best.
    void Reset();

private:
    void Awake() override { instance = this; }
    void Start() override;
};

} // namespace liftora
