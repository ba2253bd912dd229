/*
 * Takes save documents through a start of the game and checks what comes out: damaged values
 * replaced, records matched to catalog entries, and the text written back. Many tests put a
 * document into the store under Key, let DataManager load it, then read the live catalogs or call
 * SaveGameData, which carries the live state into GameData. ChangePlayer swaps one customer's
 * progress for another's in the shared exercise catalog. A document that can be read in part is
 * mended, while an unreadable one is set aside under another key. The last tests cover single
 * counters, flags and quitting.
 */
#include "support/Gym.h"

#include "driver/TemporaryFolder.h"
#include "engine/storage/Files.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/data/save/SaveDocument.h"

#include <limits>
#include <thread>

#include <sqlite3.h>

namespace liftora {
namespace {

constexpr const char* Key = "KEY_SAVE_DATA";

// The save may not be loaded yet when Relaunch returns, so this waits for UserData. The assertion
// returns from this helper only; a caller goes on after it fails.
void Reload(Driver& stage)
{
    stage.Relaunch();
    ASSERT_TRUE(stage.WaitUntil([] { return DataManager::UserData() != nullptr; }));
}

Driver LoadedFrom(std::string document)
{
    return DataStage({.prefs = {{Key, std::move(document)}}});
}

// Raises an exercise of the current customer in the live catalogs and writes no save. The restore
// test relies on that to show that switching customers keeps unsaved progress.
void Upgrade(int exercise, int times)
{
    DataManager::ExercisesAsset().CalculateListTotalTimeUpgradeLevel();
    for (int time = 0; time < times; ++time)
        DataManager::ExercisesAsset().UpgradeLevel(*DataManager::CurrentPlayer()->ListExercise().at(exercise));
}

// Reading and writing must give the same text byte for byte, which makes the order of the keys,
// the missing spaces and the number format part of what is tested.
TEST(SaveDocument, HasExactlyThisForm)
{
    const auto common = [](const char* id, int index) {
        return fmt::format(
            R"({{"name":"","id":"{}","idThumb":"","index":{},"description":"","unlockType":4,)"
            R"("unlockPrice":1,"isUnlocked":true,"isSelected":true,"count":2,"countHit":0,"unlockPay":3,)",
            id, index);
    };
    // Some numbers are there to test precision. 9007199254740993 is 2^53 + 1, which a double would
    // round to 9007199254740992, so it must stay an integer throughout, and the coin needs 17
    // digits to come back the same.
    const std::string document
        = R"({"user":{"id":"","email":"","name":"","level":0,"rank":1,"tutorialStep":7,"fightReward":562.5,)"
          R"("lastTimeUpdate":"03/02/2026 09:00:00","coin":1.2345678901234567e+30,"diamond":0,"star":2},"stages":[)"
        + common("Stage_Club", 0)
        + R"("processIndex":1,"totalPlay":2,"star":2,"process":4,"score":5,"combo":6,"time":7.5,)"
          R"("totalTimePlay":9007199254740993,"totalRestart":9,"totalReborn":10,"totalPass":11,"totalFail":12,)"
          R"("totalComplete":13,"unlockBy":9999}],"exercises":[],"bosses":[],"questSaveDatas":[)"
        + common("1Marco;", 1) + R"("isComplete":false,"level":1,"countQuest":4}],"players":[],"savePlayers":[)"
        + common("player_0", 0)
        + R"("level":5,"isChampion":true,"isNewChar":false,"lvBoss":4,"totalIncome":0.1,"costUpgrade":2.0,)"
          R"("totalCostUpgrade":3.0,"totalTimeLevelEx":4.0,"timeCountCustomer":2999.25,"skinNew":""}],)"
          R"("multiPlayers":[{"player_id":"player_0","exerciseData":[)"
        + common("Boy_WK_Squat", 0) + R"("level":8,"costUpgrade":42.125,"levelMax":70,"levelUnlockNextEx":15}]}]})";

    const GameData data = ReadSaveDocument(document);
    EXPECT_EQ(data.savePlayers.at(0).timeCountCustomer, 2999.25f);
    EXPECT_EQ(WriteSaveDocument(data), document);
}

TEST(SaveDocument, ReadsBackWhateverItWrites)
{
    GameData data;
    // JSON has no form for infinity or NaN, so they come back as a finite number and as 0. The
    // name holds the same words and escaped characters inside a string, where they must be left
    // alone. The lone 0xff byte is not valid UTF-8, yet must not stop the write.
    data.user.coin = std::numeric_limits<double>::infinity();
    data.user.fightReward = std::nan("");
    data.user.name = "NaN \" Infinity \\";
    data.user.email = "\xff";
    const GameData read = ReadSaveDocument(WriteSaveDocument(data));
    EXPECT_TRUE(std::isfinite(read.user.coin));
    EXPECT_EQ(read.user.fightReward, 0);
    EXPECT_EQ(read.user.name, data.user.name);
}

TEST(DataManager, StartsAFirstRunWithTheFirstCustomerAndTheStory)
{
    Driver stage = DataStage();
    EXPECT_TRUE(*DataManager::isFirstStoryTelling);
    EXPECT_TRUE(WasLogged("CreateData in "));
    EXPECT_EQ(DataManager::UserData()->LastTimeUpdate().Year(), 1999);
    EXPECT_EQ(DataManager::CurrentPlayer()->id, "player_0");
    EXPECT_EQ(DataManager::CurrentExercise()->name, "Overhead Press");

    Reload(stage);
    EXPECT_FALSE(*DataManager::isFirstStoryTelling);
    EXPECT_TRUE(DataManager::IsFirstTime());
    EXPECT_EQ(DataManager::UserData()->Session(), 0);
}

TEST(DataManager, RestoresEverySavedFieldAcrossTwoCustomers)
{
    Driver stage = DataStage();
    // One catalog serves whichever customer is current, so the same pointer shows the first
    // customer's levels here and the second's after ChangePlayer.
    const ExercisesAsset* exercises = &DataManager::ExercisesAsset();
    Upgrade(0, 20);
    Upgrade(1, 3);
    const double reachedPrice = exercises->At(1).costUpgrade;
    DataManager::CurrentPlayer()->lvBoss = 2;
    DataManager::CurrentPlayer()->timeCountCustomer = 12.3f;

    // No save has been written since those upgrades.
    DataManager::ChangePlayer("player_1");
    EXPECT_EQ(exercises->At(0).level, 0);
    EXPECT_FALSE(exercises->At(1).isUnlocked);
    Upgrade(0, 4);
    // The sum is 0.30000000000000004 as a double, so a save that rounded to fewer than 17 digits
    // would not bring it back.
    DataManager::UserData()->coin = 0.1 + 0.2;
    StageData& arena = *DataManager::StagesAsset().GetStageByIndex(2);
    arena.totalPass = 7;
    arena.star = 3;
    DataManager::UserData()->star = 3;
    DataManager::QuestAsset().At(QuestAsset::ReachLevel).id += "Marco;";
    DataManager::QuestAsset().At(QuestAsset::WinFights).countQuest = 2;
    DataManager::SaveGameData();
    const GameData before = *DataManager::GameData();

    Reload(stage);
    DataManager::SaveGameData();
    // The second save carries its own time, so the earlier one is put back before the two texts
    // are compared.
    DataManager::UserData()->lastTimeUpdate = before.user.lastTimeUpdate;
    EXPECT_EQ(WriteSaveDocument(*DataManager::GameData()), WriteSaveDocument(before));
    EXPECT_EQ(DataManager::CurrentPlayer()->id, "player_1");
    EXPECT_EQ(DataManager::CurrentStage()->totalPass, 7);
    EXPECT_EQ(DataManager::QuestAsset().At(QuestAsset::ReachLevel).id, "1Marco;");

    exercises = &DataManager::ExercisesAsset();
    DataManager::ChangePlayer("player_0");
    EXPECT_EQ(exercises->At(0).level, 20);
    EXPECT_EQ(exercises->At(1).costUpgrade, reachedPrice);
    DataManager::ChangePlayer("player_1");
    EXPECT_EQ(exercises->At(0).level, 4);
    EXPECT_EQ(exercises->At(1).costUpgrade, exercises->baseCostUpgrade[1]) << "not the other customer's price";
}

TEST(DataManager, FightsTheLastTournamentAgainOnceTheRankIsPastIt)
{
    Driver stage = DataStage(SavedAt({.customer = 9, .isChampion = true}));
    EXPECT_EQ(DataManager::UserData()->rank, 10);
    // Customer 9 is the last, and as champion leaves the rank at 10, where no customer follows.
    // The fights then stay with the last boss: with five to a customer, 9 * 5 + 4 gives index 49,
    // and the campaign level, counted from 1, is 50.
    EXPECT_EQ(DataManager::CurrentBossInfo()->index, 49);
    EXPECT_EQ(DataManager::PlayerLevelCampaign(), 50);
}

TEST(DataManager, BringsPoisonousValuesIntoRangeAndKeepsTheRest)
{
    // NaN and Infinity are not JSON and 1e999 is too large for a double, yet the document still
    // counts as readable. Bad numbers are mended one by one, so the tutorial step beside them
    // stays 7.
    Driver stage = LoadedFrom(R"({"user": {"rank": -3, "coin": NaN, "fightReward": 1e999, "tutorialStep": 7},
        "unknown": [Infinity], "questSaveDatas": [{"index": 0, "isUnlocked": true, "level": 99, "countQuest": 5}],
        "savePlayers": [{"id": "gone"}, {"id": "player_0", "level": 99, "lvBoss": 1e12, "totalIncome": -Infinity}],
        "multiPlayers": [{"player_id": "player_0", "exerciseData": [
            {"id": "Boy_WK_Overhead_Press", "isUnlocked": false, "level": 2, "levelMax": 70, "costUpgrade": -5},
            {"id": "Boy_WK_Biceps_Curl", "level": 999, "levelMax": 999, "costUpgrade": 5}]}]})");
    const UserData& user = *DataManager::UserData();
    EXPECT_EQ(user.rank, 0);
    EXPECT_EQ(user.coin, 0);
    EXPECT_TRUE(std::isfinite(user.fightReward));
    EXPECT_EQ(user.tutorialStep, 7);
    EXPECT_EQ(DataManager::CurrentPlayer()->level, DataManager::CurrentPlayer()->levelMax);
    EXPECT_EQ(DataManager::CurrentPlayer()->totalIncome, 0);
    EXPECT_EQ(DataManager::CurrentBossInfo()->index, 4);
    // The save marks the first exercise as locked, but the customer must have one to train, so it
    // stays current and keeps level 2. Its price of -5 gives way to one above the base price, as
    // befits a level already raised.
    ASSERT_NE(DataManager::CurrentExercise(), nullptr);
    EXPECT_EQ(DataManager::CurrentExercise()->level, 2);
    EXPECT_GT(DataManager::CurrentExercise()->costUpgrade, DataManager::ExercisesAsset().baseCostUpgrade[0]);
    // The catalog's own limit counts here; the levelMax of 999 in the record does not lift it.
    EXPECT_EQ(DataManager::ExercisesAsset().At(1).level, DataManager::ExercisesAsset().GetListExChar(0).at(1));
    const QuestData& quest = DataManager::QuestAsset().At(0);
    // The level is an index into NumberOfAction, so 99 becomes the last one: with 5 entries it
    // would be 4.
    EXPECT_EQ(quest.level + 1, int(quest.NumberOfAction.size()));
    EXPECT_EQ(quest.countQuest, 5);
    EXPECT_TRUE(WasLogged("out of range"));
}

TEST(DataManager, GivesAValueOfTheWrongKindItsDefaultAndKeepsTheRest)
{
    constexpr const char* Exercises = R"([{"id":"Boy_WK_Overhead_Press","isUnlocked":true,"isSelected":true,)"
                                      R"("level":8,"levelMax":70,"costUpgrade":99}])";
    constexpr const char* Customers = R"([{"id":"player_0","isUnlocked":true,"isSelected":true,"level":5,"lvBoss":2}])";
    const std::string document
        = R"({"user":{"rank":1,"tutorialStep":7,"coin":1234,"lastTimeUpdate":"03/02/2026 09:00:00"},)"
          R"("stages":[{"id":"Stage_Club","isUnlocked":true,"star":2,"totalPass":3}],)"
          R"("questSaveDatas":[{"index":0,"description":"Lift","isUnlocked":true,"level":1,"countQuest":4}],)"
          R"("savePlayers":)"
        + std::string(Customers) + R"(,"multiPlayers":[{"player_id":"player_0","exerciseData":)" + Exercises + "}]}";
    const struct {
        // The text to find, the damaged text to put there, the same text with the default written
        // out, and the path that the log must name. Only the first match is replaced. Where a
        // whole section is damaged, its real contents move under the unknown key "ignored", which
        // keeps the document well formed.
        std::string from, to, defaulted, logged;
    } cases[] = {
        {R"("description":"Lift")", R"("description":5)", R"("description":"")", "questSaveDatas[0].description"},
        {R"("level":1,"countQuest")", R"("level":"1","countQuest")", R"("level":0,"countQuest")",
            "questSaveDatas[0].level"},
        {R"("isUnlocked":true,"star")", R"("isUnlocked":"true","star")", R"("isUnlocked":false,"star")",
            "stages[0].isUnlocked"},
        {Exercises, R"({"level":8})", "[]", "multiPlayers[0].exerciseData"},
        {R"("coin":1234)", R"("coin":"1234")", R"("coin":0)", "user.coin"},
        {R"("lvBoss":2)", R"("lvBoss":true)", R"("lvBoss":0)", "savePlayers[0].lvBoss"},
        {Customers, "[7," + std::string(Customers).substr(1), Customers, "savePlayers[0]"},
        {R"("stages":[)", R"("stages":"all","ignored":[)", R"("stages":[],"ignored":[)", "stages"},
        {R"("user":{)", R"("user":[],"ignored":{)", R"("user":{},"ignored":{)", "user"},
    };
    // What the load leaves, as the next save would store it.
    const auto loaded = [](const std::string& text) {
        Driver stage = LoadedFrom(text);
        EXPECT_FALSE(stage.Prefs().Has("KEY_SAVE_DATA_UNREADABLE"));
        EXPECT_FALSE(*DataManager::isFirstStoryTelling);
        DataManager::SaveGameData();
        GameData data = *DataManager::GameData();
        // The time of saving can differ between two loads and would make equal progress look
        // different.
        data.user.lastTimeUpdate.clear();
        return WriteSaveDocument(data);
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.to);
        const auto at = document.find(damage.from);
        ASSERT_NE(at, std::string::npos);
        // The damaged document must end up like one that had the default written in it from the
        // start. This compares the other records too, and not only the damaged field.
        const std::string expected = loaded(std::string(document).replace(at, damage.from.size(), damage.defaulted));
        EXPECT_EQ(loaded(std::string(document).replace(at, damage.from.size(), damage.to)), expected);
        EXPECT_TRUE(WasLogged("the save: " + damage.logged + ": must be"));
    }
}

