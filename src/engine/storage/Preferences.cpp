#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int PageBytes = 4096; ///< SQLite's own.
constexpr int LogPages = 100;
constexpr int LogBytes = LogPages * PageBytes;

struct StoreError : std::runtime_error {
    StoreError(int code, int systemError)
        : std::runtime_error(sqlite3_errstr(code))
        , code(code & 255)
        , systemError(systemError)
        , isDamage(this->code == SQLITE_NOTADB || this->code == SQLITE_CORRUPT)
    {
    }

    int code;
    int systemError; ///< What the system said of the last call that failed, or 0.
    bool isDamage;
};

/// What went wrong with the file at `path`, said of its folder where the folder is the cause. SQLite's own words say
/// little of that, and the last error of the system that it keeps is often of a later attempt, so the folder is looked
/// at afresh.
std::string Explain(const std::string& path, const StoreError& error)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (access(folder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        return fmt::format("{} is read-only", folder);
    if (access(path.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        return fmt::format("{} is read-only", path);
    struct statvfs disk { };
    const bool isNearlyFull = statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail * disk.f_frsize < LogBytes;
    const bool isFull = error.systemError == ENOSPC || error.systemError == EDQUOT || error.code == SQLITE_FULL
        || (error.code == SQLITE_IOERR && isNearlyFull);
    if (isFull)
        return fmt::format("the disk is full: {} has no room left", folder);
    return fmt::format("{}: {}", path, error.what());
}

/// The open file. Every operation throws `StoreError` when it fails.
class Store {
public:
    explicit Store(const std::string& path)
    {
        sqlite3* opened = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        database.reset(opened);
        Check(code);
        // The log of commits is copied into the file every few hundred kilobytes, and cut back to that size, so that
        // a game that commits every frame keeps saving on a disk with a megabyte free.
        const std::string log
            = fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint={}; "
                          "PRAGMA journal_size_limit={}",
                LogPages, LogBytes);
        Execute(log.c_str());
        // Values live apart from the index of keys, so that finding a key never reads through a large save.
        Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT NOT NULL UNIQUE, value)");
        write = Prepare("INSERT INTO preferences VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        erase = Prepare("DELETE FROM preferences WHERE key = ?1");
    }

    void Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

    /// How long an operation waits for another connection's lock before it fails.
    void SetPatience(std::chrono::milliseconds patience)
    {
        sqlite3_busy_timeout(database.get(), int(patience.count()));
    }

    void Abandon()
    {
        if (!sqlite3_get_autocommit(database.get()))
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    std::map<std::string, Preferences::Value> ReadAll()
    {
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        const auto text = [&rows](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(rows.get(), column)) : std::string();
        };
        std::map<std::string, Preferences::Value> values;
        int code = SQLITE_OK;
        while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
            Preferences::Value& value = values[text(0)];
            switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER:
                value = sqlite3_column_int(rows.get(), 1);
                break;
            case SQLITE_FLOAT:
                value = float(sqlite3_column_double(rows.get(), 1));
                break;
            case SQLITE_NULL: // What SQLite makes of NaN.
                value = std::numeric_limits<float>::quiet_NaN();
                break;
            default:
                value = text(1);
            }
        }
        Check(code);
        return values;
    }

    /// No value erases the key.
    void Write(const std::string& key, const std::optional<Preferences::Value>& value)
    {
        sqlite3_stmt* statement = value ? write.get() : erase.get();
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            if (const auto* text = std::get_if<std::string>(&*value))
                sqlite3_bind_text64(statement, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
            else if (const auto* whole = std::get_if<int>(&*value))
                sqlite3_bind_int(statement, 2, *whole);
            else
                sqlite3_bind_double(statement, 2, std::get<float>(*value));
        }
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        Check(code);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Check(int code) const
    {
        if (code != SQLITE_OK && code != SQLITE_DONE)
            throw StoreError(code, database ? sqlite3_system_errno(database.get()) : 0);
    }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close};
    Statement write{nullptr, sqlite3_finalize};
    Statement erase{nullptr, sqlite3_finalize};
};

/// Renames the file, with its log, to a name that nothing has yet.
std::string MoveAside(const std::string& path)
{
    std::string aside = path + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", path, number);
    std::filesystem::rename(path, aside);
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

} // namespace

struct Preferences::State {
    struct Entry {
        std::optional<Value> value; ///< None once deleted.
        bool changed = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    std::string path;
    std::string movedAsideTo;
    std::optional<Store> store;
    Entries entries;
    std::vector<Entries::iterator> changed;
    std::function<void(std::string_view)> readListener;
    std::string alongsideKey;
    std::function<void()> writeAlongside;
    std::set<std::string, std::less<>> standingAlone;
    int openBatches = 0;
    bool flushIsOwed = false;
    bool isFailing = false;
    bool isQuiet = false; ///< Failures are the caller's to report.
    std::chrono::milliseconds patience{}; ///< How long a commit waits for another program's lock.
    std::string failure;

    void Load()
    {
        store.emplace(path);
        for (auto& [key, value] : store->ReadAll())
            entries[key].value = std::move(value);
    }

