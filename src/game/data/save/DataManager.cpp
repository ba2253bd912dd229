/*
 * Loads the stored save into catalogs made for the run plus a working document, and writes both
 * back as one text. `Load` copies the catalogs, reads and repairs the text, merges its records
 * into the catalogs' entries, moves the rest into the working document and publishes that last.
 * From then on stages, quests, customers and exercises change in the catalogs, so each write first
 * runs `Project` to bring them into the document. `SaveGameData` does this on the live document,
 * `StoreAlongside` on a throwaway copy when other stored values are written. Both do nothing until
 * a document has been published.
 */
#include "game/data/save/DataManager.h"

#include "game/data/assets/Catalogs.h"
#include "game/data/files/FileExtend.h"
#include "game/data/save/SaveDocument.h"
#include "game/data/save/SaveRepair.h"
#include "game/framework/util/Singleton.h"

#include <stdexcept>

namespace liftora {
namespace {

constexpr float LoadTimeout = 5; ///< Seconds of game time.
constexpr double NewSessionAfter = 900; ///< Seconds since the last save.

// `gameData` is set at the end of `Load`, after the catalogs are filled, so a non-null value tells
// the rest of the code that the merge is done.
struct State {
    std::unique_ptr<GameData> gameData;
    std::shared_ptr<StagesAsset> stages;
    std::shared_ptr<PlayersAsset> players;
    std::shared_ptr<QuestAsset> quests;
    DataManager::LoadedDelegate loaded;
    Signal<> saving;
    Signal<double&> tallyingOwed;
    bool isFirstTime = false;
    bool owesUnreadableNotice = false;
};

PerRun<State> state;

// Turns a read before the load into an exception that names the mistake, instead of a null
// dereference.
template <class Catalog>
Catalog& Loaded(const std::shared_ptr<Catalog>& copy)
{
    if (!copy)
        throw std::logic_error("A run-time catalog was read before the save was loaded");
    return *copy;
}

void MakeRunTimeCatalogs()
{
    const Catalogs& authored = Catalogs::Get();
    MakeRunTimeCopy(state->stages, *authored.stagesAsset, "stageDatas");
    // The copies list the same entries as the authored catalogs, so defaults filled in here show
    // in the copy. With a copy already made, filling again would touch entries that the run has
    // been changing.
    if (!state->players) {
        for (const auto& player : authored.playersAsset->list)
            player->FillDefault();
    }
    MakeRunTimeCopy(state->players, *authored.playersAsset, "PlayersAsset");
    MakeRunTimeCopy(state->quests, *authored.questAsset, "QuestAsset");
}

/// Keeps a copy of the text under `family`. One that was kept there earlier stays, and this one gets a numbered key.
void KeepCopy(const char* family, const std::string& text)
{
    std::string key = family;
    // With A under the plain key and B under the key ending in _2, a new text C goes to _3, while
    // B stops at _2 and is rewritten there, so the same text is not kept twice.
    for (int number = 2; Prefs().Has(key) && Prefs().GetString(key) != text; ++number)
        key = fmt::format("{}_{}", family, number);
    Prefs().SetString(key, text);
}

/// Moves the text out of the next save's way.
void SetAside(const std::string& text)
{
    // The copy is made before the save's key is deleted, so the text is under at least one key at
    // every step.
    KeepCopy(DataManager::KEY_SAVE_DATA_UNREADABLE, text);
    Prefs().Delete(DataManager::KEY_SAVE_GAME_DATA);
    Prefs().Sync();
    state->owesUnreadableNotice = true;
}

/// Null on a first run, and when what is stored cannot be read.
std::unique_ptr<GameData> ReadStoredDocument()
{
    const std::string text = Prefs().GetString(DataManager::KEY_SAVE_GAME_DATA);
    if (text.empty()) {
        // The whole store may have been unreadable, and the save with it.
        state->owesUnreadableNotice = !Prefs().MovedAsideTo().empty();
        return nullptr;
    }

    std::unique_ptr<GameData> stored;
    try {
        stored = std::make_unique<GameData>(ReadSaveDocument(text));
    } catch (const std::runtime_error& error) {
        Log::Error("[DataManager] Cannot read {}", error.what());
        SetAside(text);
        return nullptr;
    }
    // The next save will no longer hold what the load left out or moved.
    if (RepairSave(*stored, Catalogs::Get())) {
        // `text` is still the stored original, since the repair works on the decoded records.
        // Numbers that were merely brought into range do not make `RepairSave` return true, so
        // they alone keep no copy.
        KeepCopy(DataManager::KEY_SAVE_DATA_BEFORE_REPAIR, text);
        Prefs().Sync();
    }
    return stored;
}

// An empty list leaves its catalog's entries as they are. This has to run before `TakeOver`, which
// asks the merged catalogs for the current customer and the stars.
void MergeCatalogs(const GameData& stored)
{
    if (!stored.stages.empty())
        state->stages->ConvertToData(stored.stages);
    if (!stored.questSaveDatas.empty())
        state->quests->ConvertToData(stored.questSaveDatas);
    if (!stored.savePlayers.empty())
        state->players->ConvertToData(stored.savePlayers);
}

// Carries over the exercises per customer and the user. Stages, quests and customers stay behind
// in `stored`, because they now live in the catalogs and `Project` writes them anew.
void TakeOver(GameData& stored, GameData& working)
{
    // Has to come before `GetMultiPlayer`, which would otherwise find nothing and append an empty
    // entry.
    working.multiPlayers = std::move(stored.multiPlayers);
    const auto& exercises = working.GetMultiPlayer(DataManager::CurrentPlayer()->id).exerciseData;
    if (!exercises.empty())
        DataManager::ExercisesAsset().ConvertToData(exercises);

    working.user = std::move(stored.user);
    // A gap of 900 seconds or more raises the session number by one; after 600 seconds the last
    // session goes on.
    if ((Clock::Now() - working.user.LastTimeUpdate()).TotalSeconds() >= NewSessionAfter)
        working.user.SetSession(working.user.Session() + 1);
    // Counted afresh from the merged stages, so the stored number has no effect.
    working.user.star = state->stages->TotalStar();
}

// The exercise entries are shared and hold one customer's values at a time, so they are filed
// under the current customer; the other lists stay as they were last stored. Needs a current
// customer.
void StoreCurrentExercises(GameData& data)
{
    data.GetMultiPlayer(DataManager::CurrentPlayer()->id).exerciseData = DataManager::ExercisesAsset().itemSaveListEx();
}

/// What a save writes, as of now.
void Project(GameData& data)
{
    // The next load measures the gap between sessions from this stamp.
    data.user.SetLastTimeUpdate(Clock::Now());
    data.stages = DataManager::StagesAsset().stageSaveList();
    data.questSaveDatas = DataManager::QuestAsset().itemSaveList();
    data.savePlayers = DataManager::PlayersAsset().itemSaveList();
    StoreCurrentExercises(data);
}

/// A value written between save points, such as a claim, an upgrade or the register's count, goes with the document
/// as it would be saved at that moment, with the money still on its way to the wallet. Nothing in play changes.
void StoreAlongside()
{
    // Before the load has finished there is nothing to project, and writing now would replace a
    // save that may not have been read yet.
    if (!DataManager::instance || !state->gameData)
        return;
    Guard("storing the save", [] {
        GameData data = *state->gameData;
        Project(data);
        // With 500 in the wallet and listeners adding 20 and 30, the stored copy says 550 while
        // the live document keeps 500.
        double owed = 0;
        state->tallyingOwed(owed);
        data.user.coin += owed;
        Prefs().SetString(DataManager::KEY_SAVE_GAME_DATA, WriteSaveDocument(data));
    });
}

} // namespace

void DataManager::Awake()
{
    if (KeepFirst(instance, *this))
        Prefs().KeepAlongside(KEY_SAVE_GAME_DATA, StoreAlongside);
}

GameData* DataManager::GameData()
{
    return state->gameData.get();
}

UserData* DataManager::UserData()
{
    return state->gameData ? &state->gameData->user : nullptr;
}

PlayerData* DataManager::CurrentPlayer()
{
    return state->players ? state->players->Current() : nullptr;
}

ExerciseData* DataManager::CurrentExercise()
{
    // The exercises have no run-time copy, so the check on `players` is what makes this null
    // before the load.
    return state->players ? ExercisesAsset().Current() : nullptr;
}

StageData* DataManager::CurrentStage()
{
    return state->stages ? state->stages->Current() : nullptr;
}

BossInfoData* DataManager::CurrentBossInfo()
{
    if (!state->gameData)
        return nullptr;
    // With 5 tournaments, a rank of 7 gives position 4, the last one.
    const TournamentData& tournament = TournamentAsset().At(std::min(UserData()->rank, TournamentAsset().Count() - 1));
    // `matchID` counts from 1 and the catalog from 0, so 3 means the entry at position 2.
    return &BossesAsset().At(tournament.dataBoss.at(CurrentPlayer()->lvBoss).matchID - 1);
}

GameConfig& DataManager::GameConfig()
{
    return Catalogs::Get().configAsset.gameConfig;
}

ExercisesAsset& DataManager::ExercisesAsset()
{
    return *Catalogs::Get().exercisesAsset;
}

TournamentAsset& DataManager::TournamentAsset()
{
    return *Catalogs::Get().tournamentAsset;
}

BossesAsset& DataManager::BossesAsset()
{
    return *Catalogs::Get().bossesAsset;
}

RankAsset& DataManager::RankAsset()
{
    return *Catalogs::Get().rankAsset;
}

StagesAsset& DataManager::StagesAsset()
{
    return Loaded(state->stages);
}

PlayersAsset& DataManager::PlayersAsset()
{
    return Loaded(state->players);
}

QuestAsset& DataManager::QuestAsset()
{
    return Loaded(state->quests);
}

bool DataManager::IsFirstTime()
{
    return state->isFirstTime;
}

bool DataManager::IsCompleteAllEx()
{
    // The customer's table decides how many entries count, taken from the front of the shared
    // list: 3 rows check positions 0 to 2. The table must not have more rows than the list has
    // entries.
    const auto& exercises = ExercisesAsset();
    const auto rows = exercises.listExerciseInfo.at(PlayersAsset().Current()->index).ExerciseInfo.size();
    return std::all_of(exercises.list.begin(), exercises.list.begin() + std::ptrdiff_t(rows),
        [](const auto& exercise) { return exercise->level >= exercise->levelMax; });
}

int DataManager::PlayerLevelCampaign()
{
    const PlayerData& player = *PlayersAsset().Current();
    // Were a ladder 10 fights long, a customer at index 2 with `lvBoss` 3 would give 3 + 20 = 23,
    // and as champion 10 + 20 = 30.
    return (player.isChampion ? LadderLength : player.lvBoss) + player.index * LadderLength;
}

int DataManager::PlayerLevel()
{
    int sum = 0;
    // The current customer is included: levels 5, 3 and 2 with index 1 add up to 8.
    for (int position = 0; position <= PlayersAsset().Current()->index; ++position)
        sum += PlayersAsset().At(position).level;
    return sum;
}

void DataManager::ChangePlayer(const std::string& id)
{
    // An unknown id ends here with nothing changed or saved.
    PlayerData* player = GetPlayerDataById(id);
    if (!player)
        return;

    // The shared entries hold the outgoing customer's latest upgrades, and are about to be overwritten.
    StoreCurrentExercises(*state->gameData);
    player->isUnlocked = true;
    player->isNewChar = false;
    // A customer who has no list yet gets an empty one in the document here.
    player->ExercisesAsset->ConvertToData(state->gameData->GetMultiPlayer(id).exerciseData);
    SetCurrentPlayer(player);
    Log::Info("======> Current Player: {}", player->id);
    // `Project` files the shared exercise entries under whoever is current, so the swap and
    // `SetCurrentPlayer` must both be done by now, or one customer's exercises would be stored
    // under another's id.
    SaveGameData();
}

void DataManager::SaveGameData()
{
    if (!instance || !state->gameData)
        return;

    // Listeners run before the catalogs are projected, so what they change there still gets into
    // this save.
    Guard("saving", state->saving);
    Project(*state->gameData);
    Prefs().SetString(KEY_SAVE_GAME_DATA, WriteSaveDocument(*state->gameData));
    Prefs().Flush();
}

void DataManager::FillData()
{
    PlayersAsset().SetChanged(CurrentPlayer());
    ExercisesAsset().SetChanged(CurrentExercise());
}

Routine DataManager::DoLoad()
{
    if (!instance)
        co_return;
    if (!state->gameData)
        co_await Load();
    // This adds up frame times, so the routine can also end without data; callers have to check.
    for (float elapsed = 0; !(state->gameData && CurrentPlayer()) && elapsed < LoadTimeout; elapsed += Time::Delta())
        co_await NextFrame();
}

Routine DataManager::Load()
{
    const DateTime began = Clock::UtcNow();
    if (!instance)
        throw std::logic_error("Data Manager instance is NULL. Maybe it hasn't been created.");

    auto working = std::make_unique<liftora::GameData>();
    MakeRunTimeCatalogs();
    const std::unique_ptr<liftora::GameData> stored = ReadStoredDocument();
    if (stored) {
        MergeCatalogs(*stored);
        // The load can spread over two frames here. `gameData` is still null, so a pause or quit
        // in between saves nothing over the stored document.
        if (!stored->savePlayers.empty())
            co_await NextFrame();
        TakeOver(*stored, *working);
    } else {
        *isFirstStoryTelling = true;
        working->user.SetSession(working->user.Session() + 1);
    }
    Log::Info("{}{}ms", stored ? "LoadData in " : "CreateData in ", (Clock::UtcNow() - began).TotalSeconds() * 1000);

    state->gameData = std::move(working);
    // `UserData` reads the published document, so this has to follow the assignment above.
    if (UserData()->TotalTimePlay() == 0) {
        state->isFirstTime = true;
        UserData()->SetTotalTimePlay(1);
    }
    state->loaded(*state->gameData);
}

DataManager::LoadedDelegate& DataManager::OnLoaded()
{
    return state->loaded;
}

Signal<>& DataManager::OnSaving()
{
    return state->saving;
}

Signal<double&>& DataManager::OnTallyingOwed()
{
    return state->tallyingOwed;
}

bool DataManager::TakeUnreadableNotice()
{
    return std::exchange(state->owesUnreadableNotice, false);
}

void DataManager::Reset()
{
    FileExtend::DeleteData("GameData.gd");
    // What this run still holds must not come back with the next value written.
    Prefs().KeepAlongside({}, nullptr);
    Prefs().DeleteAll();
    Prefs().Flush();
    Log::Info("Reset game data");
}

void DataManager::ResetAndUpdateData()
{
    try {
        // The catalogs go first: when rebuilding them throws, the stored data has not been wiped.
        Catalogs::Get().ResetData();
        Reset();
        Log::Info("Reset and Update data to BUILD!!!");
    } catch (const std::exception& error) {
        Log::Error("Please update and save DATA before build!!!");
        Log::Error("{}", error.what());
    }
}

} // namespace liftora
