/*
 * Fills a customer's row and, for a champion, turns waiting time into revenue. `Init` binds the
 * row to its `PlayerData`, which the row keeps only a pointer to, and `ReloadItem` and
 * `LoadContent` redraw it. `StartCountTime` fixes the amount, `CountDown` runs the time off,
 * `ShowReady` offers the claim, and `Btn_Claim_Click` pays and starts over.
 */
#include "game/gym/customers/ItemCustomer.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIButtonClass.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UITutorial.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/TextCase.h"
#include "game/framework/util/Util.h"
#include "game/gym/customers/UICustomer.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/services/remoteconfig/FirebaseManager.h"

#include <algorithm>

namespace liftora {

void ItemCustomer::Awake()
{
    selectBtn->onClick.Add(this, &ItemCustomer::Btn_Select_Click);
    unlockBtn->onClick.Add(this, &ItemCustomer::OnClickUnlockBtn);
}

void ItemCustomer::OnEnable()
{
    Listen(this, EventID::OnSelectCustomer, &ItemCustomer::OnSelectCustomerHanlde);
}

void ItemCustomer::Init(PlayerData& customer)
{
    characterData = &customer;
    icon->SetSprite(customer.thumbnailCustomer());
    hair->SetSprite(customer.hairCustomer());
    beard->SetSprite(customer.beardCustomer());
    txtName->SetText(ToUpperCase(customer.name));
    txtName_lock->SetText(ToUpperCase(customer.name));

    // Takes the time away off the countdown: 600 seconds left after 200 away become 400. The lower
    // bound of 0 keeps a clock that was set back from lengthening the wait. The result may fall
    // below zero, which counts as ready.
    if (customer.isChampion && customer.timeCountCustomer > 0) {
        const TimeSpan away = Clock::Now() - DataManager::UserData()->LastTimeUpdate();
        customer.timeCountCustomer -= float(std::max(SaturateToInt(away.TotalSeconds()), 0));
    }
    ReloadItem();
}

void ItemCustomer::ReloadItem()
{
    const PlayerData& customer = *characterData;
    const PlayerData* picked = UICustomer::Instance->characterSelect;
    txtLevel->SetText(fmt::format("Lv {}", customer.level));
    txtLevel_lock->SetText(customer.name);
    buttonClaim->SetActive(customer.isChampion);
    beard->SetActive(bool(customer.beardCustomer()));
    // Compares addresses, as the rows point at the players themselves. Until something is picked
    // in the panel, the customer who trains now is marked.
    _isSelected = &customer == (picked ? picked : DataManager::CurrentPlayer());
    LoadContent();
}

void ItemCustomer::LoadContent()
{
    const PlayerData& customer = *characterData;
    // Undoes what `ShowTutUnlock` sets, as a row may be loaded again after the tutorial has moved
    // on.
    unlockBtn->SetActive(false);
    selectBtn->interactable = true;
    objSelect->SetActive(_isSelected);
    objNew->SetActive(customer.isNewChar);
    objLock->SetActive(!customer.isUnlocked);

    if (customer.isUnlocked) {
        // Levels count from the size of the weight table: with 10 entries, level 10 already shows
        // as the top.
        const bool isAtTop = customer.isChampion || customer.level >= int(customer.dataWeights.size());
        txtLevel->SetText(isAtTop ? "Level Max" : fmt::format("Lvl. {}", customer.level));
        if (!customer.isChampion)
            return;
        // A countdown under way is left alone, so a reload neither restarts it nor changes the
        // amount it was started for.
        if (!countdown)
            StartCountTime();
    } else {
        const RankAsset& ranks = DataManager::RankAsset();
        // The row names the rank one below its own index, so index 3 names rank 2. The clamp keeps
        // index 0, and an index past the table, within it.
        const RankData& rank = ranks.At(std::clamp(customer.index - 1, 0, ranks.Count() - 1));
        txtLevel_lock->SetText("Complete all the Match of " + rank.name + " to unlock");
    }
    if (*UITutorial::isShowTutUnlock && customer.index == 1)
        ShowTutUnlock();
}

void ItemCustomer::ShowTutUnlock()
{
    objLock->SetActive(false);
    objSelect->SetActive(true);
    selectBtn->interactable = false;
    buttonClaim->SetActive(false);
    unlockBtn->SetActive(true);
}

void ItemCustomer::StartCountTime()
{
    countdown.Stop();
    // The equipment bonus is added after the factor and is not multiplied: an income of 100, a
    // factor of 3 and a bonus of 50 give 350.
    _incomeReward = characterData->totalIncome * DataManager::GameConfig().xIcomeRewardCustomer
        + EquipmentManager::Instance->GetBonusFromEquipment(characterData);
    if (characterData->timeCountCustomer <= 0) {
        ShowReady();
        return;
    }
    buttonClaim->SetSprite(spLock);
    objCoinClaim->SetActive(false);
    // Started on `GameUIManager` and not on this row, so that hiding the panel does not stop it.
    countdown = GameUIManager::Instance->StartRoutine(CountDown(this));
}

Routine ItemCustomer::CountDown(Ref<ItemCustomer> row)
{
    // A reference into the player's data, so the time left is kept there and not in the row.
    float& secondsLeft = row->characterData->timeCountCustomer;
    // -1 matches no whole second, so the first pass writes the label. After that it is written
    // only when the whole second changes: 5.9 and 5.1 both show 5.
    for (int shown = -1; secondsLeft > 0; secondsLeft -= Time::RealDelta()) {
        if (const int whole = SaturateToInt(secondsLeft); std::exchange(shown, whole) != whole)
            row->txtClaim->SetText(Util::ConvertTime1(whole));
        co_await EndOfFrame();
        // The row may have been destroyed during the wait, and the next pass would write to its
        // label.
        if (!row)
            co_return;
    }
    row->ShowReady();
}

void ItemCustomer::ShowReady()
{
    buttonClaim->SetSprite(spClaim);
    txtClaim->SetText("CLAIM");
    objCoinClaim->SetActive(true);
    txtCoinClaim->SetText(Util::Convert(_incomeReward));
    UIMainScreen::Instance->ShowNotiCharRevenue();
}

void ItemCustomer::Btn_Claim_Click()
{
    // `objCoinClaim` doubles as the ready flag. Claiming all calls this on every row, and this
    // check passes over those with nothing to pay.
    if (!characterData->isChampion || !objCoinClaim->IsActiveSelf())
        return;
    // Must be set before `StartCountTime`, which would find the old time run out and offer the
    // revenue again at once. The payment also comes first, as `StartCountTime` replaces
    // `_incomeReward`.
    characterData->timeCountCustomer = float(DataManager::GameConfig().timeCountRewardCustomer);
    ClaimMoney(
        _incomeReward, CoinPosition::CharRevenue, txtCoinClaim->Owner().Position(), UICustomer::Instance->Owner());
    StartCountTime();
    UICustomer::Instance->ValidateClaimButton();
}

void ItemCustomer::Btn_Select_Click()
{
    if (characterData->isChampion)
        return;
    PostEvent(EventID::OnSelectCustomer, characterData);
    if (DataManager::UserData()->tutorialStep == UITutorial::PickCustomer)
        PostEvent(EventID::OnNexStepTutorial);
}

void ItemCustomer::OnSelectCustomerHanlde(PlayerData& picked)
{
    // The event reaches the other rows too, so the one picked before clears its own mark here.
    _isSelected = &picked == characterData;
    if (_isSelected)
        picked.count = 1;
    objSelect->SetActive(_isSelected);
    // Hides the badge only. `isNewChar` stays set until the change is confirmed, so a reload
    // before that shows it again.
    objNew->SetActive(false);
}

void ItemCustomer::OnClickUnlockBtn()
{
    if (!UIButtonClass::IsShowButton(ButtonType::CharBtn))
        return;
    UICustomer& panel = *UICustomer::Instance;
    if (!ButtonOnScreenConfig::isOnFinalMatch()) {
        panel.BtnClose();
        UIMainScreen::Instance->CheckShowTutUnlockCharacter();
        return;
    }
    PostEvent(EventID::OnShow3dMatchBattle, false);
    PostEvent(EventID::OnLoadGameFight);
    selectBtn->interactable = true;
    // Gives the list its scrolling back, which the tutorial's focus holds.
    panel.CheckTutFocus(false);
    panel.BtnClose();
}

} // namespace liftora
