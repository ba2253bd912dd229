/*
 * Checks that preferences survive in their SQLite file, that failures to store them are reported
 * and retried, and that text for dates and number lists is parsed strictly. The Store tests write
 * through one Preferences object and then open a second one on the same path, which sees just what
 * reached the file. Full and read-only disks are made for real: OnASmallDisk forks a child, mounts
 * a small disk over a folder there, and sends the outcome back as text for the parent to compare.
 */
#include "support/Testing.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace liftora {
namespace {

/// About what a save document weighs.
const std::string Document(12'000, 'x');

/// Runs `test` in a child process that has a disk of its own of `kilobytes`, mounted on `folder`, and gives what the
/// child wrote; "skip" when this system lets no process mount one.
std::string OnASmallDisk(const std::string& folder, int kilobytes, const std::function<std::string()>& test)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // A failed expectation in the child would not count in the parent, so the test passed in must
    // return its findings as a string.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // A namespace of its own, so that the disk goes with the child.
        const bool isMounted = unshare(CLONE_NEWNS | (getuid() == 0 ? 0 : CLONE_NEWUSER)) == 0
            && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()) == 0;
        const std::string told = isMounted ? test() : "skip";
        [[maybe_unused]] const auto written = write(ends[1], told.data(), told.size());
        // Leaves without running the destructors and exit handlers that the child copied from the
        // parent, which would otherwise clean up the parent's files.
        _exit(0);
    }
    // While the parent holds its own copy of the writing end, the read loop below would not see
    // the end of the data and would hang.
    close(ends[1]);
    std::string told;
    char buffer[256];
    for (ssize_t read = 0; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, std::size_t(read));
    close(ends[0]);
    // Waiting comes after reading, so a child whose text is larger than the pipe holds cannot
    // block for good.
    waitpid(child, nullptr, 0);
    return told;
}

/// Fills the disk that holds `folder` up to `kilobytes` from its end.
void LeaveFree(const std::string& folder, int kilobytes)
{
    struct statvfs disk { };
    statvfs(folder.c_str(), &disk);
    // On an empty disk of 4096 kilobytes, leaving 100 makes a filler of about 3996. The result is
    // negative when less is free already, and the next line turns that into an empty file before
    // the cast to an unsigned size.
    const auto filler = std::int64_t(disk.f_bavail * disk.f_frsize) - kilobytes * 1024LL;
    ReplaceFile(folder + "/filler", std::string(std::size_t(std::max<std::int64_t>(filler, 0)), '\0'));
}

class Store : public testing::Test {
protected:
    // Declared before path, which is built from it.
    TemporaryFolder folder;
    std::string path = folder.Path() + "/preferences.db";
};

TEST_F(Store, KeepsWhatWasFlushedWithItsType)
{
    {
        // The inner scope closes this store before the file is opened again. Closing does not
        // flush, so the last value set is lost, as expected below.
        Preferences prefs(path);
        prefs.SetInt("", -7);
        prefs.SetFloat("float", 2);
        prefs.SetString("text", std::string("1\0b", 3));
        prefs.SetInt("deleted", 1);
        prefs.Flush();
        prefs.Delete("deleted");
        prefs.Flush();
        prefs.SetInt("unflushed", 1);
    }
    const Preferences prefs(path);
    const std::map<std::string, Preferences::Value> expected{
        {"", -7}, {"float", 2.0f}, {"text", std::string("1\0b", 3)}};
    EXPECT_EQ(prefs.All(), expected);
    // A value of another type counts as absent: the default 5 comes back, not the stored 2.
    EXPECT_EQ(prefs.GetInt("float", 5), 5);
}

TEST_F(Store, StoresABatchAllTogether)
{
    Preferences prefs(path);
    {
        const Preferences::Batch together(prefs);
        prefs.SetInt("first", 1);
        // Within a batch a flush leaves the file as it was for other readers; the values appear
        // once the batch is destroyed.
        prefs.Flush();
        EXPECT_FALSE(Preferences(path).Has("first"));
    }
    EXPECT_TRUE(Preferences(path).Has("first"));
}

TEST_F(Store, MovesAFileThatIsNoDatabaseAsideWithoutOverwritingAnEarlierOne)
{
    for (const char* junk : {"the first file that is not a database", "the second file that is not a database"}) {
        // On the second pass this overwrites the database that the first pass made, so a second
        // file has to be moved while the first still sits under the plain .unreadable name.
        ReplaceFile(path, junk);
        Preferences prefs(path);
        EXPECT_EQ(ReadFile(prefs.MovedAsideTo()), junk);
        prefs.SetInt("fresh", 1);
        EXPECT_TRUE(prefs.Sync());
    }
    EXPECT_EQ(ReadFile(path + ".unreadable"), "the first file that is not a database");
    EXPECT_TRUE(WasLogged("was moved to"));
}

TEST_F(Store, AFailedFlushLogsOnceAndIsTriedAgain)
{
    Preferences prefs(path);
    sqlite3* rival = nullptr;
    sqlite3_open(path.c_str(), &rival);
    // Holds the lock on the file, so the three flushes below fail until rival is closed.
    sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    int errors = 0;
    Log::SetSink([&errors](LogLevel, std::string_view) { ++errors; });
    for (const char* key : {"a", "b", "c"}) {
        prefs.SetInt(key, 1);
        EXPECT_FALSE(prefs.Flush());
    }
    // The sink refers to the local errors, so it must be gone before that variable is.
    Log::SetSink(nullptr);
    sqlite3_close(rival);

    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(Preferences(path).All().size(), 3u);
}

