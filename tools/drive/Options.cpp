#include "Options.h"

#include <CLI/CLI.hpp>

namespace liftora {

std::optional<int> Options::Parse(int argc, char** argv)
{
    CLI::App app("Plays Liftora without a window: one command a line in, one JSON object a line out.");
    app.add_option("--data-dir", dataFolder, "Where progress is kept")->required();
    app.add_option("--seed", seed, "Seed of the game's randomness");
    app.add_option("--size", size, "The screen in pixels")->capture_default_str();
    app.add_option("--now", now, "The local wall clock at launch")->capture_default_str();
    app.add_option("--prefs", prefsFile, "JSON object to store before launch")->check(CLI::ExistingFile);
    app.add_option("--remote", remoteFile, "JSON object of remote values")->check(CLI::ExistingFile);
    app.add_flag("--offline", offline, "Every outside service fails");
    app.add_option("--backend", backendUrl, "URL of a liftora-backend");
    app.add_option("--assets", assetFolder, "Another asset folder")->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return std::nullopt;
}

} // namespace liftora
