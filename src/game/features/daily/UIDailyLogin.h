#pragma once

#include "game/features/offers/VipState.h"
#include "game/framework/ui/BaseBox.h"

#include <vector>

namespace liftora {

class AdsBtn;
class PopupFlight;

/// The login day's reward: dollars or a VIP trial, doubled by an ad. Every way of closing it takes the reward.
class UIDailyLogin : public Popup<UIDailyLogin, PathPrefabs::UI_DAILY_LOGIN> {
public:
    Ref<Button> claimBtn, adsBtn, closeBtn;
    Ref<Image> dollarImg, vipWeekImg, vipMonthImg;
    Ref<Label> dayTxt, descriptionTxt;
    Ref<Image> fakeIcon; ///< Flies to the trial's widget.
    Ref<PopupFlight> flight;
    std::vector<Ref<Object>> todayMarks; ///< One for each day of the first week; the last stands for later days too.

    void OnBackKey() override { CollectReward(1); }

private:
    void OnAwake() override;
    void Start() override { InitData(); }
    void InitData();
    void OfferDollars(double amount, const std::string& text);
    void OfferTrial(VipType type, int seconds, const char* text);
    void CollectReward(int bonus);
    void ZoomInPopup(int bonus);

    int _currentDay = 0;
    bool _isDollarReward = true;
    double _dollarReward = 0;
    VipType trialType = VipType::VipWeek;
    int trialSeconds = 0;
    bool isCollected = false;
};

} // namespace liftora
