#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace liftora {

/// The command line of liftora-drive. Apart from the game's headers, because its parser is slow to compile.
struct Options {
    std::string dataFolder, assetFolder, prefsFile, remoteFile, backendUrl;
    std::string size = "720x1280";
    std::string now = "2026-03-02 09:00:00";
    std::uint64_t seed = 1;
    bool offline = false;

    /// Gives the exit code when the program should end at once, after help or an error.
    std::optional<int> Parse(int argc, char** argv);
};

} // namespace liftora
