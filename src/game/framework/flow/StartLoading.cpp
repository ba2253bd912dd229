/*
 * Loads the next scene in the background while a bar follows its progress and a label counts dots.
 */
#include "game/framework/flow/StartLoading.h"

#include "engine/device/Device.h"
#include "game/framework/flow/SceneController.h"

namespace liftora {

void StartLoading::Start()
{
    ThisDevice().targetFrameRate = 60;
    progressBar->fillAmount = 0;
    Scenes::LoadInBackground(AllSceneName::Loading);
    StartRoutine(CycleDots());
}

void StartLoading::Update()
{
    constexpr float LoadedProgress = 0.9f;
    // A progress of 0.45 shows half a bar; from 0.9 on, the clamp holds it full.
    progressBar->fillAmount = Clamp01(Scenes::Progress() / LoadedProgress);
}

Routine StartLoading::CycleDots()
{
    // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
    for (std::size_t dots = 1;; dots = dots % 3 + 1) {
        txtLoading->SetText("LOADING" + std::string(dots, '.'));
        co_await Seconds(1);
    }
}

} // namespace liftora
