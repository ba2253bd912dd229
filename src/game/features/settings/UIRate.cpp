/*
 * Decides on the number of stars when the rate button is pressed: the full five record the rating
 * as done and open the store, fewer swap in the feedback form, whose text ends up in an analytics
 * event. Both close buttons leave the record unset.
 */
#include "game/features/settings/UIRate.h"

#include "engine/device/Device.h"
#include "engine/storage/Assets.h"
#include "engine/ui/TextInput.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/framework/ui/ToastManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

void UIRate::OnAwake()
{
    rateBtn->onClick.Add(this, &UIRate::Rate);
    sendBtn->onClick.Add(this, &UIRate::SendFeedback);
    closeRateBtn->onClick.Add(this, &UIRate::DestroyBox);
    closeFeedbackBtn->onClick.Add(this, &UIRate::DestroyBox);
}

void UIRate::ChooseStars(int stars)
{
    countStar = stars;
    for (int position = 0; position < int(rateStarBtn.size()); ++position)
        rateStarBtn[position]->starImg->SetActive(position < countStar);
}

void UIRate::Rate()
{
    // countStar starts at 0, so pressing the button without choosing a star also leads to the
    // feedback form.
    if (countStar != MostStars) {
        popupRate->SetActive(false);
        popupFeedback->SetActive(true);
        return;
    }
    // Set before the store is tried, so a failure to open it still counts as done.
    DailyLoginManager::IsShowRateDone.Set(true);
    DestroyBox();
    try {
        ThisDevice().OpenUrl("market://details?id=" + Setting("packageId"));
    } catch (const std::exception& error) {
        Log::Warning("[UIRate] {}", error.what());
        ToastManager::Show("The store could not be opened");
    }
}

void UIRate::SendFeedback()
{
    DailyLoginManager::IsShowRateDone.Set(true);
    GameTracking::LogEvent("Feedback: " + feedbackField->Text());
    DestroyBox();
}

} // namespace liftora
