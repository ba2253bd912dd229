/*
 * Gives typed access to values that are stored one by one under their own keys. Most are `Stored`
 * constants that tie a key to a type, some with a default and a flush mode. The count of free
 * dollars goes through a getter and a setter instead, which keep a copy in memory for the run;
 * writing it by another way would leave that copy stale.
 */
#pragma once

#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {

struct GameSaveKey {
    static constexpr const char* KEY_INCOME_SPEED_BONUS_LEVEL = "KEY_INCOME_SPEED_BONUS_LEVEL";
    // The stored text differs from the constant's name. Changing it would cut players off from the
    // level they have stored.
    static constexpr const char* KEY_DOLLAR_INCOME_BONUS_LEVEL = "KEY_COIN_INCOME_BONUS_LEVEL";
    static constexpr const char* KEY_OFFLINE_REWARDS_BONUS_LEVEL = "KEY_OFFLINE_REWARDS_BONUS_LEVEL";
    static constexpr const char* KEY_LAST_TIME_FREE_DOLLAR = "KEY_LAST_TIME_FREE_DOLLAR";
    static constexpr const char* KEY_CURRENT_COUNT_FREE_DOLLAR = "KEY_CURRENT_COUNT_FREE_DOLLAR";
    static constexpr const char* KEY_CURRENT_LEVEL_CAMPAIGN = "KEY_CURRENT_LEVEL_CAMPAIGN";
    static constexpr const char* KEY_FIRST_TIME_SHOW_QUIZ = "KEY_FIRST_TIME_SHOW_QUIZ";
};

/// The game's single stored values, beside the save document.
class PlayerPrefSave {
public:
    static constexpr Stored<int> IncomeSpeedBonusLevel{GameSaveKey::KEY_INCOME_SPEED_BONUS_LEVEL};
    static constexpr Stored<int> DollarIncomeBonusLevel{GameSaveKey::KEY_DOLLAR_INCOME_BONUS_LEVEL};
    static constexpr Stored<int> OfflineRewardsBonusLevel{GameSaveKey::KEY_OFFLINE_REWARDS_BONUS_LEVEL};
    static constexpr Stored<bool> IsDoubleIncome{"DoubleIncome", false, Flush::Later};
    /// Advertisements are off.
    static constexpr Stored<bool> IsGoldMembership{"GoldMembership", false, Flush::Later};
    static constexpr Stored<std::string> LastTimeFreeDollar{GameSaveKey::KEY_LAST_TIME_FREE_DOLLAR};
    /// Fights won.
    static constexpr Stored<int> CurrentLevelCampaign{GameSaveKey::KEY_CURRENT_LEVEL_CAMPAIGN};
    // Reads true until something stores false.
    static constexpr Stored<bool> FirstTimeShowQuiz{GameSaveKey::KEY_FIRST_TIME_SHOW_QUIZ, true};

    /// Read from the store once a run.
    static int CurrentCountFreeDollar()
    {
        if (*_currentCountFreeDollar == Unread)
            *_currentCountFreeDollar = StoredCountFreeDollar();
        return *_currentCountFreeDollar;
    }
    static void SetCurrentCountFreeDollar(int value)
    {
        *_currentCountFreeDollar = value;
        // Memory and store change together, so a later read in this run agrees with the next
        // run's.
        StoredCountFreeDollar.Set(value);
    }

private:
    // Marks a count that has not been read yet. A real count of -1 would be fetched from the store
    // on each call.
    static constexpr int Unread = -1;
    static constexpr Stored<int> StoredCountFreeDollar{GameSaveKey::KEY_CURRENT_COUNT_FREE_DOLLAR};
    static inline PerRun<int> _currentCountFreeDollar{Unread};
};

} // namespace liftora
