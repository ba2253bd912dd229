/*
 * Moves values through three sets: Fetch fills `fetched`, Activate copies that to `active`, and
 * the getters look in `active` before `defaults`. The mutex guards all three and `lastFetch`,
 * since fetching happens on the worker.
 */
#include "providers/telemetry/FileRemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Executor.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace liftora {

using namespace engine;

FileRemoteConfig::FileRemoteConfig(std::vector<std::string> files)
    : files(std::move(files))
{
}

void FileRemoteConfig::SetDefaults(Values values, std::function<void()> done)
{
    const std::scoped_lock lock(mutex);
    defaults = std::move(values);
    Service<Executor>().RunOnWorker(std::move(done));
}

void FileRemoteConfig::Fetch(TimeSpan, std::function<void(Outcome)> done)
{
    Service<Executor>().RunOnWorker([this, done = std::move(done)] { done(ReadFiles()); });
}

RemoteConfig::Outcome FileRemoteConfig::ReadFiles()
{
    // Collected apart from the shared sets, so the getters are not held up while files are read.
    Values values;
    for (const std::string& file : files) {
        const Json object = ParseJson(ReadFile(file).value_or(""));
        if (!object.is_object()) {
            Log::Warning("{} does not hold a JSON object of remote values", file);
            const std::scoped_lock lock(mutex);
            lastFetch = {Status::Failure, Failure::Unknown, {}};
            // One bad file discards the whole fetch; `fetched` keeps what the last good one gave.
            return Outcome::Faulted;
        }
        for (const auto& [key, value] : object.items()) {
            if (value.is_boolean())
                values[key] = value.get<bool>();
            else if (value.is_number())
                values[key] = value.get<double>();
            else
                values.erase(key);
        }
    }

    const std::scoped_lock lock(mutex);
    fetched = std::move(values);
    lastFetch = {Status::Success, Failure::None, {}};
    return Outcome::Completed;
}

RemoteConfig::FetchInfo FileRemoteConfig::LastFetch() const
{
    const std::scoped_lock lock(mutex);
    return lastFetch;
}

void FileRemoteConfig::Activate(std::function<void()> done)
{
    const std::scoped_lock lock(mutex);
    active = fetched;
    Service<Executor>().RunOnWorker(std::move(done));
}

} // namespace liftora
