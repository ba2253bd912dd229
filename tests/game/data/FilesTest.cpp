/*
 * Runs the file helpers against real files in a stage's data folder, and the path and sheet
 * helpers on plain values. Failures come back in different ways: a bad name throws, a save reports
 * a FileStatus to its callback, and data that cannot be decoded loads as null.
 */
#include "support/Testing.h"

#include "engine/storage/Files.h"
#include "game/data/files/FileExtend.h"
#include "game/data/files/GGSAsset.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace liftora {
namespace {

TEST(FileExtend, KeepsEveryNameInsideTheDataFolder)
{
    Driver stage = EmptyStage();
    const std::string outside = stage.DataFolder() + "/../keep";
    ASSERT_TRUE(ReplaceFile(outside, "mine"));
    // These names lead out of the folder or name no file in it. DeleteData must ignore them
    // without throwing, and the kept file shows that it was not removed.
    for (const std::string& name : std::vector<std::string>{"../keep", "a/../../keep", outside, "", "."}) {
        EXPECT_THROW(FileExtend::FileNameToPath(name), std::invalid_argument) << name;
        FileExtend::DeleteData(name);
    }
    EXPECT_EQ(ReadFile(outside), "mine");
}

TEST(FileExtend, ReplacesReadsAndDeletesDataFiles)
{
    Driver stage = EmptyStage();
    FileExtend::SaveData("slots/one", std::string(500, 'x'));
    FileExtend::SaveData("slots/one", {{"level", 3}});
    EXPECT_EQ(FileExtend::LoadData("slots/one"), (Json{{"level", 3}}));

    const std::string path = FileExtend::FileNameToPath("slots/one.gd");
    FileStatus status{};
    // The path runs through an existing file as if it were a folder, hence NotFound. The two bytes
    // saved next are stored as they are, but LoadData cannot decode them and gives null.
    FileExtend::Save([&](FileStatus outcome) { status = outcome; }, path + "/below", {1});
    EXPECT_EQ(status, FileStatus::NotFound);
    FileExtend::Save([&](FileStatus outcome) { status = outcome; }, path, {0xff, 0xff});
    EXPECT_EQ(status, FileStatus::Success);
    EXPECT_TRUE(FileExtend::LoadData("slots/one").is_null());

    FileExtend::DeleteData("slots/one.gd");
    EXPECT_FALSE(ReadFile(path));
}

TEST(FileExtend, NeverWritesIntoTheFileThatItReplaces)
{
    const Driver stage = EmptyStage();
    const std::string path = FileExtend::FileNameToPath("file");
    FileExtend::Save(nullptr, path, {'o', 'l', 'd'});
    // Both names share one file on disk. Writing in place would change the text under both, so the
    // link still reading "old" proves that a new file took over the name.
    std::filesystem::create_hard_link(path, path + ".link");
    FileExtend::Save(nullptr, path, {'n'});
    EXPECT_EQ(ReadFile(path), "n");
    EXPECT_EQ(ReadFile(path + ".link"), "old");
}

TEST(FileExtend, LoadsResourcesOfTheKindsItKnows)
{
    Driver stage = EmptyStage();
    auto& host = Scenes::Create("Files").Add<FileExtend>();
    std::vector<FileStatus> outcomes;
    const auto note = [&](const auto&, FileStatus status) { outcomes.push_back(status); };
    host.StartRoutine(FileExtend::DOLoadRes<int>({&host, note}, "settings.json"));
    host.StartRoutine(FileExtend::DOLoadRes<FileExtend::Bytes>({&host, note}, "settings.json"));
    host.StartRoutine(FileExtend::DOLoadRes<Sprite>({&host, note}, "nothing"));
    stage.Frames(2);
    EXPECT_EQ(outcomes, (std::vector{FileStatus::Fail, FileStatus::Success, FileStatus::NotFound}));
}

TEST(FileUtils, NamesTheLastStepOfAPath)
{
    // The folder and everything from the name's first dot go, the outer spaces are trimmed, and
    // each run of spaces and dashes becomes one underscore.
    EXPECT_EQ(FileUtils::GetIdByPath("a.b/ Big Ring - night-2 .tar.gz"), "Big_Ring_night_2");
    EXPECT_EQ(FileUtils::GetNameByPath("a.b/plain"), "");
    EXPECT_EQ(FileExtend::HideUrl("https://host/a/b/c.png"), "a/b/c.png");
    EXPECT_EQ(FileExtend::HideUrl("a/b"), "");
}

TEST(GGDataAsset, KeepsItsRowsUnlessGivenNewOnesAndClampsThePosition)
{
    GGDataAsset sheet;
    bool isLast = false;
    EXPECT_THROW(sheet.GetDataByIndex(0, isLast), std::out_of_range);
    sheet.ConvertData(R"({"rows":[{"id":"a"},{"id":"b","conditionvalue3":7}]})");
    sheet.ConvertData(R"({"rows":[]})");
    // Index 9 is brought down to 1, the last of the two rows, which the empty sheet given in
    // between has not removed.
    EXPECT_EQ(sheet.GetDataByIndex(9, isLast).conditions[3].conditionvalue, 7);
    EXPECT_TRUE(isLast);
}

} // namespace
} // namespace liftora
