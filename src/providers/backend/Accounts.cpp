/*
 * Keeps accounts, their ways of logging in, their tokens and their records in SQL tables. An
 * account is a row with a number, to which devices, users, tokens and records refer. A login finds
 * or creates that number and IssueToken turns it into a token; later requests come back through
 * CheckToken to the number. Several methods check first and write afterwards without a transaction
 * of their own, so the caller must run each call inside one.
 */
#include "providers/backend/Accounts.h"

#include "engine/core/Random.h"
#include "providers/online/Protocol.h"

#include <fmt/core.h>

namespace liftora {

using protocol::Refusal;

namespace {

constexpr std::size_t TokenBytes = 32;
constexpr double TokenDays = 90;
constexpr int MostTokens = 8; ///< Of an account; a further login ends the oldest.
constexpr int MostRecords = 16;

} // namespace

Accounts::Accounts(sql::Database& database)
    : database(database)
{
    // Runs at each start and leaves existing tables as they are, so a changed column here does not
    // reach a database that already has the table. NOCASE makes "Ann" and "ann" the same user
    // name, for the lookups as well as for the UNIQUE rule; it folds ASCII letters only.
    database.Execute(R"(
        CREATE TABLE IF NOT EXISTS accounts(
            number INTEGER PRIMARY KEY, public_id TEXT NOT NULL UNIQUE,
            display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '');
        CREATE TABLE IF NOT EXISTS devices(id_hash TEXT PRIMARY KEY, account INTEGER NOT NULL) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS users(
            email TEXT NOT NULL UNIQUE COLLATE NOCASE, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
            password_hash TEXT NOT NULL, account INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS tokens(hash TEXT NOT NULL UNIQUE, account INTEGER NOT NULL, expires INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS tokens_of_account ON tokens(account);
        CREATE TABLE IF NOT EXISTS records(
            account INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, is_public INTEGER NOT NULL,
            PRIMARY KEY(account, key)))");
}

std::optional<Accounts::Number> Accounts::FindByCustomId(const std::string& customId)
{
    // The digest of an identifier has to come out the same each time, as it is the key of the row.
    const sql::Rows row = database.Run("SELECT account FROM devices WHERE id_hash = ?", secrets::Digest(customId));
    return row ? std::optional(row.Int(0)) : std::nullopt;
}

// Call it only after FindByCustomId has found nothing: id_hash is the primary key, so a second row
// for the same identifier fails.
Accounts::Number Accounts::CreateForCustomId(const std::string& customId)
{
    const Number account = Create();
    database.Run("INSERT INTO devices VALUES(?, ?)", secrets::Digest(customId), account);
    return account;
}

void Accounts::Register(const std::string& email, const std::string& passwordHash, const std::string& userName)
{
    // One match on either column is enough to refuse. Asking first gives the player a proper
    // refusal instead of a database error from the UNIQUE rule.
    if (database.Run("SELECT 1 FROM users WHERE email = ? OR name = ?", email, userName))
        throw Refusal(Refusal::Code::Taken, "that e-mail address or user name is taken");
    // Create runs while the arguments are evaluated, so the account's row exists before the user's
    // row that points to it.
    database.Run("INSERT INTO users VALUES(?, ?, ?, ?)", email, userName, passwordHash, Create());
}

std::optional<Accounts::Password> Accounts::PasswordOf(const std::string& email)
{
    const sql::Rows user = database.Run("SELECT password_hash, account FROM users WHERE email = ?", email);
    return user ? std::optional(Password{user.Text(0), user.Int(1)}) : std::nullopt;
}

std::string Accounts::IssueToken(Number account, engine::DateTime now)
{
    std::string token = secrets::RandomHex(TokenBytes);
    const engine::DateTime expires = now + engine::TimeSpan::FromDays(TokenDays);
    // Only the digest is stored, so the returned text is the one copy of the token and cannot be
    // read back later.
    database.Run("INSERT INTO tokens VALUES(?, ?, ?)", secrets::Digest(token), account, expires.Ticks());
    // Keeps the account's newest 8 by rowid, the one just added among them: a ninth login deletes
    // the first. LIMIT -1 means no limit and is there because SQLite takes OFFSET only after a
    // LIMIT.
    database.Run("DELETE FROM tokens WHERE rowid IN"
                 " (SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        account, MostTokens);
    return token;
}

Accounts::Number Accounts::CheckToken(const std::string& token, engine::DateTime now)
{
    // A token is refused from the very tick at which it expires. An unknown and an expired token
    // get the same answer.
    const sql::Rows row = database.Run(
        "SELECT account FROM tokens WHERE hash = ? AND expires > ?", secrets::Digest(token), now.Ticks());
    if (!row)
        throw Refusal(Refusal::Code::NotAuthorised, "this request needs the token of a login");
    return row.Int(0);
}

std::string Accounts::PublicId(Number account)
{
    // Reads the row without a check, so the number must be that of an existing account.
    return database.Run("SELECT public_id FROM accounts WHERE number = ?", account).Text(0);
}

Accounts::Number Accounts::WithPublicId(const std::string& publicId)
{
    const sql::Rows row = database.Run("SELECT number FROM accounts WHERE public_id = ?", publicId);
    if (!row)
        throw Refusal(Refusal::Code::NotFound, "there is no such account");
    return row.Int(0);
}

void Accounts::SetDisplayName(Number account, const std::string& name)
{
    // An unknown number updates no row and raises no error.
    database.Run("UPDATE accounts SET display_name = ? WHERE number = ?", name, account);
}

void Accounts::SetAvatarUrl(Number account, const std::string& url)
{
    database.Run("UPDATE accounts SET avatar_url = ? WHERE number = ?", url, account);
}

void Accounts::SetRecord(Number account, const std::string& key, const std::string& value, bool isPublic)
{
    // The record being written is left out of the count, so a full account can still change what
    // it has. With 16 records, rewriting one counts 15 and passes, while a new key counts 16 and
    // is refused.
    if (database.Run("SELECT count(*) FROM records WHERE account = ? AND key != ?", account, key).Int(0) >= MostRecords)
        throw Refusal(Refusal::Code::TooLarge, fmt::format("an account holds at most {} records", MostRecords));
    // Replaces the whole row, so the public flag is set anew with each write and does not carry
    // over.
    database.Run("REPLACE INTO records VALUES(?, ?, ?, ?)", account, key, value, isPublic);
}

engine::OnlineService::Records Accounts::RecordsOf(Number owner, Number reader)
{
    engine::OnlineService::Records records;
    // The numbered parameters let the owner be used twice: when ?1 equals ?2 the reader is the
    // owner, and private records pass too.
    sql::Rows row
        = database.Run("SELECT key, value FROM records WHERE account = ?1 AND (is_public OR ?1 = ?2)", owner, reader);
    for (; row; row.Next())
        records[row.Text(0)] = row.Text(1);
    return records;
}

Accounts::Number Accounts::Create()
{
    // The first account gets 1, so 0 is free to mean that nobody is logged in. Two calls at once
    // could read the same maximum, which the caller's transaction has to prevent.
    const Number account = database.Run("SELECT coalesce(max(number), 0) + 1 FROM accounts").Int(0);
    // An id is no secret. It is the number scrambled, so that default names differ and a seeded run repeats.
    const std::string publicId = fmt::format("{:016X}", engine::RandomStream(account).Next());
    // The name and the avatar start as the empty defaults of their columns. The public id follows
    // from the number alone, padded to 16 hexadecimal digits.
    database.Run("INSERT INTO accounts(number, public_id) VALUES(?, ?)", account, publicId);
    return account;
}

} // namespace liftora
