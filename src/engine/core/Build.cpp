/*
 * Gives the version compiled into the program and picks the asset folder by whether an installed
 * `settings.json` exists.
 */
#include "engine/core/Build.h"

#include <filesystem>

namespace engine {

std::string Version()
{
    return LIFTORA_VERSION;
}

std::string DefaultAssetFolder()
{
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // A program at /opt/game/bin/game looks in /opt/game/share/liftora.
    const auto installed = program.parent_path().parent_path() / "share" / "liftora";
    return std::filesystem::exists(installed / "settings.json", ignored) ? installed.string() : LIFTORA_SOURCE_ASSETS;
}

} // namespace engine
