/*
 * Runs the leaderboard popup: it loads the list, counts down to the season's end and opens a panel
 * of prizes. Start gives the list its row source before InitData requests the rows and the end
 * time, and GetTime starts the countdown from the reply. The panel uses the prize base that Start
 * has read.
 */
#include "game/features/leaderboard/UILeaderBoard.h"

#include "game/features/leaderboard/LabelLeaderBoard.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/features/leaderboard/SeasonReward.h"
#include "game/framework/util/Util.h"

namespace liftora {

void UILeaderBoard::OnAwake()
{
    rewardBtn->onClick.Add(this, &UILeaderBoard::OnClickRewardBtn);
    closeSeasonRewardBtn->onClick.Add(this, &UILeaderBoard::OnClickSeasonRewardCloseBtn);
    closeBtn->onClick.Add(this, &UILeaderBoard::OnClickCloseBtn);
}

void UILeaderBoard::Start()
{
    labelLeaderBoard->Init();
    InitData();
    _deltaReward = SeasonRewardBase();
}

void UILeaderBoard::InitData()
{
    labelLeaderBoard->InitState();
    GConnection::GetEndTimeLeaderBoard(
        LeaderBoardManager::Instance->NAME_OF_LEADER_BOARD, {this, &UILeaderBoard::GetTime});
}

void UILeaderBoard::GetTime(std::optional<DateTime> time)
{
    if (!time)
        return;
    const DateTime now = Clock::UtcNow();
    // An end that has passed is raised to now, so the two times are never in reverse order. The
    // value goes through an int and starts as whole seconds.
    _timeCountDown = _lastCountTime = Util::CalculateTime(now, std::max(now, *time));
    // Without this, a second reply would leave two routines taking time off the same field.
    countdown.Stop();
    countdown = StartRoutine(CountDown());
}

Routine UILeaderBoard::CountDown()
{
    while (_timeCountDown > 0) {
        co_await EndOfFrame();
        _timeCountDown = std::max(_timeCountDown - Time::RealDelta(), 0.0);
        // The label changes only with the whole second. From 100, a first frame may leave 99.98,
        // which truncates to 99 and is written.
        if (const int seconds = int(_timeCountDown); std::exchange(_lastCountTime, seconds) != seconds)
            timeCountdownTxt->SetText("Time left " + Util::ConvertTime1(seconds));
    }
}

void UILeaderBoard::OnClickRewardBtn()
{
    constexpr float AppearTime = 0.5f;
    // Another click on an open panel would start its scaling from 0 again.
    if (blackBgSeasonReward->IsActiveSelf())
        return;
    blackBgSeasonReward->SetActive(true);
    panelSeasonReward->SetLocalScale(0);
    panelSeasonReward->SetActive(true);
    tween::Scale(*panelSeasonReward, 1, AppearTime);

    rewardRank1Txt->SetText(std::to_string(_deltaReward));
    rewardRank2Txt->SetText(std::to_string(_deltaReward / 2));
    rewardRank3Txt->SetText(std::to_string(_deltaReward / 3));

    const LeaderBoardManager& manager = *LeaderBoardManager::Instance;
    // Both sources give a place of at least 1, which the medal index and the division below depend
    // on.
    const int place = manager.isFakeData ? manager.fakeRank + 1 : LeaderBoardManager::CurrentRankLeaderBoard();
    const std::array medals{diamondSprite, goldSprite, bronzeSprite};
    userMedal->SetActive(place <= int(medals.size()));
    if (userMedal->IsActiveSelf())
        userMedalIcon->SetSprite(medals[place - 1]);
    rankUserTxt->SetText(Ordinal(place));
    rewardRankUserTxt->SetText(std::to_string(_deltaReward / place));
}

void UILeaderBoard::OnClickSeasonRewardCloseBtn()
{
    blackBgSeasonReward->SetActive(false);
    panelSeasonReward->SetActive(false);
}

} // namespace liftora
