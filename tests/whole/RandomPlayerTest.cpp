// A player who does anything at all. For a long run:
//   LIFTORA_FIRST_SEED=100 LIFTORA_INPUTS=5000 build/sanitize/liftora-tests --gtest_filter='*RandomPlayer*'

#include "support/Gym.h"
#include "support/Scale.h"

#include "engine/ui/Interface.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/state/GameStateManager.h"
#include "providers/ads/HouseAds.h"

#include <climits>
#include <cmath>
#include <set>

namespace liftora {
namespace {

constexpr int InputsBetweenWaysBack = 250;

class RandomPlayer {
public:
    RandomPlayer(Driver& game, int seed)
        : game(game)
        , random(seed)
    {
    }

    void DoSomething()
    {
        const int roll = random.Range(0, 1000);
        if (roll < 560)
            TapSomeControl();
        else if (roll < 720)
            game.Touch(Anywhere());
        else if (roll < 790)
            Drag();
        else if (roll < 860)
            game.Back();
        else if (roll < 875)
            TypeSomething();
        else if (roll < 955)
            game.Wait(random.Range(0.5f, 6.0f));
        else
            Disturb(roll - 955);
        // Often none at all, so that inputs land in the middle of what the last one began.
        game.Frames(random.Range(0, 3) == 0 ? 0 : random.Range(1, 30));
    }

    /// By touches and the back key alone.
    bool FindsTheWayBackToTheGym()
    {
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (game.Scene() == AllSceneName::Gym && GameStateManager::CurrentState() == GameState::Idle
                && game.CanTap("settingBtn"))
                return true;
            if (attempt % 3 == 0)
                game.Back();
            else if (attempt % 3 == 1)
                TapSomeControl();
            else
                game.Touch(Anywhere());
            game.Wait(0.4);
        }
        return false;
    }

private:
    Vec2 Anywhere()
    {
        const float x = random.Value();
        return Vec2(x, random.Value()) * Vec2(ThisDevice().screenSize);
    }

    void TapSomeControl()
    {
        const std::vector<PlacedObject> screen = Interface::Collect();
        std::vector<Vec2> centers;
        for (const PlacedObject& placed : screen) {
            const Vec2 center = placed.ScreenBox().Center();
            if (placed.object->Get<Control>() && Interface::HitTest(screen, center) == placed.object)
                centers.emplace_back(center.x, float(ThisDevice().screenSize.y) - center.y);
        }
        if (centers.empty())
            return;
        const Vec2 center = centers[random.Range(0, int(centers.size()))];
        const int manner = random.Range(0, 12);
        if (manner == 0)
            game.Drag(center, center, random.Range(0.2f, 3.0f));
        else
            game.Touch(center);
        if (manner == 1)
            game.Touch(center);
    }

    void Drag()
    {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        game.Drag(from, to, random.Range(0.02f, 0.6f));
    }

    void TypeSomething()
    {
        const char* texts[] = {"", "Al", "Somebody", "<color=red>x</b>", "\xff\xfe\xf0 {0} %s '\"", "名前のない人"};
        game.Type(texts[random.Range(0, int(std::size(texts)))]);
        if (random.Value() < 0.5f)
            game.Submit();
    }

    /// From a second to a year.
    double SomeTime() { return std::pow(10, random.Range(0.0f, 7.5f)); }

    void Disturb(int kind)
    {
        if (kind < 14) {
            game.Away(SomeTime());
        } else if (kind < 22) {
            game.ShiftClock(kind % 2 == 0 ? SomeTime() : -SomeTime());
        } else if (kind < 32) {
            TheAds().failsToLoad = kind == 22;
            TheAds().failsToDisplay = kind == 23 || kind == 24;
            ThisDevice().isOnline = kind != 25 && kind != 26;
        } else if (kind < 38) {
            const glm::ivec2 sizes[] = {{720, 1280}, {720, 1560}, {960, 1280}};
            ThisDevice().screenSize = sizes[kind % 3];
        } else {
            if (kind < 41)
                game.Kill();
            game.Relaunch(kind % 2 == 0 ? SomeTime() : 0);
            game.Wait(random.Range(0.0f, 4.0f));
        }
    }

