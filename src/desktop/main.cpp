/*
 * Parses the command line, sets up the data folder, the desktop and the application, and runs the
 * game; main returns 0 when Run reports success, and 1 when it does not or a std::exception
 * arrives.
 */
#include "desktop/DataFolder.h"
#include "desktop/Desktop.h"
#include "desktop/DesktopContent.h"
#include "engine/core/Build.h"
#include "providers/Providers.h"
#include "scenes/Game.h"

#include <CLI/CLI.hpp>

#include <random>

int main(int argc, char** argv)
{
    using namespace liftora;
    try {
        std::string dataPath = DataFolder::DefaultPath("liftora");
        ProviderOptions providers;
        CLI::App commandLine("Liftora, an idle gym-and-boxing game. The mouse is your finger; Escape goes back.");
        commandLine.set_version_flag("--version", "Liftora " + Version());
        commandLine.add_option("--data-dir", dataPath, "Where progress is kept")
            ->type_name("DIR")
            ->capture_default_str();
        commandLine.add_option("--backend", providers.backendUrl, "A liftora-backend to share the leaderboard through")
            ->type_name("URL");
        CLI11_PARSE(commandLine, argc, argv);

        // Help, version and faulty arguments return from main inside CLI11_PARSE, before any of
        // these objects exists. They are destroyed in reverse order, the application before the
        // desktop that equipped it.
        const DataFolder dataFolder(dataPath);
        Desktop desktop("Liftora");
        Application application({dataPath, DefaultAssetFolder(), std::random_device()()});
        desktop.Equip(application);
        CheckSoundsAndPictures();
        InstallProviders(application, providers);
        LaunchGame(application);
        return desktop.Run(application) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "liftora: {}\n", error.what());
        return 1;
    }
}
