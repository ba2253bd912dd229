#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name; ///< Any text at all, a player's own included.
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Takes events and user properties. May be called from any thread.
class Analytics {
public:
    struct Availability {
        bool available = false;
        std::string status; ///< For the log.
    };

    virtual ~Analytics() = default;

    /// Finds out whether this service and the ones that come with it (remote values, crash reports, messages) can
    /// run. Answers on a worker thread.
    virtual void CheckDependencies(std::function<void(const Availability&)> done) = 0;
    /// Nothing is kept until this is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace engine
