/*
 * Gives each popup's template path one named constant, so that code can refer to a popup without
 * spelling out its path. The constants hold no state and don't depend on one another. Each path
 * starts with the folder `UI` and has no file extension. `inline constexpr` lets many source files
 * include this header while the program keeps a single copy of each array.
 */
#pragma once

/// The template path of each popup.
namespace liftora::PathPrefabs {

inline constexpr char UI_REMOVE_ADS[] = "UI/PopupRemoveAds";
inline constexpr char UI_X2_INCOME[] = "UI/PopupX2Income";
inline constexpr char UI_NEW_EXERCISE[] = "UI/PopupNewExercise";
inline constexpr char UI_OFFLINE[] = "UI/PopupOffline";
inline constexpr char UI_INTRO_FIGHTING[] = "UI/PopupIntroFighting";
inline constexpr char UI_WARNING[] = "UI/PopupWarning";
// Lacks the `Popup` prefix of its neighbours, so a path can't be derived from the constant's name.
inline constexpr char UI_CHAMPION[] = "UI/UiChampion";
inline constexpr char UI_LEVEL_UP[] = "UI/PopupLevelUp";
inline constexpr char UI_FIGHTING[] = "UI/PopupFighting";
inline constexpr char UI_GAME_OVER[] = "UI/GameOver";
inline constexpr char UI_UPGRADE[] = "UI/PopupUpgrade";
inline constexpr char UI_NOEL[] = "UI/PopupNoel";
// The name says week, but the path ends in plain `PopupVIP`.
inline constexpr char UI_VIP_WEEK[] = "UI/PopupVIP";
inline constexpr char UI_SETTING[] = "UI/PopupSetting";
inline constexpr char UI_DAILY_LOGIN[] = "UI/PopupDailyLogin";
inline constexpr char UI_DAILY_VIDEO[] = "UI/PopupDailyVideo";
inline constexpr char UI_QUIZ[] = "UI/PopupQuiz";
inline constexpr char UI_EQUIPMENT[] = "UI/PopupEquipment";
inline constexpr char UI_EQUIPMENT_INFORMATION[] = "UI/PopupEquipmentInformation";
inline constexpr char UI_DAILY_TREASURE_BOX[] = "UI/PopupDailyTreasureBox";
inline constexpr char UI_TREASURE_BOX[] = "UI/PopupTreasureBox";
inline constexpr char UI_RANDOM_TREASURE_BOX[] = "UI/PopupRandomTreasureBox";
inline constexpr char UI_LEADER_BOARD[] = "UI/PopupLeaderBoard";
inline constexpr char UI_LEADER_BOARD_REWARD[] = "UI/PopupLeaderBoardReward";
inline constexpr char UI_SET_PLAYER_NAME[] = "UI/PopupSetPlayerName";
inline constexpr char UI_SPECIAL_OFFER[] = "UI/PopupSpecialOffer";
inline constexpr char UI_RATING[] = "UI/PopupRating";

} // namespace liftora::PathPrefabs
