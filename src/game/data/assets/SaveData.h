#pragma once

#include <string>

namespace liftora {

/// What pays for an unlock. Saved as its number.
enum class UnlockType { None = 0, Gold = 1, Gem = 2, Ads = 3, Star = 4, All = 9999 };

const char* ToString(UnlockType type);

/// What every catalog entry and every saved entry has: its identity, its unlock terms and its run-time flags.
struct SaveData {
    SaveData() = default;
    SaveData(int index, std::string id, std::string name, std::string description, bool isSelected, bool isUnlocked,
        int unlockPrice, UnlockType unlockType);

    std::string name; ///< An entry without one is never found as a catalog's current entry.
    std::string id; ///< Unique within its catalog.
    std::string idThumb;
    int index = 0;
    std::string description;
    UnlockType unlockType = UnlockType::Star;
    int unlockPrice = 1; ///< A negative price keeps the entry out of the unlocked list.
    bool isUnlocked = false;
    bool isSelected = false;
    int count = 0;
    int countHit = 0;
    int unlockPay = 0; ///< Paid so far towards the unlock.

    bool isCanUnlock() const;
    /// Whether the player has anything to lose in it.
    bool IsWorthSaving() const { return isUnlocked || unlockPay > 0; }

    /// A new record that holds the common fields which the save keeps.
    template <class Record = SaveData>
    Record Project() const
    {
        Record record;
        record.id = id;
        record.isUnlocked = isUnlocked;
        record.isSelected = isSelected;
        record.count = count;
        record.unlockPay = unlockPay;
        return record;
    }
    /// Takes a saved record's counters, and those of its flags that are set.
    void Merge(const SaveData& saved);
};

/// Reads what the player owns, to tell whether an entry can be unlocked.
struct ItemExtend {
    static double totalCoin();
    static int totalDiamond();
    static int userLevel();
    static int totalStar();
    static bool IsCanUnlock(const SaveData& item);
    /// A copy of the position, the name and the unlock state only.
    static SaveData Clone(const SaveData& temp);
};

} // namespace liftora