TEST(DataManager, ARecordWhoseIdCannotBeReadTakesItsPlaceAndKeepsItsProgress)
{
    // The second customer, at level 7, trains the second exercise at level 11.
    const std::string document
        = R"({"user":{"rank":1,"tutorialStep":7,"coin":50},"savePlayers":[)"
          R"({"id":"player_0","isUnlocked":true,"level":20,"isChampion":true,"lvBoss":5},)"
          R"({"id":"player_1","isUnlocked":true,"isSelected":true,"level":7,"lvBoss":2}],)"
          R"("multiPlayers":[{"player_id":"player_1","exerciseData":[)"
          R"({"id":"Boy_WK_Overhead_Press","isUnlocked":true,"level":30,"levelMax":70,"costUpgrade":99},)"
          R"({"id":"Boy_WK_Biceps_Curl","isUnlocked":true,"isSelected":true,"level":11,"levelMax":70,)"
          R"("costUpgrade":99}]}]})";
    // An id of the wrong kind cannot name its entry, so the record's place in the list does:
    // savePlayers[1] becomes player_1, and exerciseData[1] the second exercise.
    const struct {
        std::string from, to, logged;
    } cases[] = {
        {R"("id":"player_1")", R"("id":1)", "savePlayers[1].id"},
        {R"("id":"player_1")", R"("id":null)", "savePlayers[1].id"},
        {R"("id":"player_1")", R"("id":["player_1"])", "savePlayers[1].id"},
        {R"("id":"Boy_WK_Biceps_Curl")", R"("id":11)", "multiPlayers[0].exerciseData[1].id"},
        {R"("id":"Boy_WK_Biceps_Curl")", R"("id":{"name":"Biceps"})", "multiPlayers[0].exerciseData[1].id"},
    };
    const auto progress = [] {
        const PlayerData* customer = DataManager::CurrentPlayer();
        const ExerciseData* exercise = DataManager::CurrentExercise();
        return fmt::format("{} level {} boss {}, {} level {}", customer->id, customer->level, customer->lvBoss,
            exercise->id, exercise->level);
    };
    const std::string expected = [&] {
        const Driver stage = LoadedFrom(document);
        return progress();
    }();
    // Pins the undamaged result to fixed text, since the comparison in the loop would also pass if
    // both loads were wrong in the same way.
    EXPECT_EQ(expected, "player_1 level 7 boss 2, Boy_WK_Biceps_Curl level 11");
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.to);
        const auto at = document.find(damage.from);
        ASSERT_NE(at, std::string::npos);
        const Driver stage = LoadedFrom(std::string(document).replace(at, damage.from.size(), damage.to));
        EXPECT_FALSE(stage.Prefs().Has("KEY_SAVE_DATA_UNREADABLE"));
        EXPECT_EQ(progress(), expected);
        EXPECT_TRUE(WasLogged("the save: " + damage.logged + ": must be"));
        // Cuts the bare id out of the searched text: "id":"player_1" has 15 characters, and the 15
        // - 7 = 8 from position 6 on are player_1.
        EXPECT_TRUE(WasLogged("has no id; taking " + std::string(damage.from.substr(6, damage.from.size() - 7))));
    }
}

