#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Stored values by key: one SQLite file in WAL mode. Reads come from memory; `Flush` commits the changed keys in one
/// transaction. A key holds one type at a time, and reading it as another gives the fallback. Main thread only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// The file's name within the data folder.
    static constexpr const char* FileName = "preferences.db";

    /// An empty path keeps everything in memory. A file that is not a database is moved aside.
    explicit Preferences(const std::string& path);
    /// Does not flush.
    ~Preferences();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::map<std::string, Value> All() const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Makes the changes safe from a crash of the game. On failure they stay in memory for the next flush.
    bool Flush();
    /// Flushes, and makes everything safe from a power cut too.
    bool Sync();
    /// Flushes, waiting up to `patience` for another program that holds the file to let it go, then syncs if it can.
    /// True once the changes are committed.
    bool Sync(std::chrono::milliseconds patience);
    /// From now on a failure is not logged, so that the caller can say what it means.
    void LeaveFailuresToTheCaller();
    /// Why the last flush failed, naming the file or its folder; empty once one has worked.
    std::string Failure() const;

    /// While one lives, flushes are put off to its end, so that several steps are stored all together or not at all.
    class Batch {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& preferences;
    };

    /// Has `write` store `key` again before every flush that commits another key, so that a value which the others
    /// must agree with always goes into the same transaction as they do.
    void KeepAlongside(std::string key, std::function<void()> write);
    /// A value that nothing else must agree with, such as a clock written every frame: a flush of it alone leaves the
    /// key kept alongside untouched, so that it costs a flush of one key.
    void LetStandAlone(std::string key);

    /// Tells `listener` of every key that is looked up, which is how a tool learns what the game reads.
    void WatchReads(std::function<void(std::string_view)> listener);

    /// Where an unreadable file was moved when this one was opened; empty when none was.
    const std::string& MovedAsideTo() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The application's preferences.
Preferences& Prefs();

} // namespace engine
