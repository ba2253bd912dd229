#include "providers/backend/Standings.h"

#include <limits>

namespace liftora {

using engine::DateTime;

namespace {

constexpr int SeasonDays = 7;

DateTime FirstMonday()
{
    return {2024, 1, 1};
}

/// One number that rises down the board, so that every question is a range of one index.
std::int64_t SortKey(int value, Accounts::Number account)
{
    return (std::int64_t(std::numeric_limits<int>::max()) - value) << 31 | account;
}

} // namespace

Standings::Standings(sql::Database& database)
    : database(database)
{
    database.Execute(R"(
        CREATE TABLE IF NOT EXISTS seasons(number INTEGER PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS scores(
            season INTEGER NOT NULL, sort_key INTEGER NOT NULL, account INTEGER NOT NULL, value INTEGER NOT NULL,
            PRIMARY KEY(season, sort_key), UNIQUE(season, account)) WITHOUT ROWID)");
}

int Standings::SeasonAt(DateTime utc)
{
    const int week = std::max((utc - FirstMonday()).Days(), 0) / SeasonDays;
    const int latest = int(database.Run("SELECT coalesce(max(number), -1) FROM seasons").Int(0));
    if (week > latest)
        database.Run("INSERT INTO seasons VALUES(?)", week);
    return std::max(week, latest);
}

DateTime Standings::EndOf(int season)
{
    return FirstMonday() + engine::TimeSpan::FromDays((season + 1) * SeasonDays);
}

void Standings::SetScore(int season, Accounts::Number account, int value)
{
    database.Run("REPLACE INTO scores VALUES(?, ?, ?, ?)", season, SortKey(value, account), account, value);
}

Standings::Entries Standings::Page(int season, int start, int count)
{
    const sql::Rows first = database.Run(
        "SELECT sort_key FROM scores WHERE season = ? ORDER BY sort_key LIMIT 1 OFFSET ?", season, start);
    return first ? From(season, first.Int(0), start, count) : Entries();
}

Standings::Entries Standings::Around(int season, Accounts::Number account, int count)
{
    const sql::Rows own = database.Run("SELECT sort_key FROM scores WHERE season = ? AND account = ?", season, account);
    if (!own)
        return {};
    const std::int64_t key = own.Int(0);
    const int position
        = int(database.Run("SELECT count(*) FROM scores WHERE season = ? AND sort_key < ?", season, key).Int(0));
    const int fromOwn = int(From(season, key, position, count - count / 2).size());
    const sql::Rows above
        = database.Run("SELECT count(*), coalesce(min(sort_key), ?2) FROM (SELECT sort_key FROM scores"
                       " WHERE season = ?1 AND sort_key < ?2 ORDER BY sort_key DESC LIMIT ?3)",
            season, key, count - fromOwn);
    return From(season, above.Int(1), position - int(above.Int(0)), count);
}

Standings::Entries Standings::From(int season, std::int64_t sortKey, int position, int count)
{
    Entries entries;
    sql::Rows row = database.Run("SELECT public_id, display_name, value, avatar_url FROM scores CROSS JOIN accounts"
                                 " ON number = account WHERE season = ? AND sort_key >= ? ORDER BY sort_key LIMIT ?",
        season, sortKey, count);
    for (; row; row.Next())
        entries.push_back({position++, row.Text(0), row.Text(1), int(row.Int(2)), {{row.Text(3), {}}}});
    return entries;
}

} // namespace liftora