TEST(DataManager, KeepsTheFurthestOfClashingRecordsPutsMisnamedOnesInPlaceAndKeepsTheSaveAsItWas)
{
    // The champion first customer trains the first exercise at level 40; the second, at level 7, trains the first two.
    const std::string document
        = R"({"user":{"rank":1,"tutorialStep":7,"coin":50},"savePlayers":[)"
          R"({"id":"player_0","isUnlocked":true,"level":15,"isChampion":true,"lvBoss":4},)"
          R"({"id":"player_1","isUnlocked":true,"isSelected":true,"level":7,"lvBoss":2}],"multiPlayers":[)"
          R"({"player_id":"player_0","exerciseData":[)"
          R"({"id":"Boy_WK_Overhead_Press","isUnlocked":true,"isSelected":true,"level":40,"levelMax":70,)"
          R"("costUpgrade":99}]},{"player_id":"player_1","exerciseData":[)"
          R"({"id":"Boy_WK_Overhead_Press","isUnlocked":true,"level":30,"levelMax":70,"costUpgrade":99},)"
          R"({"id":"Boy_WK_Biceps_Curl","isUnlocked":true,"isSelected":true,"level":11,"levelMax":70,)"
          R"("costUpgrade":99}]}]})";
    constexpr const char* Customer1 = R"("id":"player_1","isUnlocked")";
    // Runs up to level 30 so that it matches the second customer's list, as the first customer's,
    // which comes earlier, begins with the same exercise. The substr(16) below skips
    // "exerciseData":[ so that another record can be put in front.
    constexpr const char* Exercises1 = R"("exerciseData":[{"id":"Boy_WK_Overhead_Press","isUnlocked":true,"level":30)";
    // Of two records for one entry, the further one stays, such as level 15 over level 1. A name
    // that is unknown or belongs to a locked entry gives way to the entry at the record's place in
    // its list. If that entry already has a record of its own, the misnamed one is left out, even
    // at level 90 against 15.
    const struct {
        std::string from, to, logged;
    } cases[] = {
        {R"("savePlayers":[)", R"("savePlayers":[{"id":"player_0","isUnlocked":true,"level":1},)",
            "savePlayers[0] and [1] are both for player_0; keeping [1]"},
        {Exercises1,
            R"("exerciseData":[{"id":"Boy_WK_Biceps_Curl","isUnlocked":true,"level":1,"levelMax":70},)"
                + std::string(Exercises1).substr(16),
            "multiPlayers[1].exerciseData[0] and [2] are both for Boy_WK_Biceps_Curl; keeping [2]"},
        {R"({"player_id":"player_1")", R"({"player_id":"player_1","exerciseData":[]},{"player_id":"player_1")",
            "multiPlayers[1] and [2] are both for player_1; keeping [2]"},
        {Customer1, R"("id":"abc","isUnlocked")", "savePlayers[1] names abc, which is no entry; taking player_1"},
        {R"("id":"Boy_WK_Biceps_Curl")", R"("id":"123")",
            "multiPlayers[1].exerciseData[1] names 123, which is no entry; taking Boy_WK_Biceps_Curl"},
        {R"("savePlayers":[)", R"("savePlayers":[{"id":"abc","level":90},)",
            "savePlayers[0] names abc, which is no entry, and player_0 at its place has a record; leaving it out"},
        {Customer1, R"("id":"player_4","isUnlocked")",
            "savePlayers[1] is for player_4, which is locked; taking player_1"},
        {R"("id":"Boy_WK_Biceps_Curl")", R"("id":"Boy_WK_Pull_Up")",
            "multiPlayers[1].exerciseData[1] is for Boy_WK_Pull_Up, which is locked; taking Boy_WK_Biceps_Curl"},
        {R"("player_id":"player_1")", R"("player_id":"abc")",
            "multiPlayers[1] names abc, which is no entry; taking player_1"},
        {R"("player_id":"player_1")", R"("player_id":"player_5")",
            "multiPlayers[1] is for player_5, which is locked; taking player_1"},
    };
    // The customers that are unlocked, then the exercises of each, as the next save would store them.
    const auto progress = [] {
        // Saving first brings multiPlayers up to date with the live catalogs. It also stores the
        // mended document, which the reload at the end of the test then reads.
        DataManager::SaveGameData();
        std::string text;
        for (const auto& customer : DataManager::PlayersAsset().list) {
            if (customer->isUnlocked)
                text += fmt::format("{} {} {}{}, ", customer->id, customer->level, customer->lvBoss,
                    customer->isChampion ? " champion" : "");
        }
        for (const MultiPlayerDatabase& customer : DataManager::GameData()->multiPlayers) {
            text += customer.player_id + ":";
            for (const ExerciseSaveData& exercise : customer.exerciseData)
                text += fmt::format(" {} {}", exercise.id, exercise.level);
            text += "; ";
        }
        return text;
    };
    const std::string expected = [&] {
        const Driver stage = LoadedFrom(document);
        EXPECT_FALSE(stage.Prefs().Has(DataManager::KEY_SAVE_DATA_BEFORE_REPAIR));
        return progress();
    }();
    EXPECT_EQ(expected,
        "player_0 15 4 champion, player_1 7 2, player_0: Boy_WK_Overhead_Press 40; "
        "player_1: Boy_WK_Overhead_Press 30 Boy_WK_Biceps_Curl 11; ");
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.to);
        const auto at = document.find(damage.from);
        ASSERT_NE(at, std::string::npos);
        const std::string damaged = std::string(document).replace(at, damage.from.size(), damage.to);
        Driver stage = LoadedFrom(damaged);
        EXPECT_EQ(progress(), expected);
        EXPECT_TRUE(WasLogged(damage.logged));
        // The text is kept as it was before the mending, under a different key from the one for
        // unreadable documents, because this one could still be read.
        EXPECT_EQ(stage.Prefs().GetString(DataManager::KEY_SAVE_DATA_BEFORE_REPAIR), damaged);
        EXPECT_FALSE(stage.Prefs().Has(DataManager::KEY_SAVE_DATA_UNREADABLE));
        // What the load has mended stays mended, and is not set aside again.
        Reload(stage);
        EXPECT_EQ(progress(), expected);
        EXPECT_FALSE(stage.Prefs().Has(std::string(DataManager::KEY_SAVE_DATA_BEFORE_REPAIR) + "_2"));
    }
}

