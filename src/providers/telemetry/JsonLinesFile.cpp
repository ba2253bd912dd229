/*
 * Appends stamped lines to a file, moving it aside first when the next line would not fit.
 */
#include "providers/telemetry/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/device/Clock.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace liftora {

JsonLinesFile::JsonLinesFile(const std::string& folder, const char* name, std::uintmax_t capBytes)
    : path(folder.empty() ? "" : folder + "/" + name)
    , capBytes(capBytes)
{
}

void JsonLinesFile::Append(engine::Json record)
{
    if (path.empty())
        return;
    // Replaces any "time" the record brings.
    record["time"] = engine::Clock::UtcNow().ToIso() + "Z";
    const std::string line = engine::WriteJson(record) + '\n';

    const std::scoped_lock lock(mutex);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With a cap of 100, a file of 90 bytes and a line of 20 it is moved. A missing file sets
    // `error` and skips this.
    if (!error && size + line.size() > capBytes)
        std::filesystem::rename(path, path + ".1", error);

    std::ofstream file(path, std::ios::app | std::ios::binary);
    // The lock also guards `hasWarned`.
    if (!(file << line << std::flush) && !std::exchange(hasWarned, true))
        engine::Log::Warning("Cannot write to {}", path);
}

} // namespace liftora
