// For a long run: LIFTORA_KILLS=500 build/release/liftora-tests --gtest_filter='Kill*'

#include "support/Scale.h"
#include "support/Testing.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <thread>

namespace liftora {
namespace {

/// liftora-drive as a process of its own, playing a script from a file.
class Process {
public:
    Process(const std::string& folder)
    {
        int ends[2];
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        const std::string script = folder + "/script", data = folder + "/data", remote = folder + "/remote.json";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
        const std::string log = folder + "/log";
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char* arguments[] = {LIFTORA_DRIVE, "--data-dir", data.c_str(), "--remote", remote.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&id, LIFTORA_DRIVE, &files, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        close(ends[1]);
        output = fdopen(ends[0], "r");
    }
    ~Process()
    {
        Kill();
        if (id > 0)
            waitpid(id, nullptr, 0);
        std::fclose(output);
    }

    void Kill() const
    {
        if (id > 0)
            kill(id, SIGKILL);
    }

    /// Waits for it to end by itself: its exit status, or -1 when a signal ended it.
    int Wait()
    {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The next answer to `look`; null once the output has ended. Keeps the answers to `prefs` on the way.
    Json NextLook()
    {
        std::string line;
        for (int byte = 0; (byte = std::fgetc(output)) != EOF;) {
            if (byte != '\n')
                line += char(byte);
            else if (Json answer = ParseJson(std::exchange(line, {})); answer.contains("coin"))
                return answer;
            else if (answer.contains("prefs"))
                lastPrefs = std::move(answer["prefs"]);
        }
        return {};
    }

    Json lastPrefs; ///< Null until one has come.

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
};

/// The balance of a save, and what the register would rebuild from its count and its values.
struct Holding {
    double coin = 0;
    double inRegister = 0;
    std::string disagreement; ///< Empty when the register's values are those of its count.

    double Total() const { return coin + inRegister; }
};

Holding Hold(const std::string& save, int count, const std::string& text)
{
    Holding held;
    if (!save.empty())
        held.coin = ParseJson(save).at("user").at("coin");
    const auto values = ParseNumberList(text);
    // Every deposit holds three ticks of one amount but the last, which holds the rest.
    const auto disagree = [&] { held.disagreement = fmt::format("{} ticks with the values {}", count, text); };
    if (!values || std::ssize(*values) != (count + 2) / 3)
        disagree();
    for (int index = 0; held.disagreement.empty() && index < std::ssize(*values); ++index) {
        const double tick = values->front() / std::min(count, 3);
        if (std::abs((*values)[index] - std::min(count - 3 * index, 3) * tick) > 1e-6 * tick)
            disagree();
    }
    // What a relaunch rebuilds: a value for each three ticks of the count, as far as the values go.
    for (int index = 0; values && index < std::min<int>(std::ssize(*values), 8) && 3 * index < count; ++index)
        held.inRegister += (*values)[index];
    return held;
}

/// What a kill has left in the store.
Holding ReadHolding(const std::string& dataFolder)
{
    const Preferences store(dataFolder + "/" + Preferences::FileName);
    return Hold(store.GetString("KEY_SAVE_DATA"), store.GetInt("KEY_CURRENT_TAP_COUNT"),
        store.GetString("KEY_LIST_DOLLAR_DEPOSIT_VALUE", "[]"));
}

/// What the game held when it answered `prefs`.
Holding ReadHolding(const Json& prefs)
{
    return Hold(prefs.value("KEY_SAVE_DATA", ""), prefs.value("KEY_CURRENT_TAP_COUNT", 0),
        prefs.value("KEY_LIST_DOLLAR_DEPOSIT_VALUE", "[]"));
}

struct Kills {
    int total = 0;
    int inconsistent = 0; ///< Either of the following.
    int disagreeing = 0; ///< Left a register whose values are not those of its count.
    int losing = 0; ///< Left less money, in the wallet and the register together, than a save point had stored.
    double balance = 0; ///< The highest seen.
};

/// Plays `script` over and over, killing the game at random moments up to `longestPlay` microseconds after it has
/// saved, and checks the store after every kill. Nothing is spent, so the balance only rises; a `prefs` straight
/// after a save point tells what was stored there.
Kills KillRepeatedly(const std::string& remote, const std::string& script, int longestPlay = 60'000)
{
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() + "/remote.json", remote);
    ReplaceFile(folder.Path() + "/script", script);

    RandomStream random(1);
    Kills kills{.total = ScaleFromEnvironment("LIFTORA_KILLS", 8)};
    double saved = 0, stored = 0;
    for (int launch = 0; launch <= kills.total; ++launch) {
        {
            Process game(folder.Path());
            // Some are killed while they open the store and load; the rest once they have saved.
            const bool getsToPlay = launch % 4 != 1 || launch == kills.total;
            if (getsToPlay) {
                const Json loaded = game.NextLook();
                EXPECT_TRUE(loaded.is_object()) << "launch " << launch;
                if (!loaded.is_object())
                    return kills;
                EXPECT_GE(loaded["coin"], saved) << "launch " << launch;
                saved = game.NextLook().at("coin");
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, longestPlay)));
            game.Kill();
            for (Json look = game.NextLook(); look.is_object(); look = game.NextLook()) {
                EXPECT_EQ(look["faults"], 0);
                saved = std::max(saved, look["coin"].get<double>());
            }
            if (game.lastPrefs.is_object())
                stored = std::max(stored, ReadHolding(game.lastPrefs).Total());
        }
        if (launch == kills.total)
            break;
        const Holding left = ReadHolding(folder.Path() + "/data");
        if (!left.disagreement.empty()) {
            ++kills.disagreeing;
            ADD_FAILURE() << "kill " << launch << " left " << left.disagreement;
        }
        if (left.Total() < stored) {
            ++kills.losing;
            ADD_FAILURE() << "kill " << launch << " left " << left.Total() << " dollars after a save point stored "
                          << stored;
        }
        kills.inconsistent += !left.disagreement.empty() || left.Total() < stored;
        stored = std::max(stored, left.Total());
    }
    kills.balance = saved;
    const Preferences store(folder.Path() + "/data/" + Preferences::FileName);
    EXPECT_FALSE(store.Has("KEY_SAVE_DATA_UNREADABLE"));
    EXPECT_FALSE(store.Has("KEY_SAVE_DATA_BEFORE_REPAIR"));
    EXPECT_FALSE(ReadFile(folder.Path() + "/data/" + Preferences::FileName + ".unreadable"));
    return kills;
}

constexpr const char* Quiet = R"("ONOff_Strong_Beginning": false, "ONOff_Comic": false, "openAds_ShowOnStart": false,
    "openAds_interval": 1000000)";

TEST(Kill, AtAnyMomentLosesNothingFromBeforeTheLastSavePoint)
{
    // Nothing is spent, so the balance only rises. Every look but the first comes straight after a save point, and
    // saving is most of what the process does.
    std::string script = "wait 1\nlook\nwait 3\n";
    for (int round = 0; round < 5000; ++round)
        script += "wait 0.05\naway 2\naway 0\nlook\n";
    const Kills kills
        = KillRepeatedly(fmt::format(R"({{"KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": false, {}}})", Quiet), script);
    EXPECT_GT(kills.balance, 100 * kills.total / 2);
}

TEST(Kill, AtAnyMomentLeavesTheRegisterAndTheWalletOfOneMoment)
{
    // The register fills, and its oldest deposit is collected now and then, with a save point more rarely.
    std::string script = "wait 1\nlook\nwait 3\n";
    for (int round = 1; round < 5000; ++round) {
        script += "wait 0.4\n";
        if (round % 10 == 0)
            script += "tap DollarDeposit[0]/claimDollarBtn\n";
        // A look's answer is long, and the output is only read at the kill.
        if (round % 25 == 0)
            script += "away 1\nprefs\nlook\n";
    }
    const Kills kills
        = KillRepeatedly(fmt::format(R"({{"KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": true, {}}})", Quiet), script, 600'000);
    EXPECT_EQ(kills.inconsistent, 0) << "of " << kills.total << " kills, " << kills.inconsistent
                                     << " came back inconsistent: " << kills.disagreeing
                                     << " left a register at odds with its count, " << kills.losing
                                     << " less money than a save point had stored";
}

TEST(Quit, SaysSoAndFailsWhenAnotherProgramKeepsHoldingTheStore)
{
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() + "/remote.json", "{}");
    ReplaceFile(folder.Path() + "/script", "wait 1\nquit\n");
    const std::string path = folder.Path() + "/data/" + Preferences::FileName;
    std::filesystem::create_directories(folder.Path() + "/data");
    Preferences(path).Sync();
    sqlite3* rival = nullptr;
    sqlite3_open(path.c_str(), &rival);
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Process game(folder.Path());
    EXPECT_EQ(game.Wait(), 1);
    sqlite3_close(rival);
    const std::string log = ReadFile(folder.Path() + "/log").value_or("");
    const std::string line = "Your progress since the last save could not be stored: " + path;
    EXPECT_NE(log.find(line), log.npos) << log;
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
}

} // namespace
} // namespace liftora
