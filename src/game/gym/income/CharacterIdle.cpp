/*
 * Turns taps, boosters and upgrade levels into a pace and a sum of dollars. The event handlers
 * mostly set flags, and Update reads them every frame through SpeedTerm to set the time scale and
 * shorten the countdown. When the countdown runs out, Tick rearms it, works out the income and
 * passes it on. The upgrade bonuses are cached, so their Validate methods must run after a level
 * changes.
 */
#include "game/gym/income/CharacterIdle.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/gym/upgrades/UpgradeType.h"
#include "game/services/remoteconfig/FirebaseManager.h"

#include <cmath>

namespace liftora {

namespace {

// Raised to the level of the upgrade, so each level shortens the tick by 1.7% of what is left:
// level 10 gives about 0.84.
constexpr float TickLengthPerLevel = 0.983f;

} // namespace

float CharacterIdle::SpeedTerm(float whileTapping, float whileDoubleSpeed)
{
    // Tapping and auto-tap share one term and do not add up, while the speed booster stacks on
    // top. For the time scale that makes 0, 2 or 4.
    return (*_isTap || *isAutoTap ? whileTapping : 0) + (*isX2Speed ? whileDoubleSpeed : 0);
}

float CharacterIdle::SpeedExtend()
{
    return SpeedTerm(DataManager::GameConfig().speedAnimTap, DataManager::GameConfig().speedX2Speed);
}

double CharacterIdle::BoostedIncome()
{
    return DataManager::CurrentPlayer()->totalIncome * (*isX2Income ? 2 : 1);
}

void CharacterIdle::ValidateIncomeSpeed()
{
    incomeSpeedBonus = std::pow(double(TickLengthPerLevel), incomeSpeedLv);
}

void CharacterIdle::ValidateDollarIncomeBonus()
{
    // Holds the income and booster as they are at this call; a later change to either does not
    // show until the next call.
    dollarIncomeBonus = BoostedIncome() * float(BonusPerUpgradeLevel) * dollarIncomeLv;
}

void CharacterIdle::Awake()
{
    Character::Awake();
    Instance = this;
}

void CharacterIdle::OnEnable()
{
    Listen(this, EventID::OnChangeExercies, &CharacterIdle::OnChangeExerciseHandle);
    Listen(this, EventID::OnTapScreen, &CharacterIdle::OnTapScreenHandle);
    Listen(this, EventID::OnUseBooster, &CharacterIdle::OnUseBoosterHandle);
    Listen(this, EventID::OnLoadCompleteUiMain, [this] { _isPlayIdle = true; });
}

void CharacterIdle::Start()
{
    PostEvent(EventID::OnChangeExercies, DataManager::CurrentExercise());
    _tempSpeedIncome = DataManager::GameConfig().intervalIncome;
    incomeSpeedLv = UpgradeLevel(UpgradeType::IncomeSpeedBonus);
    dollarIncomeLv = UpgradeLevel(UpgradeType::DollarIncomeBonus);
    // Gives a first figure before any tick has run, without the upgrade and equipment bonuses.
    finalIncome = BoostedIncome();
    // Both calls read the levels loaded above, so they must come after them.
    ValidateDollarIncomeBonus();
    ValidateIncomeSpeed();
}

void CharacterIdle::Update()
{
    Character::Update();
    // Tapping with the speed booster on gives 1 + 4 = 5, and a tick factor below 1 raises that
    // further.
    Time::SetScale(float((1 + SpeedExtendTimeScale()) / incomeSpeedBonus));
    if (!_isPlayIdle)
        return;
    // Counts in real time, because scaled time would already contain the speed-up and apply it
    // twice. Dividing by a factor of 0.84 makes the countdown run about 1.19 times as fast.
    if (_tempSpeedIncome > 0)
        _tempSpeedIncome -= (Time::RealDelta() + SpeedExtendIncome()) / float(incomeSpeedBonus);
    else
        Tick();
}

void CharacterIdle::OnDisable()
{
    Character::OnDisable();
    // The routine that would have cleared it ends with the trainee.
    *_isTap = false;
}

void CharacterIdle::Tick()
{
    // Starts again from the full interval; any overshoot below zero is dropped, so a frame pays at
    // most one tick.
    _tempSpeedIncome = DataManager::GameConfig().intervalIncome;
    // The income booster is already in each of the three parts, so the sum must not be doubled
    // again.
    finalIncome = dollarIncomeBonus + BoostedIncome()
        + EquipmentManager::Instance->GetBonusFromEquipment(DataManager::CurrentPlayer());
    if (FirebaseManager::RemoteNewLogicIdleIncome())
        DollarRegisterManager::Instance->UpdateDollarDeposit();
    else
        PostEvent(EventID::OnShowFxAddMoney, finalIncome);
}

void CharacterIdle::OnChangeExerciseHandle(ExerciseData& exercise)
{
    DataManager::SetCurrentExercise(&exercise);
    _isPlayIdle = true;
}

void CharacterIdle::OnTapScreenHandle()
{
    // Without this, the routine of an earlier tap would clear the flag while the new tap should
    // still count. Quick taps thus keep extending the boost.
    tapRoutine.Stop();
    tapRoutine = StartRoutine(DelayAnimTap());
}

void CharacterIdle::OnUseBoosterHandle(const MessengerBooster& message)
{
    switch (message.typeBooster) {
    case TypeBooster::Autotap:
        *isAutoTap = message.isUse;
        break;
    case TypeBooster::Speed:
        *isX2Speed = message.isUse;
        break;
    case TypeBooster::Income:
        *isX2Income = message.isUse;
        break;
    }
}

Routine CharacterIdle::DelayAnimTap()
{
    *_isTap = true;
    // The effect stays on after the delay while auto-tap or double speed runs; the tap flag is
    // cleared either way.
    CameraIdleManager::ShowFXCameraEff(true);
    co_await RealSeconds(DataManager::GameConfig().delayAfterTap);
    if (!*isAutoTap && !*isX2Speed)
        CameraIdleManager::ShowFXCameraEff(false);
    *_isTap = false;
}

} // namespace liftora
