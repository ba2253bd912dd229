/*
 * Implements what catalog entries share: the test for whether one can be unlocked, the merge with
 * saved progress, and a partial copy. `isCanUnlock` hands the entry to `ItemExtend`, which
 * compares the price with a balance read from `DataManager` at each call, so the answer changes as
 * the player earns or spends.
 */
#include "game/data/assets/SaveData.h"

#include "game/data/save/DataManager.h"

namespace liftora {

const char* ToString(UnlockType type)
{
    switch (type) {
    case UnlockType::Gold:
        return "Gold";
    case UnlockType::Gem:
        return "Gem";
    case UnlockType::Ads:
        return "Ads";
    case UnlockType::Star:
        return "Star";
    case UnlockType::All:
        return "All";
    default:
        return "None";
    }
}

SaveData::SaveData(int index, std::string id, std::string name, std::string description, bool isSelected,
    bool isUnlocked, int unlockPrice, UnlockType unlockType)
    : name(std::move(name))
    , id(std::move(id))
    , index(index)
    , description(std::move(description))
    , unlockType(unlockType)
    , unlockPrice(unlockPrice)
    , isUnlocked(isUnlocked)
    , isSelected(isSelected)
{
}

bool SaveData::isCanUnlock() const
{
    return ItemExtend::IsCanUnlock(*this);
}

void SaveData::Merge(const SaveData& saved)
{
    count = saved.count;
    unlockPay = saved.unlockPay;
    // A flag set on either side stays set, so a save can't lock an entry that is already unlocked.
    // The count and the payment come from the save alone.
    isUnlocked = isUnlocked || saved.isUnlocked;
    isSelected = isSelected || saved.isSelected;
}

double ItemExtend::totalCoin()
{
    return DataManager::UserData()->coin;
}

int ItemExtend::totalDiamond()
{
    return DataManager::UserData()->diamond;
}

int ItemExtend::userLevel()
{
    return DataManager::UserData()->level;
}

int ItemExtend::totalStar()
{
    return DataManager::StagesAsset().TotalStar();
}

bool ItemExtend::IsCanUnlock(const SaveData& item)
{
    // A balance equal to the price is enough, and an entry unlocked by ads ignores the price.
    switch (item.unlockType) {
    case UnlockType::Gold:
        return totalCoin() >= item.unlockPrice;
    case UnlockType::Star:
        return totalStar() >= item.unlockPrice;
    case UnlockType::Ads:
        return true;
    default:
        return false;
    }
}

SaveData ItemExtend::Clone(const SaveData& temp)
{
    // The copy gets an empty `id` and description, and `count` isn't carried over.
    SaveData copy(temp.index, "", temp.name, "", temp.isSelected, temp.isUnlocked, temp.unlockPrice, temp.unlockType);
    copy.unlockPay = temp.unlockPay;
    return copy;
}

} // namespace liftora
