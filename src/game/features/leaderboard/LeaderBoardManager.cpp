/*
 * Keeps the player's season score and place in stored values and exchanges them with the backend.
 * Session dollars wait in memory until FoldAndPush moves them into the stored total and sends it;
 * pausing and quitting do this and then read the place back. GetVersion compares the season's
 * version with the stored one and, on a change, clears the scores and may open the reward popup.
 */
#include "game/features/leaderboard/LeaderBoardManager.h"

#include "engine/storage/Assets.h"
#include "game/features/leaderboard/UILeaderBoardReward.h"
#include "game/framework/util/Singleton.h"
#include "game/services/online/GConnection.h"
#include "game/services/online/LoginController.h"

namespace liftora {

namespace {

constexpr Stored<int> StoredRank{"CURRENT_RANK_LEADER_BOARD", LeaderBoardManager::DefaultRank};
constexpr const char* NamesFile = "PlayerName.txt";

} // namespace

int LeaderBoardManager::CurrentRankLeaderBoard()
{
    // Values below 1 fall back to the default, so callers can divide by the place.
    return StoredRank() >= 1 ? StoredRank() : DefaultRank;
}

void LeaderBoardManager::SetCurrentRankLeaderBoard(int place)
{
    StoredRank.Set(place);
}

Routine LeaderBoardManager::StartAction(Action action, std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
    action();
}

void LeaderBoardManager::GetPlayerName()
{
    lsNameTemplate.clear();
    if (!Assets::Exists(NamesFile))
        return;
    // Opens the first name, so that back() has an element. The text "Ann,Bob," gives Ann, Bob and
    // an empty name, which DrawName replaces.
    lsNameTemplate.emplace_back();
    for (const char character : Assets::ReadText(NamesFile)) {
        if (character == '\n' || character == ',')
            lsNameTemplate.emplace_back();
        else
            lsNameTemplate.back() += character;
    }
}

std::string LeaderBoardManager::DrawName() const
{
    const std::string name = lsNameTemplate.empty() ? "" : Random::Pick(lsNameTemplate);
    return name.empty() ? "PLAYER" : name;
}

void LeaderBoardManager::FoldAndPush(Action onPushed)
{
    // The exchange empties the session's amount as it is added, so a second fold cannot count it
    // twice.
    SetDollar(float(std::exchange(totalDollarEarnedThisSession, 0)));
    GConnection::UpdateScoreToALeaderBroad(NAME_OF_LEADER_BOARD, TotalDollarEarnedInSeasons(), std::move(onPushed));
}

void LeaderBoardManager::GetVersion(int ver)
{
    if (ver == GConnection::NoVersion || ver == CurrentVersionLeaderBoard())
        return;
    {
        const Preferences::Batch together(Prefs());
        ResetData();
        CurrentVersionLeaderBoard.Set(ver);
    }
    // The popup must follow the reset, which would wipe the podium flag that the popup sets. The
    // stored rank survives the reset because the popup still reads it.
    if (!IsFirstTimeOpenLeaderBoard())
        UILeaderBoardReward::Setup().Show();
}

void LeaderBoardManager::SetVersion(int ver)
{
    if (ver != GConnection::NoVersion)
        CurrentVersionLeaderBoard.Set(ver);
}

void LeaderBoardManager::ResetData()
{
    // Unfolded dollars go too, or the next fold would carry them into the new season.
    totalDollarEarnedThisSession = 0;
    TotalDollarEarnedInSeasons.Set(0);
    for (const Stored<bool>& reached : LastSeasonsPodium)
        reached.Set(false);
}

void LeaderBoardManager::Awake()
{
    KeepFirst(Instance, *this);
}

void LeaderBoardManager::Start()
{
    loginController->Init();
    leaderBoardData = LeaderBoardData();
    GetPlayerName();
}

void LeaderBoardManager::OnPause(bool paused)
{
    if (paused)
        PushAndReadRank();
}

void LeaderBoardManager::OnQuit()
{
    PushAndReadRank();
    Service<OnlineService>().Finish();
}

void LeaderBoardManager::PushAndReadRank()
{
    const auto storeRank = Bind<const PlayFabLeaderboardMember*>([](const PlayFabLeaderboardMember* own) {
        if (!own)
            return;
        SetCurrentRankLeaderBoard(own->position + 1);
        Log::Error("lưu rank thành công");
    });
    // The rank is requested from the push's callback, so that it is read after the new score was
    // sent.
    FoldAndPush(Bind([this, storeRank] {
        Log::Error("đã đẩy điểm thành công");
        GConnection::GetLeaderBoardAroundPlayer3(NAME_OF_LEADER_BOARD, storeRank);
    }));
}

} // namespace liftora
