/*
 * Draws a leaderboard row from a name, a rank counted from 0 and a dollar score. Rows of the list
 * enter through InitState, which first settles whether the row is the player's. The player's
 * separate row enters through InitStateProfileMe, whose reply arrives in ShowOwnEntry. Both paths
 * end in SetInfoRank, which relies on the type set before it and, for the player, also stores the
 * place.
 */
#include "game/features/leaderboard/ItemUserLeaderBoard.h"

#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LabelLeaderBoard.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/framework/util/Util.h"

namespace liftora {

namespace {

/// Names are not unique, so they never decide this.
bool IsPlayer(const ItemUserData& row)
{
    const LeaderBoardManager& manager = *LeaderBoardManager::Instance;
    // Substitute rows carry no id, so on such a board the position alone identifies the player.
    return manager.isFakeData ? row.rank == manager.fakeRank : row.playFabId == UseProfile::PlayFabId();
}

} // namespace

void ItemUserLeaderBoard::InitState(const ItemUserData& userData)
{
    ShowName(userData.playerName);
    // Set before SetInfoRank, which reads it for the background, the medal and the storing of the
    // place; a recycled row still holds its previous type.
    type = IsPlayer(userData) ? UserType::Player : UserType::Competitor;
    SetInfoRank(userData.rank, userData.dollar);
}

void ItemUserLeaderBoard::SetInfoRank(int rank, double dollar)
{
    dollarTxt->SetText("$ " + Util::Convert(dollar, 1));
    rankTxt->SetText(std::to_string(rank + 1));
    if (type == UserType::Player)
        LeaderBoardManager::SetCurrentRankLeaderBoard(rank + 1);
    ShowMedal();

    const std::array badges{firstNumber, secondNumber, thirdNumber};
    const std::array backgrounds{firstUserSprite, secondUserSprite, thirdUserSprite};
    const bool onPodium = rank >= 0 && rank < int(badges.size());
    // Recycled rows need the badges switched off as well as on. Rank 1 lights the second badge,
    // and rank 3 matches none.
    for (int index = 0; index < int(badges.size()); ++index)
        badges[index]->SetActive(index == rank);
    rankTxt->SetActive(!onPodium);
    bgImg->SetSprite(onPodium ? backgrounds[rank] : type == UserType::Player ? normalUserSprite : otherUserSprite);
}

void ItemUserLeaderBoard::InitStateProfileMe(const std::string& leadBroadName)
{
    GConnection::GetLeaderBoardAroundPlayer3(leadBroadName, {this, &ItemUserLeaderBoard::ShowOwnEntry});
}

void ItemUserLeaderBoard::SetInfoRankOnlyPlayer(int rank, double dollar)
{
    type = UserType::Player;
    SetInfoRank(rank, dollar);
}

void ItemUserLeaderBoard::GetOtherUserData(const std::string& playFabId)
{
    const auto answered = [](const OnlineService::Records& records) {
        const auto found = records.find(DataPlayFab::PLAYER_DATA);
        if (found == records.end() || found->second.empty())
            Log::Write(found == records.end() ? LogLevel::Error : LogLevel::Info, "==========HandelOtherPlayerData");
    };
    Service<OnlineService>().GetRecords(
        playFabId, answered, [](const OnlineError& error) { Log::Error("Get Other Data Fail: {}", error.Report()); });
}

void ItemUserLeaderBoard::ShowOwnEntry(const PlayFabLeaderboardMember* own)
{
    ShowName(UseProfile::PlayerName());
    // The substitute board does not need the backend's entry, which may be null. With neither, the
    // row shows just the name.
    if (LeaderBoardManager::Instance->isFakeData) {
        SetInfoRankOnlyPlayer(LeaderBoardManager::Instance->fakeRank, LeaderBoardManager::TotalDollarEarnedInSeasons());
    } else if (own && own->position >= LabelLeaderBoard::MAX_RESULTS_COUNT) {
        SetInfoRankOnlyPlayer(own->position, own->Value());
    } else if (own) {
        // Position and value are copied out because the action may run in a later frame, when the
        // entry need not exist.
        const Action showIfListed = Bind([this, position = own->position, value = own->Value()] {
            if (std::ranges::any_of(*LabelLeaderBoard::lsSmartList, IsPlayer))
                SetInfoRankOnlyPlayer(position, value);
        });
        StartRoutine(LeaderBoardManager::StartAction(showIfListed, [] { return !*LabelLeaderBoard::isRequesting; }));
    }
}

void ItemUserLeaderBoard::ShowName(const std::string& name)
{
    // Markup is off, so tags typed into a name appear as plain text.
    nameTxt->richText = false;
    nameTxt->SetText(name);
}

void ItemUserLeaderBoard::ShowMedal()
{
    const auto& podium = LeaderBoardManager::LastSeasonsPodium;
    // The flags are in order of place, so the first one set is the best, and its offset picks the
    // sprite: offset 1 gives the second medal.
    const auto reached = std::ranges::find_if(podium, [](const Stored<bool>& flag) { return flag(); });
    const bool shown = type == UserType::Player && reached != podium.end();
    medalImg->SetActive(shown);
    if (shown)
        medalImg->SetSprite(
            std::array{firstMedalSprite, secondMedalSprite, thirdMedalSprite}[reached - podium.begin()]);
}

} // namespace liftora
