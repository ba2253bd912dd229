/*
 * Keeps weekly score boards in SQLite and answers for a page, or for an account's neighbours, by
 * position. SetScore writes each score under a key that sorts the best first, and counts it in a
 * band of nearby values. Page and Around add up those counts to skip most of the board, then read
 * entries in key order through From. Both rely on the bands agreeing with the scores.
 */
#include "providers/backend/Standings.h"

#include <bit>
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
    // A higher value gives a smaller key, and among equal values the lower account comes first.
    // The account has the low 31 bits and must fit in them; with account 0 this is where a value's
    // entries begin.
    return (std::int64_t(std::numeric_limits<int>::max()) - value) << 31 | account;
}

/// The highest value that shares its leading bits with this one. Scores are counted by these bands, so that finding
/// a place never walks the whole board.
int BandOf(int value)
{
    constexpr int LeadingBits = 8;
    // For 1000 the mask is 1023 >> 8 = 3, so 1000 to 1003 share band 1003. Below 256 the mask is 0
    // and each value has its own band; negative values share band -1.
    return value < 0 ? -1 : value | int((std::bit_ceil(unsigned(value) + 1) - 1) >> LeadingBits);
}

} // namespace

Standings::Standings(sql::Database& database)
    : database(database)
{
    database.Execute(R"(
        CREATE TABLE IF NOT EXISTS seasons(number INTEGER PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS scores(
            season INTEGER NOT NULL, sort_key INTEGER NOT NULL, account INTEGER NOT NULL, value INTEGER NOT NULL,
            PRIMARY KEY(season, sort_key), UNIQUE(season, account)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS bands(
            season INTEGER NOT NULL, band INTEGER NOT NULL, scores INTEGER NOT NULL,
            PRIMARY KEY(season, band)) WITHOUT ROWID)");
}

int Standings::SeasonAt(DateTime utc)
{
    // Days 0 to 6 give week 0 and day 10 gives week 1; times before the first Monday count as week
    // 0.
    const int week = std::max((utc - FirstMonday()).Days(), 0) / SeasonDays;
    const int latest = int(database.Run("SELECT coalesce(max(number), -1) FROM seasons").Int(0));
    if (week > latest)
        database.Run("INSERT INTO seasons VALUES(?)", week);
    // The latest season on record wins over a clock that has gone back.
    return std::max(week, latest);
}

DateTime Standings::EndOf(int season)
{
    // Season 0 ends seven days after the first Monday, on 8 January 2024.
    return FirstMonday() + engine::TimeSpan::FromDays((season + 1) * SeasonDays);
}

// The earlier score must be read before it is replaced, to leave its band. Several writes keep the
// tables in step, so they belong in one transaction, as in GeneratedPlayers::Add.
void Standings::SetScore(int season, Accounts::Number account, int value)
{
    const auto count = [&](int band, int change) {
        database.Run("INSERT INTO bands VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET scores = scores + ?3", season,
            band, change);
    };
    if (const std::optional<int> earlier = ScoreOf(season, account))
        count(BandOf(*earlier), -1);
    count(BandOf(value), 1);
    // Also removes the account's earlier row, through UNIQUE(season, account).
    database.Run("REPLACE INTO scores VALUES(?, ?, ?, ?)", season, SortKey(value, account), account, value);
}

Standings::Entries Standings::Page(int season, int start, int count)
{
    // The counts of the bands find the one that holds `start`, so that only the entries above it in that band are
    // walked, and not all those above it on the board. There are a few thousand bands at most.
    std::int64_t above = 0;
    for (sql::Rows band = database.Run("SELECT band, scores FROM bands WHERE season = ? ORDER BY band DESC", season);
         band; band.Next()) {
        // With bands of 3 and 5 scores and a start of 6, the first is skipped and the second
        // entered at offset 3. An emptied band adds 0.
        if (above + band.Int(1) <= start) {
            above += band.Int(1);
            continue;
        }
        const sql::Rows first = database.Run(
            "SELECT sort_key FROM scores WHERE season = ? AND sort_key >= ? ORDER BY sort_key LIMIT 1 OFFSET ?", season,
            SortKey(int(band.Int(0)), 0), start - above);
        return first ? From(season, first.Int(0), start, count) : Entries();
    }
    return {};
}

Standings::Entries Standings::Around(int season, Accounts::Number account, int count)
{
    const std::optional<int> own = ScoreOf(season, account);
    if (!own)
        return {};
    const std::int64_t key = SortKey(*own, account);
    // The position counts from 0: all scores in higher bands, plus those ahead in the same band.
    const int position
        = int(database
                  .Run("SELECT (SELECT total(scores) FROM bands WHERE season = ?1 AND band > ?2) + count(*)"
                       " FROM scores WHERE season = ?1 AND sort_key >= ?3 AND sort_key < ?4",
                      season, BandOf(*own), SortKey(BandOf(*own), 0), key)
                  .Int(0));
    // For a count of 10, at most 5 are sought from the account downwards; if only 2 exist, up to 8
    // come from above. With too few above, the last call fills up from below.
    const int fromOwn = int(From(season, key, position, count - count / 2).size());
    const sql::Rows above
        = database.Run("SELECT count(*), coalesce(min(sort_key), ?2) FROM (SELECT sort_key FROM scores"
                       " WHERE season = ?1 AND sort_key < ?2 ORDER BY sort_key DESC LIMIT ?3)",
            season, key, count - fromOwn);
    return From(season, above.Int(1), position - int(above.Int(0)), count);
}

std::optional<int> Standings::ScoreOf(int season, Accounts::Number account)
{
    const sql::Rows row = database.Run("SELECT value FROM scores WHERE season = ? AND account = ?", season, account);
    return row ? std::optional(int(row.Int(0))) : std::nullopt;
}

Standings::Entries Standings::From(int season, std::int64_t sortKey, int position, int count)
{
    Entries entries;
    // CROSS JOIN makes SQLite walk the scores first, in key order, so that LIMIT ends the walk
    // early.
    sql::Rows row = database.Run("SELECT public_id, display_name, value, avatar_url FROM scores CROSS JOIN accounts"
                                 " ON number = account WHERE season = ? AND sort_key >= ? ORDER BY sort_key LIMIT ?",
        season, sortKey, count);
    for (; row; row.Next())
        entries.push_back({position++, row.Text(0), row.Text(1), int(row.Int(2)), {{row.Text(3), {}}}});
    return entries;
}

} // namespace liftora
