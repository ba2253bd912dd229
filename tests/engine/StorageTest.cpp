#include "support/Testing.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <sqlite3.h>

namespace liftora {
namespace {

class Store : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.Path() + "/preferences.db";
};

TEST_F(Store, KeepsWhatWasFlushedWithItsType)
{
    {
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
    EXPECT_EQ(prefs.GetInt("float", 5), 5);
}

TEST_F(Store, StoresABatchAllTogether)
{
    Preferences prefs(path);
    {
        const Preferences::Batch together(prefs);
        prefs.SetInt("first", 1);
        prefs.Flush();
        EXPECT_FALSE(Preferences(path).Has("first"));
    }
    EXPECT_TRUE(Preferences(path).Has("first"));
}

TEST_F(Store, MovesAFileThatIsNoDatabaseAsideWithoutOverwritingAnEarlierOne)
{
    for (const char* junk : {"the first file that is not a database", "the second file that is not a database"}) {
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
    sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    int errors = 0;
    Log::SetSink([&errors](LogLevel, std::string_view) { ++errors; });
    for (const char* key : {"a", "b", "c"}) {
        prefs.SetInt(key, 1);
        EXPECT_FALSE(prefs.Flush());
    }
    Log::SetSink(nullptr);
    sqlite3_close(rival);

    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(Preferences(path).All().size(), 3u);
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
    for (const auto& [text, expected] : cases) {
        const auto date = DateTime::Parse(text);
        EXPECT_EQ(date ? date->ToString() : "none", expected) << text;
    }
    EXPECT_EQ(DateTime(2026, 3, 2).DayOfWeek(), 1);
    EXPECT_EQ((DateTime(2026, 3, 2) + TimeSpan::FromDays(1e300)).Year(), 9999);
}

TEST(NumberLists, RefuseAnythingElse)
{
    EXPECT_EQ(ParseNumberList(WriteNumberList(std::vector{0.1, 1e300})), (std::vector{0.1, 1e300}));
    for (const std::string& text : {std::string("[1,null]"), std::string("[1e999]"), std::string(100'000, '[')})
        EXPECT_FALSE(ParseNumberList(text));
}

} // namespace
} // namespace liftora
