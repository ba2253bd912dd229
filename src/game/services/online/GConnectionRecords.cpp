/*
 * Uploads the player's record to the backend and reads accounts' records back. A table upload is
 * an Upload object, which logs in if need be, sends the record as JSON and settles once; the
 * GConnection methods give it callbacks that say what becomes of the local record. That record is
 * shared and belongs to LeaderBoardManager, so Upload looks it up at each step instead of holding
 * a copy. UpdateData, UpdateDataQuick and GetData go to the service without an Upload.
 */
#include "engine/core/Timer.h"
#include "game/data/save/SaveDocument.h"
#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/services/online/GConnection.h"
#include "game/services/online/LoginController.h"

namespace liftora {

namespace {

using Records = OnlineService::Records;

/// One upload of a table's record. The first of success and failure ends it, and nothing counts after that.
class Upload : public std::enable_shared_from_this<Upload> {
public:
    // May stay empty, as Send checks it. The two below are called unchecked and must be set before
    // the timer or the upload starts.
    std::function<void(const std::string& json)> onSending;
    std::function<void(BaseData&)> onSuccess;
    std::function<void(BaseData&, const OnlineError&)> onFailure;

    // Must be created with std::make_shared: the methods call shared_from_this, which throws when
    // no shared pointer owns the object.
    explicit Upload(GDataTable table)
        : table(table)
    {
    }

    // Called before Start, it makes the limit cover the login as well as the upload.
    void GiveUpAfter(float seconds) { timer = StartTimer(seconds, TimingOut()); }

    /// Logs in first when the record is not known to be synced, saying `notSynced`, or when nobody is signed in.
    void Start(bool isForce, const std::string& notSynced)
    {
        // Force overrides only the sync check, not the need to be signed in. An unsynced record
        // without force goes through the login even when somebody is signed in, and is then sent
        // without a second look at the flag.
        const bool mayUpload = isForce || Table().record.isSyncData;
        if (!mayUpload)
            Log::Error("{}", notSynced);
        if (mayUpload && Service<OnlineService>().IsSignedIn()) {
            Send();
            return;
        }
        // The captured pointer keeps the upload alive after the method that made it has returned.
        const Action send = Action::Unowned([self = shared_from_this()] { self->Send(); });
        LeaderBoardManager::Instance->loginController->ReLoginPlayFab(send, TimingOut());
    }

private:
    // Throws for a table without a record, so callers check GetTableData before they make an
    // Upload.
    GConnection::TableData Table() const { return GConnection::GetTableData(table).value(); }

    Action TimingOut()
    {
        return Action::Unowned([self = shared_from_this()] { self->Fail(GConnection::PlayFabTimeout()); });
    }

    void Send()
    {
        // The time may have run out during the login. Sending now would upload a record whose
        // failure has already been reported.
        if (ended)
            return;
        // Read at the moment of sending, so changes made to the record during the login are
        // included.
        const std::string json = Table().record.ToJson();
        if (onSending)
            onSending(json);
        const auto self = shared_from_this();
        Service<OnlineService>().SetPublicRecord(
            Table().key, json, [self] { self->Succeed(); }, [self](const OnlineError& error) { self->Fail(error); });
    }

    void Succeed()
    {
        // A success that arrives after the timer has reported a failure is dropped here, so the
        // caller never gets both.
        if (End())
            onSuccess(Table().record);
    }

    void Fail(const OnlineError& error)
    {
        if (End())
            onFailure(Table().record, error);
    }

    /// False when it has ended already.
    bool End()
    {
        timer.Stop();
        // The exchange returns the old value: the first call finds false and returns true, and
        // each later call finds true and returns false.
        return !std::exchange(ended, true);
    }

