#pragma once

#include "engine/device/Clock.h"
#include "engine/storage/JsonField.h"
#include "providers/backend/Standings.h"
#include "providers/online/Protocol.h"

#include <mutex>
#include <semaphore>

namespace liftora {

/// Answers the game's requests from one SQLite file. Each request is one transaction, so one that is refused changes
/// nothing; a login or registration by password makes two, and hashes the password between them, outside the lock, so
/// that slow hashes never hold up the other requests. Safe to use from any thread.
class Backend {
public:
    /// The one statistic that it ranks.
    static constexpr const char* Statistic = "WEEKLY CASH EARN";
    /// Each takes 64 MiB and most of 0.1 s of a core; a burst of logins leaves the other cores to the other requests.
    static constexpr std::ptrdiff_t MostHashesAtOnce = 4;

    /// Whether the operation hashes a password, which takes long.
    static bool HashesPassword(const std::string& operation);

    /// An empty path keeps everything in memory. Throws `sql::Error` when the file cannot be used.
    Backend(const std::string& path, const engine::Clock& clock, secrets::Cost passwordCost = secrets::Cost::Full);

    protocol::Response Handle(const protocol::Request& request);

private:
    struct Call {
        engine::JsonField body;
        engine::DateTime now;
        Accounts::Number caller = 0; ///< Whose token came with it.
    };
    struct Operation {
        engine::Json (Backend::*run)(const Call&);
        bool needsToken = true;
        bool hashesPassword = false; ///< Then it makes its own transactions.
    };

    static const std::map<std::string, Operation>& Operations();

    engine::Json Dispatch(const protocol::Request& request);
    engine::Json LogInWithId(const Call& call);
    engine::Json LogInWithEmail(const Call& call);
    engine::Json Register(const Call& call);
    engine::Json SetDisplayName(const Call& call);
    engine::Json SetAvatarUrl(const Call& call);
    engine::Json SetStatistic(const Call& call);
    engine::Json SetRecord(const Call& call);
    engine::Json GetRecords(const Call& call);
    engine::Json GetBoard(const Call& call);
    engine::Json GetBoardAround(const Call& call);

    engine::Json Admit(Accounts::Number account, bool newlyCreated, const Call& call);
    int SeasonOf(const Call& call);

    /// Runs `work` as one transaction, alone.
    template <class Work>
    auto Exclusively(Work&& work);
    /// Runs `work` while no more than a few other hashes run, as each takes a core and much memory.
    template <class Work>
    auto Hashing(Work&& work);

    const engine::Clock& clock;
    const secrets::Cost passwordCost;
    std::counting_semaphore<> hashSlots;
    std::mutex mutex;
    sql::Database database;
    Accounts accounts;
    Standings standings;
};

} // namespace liftora
