/*
 * Breaks copies of the shipped assets and checks that the launch stops with a message naming the
 * broken one. The first test calls the check within this process, the second runs the headless
 * program and reads its exit code and its errors. Both work in a temporary folder, so the shipped
 * files are never changed.
 */
#include "desktop/DesktopContent.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "engine/storage/Files.h"
#include "support/Testing.h"

#include <cstdlib>
#include <filesystem>

namespace liftora {
namespace {

TEST(DesktopContent, ABadSoundOrPictureStopsTheLaunchWithItsName)
{
    const TemporaryFolder assets;
    std::filesystem::copy(DefaultAssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
    {
        // The untouched copy has to pass first, or a complaint below could come from something
        // other than the broken file. The braces end this game before the next one starts.
        const Driver game({.assetFolder = assets.Path()});
        EXPECT_NO_THROW(CheckSoundsAndPictures()) << "the shipped ones";
    }
    const struct {
        const char *file, *text, *complaint;
    } cases[] = {
        {"Sounds/sfx_type.txt", "", "has no length"},
        {"Music/gym.txt", "length 2\nnote 0 1 loud", "in the line"},
        {"sprites/icons/dollar.svg", "<<%%garbage", "a width and a height"},
        {"sprites/effects/flake.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="4"/></svg>)",
            "a width and a height"},
    };
    for (const auto& broken : cases) {
        const std::string path = assets.Path() + "/" + broken.file;
        const std::string sound = *ReadFile(path);
        // The file is broken before the Driver is made, so the game starts with the broken one,
        // and it is put back at the end of the round so that each case has a single fault.
        ReplaceFile(path, broken.text);
        const Driver game({.assetFolder = assets.Path()});
        try {
            CheckSoundsAndPictures();
            ADD_FAILURE() << broken.file << " was accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(broken.file) && message.find(broken.complaint) != message.npos) << message;
        }
        ReplaceFile(path, sound);
    }
}

TEST(DesktopContent, TheHeadlessGameRefusesABadPictureAsTheGameDoes)
{
    const TemporaryFolder work;
    const std::string assets = work.Path() + "/assets", log = work.Path() + "/log";
    std::filesystem::copy(DefaultAssetFolder(), assets, std::filesystem::copy_options::recursive);
    const auto launch = [&] {
        // The quotes keep a path with spaces whole. Each launch writes the log afresh, so at the
        // end it holds the errors of the second launch alone.
        const std::string command = fmt::format("'{}' --data-dir '{}/data' --assets '{}' </dev/null >/dev/null 2>'{}'",
            LIFTORA_DRIVE, work.Path(), assets, log);
        const int status = std::system(command.c_str());
        // A program that did not exit normally gives -1, which matches neither of the codes
        // expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(launch(), 0);
    ReplaceFile(assets + "/sprites/icons/dollar.svg", "<<%%garbage");
    EXPECT_EQ(launch(), 1);
    const std::string said = ReadFile(log).value_or("");
    EXPECT_NE(said.find("sprites/icons/dollar.svg: must give itself a width and a height"), said.npos) << said;
}

} // namespace
} // namespace liftora
