/*
 * Times the backend's answers to board requests while a season holds a million scores. FullSeason
 * logs two askers in over the backend's own protocol, then fills the database directly, which
 * spares a request for each score. Ask builds that season once, on its first call, and the
 * benchmarks share it, so the long setup stays out of their timed loops. A benchmark then repeats
 * one prepared request for the asker it chose.
 */
#include "driver/TemporaryFolder.h"
#include "providers/backend/Backend.h"
#include "providers/backend/GeneratedPlayers.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace liftora {
namespace {

constexpr int AccountCount = 1'000'000;

/// A logged-in account of the benchmark.
struct Asker {
    std::string token;
    std::string accountId;
};

/// A backend whose season holds a million scores: one asker's is the lowest of all, the other's lies midway.
struct FullSeason {
    // The scores below go to accounts 1 and 2, so the two log-ins must be the first to create
    // accounts in the new file, `last` before `midway`. Members initialise in the order of their
    // declaration, which keeps that true.
    FullSeason()
        : last(LogIn("lowest-asker"))
        , midway(LogIn("midway-asker"))
    {
        sql::Database database(file);
        engine::RandomStream random;
        // The two askers make up the rest: 999,998 generated accounts and 2 logged in are
        // 1,000,000.
        const int season = GeneratedPlayers::Add(database, clock, AccountCount - 2, HighestScore, random);
        Standings standings(database);
        standings.SetScore(season, 1, 0);
        standings.SetScore(season, 2, HighestScore / 2);
    }

    Asker LogIn(const std::string& device)
    {
        const protocol::Response login
            = backend.Handle({"login-with-id", "", fmt::format(R"({{"customId":"{}","create":true}})", device)});
        const auto answer = engine::JsonField::Parse(login.body, "login");
        return {answer["token"].Text(), answer["accountId"].Text()};
    }

    static constexpr int HighestScore = 2'000'000'000;

    // The order matters: `file` is built from `folder`, and `backend` from `file` and `clock`.
    // Destruction runs backwards, so the backend is gone before its folder.
    TemporaryFolder folder;
    std::string file = folder.Path() + "/backend.db";
    engine::SystemClock clock;
    Backend backend{file, clock};
    Asker last;
    Asker midway;
};

void Ask(benchmark::State& state, const char* operation, int count, bool isMidway)
{
    static FullSeason season;
    const Asker& asker = isMidway ? season.midway : season.last;
    const protocol::Request request{operation, asker.token,
        fmt::format(R"({{"statistic":"{}","accountId":"{}","start":0,"count":{}}})", Backend::Statistic,
            asker.accountId, count)};
    for ([[maybe_unused]] auto iteration : state) {
        // A refusal could be quicker than a real answer, so one fails the benchmark instead of
        // flattering its time.
        if (season.backend.Handle(request).status != protocol::Ok)
            state.SkipWithError("the request was refused");
    }
}

BENCHMARK_CAPTURE(Ask, BackendPageOf100, "get-board", 100, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ask, BackendOwnPlaceWhenLast, "get-board-around", 5, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ask, BackendOwnPlaceMidway, "get-board-around", 5, true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace liftora
