/*
 * Keeps the current customer's exercises in step with three things: the rows on screen, the level
 * bar and the total income. A change of customer takes the new list, sums its income, refreshes
 * the bar and rebuilds the rows after a short delay. An upgrade only renews the sum and the bar.
 * Rows and exercises are parallel lists, so the row at a position belongs to the exercise at that
 * position. Taking a new list therefore clears the rows at once.
 */
#include "game/gym/upgrades/UiScrollExercies.h"

#include "engine/ui/ScrollView.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/upgrades/ItemExercises.h"
#include "game/services/remoteconfig/FirebaseManager.h"

#include <algorithm>

namespace liftora {

namespace {

constexpr float RowsDelay = 0.1f; ///< Seconds of game time.
constexpr float PeekAtRowAbove = 40; ///< Canvas units.

} // namespace

void UiScrollExercies::OnEnable()
{
    Subscribe(PlayersAsset::OnChanged(), [this](auto*, const auto&) { OnCustomerChanged(); });
    Subscribe(ExercisesAsset::OnLevelUp(), [this](auto*, const auto&) { LoadUiFill(); });
    Subscribe(ExercisesAsset::OnUnlock(), [](ExerciseData* exercise, const auto&) {
        if (exercise)
            ExercisesAsset_OnUnlock(*exercise);
    });
    Listen(this, EventID::OnUpgradeExercise, &UiScrollExercies::OnUpgradeExerciseHandle, DispatcherType::Late);
    // This delay is longer than RowsDelay, so when the customer changes at the same moment, the
    // rows are rebuilt before the default exercise is announced.
    Listen(
        this, EventID::OnChangeCharacter, [this] { After(0.15f, &UiScrollExercies::ChangeExDefault); },
        DispatcherType::Late);
    // Rows that were made while a room reveal hid the panel had no places yet to scroll to.
    if (!_listEx.empty())
        After(RowsDelay, &UiScrollExercies::ScrollToFirstExCanUpgrade);
}

void UiScrollExercies::Show()
{
    uIAnimation->Show();
    // The list must be taken before the income is summed, since GetTotalIncome reads that list and
    // not the customer.
    FillData();
    DataManager::CurrentPlayer()->totalIncome = GetTotalIncome();
    PostEvent(EventID::OnLoadImcome);
}

void UiScrollExercies::Hide()
{
    uIAnimation->Hide();
}

double UiScrollExercies::GetTotalIncome() const
{
    double total = 0;
    for (const ExerciseData* exercise : listExerciseData)
        total += exercise->isUnlocked ? exercise->GetIncome() : 0;
    return PlayerPrefSave::IsDoubleIncome() ? 2 * total : total;
}

std::string UiScrollExercies::GetLevelUnlock(int index)
{
    const auto& exercises = Instance->listExerciseData;
    // Looks for the index field and not the position. Index 3 gives the name of exercise 2 and the
    // level at which it opens the next; index 0 looks for -1, finds nothing and gives an empty
    // text.
    const auto before = std::ranges::find(exercises, index - 1, &ExerciseData::index);
    return before == exercises.end() ? "" : fmt::format("{} Level {}", (*before)->name, (*before)->levelUnlockNextEx);
}

void UiScrollExercies::FillData()
{
    ClearRows();
    listExerciseData = DataManager::CurrentPlayer()->ListExercise();
}

void UiScrollExercies::ClearRows()
{
    for (const Ref<Object>& row : std::exchange(_listEx, {})) {
        // Switched off at once, so that it cannot be tapped or hear the bus in its last frame.
        row->SetActive(false);
        row->Destroy();
    }
}

void UiScrollExercies::LoadUiFill()
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    txtLevel->SetText(fmt::format("Lv {}", player.level));
    // A fill still running from an earlier call would otherwise go on and overwrite the full bar
    // set below.
    tween::Kill(*imgFill);
    if (player.level >= player.levelMax) {
        imgFill->fillAmount = 1;
        return;
    }
    // With 30 paid so far out of a total of 120, the bar fills to 0.25.
    const double progress = player.costUpgrade / DataManager::ExercisesAsset().GetTotalTimeUpgradeLevel();
    tween::Fill(*imgFill, Clamp01(float(progress)), 0.1f).RealTime();
}

void UiScrollExercies::ReLoadAllEx()
{
    // Clearing first lets two delayed reloads follow each other without doubling the rows.
    ClearRows();
    for (ExerciseData* exercise : listExerciseData) {
        auto& row = Pool::Spawn<ItemExercises>(prItemExercises, *content);
        row.Init(*exercise);
        _listEx.emplace_back(row.Owner());
    }
    After(RowsDelay, &UiScrollExercies::ScrollToFirstExCanUpgrade);
}

void UiScrollExercies::ScrollToFirstExCanUpgrade()
{
    // A scroll can fall due after the list was replaced and before its rows exist. It stops here,
    // as the lookup below needs a row for each exercise.
    if (_listEx.empty())
        return;
    const auto open = std::ranges::find_if(listExerciseData, [](auto* ex) { return ex->level < ex->levelMax; });
    const bool allComplete = open == listExerciseData.end();
    const Ref<Object>& row = allComplete ? _listEx.back() : _listEx.at(open - listExerciseData.begin());
    // A row at y -300 whose top edge lies 50 above its origin gives 250. The view then moves to
    // 210, which leaves a strip of the row above in sight. When every exercise is complete, the
    // last row is used without that strip.
    const float rowTop = -(row->LocalPosition().y + row->Rect().Bounds().Max().y);
    scrollRect->StopGliding();
    scrollRect->SetOffset(allComplete ? rowTop : rowTop - PeekAtRowAbove);
}

void UiScrollExercies::ChangeExDefault()
{
    PostEvent(EventID::OnChangeExercies, listExerciseData.at(0));
}

void UiScrollExercies::OnCustomerChanged()
{
    FillData();
    // A customer who has never trained has no income yet, and would earn nothing until the first upgrade.
    DataManager::CurrentPlayer()->totalIncome = GetTotalIncome();
    LoadUiFill();
    After(RowsDelay, &UiScrollExercies::ReLoadAllEx);
}

void UiScrollExercies::ExercisesAsset_OnUnlock(ExerciseData& exercise)
{
    // The exercise being trained is not announced as new.
    if (&exercise == DataManager::CurrentExercise())
        return;
    PostEvent(EventID::OnUnlockExercies, exercise);
    // Only these two are logged: index 1 as steps 4 and 7, index 2 as steps 5 and 8.
    if (exercise.index == 1 || exercise.index == 2) {
        FirebaseManager::LogUserStep(exercise.index + 3);
        FirebaseManager::LogEventStepFtue(exercise.index + 6);
    }
}

void UiScrollExercies::OnUpgradeExerciseHandle()
{
    DataManager::CurrentPlayer()->totalIncome = GetTotalIncome();
    LoadUiFill();
}

void UiScrollExercies::UnlockAllChar()
{
    constexpr int Customers = 10;
    for (int index = 0; index < std::min(Customers, DataManager::PlayersAsset().Count()); ++index) {
        PlayerData& player = DataManager::PlayersAsset().At(index);
        DataManager::ChangePlayer(player.id);
        player.isChampion = true;
        DataManager::SaveGameData();
    }
}

void UiScrollExercies::UnlockAllEx()
{
    for (ExerciseData* exercise : listExerciseData) {
        for (int step = 0; step <= exercise->levelMax; ++step)
            DataManager::ExercisesAsset().UpgradeLevel(*exercise);
    }
}

} // namespace liftora