TEST(DataManager, SetsAnUnreadableDocumentAsideWithoutOverwritingAnEarlierOne)
{
    // The texts are an object cut short, two well-formed values that are not objects, and a string
    // that ends after a backslash. Each leads to a fresh start with the text kept.
    for (const std::string text : {R"({"user":{"coin":12)", "[]", "7", R"({"user":"\)"}) {
        Driver stage = LoadedFrom(text);
        EXPECT_EQ(stage.Prefs().GetString("KEY_SAVE_DATA_UNREADABLE"), text);
        EXPECT_EQ(DataManager::UserData()->coin, 0);
    }
    // With the key already taken, the new text goes under the suffix _2 and the earlier copy
    // stays.
    Driver stage = DataStage({.prefs = {{Key, "second"}, {"KEY_SAVE_DATA_UNREADABLE", "first"}}});
    EXPECT_EQ(stage.Prefs().GetString("KEY_SAVE_DATA_UNREADABLE"), "first");
    EXPECT_EQ(stage.Prefs().GetString("KEY_SAVE_DATA_UNREADABLE_2"), "second");
}

TEST(DataManager, TellsThePlayerOfAnUnreadableDocumentOrStoreAndGoesOn)
{
    // Declared before the drivers, so that the folder outlives the game that runs in it. The 4096
    // letters are no SQLite database, so here the store itself cannot be read, while the other
    // case has a good store with a bad document.
    const TemporaryFolder ruined;
    ReplaceFile(ruined.Path() + "/" + Preferences::FileName, std::string(4096, 'x'));
    for (const DriverOptions& options :
        {DriverOptions{.prefs = {{Key, "{"}}}, DriverOptions{.dataFolder = ruined.Path()}}) {
        Driver game(options);
        ASSERT_TAP(game, "PopupMes/confirmButton");
        EXPECT_TRUE(game.WaitForScene("StrongBeginning"));
    }
}

