/*
 * Declares the remotely tunable values, each as a key paired with a typed fallback. The game reads
 * a value through its `Stored`, AddDefaults offers the defaults to the remote service, and Cache
 * later writes the service's answers under the same keys. The `Stored` objects are constexpr and
 * so do not change themselves; a fetched value lives in the preferences.
 */
#pragma once

#include "engine/device/RemoteConfig.h"
#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {

// A remote value is cached in the preferences under its remote key, and the game reads only that cache. Each `Stored`
// here therefore gives the last fetched value, or its fallback before the first fetch.

/// The customer levels at which buttons and popups appear, and the tutorials' switches.
struct ButtonOnScreenConfig {
    // These strings name a value both at the service and in the preferences. Changing one loses
    // touch with the value already cached on a device and with the one set at the service.
    static constexpr const char* KEY_REMOTE_EQUIP_UNLOCK = "bt_equip_unlock_level";
    static constexpr const char* KEY_REMOTE_FIGHT_UNLOCK = "bt_fight_unlock_level";
    static constexpr const char* KEY_REMOTE_ADS_DOLLAR_UNLOCK = "bt_ads_dollar_unlock_level";
    static constexpr const char* KEY_REMOTE_QUEST_UNLOCK = "bt_quest_unlock_level";
    static constexpr const char* KEY_REMOTE_UPGRADE_POPUP_UNLOCK = "bt_upgrade_unlock_level";
    static constexpr const char* KEY_REMOTE_X2MONEY_UNLOCK = "bt_x2_unlock_level";
    static constexpr const char* KEY_REMOTE_VIP_TRAINING_UNLOCK = "bt_vip_training_unlock_level";
    static constexpr const char* KEY_REMOTE_VIP_TRAINING2_UNLOCK = "bt_vip_training2_unlock_level";
    static constexpr const char* KEY_REMOTE_REMOVE_ADS_UNLOCK = "bt_remove_ads_unlock_level";
    // This key and the next are spelled like their constants, unlike the "bt_" keys above. The
    // text is what counts, so it must not be brought into line with the others.
    static constexpr const char* KEY_REMOTE_TREASURE_UNLOCK = "KEY_REMOTE_TREASURE_UNLOCK";
    static constexpr const char* KEY_REMOTE_LEADER_BOARD_UNLOCK = "KEY_REMOTE_LEADER_BOARD_UNLOCK";
    // The capital in "Tut" belongs to the key; the other tutorial keys end in a small "tut".
    static constexpr const char* KEY_REMOTE_EQUIP_TUT_ONOFF = "onoff_bt_equip_unlock_Tut";
    static constexpr const char* KEY_REMOTE_FIGHT_TUT_ONOFF = "onoff_bt_fight_unlock_tut";
    static constexpr const char* KEY_REMOTE_QUEST_TUT_ONOFF = "onoff_bt_quest_unlock_tut";
    static constexpr const char* KEY_REMOTE_UPGRADE_TUT_ONOFF = "onoff_upgrade_unlock_tut";
    static constexpr const char* KEY_REMOTE_FINALMATCH_ONOFF = "onoff_final_match";
    // Separate from "bt_vip_training_unlock_level": one value gives the level for the button and
    // this one the level for the dialog, so either can change alone.
    static constexpr const char* KEY_REMOTE_VIP_DIALOG = "vip_training_unlock_level_Appear";
    static constexpr const char* KEY_REMOTE_VIP2_DIALOG = "vip_training2_unlock_level_Appear";

