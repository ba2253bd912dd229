#pragma once

namespace liftora {

/// The events of the bus. Each comment names the payload; without one there is none.
enum class EventID {
    None = 0,
    OnFSMStateEnter = 1, ///< CharacterFinitState
    OnAttack = 5, ///< MessageAttack
    OnDeath = 6, ///< MessageDamage of the killing hit
    OnDamage = 8, ///< MessageDamage
    OnUpdateRoundSpeed = 9, ///< float: the gauge's speed value
    OnLoadCompleteUiMain = 11,

    OnLoadImcome = 101,
    OnUpdateMoney = 103,
    OnTapScreen = 105,
    OnFightButtonClick = 106,
    OnSelectCustomer = 107, ///< PlayerData
    OnChangeCharacter = 108, ///< PlayerData
    OnUseSkin = 111, ///< EquipmentType

    OnNexStepTutorial = 402,
    OnShowNewCustomerTutorial = 403, ///< bool: show the tip, or end its step
    OnReloadExTutorial = 404,
    OnUpdateQuest = 500, ///< int: the position of the quest that advances
    OnShakeFight = 501, ///< int
    OnShowTutType = 505, ///< TutorialType
    OnHideTutType = 506, ///< TutorialType
    OnUpdateEquipment = 507,

    OnChangeExercies = 1000, ///< ExerciseData
    OnUnlockExercies = 1001, ///< ExerciseData
    OnUpgradeExercise = 1002, ///< ExerciseData
    OnUpgradeFX = 1006, ///< Object: the upgrade button's background
    OnUseBooster = 1007, ///< MessengerBooster
    OnCompleteMovePath = 1008,
    OnShowPopupLevelUp = 1112, ///< bool: shown or closed
    OnCompleteCamera3dBattle = 1114, ///< MessageDamage of the death

    OnShowFxAddMoney = 2001, ///< double: the amount
    OnShowFxClaimMoney = 2003, ///< MessageFxMoney

    OnStartFighting = 3001,
    OnEnoughFight = 3004,
    OnBtnFightingClick = 3005,
    OnLoadGameFight = 3007,
    OnShow3dBattle = 3008, ///< bool: the fight was won
    OnShow3dMatchBattle = 3009, ///< bool: the pre-fight view opens or closes
    OnLoadTutorial = 3010,
    OnShowWarning = 3011, ///< bool: true from the pre-fight popup, false from a warning
};

} // namespace liftora
