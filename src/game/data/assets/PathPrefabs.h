#pragma once

/// The template path of each popup.
namespace liftora::PathPrefabs {

inline constexpr const char* UI_REMOVE_ADS = "UI/PopupRemoveAds";
inline constexpr const char* UI_X2_INCOME = "UI/PopupX2Income";
inline constexpr const char* UI_NEW_EXERCISE = "UI/PopupNewExercise";
inline constexpr const char* UI_OFFLINE = "UI/PopupOffline";
inline constexpr const char* UI_INTRO_FIGHTING = "UI/PopupIntroFighting";
inline constexpr const char* UI_WARNING = "UI/PopupWarning";
inline constexpr const char* UI_CHAMPION = "UI/UiChampion";
inline constexpr const char* UI_LEVEL_UP = "UI/PopupLevelUp";
inline constexpr const char* UI_FIGHTING = "UI/PopupFighting";
inline constexpr const char* UI_GAME_OVER = "UI/GameOver";
inline constexpr const char* UI_UPGRADE = "UI/PopupUpgrade";
inline constexpr const char* UI_NOEL = "UI/PopupNoel";
inline constexpr const char* UI_VIP_WEEK = "UI/PopupVIP";
inline constexpr const char* UI_SETTING = "UI/PopupSetting";
inline constexpr const char* UI_DAILY_LOGIN = "UI/PopupDailyLogin";
inline constexpr const char* UI_DAILY_VIDEO = "UI/PopupDailyVideo";
inline constexpr const char* UI_QUIZ = "UI/PopupQuiz";
inline constexpr const char* UI_EQUIPMENT = "UI/PopupEquipment";
inline constexpr const char* UI_EQUIPMENT_INFORMATION = "UI/PopupEquipmentInformation";
inline constexpr const char* UI_DAILY_TREASURE_BOX = "UI/PopupDailyTreasureBox";
inline constexpr const char* UI_TREASURE_BOX = "UI/PopupTreasureBox";
inline constexpr const char* UI_RANDOM_TREASURE_BOX = "UI/PopupRandomTreasureBox";
inline constexpr const char* UI_LEADER_BOARD = "UI/PopupLeaderBoard";
inline constexpr const char* UI_LEADER_BOARD_REWARD = "UI/PopupLeaderBoardReward";
inline constexpr const char* UI_SET_PLAYER_NAME = "UI/PopupSetPlayerName";
inline constexpr const char* UI_RATING = "UI/PopupRating";

} // namespace liftora::PathPrefabs
