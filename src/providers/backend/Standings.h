#pragma once

#include "providers/backend/Accounts.h"

namespace liftora {

/// The weekly scores in order: the highest first, and of equal ones that of the older account.
class Standings {
public:
    using Entries = std::vector<engine::OnlineService::Entry>;

    explicit Standings(sql::Database& database);

    /// Weeks, from Monday 00:00 UTC, since the start of 2024. It never goes back, whatever the clock does.
    int SeasonAt(engine::DateTime utc);
    static engine::DateTime EndOf(int season);

    void SetScore(int season, Accounts::Number account, int value);
    Entries Page(int season, int start, int count);
    /// With the account as near the middle as the ends allow; none when it has no score.
    Entries Around(int season, Accounts::Number account, int count);

private:
    std::optional<int> ScoreOf(int season, Accounts::Number account);
    /// The entries from the one with `sortKey`, which is at `position`.
    Entries From(int season, std::int64_t sortKey, int position, int count);

    sql::Database& database;
};

} // namespace liftora
