/*
 * Fills the accounts table and the season's standings with numbered players in a single
 * transaction, so that a failure leaves none of them behind.
 */
#include "providers/backend/GeneratedPlayers.h"

namespace liftora {

int GeneratedPlayers::Add(
    sql::Database& database, const engine::Clock& clock, int count, int highestScore, engine::RandomStream& random)
{
    const Accounts accounts(database); // Makes the tables of a file that has none yet.
    Standings standings(database);
    sql::Transaction transaction(database);
    const int season = standings.SeasonAt(clock.Utc());
    // Numbers go on from the highest in use, or from 1 in an empty table: after account 7, a count
    // of 3 makes 8, 9 and 10.
    const Accounts::Number first = database.Run("SELECT coalesce(max(number), 0) + 1 FROM accounts").Int(0);
    for (Accounts::Number account = first; account < first + count; ++account) {
        database.Run("INSERT INTO accounts VALUES(?1, 'ID' || ?1, 'Player ' || ?1, '')", account);
        standings.SetScore(season, account, random.Range(1, highestScore));
    }
    transaction.Commit();
    return season;
}

} // namespace liftora
