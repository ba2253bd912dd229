/*
 * Shows the level-up popup and settles its reward. Init() prepares the amount, the labels and the
 * wheel; declining pays the base, a finished ad pays the wheel's amount, and both go through
 * CloseAndPay(). That clears isShow, so a late click or ad result finds it false and pays nothing.
 * Closing also announces the new level and, for the first customer, introduces what the levels
 * gained have unlocked.
 */
#include "game/features/main/UiLevelUp.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/UIVIP.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "game/services/ads/AdsBtn.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/RemoteValues.h"

namespace liftora {

namespace {

constexpr const char* Placement = "PopupLevelUp";
constexpr double TicksOfReward = 3;

} // namespace

void UiLevelUp::OnAwake()
{
    noTksBtn->onClick.Add(this, &UiLevelUp::OnClickNoTksBtn);
    adsBtn->OnClick(this, [this] {
        if (*isShow)
            adsBtn->Claim(Placement, Bind(&UiLevelUp::CompleteAds));
    });
}

void UiLevelUp::OnStart()
{
    // If the game quits with the popup open, the base reward is still owed; once it is closed, the
    // callback returns 0.
    CoinManager::PayOnQuit(*this, CoinPosition::LevelUp, [this] { return *isShow ? _coinBase : 0; });
}

void UiLevelUp::Init()
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    // A further level-up under an open popup pays the earlier base and leaves firstUnseenLevel
    // alone, so the range of unseen levels keeps its start.
    if (std::exchange(*isShow, true))
        ClaimMoney(_coinBase, CoinPosition::LevelUp); // The reward that this level's is about to replace.
    else
        firstUnseenLevel = player.level;

    GameTracking::LogEventAdsRewardOffer(Placement);
    // An income of 200 gives a base of 600.
    _coinBase = player.totalIncome * TicksOfReward;
    FillData();
    Show();
    StartWheel();
    // Again when the animation begins, for a popup that first has to finish hiding.
    uIAnimation->Show(Bind(&UiLevelUp::StartWheel), nullptr);
    PostEvent(EventID::OnShowPopupLevelUp, true);
}

void UiLevelUp::FillData()
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    txtLevel->SetText(fmt::format("LEVEL {}", player.level));
    weightInfoCurrent->FillData(player.GetWeightKg(player.level));
    weightInfoNext->FillData(player.GetWeightKg(player.level + 1));
}

void UiLevelUp::StartWheel()
{
    roundBonus->Init(_coinBase);
}

void UiLevelUp::OnClickNoTksBtn()
{
    if (*isShow)
        CloseAndPay(_coinBase, *roundBonus->txtCoinExtra);
}

void UiLevelUp::CompleteAds()
{
    if (!*isShow)
        return;
    adsBtn->LogSuccess(Placement);
    roundBonus->StopRotate();
    CloseAndPay(roundBonus->coinGetAds, *roundBonus->txtCoinGet);
}

void UiLevelUp::CloseAndPay(double money, const Label& from)
{
    LoadCompleteLevel();
    uIAnimation->Hide();
    *isShow = false;
    ClaimMoney(money, CoinPosition::LevelUp, from.Owner().Position());
    PostEvent(EventID::OnShowPopupLevelUp, false);
}

void UiLevelUp::LoadCompleteLevel()
{
    PostEvent(EventID::OnEnoughFight);
    PostEvent(EventID::OnUpdateQuest, int(QuestAsset::ReachLevel));
    const PlayerData& player = *DataManager::CurrentPlayer();
    // Only the customer at index 0 unlocks features by level.
    if (player.index != 0)
        return;
    UIMainScreen::Instance->CheckShowAllButton();
    // Opened at level 4 and closed at 6, this introduces 4, 5 and 6, so an unlock at 5 is not
    // skipped.
    for (int level = firstUnseenLevel; level <= player.level; ++level)
        IntroduceFeatures(level);
}

// The levels are compared for equality, so a feature whose level is never passed in is not
// introduced; the loop in LoadCompleteLevel() therefore visits them one by one.
void UiLevelUp::IntroduceFeatures(int level)
{
    using Remote = ButtonOnScreenConfig;

    if (level == Remote::LevelUnlockEquip())
        PostEvent(EventID::OnShowTutType, TutorialType::TutEquipmentBtn);
    if (level == Remote::LevelUnlockDailyQuest())
        PostEvent(EventID::OnShowTutType, TutorialType::TutAchievementBtn);
    if (level == Remote::LevelUnlockUpgrade())
        PostEvent(EventID::OnShowTutType, TutorialType::TutUpgradeBtn);

    UIMainScreen& screen = *UIMainScreen::Instance;
    if (level == Remote::LevelUnlockX2()) {
        *UIX2Income::isTut = true;
        screen.OnClickX2IncomeBtn();
    }
    // Each VIP pack has its own level, and one that is already held is not offered.
    for (const VipType type : {VipType::VipWeek, VipType::VipMonth}) {
        const int due = type == VipType::VipWeek ? Remote::LevelVipDialogAppear() : Remote::LevelVip2DialogAppear();
        if (level == due && !VipState::IsVipHeld(type)) {
            screen.OnClickVipBtn(type);
            *UIVIP::isTut = true;
        }
    }
    if (level == Remote::LevelUnlockRemoveAds()) {
        screen.OnClickRemoveAdsBtn();
        *UIRemoveAds::isTut = true;
    }
}

} // namespace liftora
