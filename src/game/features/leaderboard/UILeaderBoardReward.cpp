/*
 * Reveals the place reached and its gold step by step, then pays the gold. InitData reads the
 * stored place, sets the podium flag and works out the reward before Reveal animates the parts.
 * Claiming and destruction both call Pay, which empties _finalReward, so a repeated call adds
 * nothing.
 */
#include "game/features/leaderboard/UILeaderBoardReward.h"

#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/features/leaderboard/SeasonReward.h"
#include "game/features/main/UIMainScreen.h"

namespace liftora {

namespace {

constexpr float SlideTime = 0.75f, PopTime = 1, SettleTime = 0.5f; // Game time.
constexpr float FirstWait = 0.5f, MedalWait = 1; // Real time.
constexpr float NameOvershoot = 1.2f;
const Vec3 ClaimPlace(0, -20, 0);

// Lets a routine await a tween by polling it each frame until it turns false.
Routine Played(Tween tween)
{
    while (tween)
        co_await NextFrame();
}

Tween Pop(Object& object, float scale = 1, Ease ease = Ease::InOutBack)
{
    // Shrunk before it is activated, so it does not appear at its old size first.
    object.SetLocalScale(0);
    object.SetActive(true);
    return tween::Scale(object, scale, PopTime).Eased(ease);
}

Tween Slide(Object& object, Vec3 place)
{
    object.SetActive(true);
    return tween::LocalMove(object, place, SlideTime).Eased(Ease::InOutBack);
}

} // namespace

void UILeaderBoardReward::OnAwake()
{
    claimBtn->onClick.Add(this, &UILeaderBoardReward::OnClickClaimBtn);
    closeBtn->onClick.Add(this, &UILeaderBoardReward::OnClickClaimBtn);
}

void UILeaderBoardReward::InitData()
{
    playerNameTxt->richText = false;
    playerNameTxt->SetText(UseProfile::PlayerName());
    _finalRank = LeaderBoardManager::CurrentRankLeaderBoard();
    if (_finalRank <= int(LeaderBoardManager::LastSeasonsPodium.size()))
        LeaderBoardManager::LastSeasonsPodium[_finalRank - 1].Set(true);
    rankTxt->SetText(fmt::format("got Rank <color=#fdb708>{}</color>", Ordinal(_finalRank)));
    // A base of 1000 gives 200 for place 5. A base of 50 gives 0 for place 101, which is raised to
    // 1.
    _finalReward = std::max(1, SeasonRewardBase() / _finalRank);
    rewardTxt->SetText(std::to_string(_finalReward));
    ShowAnim();
}

void UILeaderBoardReward::ShowAnim()
{
    StartRoutine(Reveal());
}

Routine UILeaderBoardReward::Reveal()
{
    co_await RealSeconds(FirstWait);
    co_await Played(Slide(*effectCup, Vec3(0)));
    co_await Played(Pop(*titleBg));
    co_await Played(Pop(*userName, NameOvershoot, Ease::Linear));
    // Made transparent while still hidden, so that the fade starts from nothing.
    rankTxt->color.a = 0;
    co_await Played(tween::Scale(*userName, 1, SettleTime).Eased(Ease::Linear));
    rankTxt->SetActive(true);
    co_await Played(tween::Fade(*rankTxt, 1, PopTime).Eased(Ease::InOutBack));
    co_await Played(Pop(*rewardTitle));

    const std::array medals{firstMedal, secondMedal, thirdMedal};
    medalInfo->SetActive(_finalRank <= int(medals.size()));
    // This pop is not awaited: the medal grows while the wait below runs.
    if (medalInfo->IsActiveSelf())
        Pop(*medals[_finalRank - 1]);
    co_await RealSeconds(MedalWait);

    co_await Played(Pop(*reward));
    co_await Played(Slide(claimBtn->Owner(), ClaimPlace));
    closeBtn->SetActive(true);
}

void UILeaderBoardReward::OnClickClaimBtn()
{
    // Real places start at 1, so 0 means that InitData has not run and there is no reward to pay
    // yet.
    if (_finalRank == 0) // The back key, in the very frame in which it was made.
        InitData();
    Pay();
    if (UIMainScreen::Instance)
        UIMainScreen::Instance->SetActiveNotiExchangeGold(true);
    DestroyBox();
}

void UILeaderBoardReward::Pay()
{
    // The sum is formed in double, since adding two ints could overflow before the result is
    // clamped.
    if (_finalReward > 0)
        LeaderBoardManager::TotalGold.Set(
            SaturateToInt(double(LeaderBoardManager::TotalGold()) + std::exchange(_finalReward, 0)));
}

} // namespace liftora