    GDataTable table;
    Task timer;
    bool ended = false;
};

std::string Trace(const GConnection::Caller& caller)
{
    return fmt::format("{}:{}", caller.function, caller.line);
}

const char* NameOf(GDataTable table)
{
    return table == GDataTable::PlayerData ? "PlayerData" : "HomeDecorPlayerData";
}

} // namespace

std::optional<GConnection::TableData> GConnection::GetTableData(GDataTable table)
{
    // For such a table the upload methods return without running a callback, `onDone` included.
    if (table != GDataTable::PlayerData)
        return std::nullopt;
    // Holds a reference to the live record, so changes made through it are seen by the whole game.
    // LeaderBoardManager must exist by now.
    return TableData{DataPlayFab::PLAYER_DATA, LeaderBoardManager::Instance->leaderBoardData};
}

void GConnection::UpdateDataTableBackground(
    GDataTable table, Action onSuccess, Failure onFail, float timeout, bool isForce, bool isFromDisk, Caller caller)
{
    const auto data = GetTableData(table);
    // Logged before the check, so a call for a table without a record still leaves a trace, with
    // an empty link.
    Log::Info("Table: {}\nLink: {}", NameOf(table), data ? data->key : "");
    if (!data)
        return;
    // Done before the upload starts, so its effect on the record is part of what is sent.
    if (isFromDisk)
        data->record.InitData();

    const auto upload = std::make_shared<Upload>(table);
    upload->onSuccess = [onSuccess, caller](BaseData& record) {
        // The record is brought up to date before the caller hears of the outcome, here and in the
        // failure below.
        record.SetLocalData();
        Log::Info("Success");
        Log::Info("{}", Trace(caller));
        onSuccess();
    };
    upload->onFailure = [onFail, caller](BaseData& record, const OnlineError& error) {
        record.InitData();
        Log::Error("Sync Data Fail: \n{}", Trace(caller));
        Log::Error("{}", error.Report());
        onFail(error);
    };
    // Must come before Start, or a login could use up time that the limit does not count.
    upload->GiveUpAfter(timeout);
    upload->Start(isForce, "Not Sync First Time");
}

void GConnection::UpdateDataTable(
    GDataTable table, Action onSuccess, Failure onFail, bool isForce, Action onDone, Caller caller)
{
    if (!GetTableData(table))
        return;
    const auto upload = std::make_shared<Upload>(table);
    upload->onSuccess = [onSuccess, onDone](BaseData& record) {
        record.SetLocalData();
        onDone();
        onSuccess();
    };
    upload->onFailure = [onFail, onDone](BaseData& record, const OnlineError& error) {
        record.InitData();
        onDone();
        onFail(error);
    };
    upload->Start(isForce, "Not Sync.\n" + Trace(caller));
}

void GConnection::UpdateDataTable(GDataTable table, const Action& updater, Action onSuccess, Failure onFail,
    bool isForce, Action onDone, float minTime, Caller caller)
{
    const auto data = GetTableData(table);
    if (!data)
        return;
    // Must be taken before `updater` runs, as it is what a failure restores.
    const std::string backup = data->record.ToJson();
    // Changes the live record at once, so the game sees the new values before the backend has
    // accepted them.
    updater();
    data->record.InitData();

    const auto secondsTaken = [start = Time::Elapsed(TimeBase::Real)] { return Time::Elapsed(TimeBase::Real) - start; };
    // Success waits for two arrivals, the upload and the minimum timer, in either order. With a
    // minimum of 2 seconds and an upload of 0.5, the count goes from 2 to 1 at 0.5 and to 0 at 2,
    // when success is reported. The number is shared because both lambdas hold copies of `arrive`.
    // A failed upload never arrives, so the timer alone cannot report success.
    const auto arrive = [awaited = std::make_shared<int>(minTime > 0 ? 2 : 1), secondsTaken, onSuccess, onDone] {
        if (--*awaited > 0)
            return;
        Log::Info("Success\n{}", secondsTaken());
        onDone();
        onSuccess();
    };
    // The condition must match the one that sets the count to 2; otherwise success would come too
    // early or not at all.
    if (minTime > 0) {
        StartTimer(minTime, Action::Unowned([arrive] {
            Log::Info("MinTimer Done");
            arrive();
        }));
    }

    const auto upload = std::make_shared<Upload>(table);
    upload->onSending = [](const std::string& json) { Log::Info("PUSH DATA: {}", json); };
    upload->onSuccess = [arrive](BaseData& record) {
        // Done as soon as the backend has answered, even if the report still waits for the timer.
        record.SetLocalData();
        arrive();
    };
    upload->onFailure = [backup, secondsTaken, caller, onFail, onDone](BaseData& record, const OnlineError& error) {
        // Puts back the whole record as it was before `updater`, including fields that something
        // else changed in the meantime. A failure is reported without waiting for the minimum
        // time.
        record.SetData(backup);
        Log::Error("Sync Data Fail: \n{}\n{}", secondsTaken(), Trace(caller));
        onDone();
        onFail(error);
    };
    upload->Start(isForce, "Not Sync.\n" + Trace(caller));
}

void GConnection::UpdateData(const std::string& nameData, const std::string& jsonValue, Action actionUpdateDataSuccess,
    Action errorAction, bool isForce)
{
    // A refused call runs `errorAction` right here, before the method returns.
    if (LoginController::isSyncingData() && !isForce)
        UpdateDataQuick(nameData, jsonValue, std::move(actionUpdateDataSuccess), std::move(errorAction));
    else
        errorAction();
}

void GConnection::UpdateDataQuick(
    const std::string& nameData, const std::string& jsonValue, Action actionUpdateDataSuccess, Action errorAction)
{
    // Checks neither sync nor login, and leaves the local record alone.
    Service<OnlineService>().SetPublicRecord(
        nameData, jsonValue, actionUpdateDataSuccess, [errorAction](const OnlineError& error) {
            Log::Error("Update Data Error: {}", error.Report());
            errorAction();
        });
}

void GConnection::GetData(const std::string& playFabId, Action actionGetDataSuccess, Action OnFail)
{
    const auto answered = [actionGetDataSuccess](const Records& records) {
        // A missing or empty record leaves the profile as it is, and the success action runs all
        // the same.
        if (const auto found = records.find(DataPlayFab::PLAYER_DATA); found != records.end() && !found->second.empty())
            LeaderBoardManager::Instance->leaderBoardData.SetData(found->second);
        actionGetDataSuccess();
    };
    Service<OnlineService>().GetRecords(playFabId, answered, [OnFail](const OnlineError& error) {
        Log::Error("Playfab fail: {}", error.message);
        OnFail();
    });
}

void GConnection::GetData(
    const std::string& playFabId, Callback<const PlayerData*> actionGetDataSuccess, Failure errorAction)
{
    // Unlike the overload above, this leaves the local profile alone and hands the record to the
    // caller.
    const auto answered = [actionGetDataSuccess, errorAction](const Records& records) {
        const auto found = records.find(DataPlayFab::PLAYER_DATA);
        if (found == records.end()) {
            actionGetDataSuccess(nullptr);
        } else if (const auto player = ReadPlayerData(found->second)) {
            // The player lives only during this call, so the callback must copy what it keeps.
            actionGetDataSuccess(&*player);
        } else if (!found->second.empty()) {
            // Text that is present but unreadable counts as a failure, so the caller can tell it
            // from an account without a record.
            errorAction({OnlineError::Code::Unknown, "the record cannot be read"});
        }
    };
    Service<OnlineService>().GetRecords(playFabId, answered, errorAction);
}

void GConnection::GetOtherUserData(const std::string& playFabId)
{
    Service<OnlineService>().GetRecords(playFabId, nullptr, nullptr);
}

} // namespace liftora
