#include "engine/core/Build.h"
#include "engine/device/Device.h"
#include "engine/device/Executor.h"
#include "engine/storage/Assets.h"
#include "game/services/online/LoginClone.h"
#include "providers/Providers.h"
#include "scenes/leaderboard/LeaderboardScreens.h"

#include <CLI/CLI.hpp>

#include <random>
#include <thread>

namespace {

using namespace liftora;

std::string GivenOrSetting(const std::string& given, const char* key)
{
    return given.empty() ? Setting(key) : given;
}

int Fill(const std::string& backendUrl, const LoginClone::Settings& given, bool registers, bool paced)
{
    Application application({"", DefaultAssetFolder(), std::random_device()()});
    application.Provide<Device>(std::make_shared<Device>());
    application.Provide<Clock>(std::make_shared<SystemClock>());
    // Not threaded: each account is done with before the next logs in, however slow the backend is.
    application.Provide<Executor>(std::make_shared<Executor>(false));
    ProviderOptions providers;
    providers.backendUrl = backendUrl;
    InstallOnlineService(application, providers);

    const LoginClone::Settings settings{GivenOrSetting(given.userPrefix, "fillerUserPrefix"),
        GivenOrSetting(given.mailDomain, "fillerMailDomain"),
        GivenOrSetting(given.passwordPrefix, "fillerPasswordPrefix")};
    if (settings.passwordPrefix.size() != 6
        || settings.passwordPrefix.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("give six digits with --password-prefix or LIFTORA_FILLER_PASSWORD_PREFIX");

    LoginClone& tool = LaunchFillerScene(application, settings);
    if (registers)
        tool.OnButton();
    else
        tool.OnbtnLogginAndPvPScore();
    while (tool.IsBusy()) {
        application.Frame(Time::Step);
        if (paced)
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::Step));
    }
    fmt::print("{} accounts have a name and a score.\n", tool.Scored());
    return tool.Scored() > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        std::string operation, backendUrl;
        LoginClone::Settings settings;
        bool noWait = false;
        CLI::App app("Fills a liftora-backend's weekly leaderboard with generated accounts.");
        app.set_version_flag("--version", "liftora-filler " + Version());
        app.add_option(
               "operation", operation, "register: make accounts 201 to 300. login: score anew with those of 2 to 300")
            ->check(CLI::IsMember({"register", "login"}))
            ->required();
        app.add_option("--backend", backendUrl, "Where the backend listens")->type_name("URL")->required();
        app.add_option("--user-prefix", settings.userPrefix, "In place of the setting fillerUserPrefix");
        app.add_option("--mail-domain", settings.mailDomain, "In place of the setting fillerMailDomain");
        app.add_option(
               "--password-prefix", settings.passwordPrefix, "Six digits, in place of the setting fillerPasswordPrefix")
            ->envname("LIFTORA_FILLER_PASSWORD_PREFIX");
        app.add_flag("--no-wait", noWait, "Skip the five seconds between accounts");
        CLI11_PARSE(app, argc, argv);
        return Fill(backendUrl, settings, operation == "register", !noWait);
    } catch (const std::exception& error) {
        fmt::print(stderr, "liftora-filler: {}\n", error.what());
        return 1;
    }
}
