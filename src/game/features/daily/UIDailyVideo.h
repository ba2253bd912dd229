#pragma once

#include "game/features/offers/VipState.h"
#include "game/framework/ui/BaseBox.h"

#include <vector>

namespace liftora {

/// One milestone of the day's rewarded videos.
class ItemDaily : public Component {
public:
    int id = 0; ///< Its position among the milestones.
    Ref<Image> fillImg;
    Ref<Label> requireTxt, dollarTxt;
    Ref<Button> claimBtn;
    Ref<Image> claimBtnImg, iconImg, iconVideoImg, completeImg;
    Sprite claimSprite, claimLockSprite, iconSprite, iconLockSprite;
    Ref<Object> vipObj, dollarObj;

    void Init();
    void OnClickClaimBtn();

private:
    void Awake() override { claimBtn->onClick.Add(this, &ItemDaily::OnClickClaimBtn); }
    void Update() override;
    static void TrialVip(VipType type, int length);

    int _videoRequire = 1;
    bool showsTrial = false;
};

/// The rewards for watching 1, 3, 5 and 10 videos in a day.
class UIDailyVideo : public Popup<UIDailyVideo, PathPrefabs::UI_DAILY_VIDEO> {
public:
    Ref<Button> closeBtn;

    void OnBackKey() override { OnClickCloseBtn(); }

private:
    void OnAwake() override { closeBtn->onClick.Add(this, &UIDailyVideo::OnClickCloseBtn); }
    void OnStart() override;
    void OnClickCloseBtn();
};

} // namespace liftora
