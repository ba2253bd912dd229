#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

/// Just enough of SQLite for the backend. Values are only ever bound, never written into a statement.
namespace liftora::sql {

struct Error : std::runtime_error {
    explicit Error(int code);

    bool isDamage;
};

/// The result of a statement, standing on its first row. It tests false when there is none left.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    explicit operator bool() const { return hasRow; }
    void Next();
    std::int64_t Int(int column) const;
    /// Empty for NULL.
    std::string Text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement; ///< Reset, not finalised, at the end.
    bool hasRow = false;
};

class Database {
public:
    /// An empty path keeps it in memory.
    explicit Database(const std::string& path);

    /// Any number of statements without values.
    void Execute(const char* script);

    /// `statement` must be a literal: it is compiled once, and known again by its address.
    template <class... Values>
    Rows Run(const char* statement, const Values&... values)
    {
        sqlite3_stmt* compiled = Compiled(statement);
        [[maybe_unused]] int index = 0;
        (Bind(compiled, ++index, values), ...);
        return Rows(compiled);
    }

private:
    friend class Transaction;

    sqlite3_stmt* Compiled(const char* statement);
    static void Bind(sqlite3_stmt* statement, int index, std::int64_t value);
    static void Bind(sqlite3_stmt* statement, int index, std::string_view value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

/// Undoes everything since its start unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() { database.Run("COMMIT"); }

private:
    Database& database;
};

} // namespace liftora::sql