    // The second argument is what the game reads until a value has been cached. For the levels
    // down to LevelUnlockLeaderBoard it also becomes the remote default, so changing it here
    // changes both.
    static constexpr Stored<int> LevelUnlockEquip{KEY_REMOTE_EQUIP_UNLOCK, 8};
    static constexpr Stored<int> LevelUnlockFight{KEY_REMOTE_FIGHT_UNLOCK, 3};
    static constexpr Stored<int> LevelUnlockVideoCash{KEY_REMOTE_ADS_DOLLAR_UNLOCK, 1};
    static constexpr Stored<int> LevelUnlockDailyQuest{KEY_REMOTE_QUEST_UNLOCK, 5};
    static constexpr Stored<int> LevelUnlockUpgrade{KEY_REMOTE_UPGRADE_POPUP_UNLOCK, 10};
    static constexpr Stored<int> LevelUnlockX2{KEY_REMOTE_X2MONEY_UNLOCK, 6};
    static constexpr Stored<int> LevelUnlockVipTrain{KEY_REMOTE_VIP_TRAINING_UNLOCK, 1};
    static constexpr Stored<int> LevelUnlockVipTrain2{KEY_REMOTE_VIP_TRAINING2_UNLOCK, 1};
    static constexpr Stored<int> LevelUnlockRemoveAds{KEY_REMOTE_REMOVE_ADS_UNLOCK, 7};
    static constexpr Stored<int> LevelUnlockTreasure{KEY_REMOTE_TREASURE_UNLOCK, 8};
    static constexpr Stored<int> LevelUnlockLeaderBoard{KEY_REMOTE_LEADER_BOARD_UNLOCK, 1};
    static constexpr Stored<bool> isOnEquipTut{KEY_REMOTE_EQUIP_TUT_ONOFF, true};
    static constexpr Stored<bool> isOnFightTut{KEY_REMOTE_FIGHT_TUT_ONOFF, true};
    static constexpr Stored<bool> isOnQuestTut{KEY_REMOTE_QUEST_TUT_ONOFF, true};
    static constexpr Stored<bool> isOnUpgradeTut{KEY_REMOTE_UPGRADE_TUT_ONOFF, true};
    static constexpr Stored<bool> isOnFinalMatch{KEY_REMOTE_FINALMATCH_ONOFF, true};
    // The fallbacks of these two do not serve as remote defaults: AddDefaults gives 9 for this one
    // and 4 for the next.
    static constexpr Stored<int> LevelVipDialogAppear{KEY_REMOTE_VIP_DIALOG, 4};
    static constexpr Stored<int> LevelVip2DialogAppear{KEY_REMOTE_VIP2_DIALOG, 9};

    // Adds this group's keys to the map and leaves other keys alone, so the groups can fill one
    // map in any order.
    static void AddDefaults(RemoteConfig::Values& defaults);
    // Overwrites each cached value of the group with what the service gives now, whether or not it
    // has changed.
    static void Cache(const RemoteConfig& remote);
};

/// The timing of the ad rewards that fly across the gym, in seconds.
struct BoosterConfig {
    static constexpr const char* KEY_REMOTE_TIME_BOOSTER_FLY = "time_booster_fly";
    static constexpr const char* KEY_REMOTE_TIME_BOOSTER_DELAY = "time_booster_delay";

    // Held as int, so a fetched time is brought to whole seconds when it is cached.
    static constexpr Stored<int> TimeMovePathItemAds{KEY_REMOTE_TIME_BOOSTER_FLY, 20};
    static constexpr Stored<int> TimeDelayNextItemAds{KEY_REMOTE_TIME_BOOSTER_DELAY, 10};

    static void AddDefaults(RemoteConfig::Values& defaults);
    static void Cache(const RemoteConfig& remote);
};

/// Which parts of the opening story play.
struct StoryTellingConfig {
    static constexpr const char* KEY_REMOTE_STORY_ONOFF_STRONGBEGIN = "ONOff_Strong_Beginning";
    static constexpr const char* KEY_REMOTE_STORY_ONOFF_COMIC = "ONOff_Comic";

    static constexpr Stored<bool> isOnStrongBeggining{KEY_REMOTE_STORY_ONOFF_STRONGBEGIN, true};
    static constexpr Stored<bool> isOnComic{KEY_REMOTE_STORY_ONOFF_COMIC, true};

    static void AddDefaults(RemoteConfig::Values& defaults);
    static void Cache(const RemoteConfig& remote);
};

} // namespace liftora
