// For a long run: LIFTORA_KILLS=500 build/release/liftora-tests --gtest_filter='Kill*'

#include "support/Scale.h"
#include "support/Testing.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char* arguments[] = {LIFTORA_DRIVE, "--data-dir", data.c_str(), "--remote", remote.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&id, LIFTORA_DRIVE, &files, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        close(ends[1]);
        output = fdopen(ends[0], "r");
    }
    ~Process()
    {
        Kill();
        waitpid(id, nullptr, 0);
        std::fclose(output);
    }

    void Kill() const { kill(id, SIGKILL); }

    /// The next answer to `look`; null once the output has ended.
    Json NextLook()
    {
        std::string line;
        for (int byte = 0; (byte = std::fgetc(output)) != EOF;) {
            if (byte != '\n')
                line += char(byte);
            else if (Json answer = ParseJson(std::exchange(line, {})); answer.contains("coin"))
                return answer;
        }
        return {};
    }

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
};

TEST(Kill, AtAnyMomentLosesNothingFromBeforeTheLastSavePoint)
{
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() + "/remote.json", R"({"ONOff_Strong_Beginning": false, "ONOff_Comic": false,
        "KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": false, "openAds_ShowOnStart": false, "openAds_interval": 1000000})");
    // Nothing is spent, so the balance only rises. Every look but the first comes straight after a save point, and
    // saving is most of what the process does.
    std::string script = "wait 1\nlook\nwait 3\n";
    for (int round = 0; round < 5000; ++round)
        script += "wait 0.05\naway 2\naway 0\nlook\n";
    ReplaceFile(folder.Path() + "/script", script);

    RandomStream random(1);
    double saved = 0;
    const int kills = ScaleFromEnvironment("LIFTORA_KILLS", 8);
    for (int launch = 0; launch <= kills; ++launch) {
        Process game(folder.Path());
        // Some are killed while they open the store and load; the rest once they have saved.
        const bool getsToPlay = launch % 4 != 1 || launch == kills;
        if (getsToPlay) {
            const Json loaded = game.NextLook();
            ASSERT_TRUE(loaded.is_object()) << "launch " << launch;
            ASSERT_GE(loaded["coin"], saved) << "launch " << launch;
            saved = game.NextLook().at("coin");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 60'000)));
        game.Kill();
        for (Json look = game.NextLook(); look.is_object(); look = game.NextLook()) {
            ASSERT_EQ(look["faults"], 0);
            saved = std::max(saved, look["coin"].get<double>());
        }
    }
    EXPECT_GT(saved, 100 * kills / 2);
    const Preferences store(folder.Path() + "/data/" + Preferences::FileName);
    EXPECT_FALSE(store.Has("KEY_SAVE_DATA_UNREADABLE"));
    EXPECT_FALSE(ReadFile(folder.Path() + "/data/" + Preferences::FileName + ".unreadable"));
}

} // namespace
} // namespace liftora
