/*
 * Shows one catalog entry as a row and turns presses into purchases. Init has to supply the entry
 * before events or taps arrive, because the handlers use exerciseData unchecked. A purchase takes
 * the coins, raises the level, tells the listeners and redraws the row, while a change of money
 * only refreshes the colours and sprites. Holding the button runs a routine that repeats the click
 * until the finger lifts or the top level is reached.
 */
#include "game/gym/upgrades/ItemExercises.h"

#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIDailyLogin.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/upgrades/UiScrollExercies.h"

namespace liftora {

void ItemExercises::OnEnable()
{
    Listen(this, EventID::OnUpdateMoney, &ItemExercises::ReLoadBtnUpgrade);
    // Unlocking changes which panels are visible, so the row is filled again in full, but only by
    // the row whose exercise it was.
    const auto onUnlock = [this](const ExerciseData& unlocked) {
        if (unlocked.idEx == exerciseData->idEx)
            Init(*exerciseData);
    };
    Listen(this, EventID::OnUnlockExercies, onUnlock, DispatcherType::Late);
    Listen(this, EventID::OnReloadExTutorial, [this] {
        // Each enabled row hears this event; the index check leaves the purchase to the first
        // exercise.
        if (DataManager::UserData()->tutorialStep == 1 && exerciseData->index == 0)
            Btn_Upgrade_Click();
    });
}

void ItemExercises::Init(ExerciseData& ex)
{
    exerciseData = &ex;
    ReLoadItem();
    ReLoadBtnUpgrade();
}

void ItemExercises::Btn_Upgrade_Click()
{
    const ExerciseData& exercise = *exerciseData;
    // Selecting comes before buying, because MachineController ignores an upgrade of any exercise
    // but the one it built last.
    Select();
    if (CoinManager::totalCoin() >= exercise.costUpgrade && exercise.level < exercise.levelMax)
        BuyUpgrade();
    else if (DailyLoginManager::DailyLogin() == 1 && !DailyLoginManager::IsClaimReward())
        UIDailyLogin::Setup().Show();

    // The reference sees the level after the purchase: buying from 9 to a maximum of 10 lands in
    // the second branch, and no offer is shown.
    if (exercise.level < exercise.levelMax) {
        SpecialOfferManager::Instance->ShowSpecialOffer();
    } else {
        UIMainScreen::Instance->CheckShowNotiFight();
        UIMainScreen::Instance->CheckShowFightHint();
    }
}

void ItemExercises::BuyUpgrade()
{
    ExerciseData& exercise = *exerciseData;
    // Makes the next ReLoadItem post the upgrade event once more. The flag is cleared there, so an
    // ordinary redraw posts nothing.
    _isUpgrade = true;
    // The price is read before UpgradeLevel works on the entry, so the player pays the cost that
    // was just checked.
    CoinManager::Add(-exercise.costUpgrade, CoinPosition::UpgradeEx);
    DataManager::ExercisesAsset().UpgradeLevel(exercise);
    PostEvent(EventID::OnUpgradeExercise, exercise);
    ReLoadItem();
    ReLoadBtnUpgrade();
    PostEvent(EventID::OnUpgradeFX, bgBtnUpgrade->Owner());
    PostEvent(EventID::OnUpdateQuest, int(QuestAsset::UpgradeExercises));
    SoundManager::Play("upgrade");
    HandSuggestClick::DoClick();
    if (exercise.level == exercise.levelMax) {
        // At the top level a held button would otherwise go on clicking and repeat the notices of
        // Btn_Upgrade_Click. This call may come from within the very routine it stops.
        hold.Stop();
        UIMainScreen::Instance->CheckShowTutUnlockCharacter();
    }
}

void ItemExercises::On_Item_Click()
{
    if (!exerciseData->isUnlocked)
        return;
    HandSuggestClick::DoClick();
    Select();
    SoundManager::Play("Tab_idle");
}

// Stores the choice before posting, so listeners that ask DataManager get the new exercise.
void ItemExercises::Select()
{
    DataManager::SetCurrentExercise(exerciseData);
    PostEvent(EventID::OnChangeExercies, exerciseData);
}

void ItemExercises::EventPointerDown()
{
    // Only one loop may run, or a second press without a release would buy at twice the pace.
    hold.Stop();
    hold = StartRoutine(RepeatWhileHeld());
}

Routine ItemExercises::RepeatWhileHeld()
{
    for (;;) {
        // Waiting comes first, so a short tap buys nothing here. At 0.2 seconds, holding for one
        // second makes about five attempts.
        co_await RealSeconds(timeDelayLongClickUpgrade);
        Btn_Upgrade_Click();
    }
}

void ItemExercises::ReLoadItem()
{
    const ExerciseData& exercise = *exerciseData;
    objLock->SetActive(!exercise.isUnlocked);
    objActive->SetActive(exercise.isUnlocked);
    objComplete->SetActive(exercise.level >= exercise.levelMax);

    icon->SetSprite(exercise.spIcon);
    for (const Ref<Label>& name : {txtName, txtNameLock, txtNameComplete})
        name->SetText(exercise.name);
    for (const Ref<Label>& income : {txtIncome, txtIncomeMax})
        income->SetText(Util::Convert(exercise.GetIncome()) + "/s");
    txtLevel->SetText(fmt::format("Lv {}", exercise.level));
    txtCostUpgade->SetText(Util::Convert(exercise.costUpgrade));
    // The first exercise has no unlock level to show, so it gets a plain word.
    txtLevelLock->SetText(exercise.index > 0 ? UiScrollExercies::GetLevelUnlock(exercise.index) : "Lock");

    // levelMax must not be zero. Level 50 of 200 gives 0.25, shown as 25% and 50/200.
    const float fill = float(exercise.level) / float(exercise.levelMax);
    txtPercent->SetText(fmt::format("{}%", SaturateToInt(fill * 100)));
    txtMaxLevel->SetText(fmt::format("{}/{}", exercise.level, exercise.levelMax));
    imgFill->fillAmount = fill;

    // The second post reaches the listeners that ran before the total income was brought up to date.
    if (std::exchange(_isUpgrade, false))
        PostEvent(EventID::OnUpgradeExercise, exerciseData);
}

void ItemExercises::ReLoadBtnUpgrade()
{
    // A locked row keeps its sprites; the unlock event runs Init, which comes back here once they
    // matter.
    if (!exerciseData->isUnlocked)
        return;
    const bool affordable = CoinManager::totalCoin() >= exerciseData->costUpgrade;
    bgItem->SetSprite(affordable ? spBgBtnActice : spBgBtnLock);
    bgBtnUpgrade->SetSprite(affordable ? spBtnUpgrade : spBtnUpgradeLock);
    imgCoin->SetSprite(affordable ? spCoinActice : spCoinLock);
    imgBgFill->SetSprite(affordable ? spBgFill : spBgFillLock);
    imgFill->SetSprite(affordable ? spFill : spFillLock);
    for (const Ref<Label>& text : {txtName, txtPercent, txtIncome})
        text->color = affordable ? colorActive : colorLock;
}

} // namespace liftora
