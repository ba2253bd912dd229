/*
 * Checks the desktop's assets up front by parsing each sound recipe and measuring each SVG, and
 * throws at the first bad one.
 */
#include "desktop/DesktopContent.h"

#include "desktop/audio/Recipe.h"
#include "desktop/render/Svg.h"
#include "engine/core/Application.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace engine {

void CheckSoundsAndPictures()
{
    for (const char* folder : {"Sounds", "Music"}) {
        // A folder that cannot be listed counts as empty.
        for (const std::string& name : Assets::List(folder).value_or(std::vector<std::string>{})) {
            const std::string file = fmt::format("{}/{}.txt", folder, name);
            // The list gives names without an extension, so one that has no .txt file is not a
            // recipe and is passed over.
            if (!Assets::Exists(file))
                continue;
            try {
                Recipe::Parse(Assets::ReadText(file));
            } catch (const std::runtime_error& error) {
                // The parser's message does not have to know the file, as its name is put in front
                // here.
                throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
            }
        }
    }

    const std::filesystem::path assets = Application::Current().AssetFolder();
    std::error_code missing;
    // With an error code given, a missing sprites folder yields an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "sprites", missing)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg")
            continue;
        // Assets are read by a path relative to their folder: "/game/sprites/a.svg" becomes
        // "sprites/a.svg".
        const std::string file = entry.path().lexically_relative(assets).generic_string();
        const Vec2 size = Svg::SizeOf(Assets::ReadText(file));
        if (size.x <= 0 || size.y <= 0)
            throw std::runtime_error(file + ": must give itself a width and a height, or a viewBox");
    }
}

} // namespace engine