    Driver& game;
    RandomStream random;
};

DriverOptions SomeBeginning(int seed)
{
    const Progress saves[] = {
        {.level = 3, .coin = 1e4, .tutorialStep = 2},
        {.level = 10, .lvBoss = 1, .coin = 1e12},
        {.fullyTrained = true, .lvBoss = 4, .coin = 1e9, .tutorialStep = 4},
        {.fullyTrained = true, .lvBoss = 4, .isChampion = true, .coin = 1e9, .tutorialStep = 4},
        {.customer = 4, .level = 9, .coin = 1e15, .secondsAway = 1e5},
        {.customer = 9, .fullyTrained = true, .lvBoss = 3, .coin = 1e30},
    };
    DriverOptions options;
    options.seed = seed;
    options.providers.offline = seed % 5 == 4;
    if (seed % 3 == 2)
        options.remoteJson = R"({"KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": false, "onoff_final_match": false})";

    const std::size_t save = seed % (std::size(saves) + 2);
    if (save >= std::size(saves))
        return options;
    Progress progress = saves[save];
    progress.quiet = false;
    return SavedAt(progress, std::move(options));
}

class AnyPlay : public testing::TestWithParam<int> { };

TEST_P(AnyPlay, KeepsTheMoneySoundAndAWayBackToTheGym)
{
    const int seed = ScaleFromEnvironment("LIFTORA_FIRST_SEED", 0) + GetParam();
    Driver game(SomeBeginning(seed));
    RandomPlayer player(game, seed);
    for (int input = 1; input <= ScaleFromEnvironment("LIFTORA_INPUTS", 250); ++input) {
        player.DoSomething();
        ASSERT_EQ(game.Faults(), 0) << "seed " << seed << ", input " << input;
        ASSERT_TRUE(std::isfinite(game.Coin()) && game.Coin() >= 0) << "seed " << seed << ", input " << input;
        if (input % InputsBetweenWaysBack == 0) {
            for (const Driver::Seen& button : game.Buttons())
                ASSERT_EQ(game.CanTap(button.target), button.reachable) << button.target;
            for (const Driver::Seen& text : game.Texts())
                ASSERT_EQ(game.Text(text.target), text.text) << text.target;
            ASSERT_TRUE(player.FindsTheWayBackToTheGym()) << "seed " << seed << ", input " << input << ": stuck in "
                                                          << game.Scene() << testing::PrintToString(game.Popups());
        }
    }
    EXPECT_FALSE(game.Prefs().Has("KEY_SAVE_DATA_UNREADABLE"));
    EXPECT_FALSE(game.Prefs().Has("KEY_SAVE_DATA_BEFORE_REPAIR"));
}

INSTANTIATE_TEST_SUITE_P(RandomPlayer, AnyPlay, testing::Range(0, 8));

class AnyStore : public testing::TestWithParam<Preferences::Value> { };

TEST_P(AnyStore, CanBePlayedWithThisValueUnderEveryKey)
{
    const int seed = ScaleFromEnvironment("LIFTORA_FIRST_SEED", 0);
    std::set<std::string> keys;
    DriverOptions options = SavedAt({.customer = 2, .level = 6, .coin = 1e9, .quiet = false});
    options.prepare
        = [&keys](Application&) { Prefs().WatchReads([&keys](std::string_view key) { keys.emplace(key); }); };
    Driver game(std::move(options));
    RandomPlayer player(game, seed);
    for (int input = 0; input < ScaleFromEnvironment("LIFTORA_INPUTS", 250); ++input) {
        // Each round has the keys that the rounds before have come across.
        if (input % 50 == 10) {
            game.Quit();
            Preferences store(game.DataFolder() + "/" + Preferences::FileName);
            keys.erase("KEY_SAVE_DATA");
            for (const std::string& key : keys)
                store.Set(key, GetParam());
            store.Flush();
            game.Relaunch();
            game.Wait(4);
        }
        player.DoSomething();
        ASSERT_EQ(game.Faults(), 0) << "seed " << seed << ", input " << input;
        ASSERT_TRUE(std::isfinite(game.Coin()) && game.Coin() >= 0) << "seed " << seed << ", input " << input;
    }
}

const Preferences::Value AwkwardValues[]
    = {INT_MAX, INT_MIN, 1, NAN, INFINITY, -3e38f, "[1e308,1e308,-1,2147483648,1]", "12/31/9999 23:59:59"};
INSTANTIATE_TEST_SUITE_P(RandomPlayer, AnyStore, testing::ValuesIn(AwkwardValues),
    [](const auto& value) { return std::to_string(value.index); });

} // namespace
} // namespace liftora
