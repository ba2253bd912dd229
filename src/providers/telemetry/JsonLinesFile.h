#pragma once

#include "engine/storage/Json.h"

#include <cstdint>
#include <mutex>

namespace liftora {

/// A log of one JSON object a line, each stamped with the time. When it outgrows its cap it becomes "<path>.1", in
/// place of the one before, so the two never hold more than twice the cap. Safe to use from any thread.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultCap = 1 << 20;

    /// With an empty folder nothing is written.
    JsonLinesFile(const std::string& folder, const char* name, std::uintmax_t capBytes = DefaultCap);

    /// A line that cannot be written is lost, and the first such loss is logged.
    void Append(engine::Json record);

private:
    std::string path;
    std::uintmax_t capBytes;
    std::mutex mutex;
    bool hasWarned = false;
};

} // namespace liftora