TEST_F(Store, KeepsItsLogOfCommitsSmall)
{
    Preferences prefs(path);
    std::uintmax_t largest = 0;
    for (int commit = 0; commit < 2000; ++commit) {
        prefs.SetString("save", Document + std::to_string(commit));
        prefs.SetInt("count", commit);
        ASSERT_TRUE(prefs.Flush());
        // Measured after each commit, so that a peak is not missed if the log shrinks later. The
        // documents alone come to 2000 times 12,000 bytes, or 24 MB.
        largest = std::max(largest, std::filesystem::file_size(path + "-wal"));
    }
    EXPECT_LT(largest, 512'000u);
}

TEST_F(Store, SavesWithAMegabyteFreeAndOtherwiseSaysWhyNot)
{
    const std::string data = folder.Path() + "/data";
    std::filesystem::create_directory(data);
    const std::string file = data + "/preferences.db";
    // Stops at the first flush that fails and returns its reason. The number at the end makes each
    // document differ from the last.
    const auto commits = [&file](Preferences& prefs, int count) {
        for (int commit = 0; commit < count; ++commit) {
            prefs.SetString("save", Document + std::to_string(commit));
            if (!prefs.Flush())
                return prefs.Failure();
        }
        return std::string("stored");
    };
    const std::string readOnly = data + " is read-only", full = "the disk is full: " + data + " has no room left";
    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[&] {
             // 3000 commits write some 36 MB through 1 MB of free space, which works only if the
             // space is used again.
             LeaveFree(data, 1024);
             Preferences prefs(file);
             return commits(prefs, 3000);
         },
            "stored"},
        {[&] {
             LeaveFree(data, 100);
             Preferences prefs(file);
             return commits(prefs, 3000);
         },
            full},
        {[&] {
             // The disk turns read-only before a database exists: opening still succeeds, and the
             // first flush reports the reason.
             mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
             Preferences prefs(file);
             return commits(prefs, 1);
         },
            readOnly},
        {[&] {
             {
                 // Here the database exists and is closed before the disk turns read-only, and
                 // this time opening it is what throws.
                 Preferences prefs(file);
                 commits(prefs, 1);
             }
             mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
             try {
                 Preferences prefs(file);
             } catch (const std::runtime_error& error) {
                 return std::string(error.what());
             }
             return std::string("opened");
         },
            "cannot read " + file + ": " + readOnly},
    };
    for (const auto& [test, expected] : cases) {
        SCOPED_TRACE(expected);
        const std::string told = OnASmallDisk(data, 4096, test);
        if (told == "skip")
            GTEST_SKIP() << "no disk of its own can be mounted here";
        EXPECT_EQ(told, expected);
    }
}

TEST(Dates, AreReadInThreeFormsAndNoOther)
{
    const std::pair<const char*, const char*> cases[] = {
        {"03/02/2026 21:05:09", "03/02/2026 21:05:09"},
        {"3/2/2026 9:05:09 PM", "03/02/2026 21:05:09"},
        {"3/2/2026 12:00:00 AM", "03/02/2026 00:00:00"},
        {"2026-03-02T21:05:09.123456789Z", "03/02/2026 21:05:09"},
        {"2026-03-02T01:00:00+02:00", "03/01/2026 23:00:00"},
        {"2024-02-29", "02/29/2024 00:00:00"},
        {"01/01/0001 00:00:00", "01/01/0001 00:00:00"},
        {"2026-02-29", "none"},
        {"13/01/2026", "none"},
        {"03/02/2026 24:00:00", "none"},
        {"03/02/2026 x", "none"},
        {"99999999999999999999", "none"},
        {"", "none"},
    };
    // The month comes first, fractions of a second are dropped, and a time with an offset is
    // turned into UTC: 01:00 at +02:00 becomes 23:00 on the day before. Impossible days, an hour
    // of 24 and trailing text give no date.
    for (const auto& [text, expected] : cases) {
        const auto date = DateTime::Parse(text);
        EXPECT_EQ(date ? date->ToString() : "none", expected) << text;
    }
    EXPECT_EQ(DateTime(2026, 3, 2).DayOfWeek(), 1);
    // Adding far more days than the calendar holds stops in year 9999 and does not overflow.
    EXPECT_EQ((DateTime(2026, 3, 2) + TimeSpan::FromDays(1e300)).Year(), 9999);
}

TEST(NumberLists, RefuseAnythingElse)
{
    EXPECT_EQ(ParseNumberList(WriteNumberList(std::vector{0.1, 1e300})), (std::vector{0.1, 1e300}));
    // A null, a number too large for a double, and nesting deep enough to exhaust a recursive
    // parser.
    for (const std::string& text : {std::string("[1,null]"), std::string("[1e999]"), std::string(100'000, '[')})
        EXPECT_FALSE(ParseNumberList(text));
}

} // namespace
} // namespace liftora
