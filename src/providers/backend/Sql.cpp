/*
 * Runs SQLite statements that are compiled once and then reused, and turns failure codes into
 * exceptions. Run binds the values and returns Rows, whose constructor takes the first step, so
 * that an INSERT is done by then. Rows must be gone before the same statement runs again, as
 * SQLite refuses to bind to one that is not reset.
 */
#include "providers/backend/Sql.h"

#include <sqlite3.h>

namespace liftora::sql {

namespace {

constexpr int BusyTimeoutMs = 2000;

int Check(int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Error(code);
    return code;
}

} // namespace

Error::Error(int code)
    : std::runtime_error(sqlite3_errstr(code))
    , isDamage(code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
{
}

Rows::Rows(sqlite3_stmt* statement)
    : statement(statement, sqlite3_reset)
{
    Next();
}

void Rows::Next()
{
    hasRow = Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

std::int64_t Rows::Int(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Text(int column) const
{
    // The blob is asked for before its size, the order SQLite advises; it is null for an empty
    // value too.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::string& path)
    : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &opened, flags, nullptr);
    // Owned before the check, since a failed open usually still leaves a handle to close.
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);
    // A negative cache size counts KiB: 65536 of them are 64 MiB.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536");
}

void Database::Execute(const char* script)
{
    Check(sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Compiled(const char* statement)
{
    if (const auto found = statements.find(statement); found != statements.end())
        return found->second.get();
    sqlite3_stmt* compiled = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &compiled, nullptr));
    statements.try_emplace(statement, compiled, sqlite3_finalize);
    return compiled;
}

void Database::Bind(sqlite3_stmt* statement, int index, std::int64_t value)
{
    Check(sqlite3_bind_int64(statement, index, value));
}

void Database::Bind(sqlite3_stmt* statement, int index, std::string_view value)
{
    // An empty view may hold a null pointer, which would bind NULL, not an empty text.
    // SQLITE_TRANSIENT has SQLite copy the bytes.
    Check(sqlite3_bind_text64(
        statement, index, value.empty() ? "" : value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Transaction::Transaction(Database& database)
    : database(database)
{
    // Takes the write lock now, not at the first write.
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // Autocommit is back on after a commit, so nothing is undone then. A plain exec cannot throw
    // from this destructor.
    if (!sqlite3_get_autocommit(database.connection.get()))
        sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace liftora::sql
