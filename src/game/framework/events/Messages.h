#pragma once

// The records that travel on the event bus and with the game state, and the enumerations that they carry.

#include "game/Engine.h"
#include "game/framework/events/EventID.h"

namespace liftora {

class FiniteState;
enum class ExerciseType;

/// Where money comes from or goes to.
enum class CoinPosition {
    NormalIncome,
    Offline,
    QuestDone,
    CharRevenue,
    LevelUp,
    FightResultBack,
    AdsCoinHome,
    ShopFree,
    ShopPackIAP,
    SpecialOfferIAP,
    VipTraining,
    DailyLogin,
    DailyVideo,
    Quiz,
    ExchangeGold,
    UpgradeEx,
    PopupUpgrade,
};

enum class TypeBooster { Autotap, Speed, Income };

/// The player's fighter is red, the opponent blue.
enum class TeamType { Red, Blue };

/// The one-off tips for features that unlock.
enum class TutorialType { TutEquipmentBtn, TutAchievementBtn, TutUpgradeBtn, TutUnlockChar, TutDailyVideoBtn };

/// Money that flies to the wallet and is credited when it arrives.
struct MessageFxMoney {
    double money = 0;
    Vec3 pos{0}; ///< Where it starts, in the interface's world space.
    CoinPosition coinEarnPosition = CoinPosition::NormalIncome;
    Ref<Object> parentTranform; ///< The popup or panel under which it is shown; optional.
};

struct MessengerBooster {
    TypeBooster typeBooster = TypeBooster::Autotap;
    bool isUse = false; ///< True when the booster starts, false when it ends.
    float time = 0; ///< Seconds, where the poster knows them.
};

struct MessageAttack {
    Ref<Object> attacker;
    Ref<Object> victim; ///< Set by the fighter that receives the attack.
    Vec3 position{0};
    float damage = 0;
    float time = 0;
    float delay = 0;
    TeamType team = TeamType::Red; ///< Of the attacker.
    int power = 0; ///< The attacker's gauge result.
};

struct MessageDamage {
    TeamType team = TeamType::Red; ///< Of the fighter that was hit.
    Ref<Object> attacker;
    Ref<Object> victim;
    float damage = 0;
    float health = 0; ///< What is left.
    int power = 0;
    float healthPercent = 0; ///< What is left, in 0..1.
    Vec3 position{0}; ///< The head of the fighter that was hit.
};

/// The progress of something timed that an event started.
struct MessageBuff {
    EventID eventID = EventID::None;
    float process = 0, totalTime = 0, elapsed = 0;
};

/// The progress of a timed state.
struct MessageFSMUpdate {
    Ref<FiniteState> state;
    float process = 0, elapsed = 0, total = 0;
};

struct MessageEx {
    int idEx = 0;
    ExerciseType typeEx{};
};

/// Goes with the change to `GameState::Ready`.
struct MessageGSReady {
    int stageIndex = 0;
    int enemyTotal = 0;
};

} // namespace liftora
