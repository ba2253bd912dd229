/*
 * Pins down how catalogs select, price, unlock and merge their entries, which numbers customers,
 * exercises and opponents get from them, and how the launch treats a damaged data file. The
 * catalog tests build small lists by hand on an empty stage, while those on customers, exercises
 * and stages work on loaded data through DataManager. The last two tests start a whole Driver,
 * first on the shipped assets and then on a copy with one fault at a time. Many steps build on the
 * ones before them, such as an offer, an upgrade or a selection, so their order matters.
 */
#include "support/Gym.h"

#include "engine/core/Build.h"
#include "engine/storage/Files.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/assets/ItemDatabase.h"
#include "game/data/files/CloudStages.h"
#include "game/data/save/DataManager.h"

#include <filesystem>

namespace liftora {
namespace {

// Makes one entry for each letter, with the letter as both id and name and the position as index.
// Each costs 1 in stars. A repeated letter gives a repeated id, which the duplicate check below
// needs.
BaseAsset<SaveData> Lettered(std::string_view letters)
{
    BaseAsset<SaveData> catalog;
    for (const char letter : letters) {
        const std::string name(1, letter);
        catalog.list.push_back(
            std::make_shared<SaveData>(catalog.Count(), name, name, "", false, false, 1, UnlockType::Star));
    }
    return catalog;
}

TEST(BaseAsset, FallsBackOnTheFirstEntryAndAnnouncesOnlyRealChangesToAllOfItsType)
{
    Driver stage = EmptyStage();
    EXPECT_EQ(Lettered("").Current(), nullptr);

    auto catalog = Lettered("abc");
    catalog.At(2).isUnlocked = true;
    catalog.At(2).unlockPrice = -1;
    std::string heard;
    // Writes down the id of the announced entry and the number of unlocked ones, so a single
    // string shows which changes were heard and in what order.
    BaseAsset<SaveData>::OnChanged().Add(&Scenes::ActiveRoot(),
        [&](SaveData* entry, const auto& unlocked) { heard += entry->id + std::to_string(unlocked.size()); });
    EXPECT_TRUE(catalog.Current()->isUnlocked);
    // The first entry is already the current one through the fallback above, so selecting it must
    // add nothing to the string.
    catalog.SetCurrent(&catalog.At(0));
    catalog.SetCurrent(&catalog.At(1));
    EXPECT_FALSE(catalog.At(0).isSelected);
    // The announcement comes from a different catalog, yet the same listener hears it, because the
    // event belongs to the type and not to one list. The count is 0 since z is locked.
    Lettered("z").SetChanged(&catalog.At(2));
    EXPECT_EQ(heard, "b1c0");
}

TEST(BaseAsset, PricesUnlocksAndOffersItsEntries)
{
    Driver stage = EmptyStage();
    auto catalog = Lettered("abcdd");
    catalog.UpdateCost(UnlockType::Gold);
    EXPECT_EQ(catalog.At(4).unlockPrice, 400);
    // The same call gives b and then c, so it is no mere query: asking once more or changing the
    // order changes the answer.
    EXPECT_EQ(catalog.GetCanUnlock(UnlockType::Gold, 200, false)->id, "b");
    EXPECT_EQ(catalog.GetCanUnlock(UnlockType::Gold, 200, false)->id, "c");
    // The entries were made with star prices, but after UpdateCost switched them to gold a star
    // budget of 200 finds nothing.
    EXPECT_EQ(catalog.GetCanUnlock(UnlockType::Star, 200, true), nullptr);

    catalog.UnlockAll();
    EXPECT_EQ(catalog.itemSaveList().size(), 5u);
    catalog.UnlockAll();
    EXPECT_EQ(catalog.unlockedList().size(), 1u);
    // The second d sits at index 4, counted from zero, and that is the number the log line
    // carries.
    catalog.UpdateIndex();
    EXPECT_TRUE(WasLogged("4 d is Duplicated"));
}

TEST(BaseAsset, ItsToolsRenameSortAndMergeWithoutClearingAFlag)
{
    Driver stage = EmptyStage();
    auto catalog = Lettered("abc");
    catalog.At(0).name = "Al's Gym";
    catalog.At(0).index = 7;
    // Al's Gym becomes Als_Gym: the apostrophe is dropped and the space turns into an underscore.
    // With index 7 the entry then sorts from first place to last, behind b and c.
    catalog.UpdateIdByName();
    catalog.OderByIndex();
    EXPECT_EQ(catalog.At(2).id, "Als_Gym");
    EXPECT_EQ(catalog.GetNext(UnlockType::Star, 1, 1)->id, "c");

    // The other list has its own order and a z that the catalog lacks, so entries must be matched
    // by id and not by position.
    auto other = Lettered("zcb");
    other.At(0).isUnlocked = other.At(1).isUnlocked = true;
    other.At(2).unlockPay = 5;
    catalog.FindById("b")->isUnlocked = true;
    catalog.ConvertToData(other.itemSaveList());
    EXPECT_EQ(catalog.FindById("b")->unlockPay, 5);
    // Just the renamed entry is still locked. c took over the flag from the other list, and b kept
    // its own although the other list has b locked.
    EXPECT_EQ(catalog.GetNotUnlockedList(1), std::vector{&catalog.At(2)});
}

TEST(ItemExtend, WeighsAPriceAgainstTheWalletOrTheStars)
{
    using enum UnlockType;
    Driver stage = DataStage();
    DataManager::UserData()->coin = 10;
    DataManager::StagesAsset().At(0).star = 3;
    // A price equal to the wallet or the star count is still affordable, and one more is not. Ads
    // pass even at 99, while Gem fails even at 0.
    const std::tuple<UnlockType, int, bool> cases[]{
        {Gold, 10, true}, {Gold, 11, false}, {Star, 3, true}, {Star, 4, false}, {Ads, 99, true}, {Gem, 0, false}};
    for (const auto& [type, price, affordable] : cases)
        EXPECT_EQ(SaveData(0, "", "", "", false, false, price, type).isCanUnlock(), affordable)
            << ToString(type) << price;
}

TEST(CloudStages, CarriesAStagesTermsButNotItsProgress)
{
    Driver stage = DataStage();
    StageData& source = DataManager::StagesAsset().At(1);
    source.unlockPrice = 7;
    source.star = 3;
    StageData copy;
    // Index, id and price pass through the cloud form, but the three stars do not, so the copy
    // ends with 0.
    CloudStages::UpdateToStageData(copy, CloudStages(DataManager::StagesAsset().list).list.at(1));
    EXPECT_EQ(std::tie(copy.index, copy.id, copy.unlockPrice, copy.star), std::tuple(1, source.id, 7, 0));
}

TEST(Exercises, IncomeGainsAMultiplierEveryTenLevelsFromTwenty)
{
    ExerciseData exercise;
    exercise.incomeBase = 1;
    // The numbers follow base times (level + 1) times a multiplier, which is 1 up to level 19, 2
    // from 20 and 3 from 30. So level 19 gives 20, level 20 gives 21 * 2 = 42 and level 30 gives
    // 31 * 3 = 93.
    for (const auto& [level, income] : {std::pair{0, 1}, {19, 20}, {20, 42}, {29, 60}, {30, 93}}) {
        exercise.level = level;
        EXPECT_EQ(exercise.GetIncome(), income);
    }
}

TEST(Exercises, UpgradesUnlockOneExerciseAndCarryTheirExcessIntoTheNextLevel)
{
    Driver stage = DataStage();
    ExercisesAsset& exercises = DataManager::ExercisesAsset();
    exercises.CalculateListTotalTimeUpgradeLevel();
    int unlocks = 0;
    ExercisesAsset::OnUnlock().Add(&Scenes::ActiveRoot(), [&](auto*, const auto&) { ++unlocks; });

    for (const char* id : {"player_0", "player_1"}) {
        DataManager::ChangePlayer(id);
        const PlayerData& customer = *DataManager::CurrentPlayer();
        ExerciseData& first = *customer.ListExercise().front();
        // Runs at least two upgrades past the maximum, even from level 0, to show that the level
        // stops there.
        for (int upgrade = 0; upgrade < first.levelMax + 2; ++upgrade)
            exercises.UpgradeLevel(first);
        EXPECT_EQ(first.level, first.levelMax);
        EXPECT_EQ(exercises.unlockedList().size(), 2u);
        const double perLevel = exercises.GetTotalTimeUpgradeLevel();
        // What was paid must equal the full levels plus the rest carried over. If a level cost 10,
        // a customer at level 3 with 4 left over would have paid 2 * 10 + 4 = 24.
        EXPECT_NEAR((customer.level - 1) * perLevel + customer.costUpgrade, customer.totalCostUpgrade, 1e-6);
    }
    EXPECT_EQ(unlocks, 2) << "the same exercise is news again for the next customer";
}

TEST(Customers, GiveTheWorkedNumbersWithTheBuiltInConstants)
{
    Driver stage = DataStage();
    DataManager::ExercisesAsset().CalculateListTotalTimeUpgradeLevel();
    const PlayersAsset& shipped = *Catalogs::Get().playersAsset;
    // A fresh asset takes only the skins, exercises, names and weights from the shipped one, so
    // its other values stay as the class sets them. All four must be in place before AddAll builds
    // the customers.
    PlayersAsset players;
    players.exercisesAsset = shipped.exercisesAsset;
    players.skinAsset = shipped.skinAsset;
    players.data_name = shipped.data_name;
    players.data_Weight = shipped.data_Weight;
    players.AddAll();

    PlayerData& fourth = players.At(3);
    EXPECT_EQ(fourth.GetHP(), 3180);
    EXPECT_EQ(fourth.GetDmg(), 379);
    EXPECT_EQ(fourth.GetSpeed(), 2.63f);
    players.exercisesAsset->highestLevelFightPlayer[3] = 15;
    // Paying the full sum listed for the fourth customer lifts health by 900 and damage by 45,
    // while the speed value falls from 2.63 to 2.
    fourth.totalCostUpgrade = players.exercisesAsset->listTotalTimeFigh[3];
    EXPECT_EQ(fourth.GetHP(), 4080);
    EXPECT_EQ(fourth.GetDmg(), 424);
    EXPECT_FLOAT_EQ(fourth.GetSpeed(), 2);

    // Levels 4 to 6 all read 53, the last row marked Yes. The 54 behind it is not used, even for
    // level 6, which lies past the five rows.
    fourth.dataWeights = {{50, "No"}, {51, "Yes"}, {52, "No"}, {53, "Yes"}, {54, "No"}};
    for (const int level : {4, 5, 6})
        EXPECT_EQ(fourth.GetWeightKg(level), 53);
    fourth.level = 3;
    EXPECT_TRUE(fourth.IsCanFight());
    // The level stays at 3, so the answer changes through lvBoss alone.
    fourth.lvBoss = 1;
    EXPECT_FALSE(fourth.IsCanFight());

    fourth.skin.skinColor = 0;
    // The texture changes exactly at level 10, and level 18 already uses the third one.
    for (const auto& [level, texture] : {std::pair{9, 0}, {10, 1}, {18, 2}}) {
        fourth.level = level;
        EXPECT_EQ(fourth.GetTextureSkinMat(), players.skinAsset->textureSkinWhite[texture]);
    }
}

TEST(Opponents, AreNamedInTurnFromAllRowsButTheLast)
{
    Driver stage = DataStage();
    BossesAsset& bosses = DataManager::BossesAsset();
    bosses.data_name = R"({"listNameCharacters":[{"nameCharacter":"A"},{"nameCharacter":"B"},{"nameCharacter":"C"}]})";
    bosses.AddAllBosses();
    // With three rows, only A and B are in use. Opponent 1 gets B, opponent 2 wraps round to A,
    // and C never appears.
    EXPECT_EQ(bosses.At(1).id + bosses.At(2).id, "id_Bid_A");
}

TEST(GameConfig, ScalesOpponentsByRankAndCurve)
{
    GameConfig config;
    config.SetGoldPerBoss(0);
    // The curve runs from 0 to 1, and the expected values hold for these two keys and for no gold
    // per opponent.
    config.bossScaleCurve.keys = {{0, 0}, {1, 1}};
    EXPECT_EQ(config.GetBossBonusByLevel(0, 0), 1100);
    EXPECT_EQ(config.GetHealthAtRank(2), 4000);
    EXPECT_EQ(config.GetBossDatasByLevel(1).back().health, 4100);
}

TEST(ItemDatabase, AddsTheGarmentsShortlyAfterItStarts)
{
    Driver stage = EmptyStage();
    const auto& items = Scenes::Create("Items").Add<ItemDatabase>();
    // Must be checked before the wait, since the other 42 items arrive only after a delay.
    EXPECT_EQ(items.itemList.size(), 9u);
    stage.Wait(0.4);
    EXPECT_EQ(items.itemList.size(), 51u);
    EXPECT_EQ(items.FetchItemByID(51)->Slug, "fat10_1");
    EXPECT_EQ(items.FetchItemBySlug("fat00_4")->ItemPrefab.Path(), "BoyScrawny/BoyClothes/Outfit_Skin_07_05");
}

TEST(ShippedCatalogs, HoldTheWholeGame)
{
    const Driver game;
    const Catalogs& catalogs = Catalogs::Get();
    // Stops the test here if the count is wrong, because the lookups below reach up to customer 9.
    ASSERT_EQ(catalogs.playersAsset->Count(), 10);
    EXPECT_EQ(catalogs.bossesAsset->Count(), 50);
    EXPECT_EQ(catalogs.tournamentAsset->Count(), 10);
    EXPECT_GE(catalogs.stagesAsset->Count(), 3);
    EXPECT_GE(catalogs.quiz.listQuizInformation.size(), 20u);
    EXPECT_EQ(catalogs.exercisesAsset->GetListExChar(0).size(), 6u);
    EXPECT_EQ(catalogs.exercisesAsset->GetListExChar(9).size(), 12u);
    for (const auto& customer : catalogs.playersAsset->list) {
        EXPECT_TRUE(customer->levelMax >= 15 && customer->levelMax <= 20);
        // The first row marked Yes must be the third. With no such row, find returns the end and
        // the difference becomes the number of rows.
        EXPECT_EQ(std::ranges::find(customer->dataWeights, "Yes", &DataWeight::Ft) - customer->dataWeights.begin(), 2);
    }
    // Both icon paths must end with the id, so renaming an exercise means renaming its pictures
    // too.
    for (const auto& exercise : catalogs.exercisesAsset->list)
        EXPECT_TRUE(exercise->spIcon.Path().ends_with(exercise->id)
            && exercise->spIconMax.Path().ends_with(exercise->id) && exercise->spIconMax.Exists())
            << exercise->id;
    for (const auto& rank : catalogs.rankAsset->list)
        EXPECT_TRUE(rank->icon.Exists());
}

TEST(ShippedCatalogs, ABadFileStopsTheLaunchWithItsNameAndTheField)
{
    // Each case swaps one piece of text in one file and names a part of the message expected for
    // it. A file without the .json ending is a catalog, so tuning stands for catalogs/tuning.json.
    const struct {
        const char *file, *from, *to, *complaint;
    } cases[] = {
        {"tuning", R"("intervalIncome": 1.5)", R"("intervalIncome": "fast")", "intervalIncome: must be a number"},
        {"customers", "Dante", "Marcos", "listNameCharacters[0]: must not be a part"},
        {"customers", R"("Kg")", R"("kg")", "dataWeights[0].Kg: is missing"},
        {"exercises", R"("lvMax": [)", R"("lvMax": [999, )", "customers[0].lvMax[0]: is past"},
        {"tournaments", R"("matchID": 50)", R"("matchID": 51)", "data[49].matchID: names no opponent"},
        {"quiz", R"("correct": "Biceps")", R"("correct": "Bicep")", "[0].correct: must be exactly one"},
        {"shop", "{", "", ""},
        // What a file names must be there.
        {"story", R"("Page1")", R"("")", "listStoryData[0].listPagePath[0]: must name a page"},
        {"story", R"("Page2")", R"("Page9")", "listStoryData[0].listPagePath[1]: names no page"},
        {"skins", R"("portraits/face_light")", R"("portraits/face_pale")", "spCharWhite: names no picture"},
        {"skins", R"("portraits/hair_02_02")", R"("portraits/hair_02")", "iconHair[1]: names no picture"},
        {"equipment", R"("skins/gear_shoes_02")", R"("skins/gear_shoe_02")",
            "listEquipmentByTypes[0].listEquipments[1].texture: names no picture"},
        {"ranks", R"("ranks/rank_3")", R"("ranks/rank_9")", "iconRanks[2]: names no picture"},
        {"exercises", R"("Boy_WK_Squat")", R"("Boy_WK_Squats")", "allArmAnim[2]: names no motion"},
        {"Machine/MachineOverall.json", R"("nameAsset": "Overhead_Press")", R"("nameAsset": "Overhead_Pres")",
            "listMachine[0].listMachineItem[0].nameAsset: names no model"},
        // What is read only in play is read at the launch.
        {"Machine/MachineOverall.json", R"("nameAni": "Boy_WK_Squat")", R"("nameAni": "Boy_WK_Squats")",
            "listMachine: has no machine for Boy_WK_Squat"},
        {"Machine/MachineOverall.json", R"("nameRootBone": "Root")", R"("nameRootBone": 0)",
            "listMachine[0].listMachineItem[0].listChildMachine[0].nameRootBone: must be a text"},
        {"settings.json", R"("adsKey": "house")", R"("adsKey": 7)", R"("adsKey" must be a text)"},
        {"settings.json", R"("productName": "Liftora")", R"("productName": null)", R"("productName" must be a text)"},
        {"settings.json", R"("feedbackEmail": "support@liftora.example",)", "", R"("feedbackEmail" must be a text)"},
        {"settings.json", R"("bannerAdUnit": "house-banner")", R"("bannerAdUnit": ["house-banner"])",
            R"("bannerAdUnit" must be a text)"},
        {"trainers", R"("Chest up, core tight.")", "Infinity", "parse error"},
        {"trainers", R"("Never skip leg day.")", "null", "girl[3]: must be a text"},
        {"trainers", R"("girl")", R"("lady")", "girl: is missing"},
        {"trainers", "{", "", "parse error"},
        {"Reminders/later.json", R"("A free treasure box is waiting at the gym.")", "2", "[2]: must be a text"},
        {"Languages/fr-FR.json", R"("value": "Oui")", R"("value": true)", "items[2].value: must be a text"},
    };
    // The faults are written into a temporary copy, so the shipped assets stay as they are.
    const TemporaryFolder assets;
    std::filesystem::copy(DefaultAssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);

    for (const auto& broken : cases) {
        const std::string_view file = broken.file;
        const std::string name = file.ends_with(".json") ? std::string(file) : fmt::format("catalogs/{}.json", file);
        const std::string path = assets.Path() + "/" + name;
        const std::string sound = *ReadFile(path);
        // Changes the first match only. The text must occur in the shipped file: otherwise find
        // returns npos and replace throws outside the try block, which ends the whole test.
        // Whoever edits a shipped file must therefore keep these cases in step.
        ReplaceFile(path, std::string(sound).replace(sound.find(broken.from), std::strlen(broken.from), broken.to));
        try {
            // Loading happens in the constructor, so a fault must surface here as a runtime_error
            // and not later in play. An exception of an unrelated type would leave the loop and
            // skip the remaining cases.
            const Driver game({.assetFolder = assets.Path()});
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.find(name) != message.npos && message.find(broken.complaint) != message.npos)
                << message;
        }
        // Puts the intact text back before the next case; otherwise an earlier fault could stop
        // the launch first and hide the one under test.
        ReplaceFile(path, sound);
    }
}

} // namespace
} // namespace liftora
