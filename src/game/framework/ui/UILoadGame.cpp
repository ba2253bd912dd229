/*
 * Drives the loading panel from one shared fraction, `currentProcess`, which the static methods
 * change and then paint onto the widgets that are wired. A caller opens the panel with `Init`,
 * which rewinds that fraction before the show animation starts, then feeds it through `Process`,
 * and closes it with `Hide` or `DoRollBack`. The static calls work on `instance`, so `Awake` has
 * to run before them.
 */
#include "game/framework/ui/UILoadGame.h"

#include "game/features/offers/ThemeManager.h"

namespace liftora {

void UILoadGame::Start()
{
    DressSplashForTheme(imgSplash, imgCharSplash);
}

void UILoadGame::Init(bool show, Action actionOnDone)
{
    if (!show) {
        instance->anim->Hide(std::move(actionOnDone));
        return;
    }
    tween::Scale(instance->Owner(), 1, 0.25f);
    ResetView();
    instance->anim->Show(nullptr, std::move(actionOnDone), true);
}

void UILoadGame::ResetView()
{
    *currentProcess = 0;
    ShowBars();
    ShowPercent("0");
    SetStatus("");
}

void UILoadGame::Process(float start, float end, float process, std::string_view status)
{
    constexpr float StepSize = 0.03f;
    float& progress = *currentProcess;
    // `Process(0.2, 0.6, 0.5)` lands on 0.2 + 0.4 * 0.5 = 0.4. `OneStep` ignores `start` and `end`
    // and adds 0.03 to wherever the progress stands.
    progress = process == OneStep ? progress + StepSize : start + (end - start) * process;
    // Written as a negation so that NaN is turned away along with negative values, since any
    // comparison with NaN is false.
    if (!(progress >= 0))
        return;
    ShowBars();
    // From 100 on, the label keeps the last number it showed, while the bars go on following the
    // progress.
    if (const int percent = SaturateToInt(progress * 100); percent < 100)
        ShowPercent(std::to_string(percent));
    SetStatus(status.empty() ? "Processing... please wait!" : status);
}

void UILoadGame::SetStatus(std::string_view status)
{
    if (instance->statusLabel)
        instance->statusLabel->SetText(status);
}

void UILoadGame::Hide()
{
    instance->anim->SetStatus(UIAnimStatus::IsShow);
    instance->anim->Hide();
}

Routine UILoadGame::DoRollBack(Action actionOnDone, bool autoHide, std::string status)
{
    float& progress = *currentProcess;
    while (progress > 0) {
        // Each frame takes off a tenth of what is left, from 1 to 0.9 to 0.81. The floor of 0.01
        // takes over below 0.1; without it the steps would shrink forever and the loop would
        // hardly end.
        progress -= std::max(progress * 0.1f, 0.01f);
        if (progress >= 0) {
            ShowBars();
            ShowPercent(fmt::format("{:.0f}", progress * 100));
            if (!status.empty())
                SetStatus(status);
        } else {
            // The last step usually overshoots, for example from 0.005 to -0.005. The bars then
            // keep their last fill.
            ShowPercent("!?");
        }
        co_await NextFrame();
    }
    SetStatus(status);
    if (autoHide)
        instance->anim->Hide(actionOnDone);
}

void UILoadGame::ShowBars()
{
    if (instance->imageTimer)
        instance->imageTimer->fillAmount = Clamp01(*currentProcess);
    if (instance->processSlider)
        instance->processSlider->SetValue(*currentProcess);
}

void UILoadGame::ShowPercent(std::string_view text)
{
    if (instance->percentLabel)
        instance->percentLabel->SetText(text);
}

} // namespace liftora
