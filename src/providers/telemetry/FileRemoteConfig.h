#pragma once

#include "engine/device/RemoteConfig.h"

#include <mutex>
#include <vector>

namespace liftora {

/// Serves remote values from JSON files, which a fetch reads on the worker thread. A later file's values win over an
/// earlier one's; a file that cannot be read fails the fetch.
class FileRemoteConfig final : public engine::RemoteConfig {
public:
    explicit FileRemoteConfig(std::vector<std::string> files);

    void SetDefaults(Values values, std::function<void()> done) override;
    /// Always reads the files anew.
    void Fetch(engine::TimeSpan cacheAge, std::function<void(Outcome)> done) override;
    FetchInfo LastFetch() const override;
    void Activate(std::function<void()> done) override;
    bool GetBool(std::string_view key) const override { return Get<bool>(key); }
    double GetNumber(std::string_view key) const override { return Get<double>(key); }

private:
    template <class T>
    T Get(std::string_view key) const
    {
        const std::scoped_lock lock(mutex);
        for (const Values* values : {&active, &defaults}) {
            const auto found = values->find(key);
            if (found != values->end() && std::holds_alternative<T>(found->second))
                return std::get<T>(found->second);
        }
        return {};
    }

    Outcome ReadFiles();

    const std::vector<std::string> files;
    mutable std::mutex mutex;
    Values defaults, fetched, active;
    FetchInfo lastFetch;
};

} // namespace liftora