TEST(DataManager, TheDevelopersResetRebuildsTheCatalogsAndWipesTheStore)
{
    Driver stage = DataStage(SavedAt({.customer = 1, .level = 3, .coin = 500}));
    const Catalogs& authored = Catalogs::Get();
    // Goes through authored on each call, so it counts what the catalogs hold at that time. A
    // reset that added to the old lists instead of rebuilding them would give larger numbers.
    const auto sizes = [&authored] {
        return std::tuple(authored.playersAsset->Count(), authored.exercisesAsset->Count(),
            authored.bossesAsset->Count(), authored.questAsset->Count());
    };
    const auto before = sizes();
    DataManager::instance->ResetAndUpdateData();
    EXPECT_EQ(sizes(), before);
    EXPECT_FALSE(authored.playersAsset->At(0).isChampion || authored.playersAsset->At(1).isUnlocked);
    EXPECT_EQ(authored.exercisesAsset->At(0).level, 0);
    EXPECT_EQ(authored.stagesAsset->At(2).unlockPrice, 2);
    // A kill gives the game no orderly quit, so a coin of 0 afterwards shows that the reset itself
    // reached the store.
    stage.Kill();
    Reload(stage);
    EXPECT_EQ(DataManager::UserData()->coin, 0);
}

TEST(Stored, ACounterStopsAtItsLimit)
{
    constexpr int Limit = std::numeric_limits<int>::max();
    Driver stage = EmptyStage({.prefs = {{GameSaveKey::KEY_CURRENT_LEVEL_CAMPAIGN, Limit}}});
    // Signed overflow is undefined in C++, so the counter must stay at 2147483647 instead of going
    // one past it.
    PlayerPrefSave::CurrentLevelCampaign.Add(1);
    EXPECT_EQ(PlayerPrefSave::CurrentLevelCampaign(), Limit);
}

