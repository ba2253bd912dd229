/*
 * Holds what the fuzz targets share: a log sink that turns faults into aborts, a seasoned player
 * to start from, a short random session, and the writing of seeds. A target installs the sink
 * first, then hands its altered options to PlayBriefly for each input. That session taps about,
 * goes away and comes back, then checks the balance and the save.
 */
#include "Session.h"

#include "engine/storage/Files.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/SaveDocument.h"

#include <cmath>
#include <cstdio>

namespace liftora {

void AbortOnFaults()
{
    Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Fault) {
            fmt::print(stderr, "FAULT: {}\n", line);
            std::abort();
        }
    });
}

const DriverOptions& SeasonedPlayer()
{
    static const DriverOptions options
        = SavedAt({.customer = 2, .level = 6, .coin = 1e9, .secondsAway = 200, .quiet = false});
    return options;
}

void PlayBriefly(DriverOptions options, std::size_t choice)
{
    const char* features[] = {"fightBtn", "charBtn", "upgradeBtn", "equipmentBtn", "treasureBtn", "achievementBtn",
        "dailyVideoBtn", "shopBtn", "leaderBoardBtn", "btnUpgrade", "adsBtn"};
    // The same choice gives the same taps, so a failing input can be replayed.
    RandomStream random(choice);
    Driver game(std::move(options));
    // In long frames, as a very slow machine would: ordinary ones take most of the fuzzer's time.
    const auto hurry = [](int frames) {
        while (frames-- > 0)
            Application::Current().Frame(0.25f);
    };
    // Forty frames of 0.25 s are ten seconds of game time for the launch to settle.
    hurry(40);
    for (int step = 0; step < 6; ++step) {
        // When the picked feature cannot be tapped, any reachable button will do, so that the step
        // is seldom wasted.
        if (!game.Tap(features[random.Range(0, int(std::size(features)))])) {
            std::vector<Driver::Seen> buttons = game.Buttons();
            std::erase_if(buttons, [](const Driver::Seen& button) { return !button.reachable; });
            if (!buttons.empty())
                game.Tap(buttons[random.Range(0, int(buttons.size()))].target);
        }
        hurry(3);
    }
    game.Away(1);
    // NaN is not below zero, so the comparison alone would let it through.
    if (!std::isfinite(game.Coin()) || game.Coin() < 0)
        Log::Fault("the balance is {}", game.Coin());
    // Throws when the stored save cannot be read, and nothing here catches it, so the run ends.
    ReadSaveDocument(game.Prefs().GetString(DataManager::KEY_SAVE_GAME_DATA));
    game.Quit();
}

void OfferSeed(const std::string& input)
{
    // Named by a hash of its content, so offering the same seed again replaces its file.
    if (const char* folder = std::getenv("FUZZ_SEEDS"))
        ReplaceFile(fmt::format("{}/seed-{:x}", folder, std::hash<std::string>()(input)), input);
}

} // namespace liftora
