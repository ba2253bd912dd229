#pragma once

#include "game/Engine.h"
#include "game/data/assets/BossesAsset.h"
#include "game/data/assets/RankAsset.h"
#include "game/data/assets/TournamentAsset.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/GameData.h"
#include "game/framework/util/Stored.h"

namespace liftora {

/// Owns the player's progress for the whole run. It loads the save into the catalogs' entries, which the game then
/// changes in place, and writes them back at the save points: pause, resume, quit and wherever `SaveGameData` is
/// called. In between, changes live in memory only.
///
/// Records come as pointers, which are null until the load; catalogs come as references.
class DataManager : public Component {
public:
    static constexpr const char* KEY_SAVE_GAME_DATA = "KEY_SAVE_DATA";
    static constexpr const char* KEY_SAVE_DATA_UNREADABLE = "KEY_SAVE_DATA_UNREADABLE";
    /// A readable save as it was before its load had to leave out or move a record.
    static constexpr const char* KEY_SAVE_DATA_BEFORE_REPAIR = "KEY_SAVE_DATA_BEFORE_REPAIR";
    static constexpr const char* KEY_SAVE_FIRST_OPEN_STEP = "KEY_SAVE_FIRST_OPEN_STEP";
    static constexpr Stored<int> FirstOpenStep{KEY_SAVE_FIRST_OPEN_STEP};

    static inline Ref<DataManager> instance;
    /// Set by a load that finds no save, and cleared once the opening fight is over.
    static inline PerRun<bool> isFirstStoryTelling;

    static liftora::GameData* GameData();
    static liftora::UserData* UserData();
    static PlayerData* CurrentPlayer();
    static void SetCurrentPlayer(PlayerData* player) { PlayersAsset().SetCurrent(player); }
    static ExerciseData* CurrentExercise();
    static void SetCurrentExercise(ExerciseData* exercise) { ExercisesAsset().SetCurrent(exercise); }
    static StageData* CurrentStage();
    static void SetCurrentStage(StageData* stage) { StagesAsset().SetCurrent(stage); }
    /// The opponent of the next fight. Past the last tournament, that one is fought again.
    static BossInfoData* CurrentBossInfo();
    static PlayerData* GetPlayerDataById(std::string_view id) { return PlayersAsset().FindById(id); }

    static liftora::GameConfig& GameConfig();
    static liftora::ExercisesAsset& ExercisesAsset();
    static liftora::TournamentAsset& TournamentAsset();
    static liftora::BossesAsset& BossesAsset();
    static liftora::RankAsset& RankAsset();
    // The run-time copies; these throw before the load.
    static liftora::StagesAsset& StagesAsset();
    static liftora::PlayersAsset& PlayersAsset();
    static liftora::QuestAsset& QuestAsset();

    /// Whether the load found no play statistics. They are never saved, so it holds in every run.
    static bool IsFirstTime();
    /// Whether every exercise of the current customer is at its cap.
    static bool IsCompleteAllEx();
    /// Fights won on the ladders up to and including the current customer's.
    static int PlayerLevelCampaign();
    /// The levels of the customers up to and including the current one.
    static int PlayerLevel();

    /// Swaps in that customer's exercises, makes the customer current and saves.
    static void ChangePlayer(const std::string& id);
    /// Does nothing before the load.
    static void SaveGameData();
    /// Announces the current customer and exercise again.
    static void FillData();

    /// Loads once a run, and ends when the data is there or after five seconds.
    static Routine DoLoad();
    static Routine Load();
    /// Takes the document that a load has ended with.
    using LoadedDelegate = Signal<liftora::GameData&>;

    static LoadedDelegate& OnLoaded();
    /// Raised before each save: the last moment to put something into it.
    static Signal<>& OnSaving();
    /// Raised whenever other stored values are flushed and the document is stored with them, so that it agrees with
    /// them: each listener adds the dollars that it still owes the wallet.
    static Signal<double&>& OnTallyingOwed();
    /// True once after a load that had to set the stored document aside, so that the player can be told.
    static bool TakeUnreadableNotice();

    /// For developers: wipes everything that is stored.
    static void Reset();
    /// For developers: also rebuilds the catalogs from their source tables.
    void ResetAndUpdateData();

private:
    void Awake() override;
    void OnPause(bool) override { SaveGameData(); }
    void OnQuit() override { SaveGameData(); }
};

/// Gives `copy` a catalog of its own that lists the same entries as `authored`, unless it has one.
template <class Catalog>
void MakeRunTimeCopy(std::shared_ptr<Catalog>& copy, const Catalog& authored, const char* label)
{
    if (copy) {
        Log::Info("{} is not NULL", label);
        return;
    }
    copy = std::make_shared<Catalog>();
    copy->list = authored.list;
}

} // namespace liftora
