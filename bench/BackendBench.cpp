#include "driver/TemporaryFolder.h"
#include "engine/core/Random.h"
#include "providers/backend/Backend.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace liftora {
namespace {

constexpr int AccountCount = 1'000'000;

/// A backend whose season holds a million scores, with the asker's the lowest of all.
struct FullSeason {
    FullSeason()
    {
        const protocol::Response login
            = backend.Handle({"login-with-id", "", R"({"customId":"benchmark","create":true})"});
        const auto answer = engine::JsonField::Parse(login.body, "login");
        token = answer["token"].Text();
        accountId = answer["accountId"].Text();

        sql::Database database(file);
        Standings standings(database);
        sql::Transaction transaction(database);
        const int season = standings.SeasonAt(clock.Utc());
        engine::RandomStream random;
        standings.SetScore(season, 1, 0);
        for (int account = 2; account <= AccountCount; ++account) {
            database.Run("INSERT INTO accounts VALUES(?1, 'ID' || ?1, 'Player ' || ?1, '')", account);
            standings.SetScore(season, account, random.Range(1, 2'000'000'000));
        }
        transaction.Commit();
    }

    TemporaryFolder folder;
    std::string file = folder.Path() + "/backend.db";
    engine::SystemClock clock;
    Backend backend{file, clock};
    std::string token;
    std::string accountId;
};

void Ask(benchmark::State& state, const char* operation, int count)
{
    static FullSeason season;
    const protocol::Request request{operation, season.token,
        fmt::format(R"({{"statistic":"{}","accountId":"{}","start":0,"count":{}}})", Backend::Statistic,
            season.accountId, count)};
    for ([[maybe_unused]] auto iteration : state) {
        if (season.backend.Handle(request).status != protocol::Ok)
            state.SkipWithError("the request was refused");
    }
}

BENCHMARK_CAPTURE(Ask, BackendPageOf100, "get-board", 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ask, BackendOwnPlaceWhenLast, "get-board-around", 5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace liftora
