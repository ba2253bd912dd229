#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

class LabelLeaderBoard;

/// The leaderboard's popup: the list, the time left in the season, and a panel with what each place wins.
class UILeaderBoard : public Popup<UILeaderBoard, PathPrefabs::UI_LEADER_BOARD> {
public:
    Ref<LabelLeaderBoard> labelLeaderBoard;
    Ref<Button> rewardBtn, closeSeasonRewardBtn, closeBtn;
    Ref<Label> timeCountdownTxt;
    Ref<Label> rewardRank1Txt, rewardRank2Txt, rewardRank3Txt, rewardRankUserTxt, rankUserTxt;
    Ref<Object> blackBgSeasonReward, panelSeasonReward, userMedal;
    Ref<Image> userMedalIcon;
    Sprite diamondSprite, goldSprite, bronzeSprite;

    void InitData();
    /// Starts the countdown to the season's end, given in UTC.
    void GetTime(std::optional<DateTime> time);
    void OnClickRewardBtn();
    void OnClickSeasonRewardCloseBtn();
    void OnClickCloseBtn() { DestroyBox(); }
    void OnBackKey() override { OnClickCloseBtn(); }

private:
    void OnAwake() override;
    void Start() override;
    Routine CountDown();

    double _timeCountDown = 0; ///< Seconds of real time. A float could not take a frame off a week.
    int _lastCountTime = 0;
    int _deltaReward = 0;
    Task countdown;
};

} // namespace liftora
