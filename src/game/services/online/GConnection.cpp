/*
 * Sends scores to the online leaderboard and reads back pages, the rows around the player and the
 * season's data. Answers arrive in lambdas that turn a board into Members before a callback or a
 * shared list sees them. GetLeaderBoardAroundPlayer and GetLeaderBoardAroundPlayer3 both build on
 * GetLeaderBoardAroundPlayer2, which alone makes that request.
 */
#include "game/services/online/GConnection.h"

#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/services/online/LoginController.h"

#include <charconv>

namespace liftora {

namespace {

using Board = OnlineService::Board;

// A small window will do, since only the player's own row is looked for in it.
constexpr int RowsAroundPlayer = 5;

GConnection::Members MembersOf(const Board& board)
{
    return {board.entries.begin(), board.entries.end()};
}

void LogFailedRead(const OnlineError& error)
{
    Log::Error("Leaderboard Get Fail: {}", error.CodeName());
}

/// Asks for the season without any of its rows.
void ReadSeason(const std::string& statisticName, OnlineService::Answer<Board> answer, OnlineService::Failure failure)
{
    Service<OnlineService>().GetBoard(statisticName, 0, 0, std::move(answer), std::move(failure));
}

} // namespace

PlayFabLeaderboardMember::PlayFabLeaderboardMember(const OnlineService::Entry& entry)
    : position(entry.position)
    , name(entry.displayName)
    , statistic(std::to_string(entry.value))
    , id(entry.accountId)
{
    // Without a profile both optional fields stay empty. With one, only the first country code is
    // kept.
    if (!entry.profile)
        return;
    linkAvatar = entry.profile->avatarUrl;
    if (!entry.profile->countryCodes.empty())
        countryCode = entry.profile->countryCodes.front();
}

double PlayFabLeaderboardMember::Value() const
{
    // Text that does not start with a number, or is empty, leaves this 0 in place. "1250" gives
    // 1250, whatever the locale.
    double value = 0;
    std::from_chars(statistic.data(), statistic.data() + statistic.size(), value);
    return value;
}

void GConnection::UpdateScoreToALeaderBroad(const std::string& nameTable, double param, Action onDone)
{
    // Converted before the branch, so a score that has to wait for the login is still the one
    // passed to this call.
    const int score = SaturateToInt(param);
    if (*LoginController::IsConnected) {
        Service<OnlineService>().SetStatistic(
            nameTable, score, onDone, [](const OnlineError& error) { Log::Error("{}error", error.Report()); });
        return;
    }
    // Captures by value, because the answer comes after this method has returned. A failed send
    // does not run `onDone`.
    const auto pushed = [onDone] {
        onDone();
        Log::Info("Sync Data Success");
    };
    LeaderBoardManager::Instance->loginController->ReLoginPlayFab(Action::Unowned([nameTable, score, pushed] {
        Service<OnlineService>().SetStatistic(
            nameTable, score, pushed, [](const OnlineError& error) { Log::Error("{} error", error.Report()); });
    }));
}

void GConnection::GetLeaderBoard(const std::string& statisticName, int startPosition, int maxResult,
    Callback<const Members&> actionSuccess, Failure actionFailure)
{
    // Emptied before asking, so no rows of an earlier page are shown while this one is awaited.
    // After a failure the list stays empty unless another read fills it.
    partLeaderBoard->clear();
    const auto answered = [actionSuccess](const Board& board) {
        const Members page = MembersOf(board);
        *partLeaderBoard = page;
        // Runs after the shared list is filled, so the callback may use either that list or its
        // argument.
        actionSuccess(page);
    };
    Service<OnlineService>().GetBoard(statisticName, startPosition, maxResult, answered, actionFailure);
}

void GConnection::GetLeaderBoardAroundPlayer(const std::string& statisticName, int maxResult, Action callback)
{
    // The old rows stay until new ones arrive. A failed read leaves them as they are and does not
    // run the callback.
    GetLeaderBoardAroundPlayer2(
        statisticName, maxResult, Callback<const Members&>::Unowned([callback](const Members& members) {
            *leaderBoardNearPlayer = members;
            callback();
        }));
}

void GConnection::GetLeaderBoardAroundPlayer2(
    const std::string& statisticName, int maxResult, Callback<const Members&> callback)
{
    const auto answered = [callback](const Board& board) { callback(MembersOf(board)); };
    Service<OnlineService>().GetBoardAround(statisticName, UseProfile::PlayFabId(), maxResult, answered, LogFailedRead);
}

void GConnection::GetLeaderBoardAroundPlayer3(
    const std::string& statisticName, Callback<const PlayFabLeaderboardMember*> callback)
{
    GetLeaderBoardAroundPlayer2(
        statisticName, RowsAroundPlayer, Callback<const Members&>::Unowned([callback](const Members& members) {
            const auto own = std::ranges::find(members, UseProfile::PlayFabId(), &PlayFabLeaderboardMember::id);
            // The pointer leads into a list that lives only during this call, so the callback must
            // copy what it wants to keep.
            callback(own == members.end() ? nullptr : &*own);
        }));
}

void GConnection::GetVersionLeaderBoard(const std::string& statisticName, Callback<int> callBackVersion)
{
    // Drops the last page even though no rows are asked for here. The callback runs in both
    // outcomes, with NoVersion after a failure.
    partLeaderBoard->clear();
    ReadSeason(
        statisticName, [callBackVersion](const Board& board) { callBackVersion(board.version); },
        [callBackVersion](const OnlineError&) { callBackVersion(NoVersion); });
}

void GConnection::GetEndTimeLeaderBoard(const std::string& statisticName, Callback<std::optional<DateTime>> time)
{
    // A failed read does not run the callback, unlike in GetVersionLeaderBoard.
    ReadSeason(
        statisticName, [time](const Board& board) { time(board.nextReset); }, LogFailedRead);
}

} // namespace liftora