TEST(PlayerPrefSave, OnlyTheTwoPurchaseFlagsWaitForALaterFlush)
{
    Driver stage = DataStage();
    PlayerPrefSave::DollarIncomeBonusLevel.Set(3);
    PlayerPrefSave::IsDoubleIncome.Set(true);
    // The kill drops what has not been flushed: the bonus level was stored by its Set, while the
    // double income flag is lost and reads false again.
    stage.Kill();
    Reload(stage);
    EXPECT_EQ(stage.Prefs().GetInt("KEY_COIN_INCOME_BONUS_LEVEL"), 3);
    EXPECT_FALSE(PlayerPrefSave::IsDoubleIncome());
}

TEST(Quit, WaitsAFewSecondsForAnotherProgramThatHoldsTheStore)
{
    for (const bool letsGo : {true, false}) {
        SCOPED_TRACE(letsGo);
        Driver stage = DataStage(SavedAt({.coin = 5}));
        DataManager::UserData()->coin = 777;
        const std::string path = stage.DataFolder() + "/" + Preferences::FileName;
        sqlite3* rival = nullptr;
        sqlite3_open(path.c_str(), &rival);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the game cannot write to the store
        // until the rival connection closes and its open transaction is rolled back.
        ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread other([rival, letsGo] {
            // One second is within the time that Quit keeps trying; four seconds are beyond it, so
            // Quit gives up and returns false.
            std::this_thread::sleep_for(std::chrono::seconds(letsGo ? 1 : 4));
            sqlite3_close(rival);
        });
        EXPECT_EQ(stage.Quit(), letsGo);
        other.join();
        EXPECT_EQ(WasLogged("Your progress since the last save could not be stored: " + path), !letsGo);
        // After a successful quit the store holds the latest balance, 777. Otherwise the earlier
        // save, with 5, must still be there and readable.
        EXPECT_EQ(
            ReadSaveDocument(Preferences(path).GetString(DataManager::KEY_SAVE_GAME_DATA)).user.coin, letsGo ? 777 : 5);
    }
}

} // namespace
} // namespace liftora
