#pragma once

#include "engine/device/OnlineService.h"
#include "game/Engine.h"

namespace liftora {

class BaseData;
struct PlayerData;

enum class GDataTable { PlayerData = 1, HomeDecorPlayerData = 2 };

/// A row of the leaderboard, as the screens see it.
struct PlayFabLeaderboardMember {
    PlayFabLeaderboardMember() = default;
    explicit PlayFabLeaderboardMember(const OnlineService::Entry& entry);

    /// `statistic` as a number.
    double Value() const;

    int position = 0; ///< The first place is 0.
    std::string name;
    std::string statistic;
    std::string id;
    std::optional<std::string> linkAvatar;
    std::optional<std::string> countryCode;
};

/// The game's gateway to the backend's leaderboard and records. Every call returns at once and answers later.
class GConnection {
public:
    using Members = std::vector<PlayFabLeaderboardMember>;
    using Failure = Callback<const OnlineError&>;
    /// Who asked, for the log. Not `std::source_location`, which Clang 14 lacks.
    struct Caller {
        const char* function;
        int line;

        static Caller Here(const char* function = __builtin_FUNCTION(), int line = __builtin_LINE())
        {
            return {function, line};
        }
    };

    struct TableData {
        std::string key;
        BaseData& record;
    };

    static constexpr int NoVersion = -1; ///< What a failed read of the version answers.

    static inline PerRun<Members> partLeaderBoard; ///< The page that was read last.
    static inline PerRun<Members> leaderBoardNearPlayer;

    /// Stands for every failure that the client raises itself.
    static OnlineError PlayFabTimeout() { return {OnlineError::Code::ConnectionError, "no answer in time"}; }

    // The leaderboard. Where there is no failure action, an error is only logged.

    /// Logs in first when need be. The score is cut to a whole number, and stops at the largest `int`.
    static void UpdateScoreToALeaderBroad(const std::string& nameTable, double param, Action onDone);
    static void GetLeaderBoard(const std::string& statisticName, int startPosition, int maxResult,
        Callback<const Members&> actionSuccess, Failure actionFailure);
    /// Into `leaderBoardNearPlayer`.
    static void GetLeaderBoardAroundPlayer(const std::string& statisticName, int maxResult, Action callback);
    static void GetLeaderBoardAroundPlayer2(
        const std::string& statisticName, int maxResult, Callback<const Members&> callback);
    /// The player's own entry, or null.
    static void GetLeaderBoardAroundPlayer3(
        const std::string& statisticName, Callback<const PlayFabLeaderboardMember*> callback);
    static void GetVersionLeaderBoard(const std::string& statisticName, Callback<int> callBackVersion);
    /// In UTC.
    static void GetEndTimeLeaderBoard(const std::string& statisticName, Callback<std::optional<DateTime>> time);

    // Records. Timers run on real time; the log names the `caller` of an upload.

    /// None for a table that is not kept with the backend, of which no upload is made.
    static std::optional<TableData> GetTableData(GDataTable table);
    /// Ends in exactly one success or failure, within `timeout` seconds.
    static void UpdateDataTableBackground(GDataTable table, Action onSuccess, Failure onFail, float timeout,
        bool isForce, bool isFromDisk, Caller caller = Caller::Here());
    /// Without a timer. `onDone` runs first in either outcome.
    static void UpdateDataTable(GDataTable table, Action onSuccess, Failure onFail, bool isForce, Action onDone,
        Caller caller = Caller::Here());
    /// Uploads what `updater` makes of the record, and puts the old one back when that fails. Success is reported no
    /// sooner than after `minTime` seconds.
    static void UpdateDataTable(GDataTable table, const Action& updater, Action onSuccess, Failure onFail, bool isForce,
        Action onDone, float minTime, Caller caller = Caller::Here());
    /// Only while the profile is synced and `isForce` is false.
    static void UpdateData(const std::string& nameData, const std::string& jsonValue, Action actionUpdateDataSuccess,
        Action errorAction, bool isForce);
    static void UpdateDataQuick(
        const std::string& nameData, const std::string& jsonValue, Action actionUpdateDataSuccess, Action errorAction);
    /// Hands an account's record to the profile.
    static void GetData(const std::string& playFabId, Action actionGetDataSuccess, Action OnFail);
    /// Null when the account has no record.
    static void GetData(
        const std::string& playFabId, Callback<const PlayerData*> actionGetDataSuccess, Failure errorAction);
    /// Asks for another account's records, and makes no use of them.
    static void GetOtherUserData(const std::string& playFabId);
};

} // namespace liftora
