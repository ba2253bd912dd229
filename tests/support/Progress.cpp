/*
 * Makes saves by running the game's own data code. SavedAt starts a DataStage with an earlier
 * clock, trains and crowns customers through DataManager, saves, and copies the stored result into
 * the options for the next driver. Train and Crown act on whichever customer is current, so their
 * order around ChangePlayer matters.
 */
#include "support/Progress.h"

#include "engine/storage/Json.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"

#include <nlohmann/json.hpp>

namespace liftora {
namespace {

constexpr const char* QuietRemoteValues = R"({
    "openAds_ShowOnStart": false, "openAds_interval": 1e9, "inter_unlock_level": 9999, "offer_unlock_exercise": 9999,
    "KEY_REMOTE_POPUP_UNLOCK_EXERCISE": false, "KEY_REMOTE_POPUP_QUIZ": false, "KEY_REMOTE_POPUP_RATE": false,
    "onoff_bt_equip_unlock_Tut": false, "onoff_bt_quest_unlock_tut": false, "onoff_upgrade_unlock_tut": false,
    "vip_training_unlock_level_Appear": 9999, "vip_training2_unlock_level_Appear": 9999})";

class Loader : public Component {
    void Start() override { StartRoutine(DataManager::DoLoad()); }
};

// Buys the cheapest open upgrade again and again; on equal cost the earlier exercise wins. It ends
// at the wanted level or when nothing is left to upgrade, and with `fully` only the latter ends
// it.
void Train(int level, bool fully)
{
    PlayerData& player = *DataManager::CurrentPlayer();
    DataManager::ExercisesAsset().CalculateListTotalTimeUpgradeLevel();
    const std::vector<ExerciseData*> exercises = player.ListExercise();
    while (fully || player.level < level) {
        ExerciseData* cheapest = nullptr;
        for (ExerciseData* exercise : exercises) {
            const bool open = exercise->isUnlocked && exercise->level < exercise->levelMax;
            if (open && (!cheapest || exercise->costUpgrade < cheapest->costUpgrade))
                cheapest = exercise;
        }
        if (!cheapest)
            break;
        DataManager::ExercisesAsset().UpgradeLevel(*cheapest);
    }
    // This adds to the total, so training the same customer twice would count the income twice.
    for (const ExerciseData* exercise : exercises)
        player.totalIncome += exercise->isUnlocked ? exercise->GetIncome() : 0;
}

void Crown()
{
    PlayerData& player = *DataManager::CurrentPlayer();
    player.lvBoss = LadderLength - 1;
    player.isChampion = true;
    player.timeCountCustomer = float(DataManager::GameConfig().timeCountRewardCustomer);
    DataManager::PlayersAsset().UnlockNextPlayer();
    ++DataManager::UserData()->rank;
}

} // namespace

Driver DataStage(DriverOptions options)
{
    // Replaces any launch that the caller has set.
    options.launch = [](Application& application) {
        Scenes::Register("Data", [](Object& root) {
            root.AddChild("DataManager").Add<DataManager>();
            root.AddChild("Loader").Add<Loader>();
        });
        application.Launch("Data");
    };
    Driver stage(std::move(options));
    stage.WaitUntil([] { return DataManager::UserData() != nullptr; });
    return stage;
}

DriverOptions SavedAt(const Progress& progress, DriverOptions options)
{
    DriverOptions earlier;
    earlier.assetFolder = options.assetFolder;
    // With `secondsAway` at 3600, the save is written one hour before the next driver's clock.
    earlier.now = options.now - TimeSpan::FromSeconds(progress.secondsAway);
    // Nothing below names the stage, but the DataManager and Prefs calls work on it, so it has to
    // live until the store has been copied.
    const Driver stage = DataStage(earlier);

    // A `customer` of 2 crowns the starting one, moves to position 1, crowns that one too and
    // moves to position 2.
    for (int next = 1; next <= progress.customer; ++next) {
        Train(0, true);
        Crown();
        DataManager::ChangePlayer(DataManager::PlayersAsset().At(next).id);
    }
    Train(progress.level, progress.fullyTrained || progress.isChampion);
    // Has to come before Crown, which puts a champion at the ladder's end whatever was set here.
    DataManager::CurrentPlayer()->lvBoss = progress.lvBoss;
    if (progress.isChampion)
        Crown();
    DataManager::UserData()->coin = progress.coin;
    DataManager::UserData()->tutorialStep = progress.tutorialStep;
    DataManager::SaveGameData();

    options.prefs.emplace(DataManager::KEY_SAVE_GAME_DATA, Prefs().GetString(DataManager::KEY_SAVE_GAME_DATA));
    options.prefs.emplace(GameSaveKey::KEY_CURRENT_LEVEL_CAMPAIGN, DataManager::PlayerLevelCampaign());
    if (progress.quiet && options.remoteJson.empty()) {
        engine::Json quiet = engine::ParseJson(QuietRemoteValues);
        if (progress.launchAd) {
            quiet["openAds_ShowOnStart"] = true;
            quiet.erase("openAds_interval");
            // The first launch of all is spared that ad.
            options.prefs.emplace("FIRST_INS_C", 1);
        }
        options.remoteJson = engine::WriteJson(quiet);
    }
    return options;
}

} // namespace liftora