    template <class T>
    const T* Find(std::string_view key) const
    {
        if (readListener)
            readListener(key);
        const auto entry = entries.find(key);
        return entry != entries.end() && entry->second.value ? std::get_if<T>(&*entry->second.value) : nullptr;
    }

    void Change(std::string_view key, std::optional<Value> value)
    {
        auto entry = entries.find(key);
        if (entry == entries.end())
            entry = entries.emplace(key, Entry{}).first;
        if (entry->second.value == value)
            return;
        entry->second.value = std::move(value);
        if (!std::exchange(entry->second.changed, true))
            changed.push_back(entry);
    }

    void Commit()
    {
        if (!store)
            store.emplace(path);
        store->SetPatience(patience);
        // A single statement is a transaction of its own, and quicker as such.
        const bool several = changed.size() > 1;
        // Immediate, so that waiting for another writer happens at the start, where it can be waited out.
        if (several)
            store->Execute("BEGIN IMMEDIATE");
        for (const auto& entry : changed)
            store->Write(entry->first, entry->second.value);
        if (several)
            store->Execute("COMMIT");
    }

    /// Logs only the first of a run of failures, since the game flushes every frame.
    template <class Operation>
    bool Attempt(Operation operation)
    {
        try {
            operation();
            isFailing = false;
            failure.clear();
        } catch (const StoreError& error) {
            if (store)
                store->Abandon();
            failure = Explain(path, error);
            if (!std::exchange(isFailing, true) && !isQuiet)
                Log::Error("Cannot store the progress: {}. It is kept in memory until it can be.", failure);
        }
        return !isFailing;
    }
};

Preferences::Preferences(const std::string& path)
    : state(std::make_unique<State>())
{
    state->path = path;
    if (path.empty())
        return;

    std::error_code unknown;
    const bool holdsData = std::filesystem::file_size(path, unknown) > 0 && !unknown;
    try {
        state->Load();
    } catch (const StoreError& error) {
        state->store.reset();
        if (error.isDamage) {
            state->movedAsideTo = MoveAside(path);
            Log::Error("{} is unreadable ({}). It was moved to {}.", path, error.what(), state->movedAsideTo);
        } else if (holdsData) {
            // Playing on from nothing would later overwrite progress that is only out of reach for now.
            throw std::runtime_error(fmt::format("cannot read {}: {}", path, Explain(path, error)));
        }
    }
}

Preferences::~Preferences() = default;

bool Preferences::Has(std::string_view key) const
{
    const auto entry = state->entries.find(key);
    return entry != state->entries.end() && entry->second.value;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto* value = state->Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const auto* value = state->Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* value = state->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::map<std::string, Preferences::Value> Preferences::All() const
{
    std::map<std::string, Value> values;
    for (const auto& [key, entry] : state->entries) {
        if (entry.value)
            values.emplace(key, *entry.value);
    }
    return values;
}

void Preferences::Set(std::string_view key, Value value)
{
    state->Change(key, std::move(value));
}

void Preferences::Delete(std::string_view key)
{
    state->Change(key, std::nullopt);
}

void Preferences::DeleteAll()
{
    for (const auto& entry : state->entries)
        Delete(entry.first);
}

bool Preferences::Flush()
{
    state->flushIsOwed = state->openBatches > 0;
    if (state->flushIsOwed || state->changed.empty())
        return true;
    if (state->writeAlongside) {
        const auto needsIt = [this](const auto& entry) {
            return entry->first != state->alongsideKey && !state->standingAlone.contains(entry->first);
        };
        if (std::ranges::any_of(state->changed, needsIt))
            state->writeAlongside();
    }
    if (!state->path.empty() && !state->Attempt([this] { state->Commit(); }))
        return false;
    for (const auto& entry : state->changed)
        entry->second.changed = false;
    state->changed.clear();
    return true;
}

bool Preferences::Sync()
{
    // A checkpoint syncs the log before it copies it, and the database after.
    return Flush()
        && (!state->store || state->Attempt([this] { state->store->Execute("PRAGMA wal_checkpoint(FULL)"); }));
}

bool Preferences::Sync(std::chrono::milliseconds patience)
{
    state->patience = patience;
    const bool flushed = Flush();
    state->patience = {};
    // Once committed the changes are safe from a crash, so a checkpoint that another program holds up is let go.
    if (flushed)
        Sync();
    return flushed;
}

void Preferences::LeaveFailuresToTheCaller()
{
    state->isQuiet = true;
}

std::string Preferences::Failure() const
{
    return state->failure;
}

void Preferences::KeepAlongside(std::string key, std::function<void()> write)
{
    state->alongsideKey = std::move(key);
    state->writeAlongside = std::move(write);
}

void Preferences::LetStandAlone(std::string key)
{
    state->standingAlone.insert(std::move(key));
}

void Preferences::WatchReads(std::function<void(std::string_view)> listener)
{
    state->readListener = std::move(listener);
}

const std::string& Preferences::MovedAsideTo() const
{
    return state->movedAsideTo;
}

Preferences::Batch::Batch(Preferences& preferences)
    : preferences(preferences)
{
    ++preferences.state->openBatches;
}

Preferences::Batch::~Batch()
{
    if (--preferences.state->openBatches == 0 && preferences.state->flushIsOwed)
        preferences.Flush();
}

} // namespace engine
