#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

/// The end of a season: it reveals the place that the player reached and pays its gold, once, however it is left.
class UILeaderBoardReward : public Popup<UILeaderBoardReward, PathPrefabs::UI_LEADER_BOARD_REWARD> {
public:
    Ref<Label> playerNameTxt, rankTxt, rewardTxt;
    Ref<Button> claimBtn, closeBtn;
    Ref<Object> medalInfo, firstMedal, secondMedal, thirdMedal;
    Ref<Object> effectCup, titleBg, userName, rewardTitle, reward;

    void InitData();
    void ShowAnim();
    void OnClickClaimBtn();
    void OnBackKey() override { OnClickClaimBtn(); }

private:
    void OnAwake() override;
    void Start() override { InitData(); }
    void OnDestroy() override { Pay(); }
    Routine Reveal();
    void Pay();

    int _finalRank = 0;
    int _finalReward = 0; ///< Still to be paid.
};

} // namespace liftora
