/*
 * Gives the installation one identifier, held in memory for the run and in a file between runs.
 * The first call reads the file, or draws a new value and writes it when the file holds nothing
 * usable; later calls return the held value.
 */
#include "engine/device/DeviceIdentifier.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr std::size_t Digits = 32;

PerRun<std::string> identifier;

std::string Draw()
{
    // Not from the game's own randomness, which a seed repeats.
    std::uint64_t bits[2];
    if (getentropy(bits, sizeof bits) != 0)
        throw std::runtime_error("the system gave no random bits");
    // Zero padding makes each half 16 digits, so the result has exactly `Digits` characters, which
    // the check on reading relies on.
    return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

} // namespace

const std::string& DeviceIdentifier()
{
    if (!identifier->empty())
        return *identifier;

    // With no data folder the fresh draw passes the check below, so nothing is written.
    const std::string& folder = Application::Current().DataFolder();
    const std::string path = folder + "/device-id";
    *identifier = folder.empty() ? Draw() : ReadFile(path).value_or("");
    if (identifier->size() != Digits || identifier->find_first_not_of("0123456789abcdef") != std::string::npos) {
        *identifier = Draw();
        // When this fails the new value still serves for this run, but the next may draw another.
        if (!ReplaceFile(path, *identifier) || chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
            Log::Error("Cannot keep the device identifier in {}", path);
    }
    return *identifier;
}

} // namespace engine
