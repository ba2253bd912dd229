#pragma once

#include "engine/storage/DateTime.h"

#include <functional>
#include <map>
#include <variant>

namespace engine {

/// Values that can be changed without a new release. It answers on a worker thread and may be called from any.
class RemoteConfig {
public:
    using Value = std::variant<bool, double>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class Outcome { Completed, Canceled, Faulted };
    enum class Status { Pending, Success, Failure };
    enum class Failure { None, Throttled, Unknown };

    struct FetchInfo {
        Status status = Status::Pending;
        Failure failure = Failure::None;
        DateTime throttledUntil;
    };

    virtual ~RemoteConfig() = default;

    /// What a key reads as when the service has no value of that type for it.
    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    /// May answer with values that it fetched no longer than `cacheAge` ago.
    virtual void Fetch(TimeSpan cacheAge, std::function<void(Outcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Makes the fetched values the ones that are read.
    virtual void Activate(std::function<void()> done) = 0;

    /// False without a value or a default.
    virtual bool GetBool(std::string_view key) const = 0;
    /// 0 without a value or a default.
    virtual double GetNumber(std::string_view key) const = 0;
};

} // namespace engine
