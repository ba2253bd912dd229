#include "Options.h"
#include "Shell.h"

#include "desktop/DesktopContent.h"

#include <cstdio>
#include <iostream>

namespace {

using namespace liftora;

DriverOptions ToDriverOptions(const Options& given)
{
    DriverOptions options;
    options.dataFolder = given.dataFolder;
    options.assetFolder = given.assetFolder;
    options.seed = given.seed;
    options.providers.offline = given.offline;
    options.providers.remoteFile = given.remoteFile;
    options.providers.backendUrl = given.backendUrl;
    if (!given.prefsFile.empty())
        options.prefs = ReadPreferencesFile(given.prefsFile);

    glm::ivec2& size = options.screenSize;
    char extra = 0;
    if (std::sscanf(given.size.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || size.x < 1 || size.y < 1)
        throw std::invalid_argument("--size must look like 720x1280");
    const auto now = DateTime::Parse(given.now);
    if (!now)
        throw std::invalid_argument("--now must look like \"2026-03-02 09:00:00\"");
    options.now = *now;
    // As the game does, so that a bad sound or picture stops the launch rather than faulting in play.
    options.prepare = [](engine::Application&) { engine::CheckSoundsAndPictures(); };
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const auto exitCode = options.Parse(argc, argv))
        return *exitCode;
    try {
        Shell shell(ToDriverOptions(options));
        for (std::string line; !shell.HasQuit() && std::getline(std::cin, line);)
            std::cout << shell.Answer(line) << std::endl;
        return shell.HasLostProgress() ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "liftora-drive: " << error.what() << '\n';
        return 1;
    }
}
