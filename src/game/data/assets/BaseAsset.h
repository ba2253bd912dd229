#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "game/data/assets/CatalogTools.h"

#include <algorithm>
#include <typeinfo>

namespace liftora {

/// A catalog of entries of one kind, with a current entry. Entries are shared between an authored catalog and its
/// run-time copies and live for the whole run, so a plain pointer to one may be kept.
template <std::derived_from<SaveData> T>
class BaseAsset {
public:
    using Entries = std::vector<T*>;
    /// Tells of an entry, along with the catalog's unlocked entries.
    using DataChangedDelegate = engine::Signal<T*, const Entries&>;

    virtual ~BaseAsset() = default;

    std::vector<std::shared_ptr<T>> list;

    // These three are shared by every catalog of this entry type.
    static DataChangedDelegate& OnChanged() { return notices->changed; }
    static DataChangedDelegate& OnUnlock() { return notices->unlock; }
    /// Carries no entry and an empty list.
    static DataChangedDelegate& OnLevelUp() { return notices->levelUp; }

    int Count() const { return int(list.size()); }
    /// Throws when there is no such position.
    T& At(int position) const { return *list.at(position); }

    /// The first entry that `matches`, or null.
    template <class Predicate>
    T* Find(Predicate matches) const
    {
        const auto found = std::ranges::find_if(list, [&](const auto& entry) { return matches(*entry); });
        return found == list.end() ? nullptr : found->get();
    }
    T* FindById(std::string_view id) const
    {
        return Find([id](const T& entry) { return entry.id == id; });
    }
    template <class Predicate>
    Entries Where(Predicate matches) const
    {
        Entries found;
        for (const auto& entry : list) {
            if (matches(*entry))
                found.push_back(entry.get());
        }
        return found;
    }

    /// Found again from the entries' flags when none is set; failing that, the first entry is unlocked and selected.
    /// Null only for an empty catalog.
    virtual T* Current()
    {
        if (!RecallCurrent() && !list.empty()) {
            current = list.front().get();
            current->isUnlocked = true;
            current->isSelected = true;
        }
        return current;
    }

    void SetCurrent(T* value)
    {
        if (!value || value == current)
            return;
        if (current)
            current->isSelected = false;
        current = value;
        current->isSelected = true;
        SetChanged(current);
    }

    /// The entry that was unlocked last in this run.
    T* CurrentUnlock() const { return currentUnlock; }
    void SetCurrentUnlock(T* value)
    {
        if (value == currentUnlock)
            return;
        currentUnlock = value;
        OnUnlock()(value, unlockedList());
    }

    void SetChanged(T* data) const { OnChanged()(data, unlockedList()); }
    void OnLevelUpEvent() const { OnLevelUp()(nullptr, {}); }

    Entries unlockedList() const
    {
        return Where([](const T& entry) { return entry.isUnlocked && entry.unlockPrice >= 0; });
    }
    Entries GetNotUnlockedList(float price) const
    {
        return Where([price](const T& entry) { return !entry.isUnlocked && float(entry.unlockPrice) <= price; });
    }

    /// A locked entry that `value` pays for, other than the one that this gave last.
    T* GetCanUnlock(UnlockType unlockType, int value, bool random)
    {
        const Entries candidates = Where([&](const T& entry) {
            return !entry.isUnlocked && entry.unlockPrice <= value && entry.unlockType == unlockType
                && (!lastCheck || entry.id != lastCheck->id);
        });
        if (candidates.empty())
            return nullptr;
        lastCheck = random ? engine::Random::Pick(candidates) : candidates.front();
        return lastCheck;
    }

    T* GetNext(UnlockType unlockType, int index, int value) const
    {
        return Find([&](const T& entry) {
            return entry.index > index && entry.unlockPrice <= value && entry.unlockType == unlockType;
        });
    }

    /// The common fields of the entries that are worth saving.
    std::vector<SaveData> itemSaveList() const
    {
        std::vector<SaveData> records;
        for (const T* entry : Where([](const T& entry) { return entry.IsWorthSaving(); }))
            records.push_back(entry->Project());
        return records;
    }

    void ConvertToData(const std::vector<SaveData>& records)
    {
        for (const SaveData& record : records) {
            if (T* entry = FindById(record.id))
                entry->Merge(record);
        }
    }

    /// Takes only the set flags of another catalog's entries.
    void ConvertToData(const Entries& others)
    {
        for (const T* other : others) {
            if (T* entry = FindById(other->id)) {
                entry->isUnlocked = entry->isUnlocked || other->isUnlocked;
                entry->isSelected = entry->isSelected || other->isSelected;
            }
        }
        UpdateIndex();
    }

    /// Back to the state of a new game.
    virtual void ResetData()
    {
        catalog::ResetProgress(Records());
        current = nullptr;
        currentUnlock = nullptr;
        lastCheck = nullptr;
    }

    // Tools for whoever edits the content.

    void UpdateIdByName() { catalog::UpdateIdByName(Records()); }
    void UpdateIndex() { catalog::UpdateIndex(Records()); }
    void OderByIndex()
    {
        std::ranges::stable_sort(list, {}, [](const auto& entry) { return entry->index; });
        catalog::ReportDuplicates(Records());
    }
    void UpdateCost(UnlockType unlockType) { catalog::UpdateCost(Records(), typeid(T), unlockType); }
    void UnlockAll() { catalog::ToggleAllUnlocks(Records()); }
    void ClearLog() { }

protected:
    /// Whether there is a current entry, once the last selected and unlocked one has filled a vacancy.
    bool RecallCurrent()
    {
        if (!current || current->name.empty()) {
            const Entries selected = Where([](const T& entry) { return entry.isSelected && entry.isUnlocked; });
            current = selected.empty() ? nullptr : selected.back();
        }
        return current && !current->name.empty();
    }

    /// Empties the catalog and appends what `fill` makes of each of `rows` new entries.
    template <class Fill>
    void Import(const char* label, std::size_t rows, Fill fill)
    {
        list.clear();
        current = nullptr;
        currentUnlock = nullptr;
        lastCheck = nullptr;
        catalog::ForEachRow(label, rows, [&](int row) {
            auto entry = std::make_shared<T>();
            entry->index = Count();
            fill(*entry, row);
            list.push_back(std::move(entry));
        });
    }

    T* current = nullptr;

private:
    struct Notices {
        DataChangedDelegate changed, unlock, levelUp;
    };

    catalog::Records Records() const
    {
        catalog::Records records;
        for (const auto& entry : list)
            records.push_back(entry.get());
        return records;
    }

    static inline engine::PerRun<Notices> notices;
    T* currentUnlock = nullptr;
    T* lastCheck = nullptr;
};

/// The first of the saved records with this id, or null.
template <class Record>
const Record* FindRecord(const std::vector<Record>& records, std::string_view id)
{
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

/// The last of the saved records that is both selected and unlocked, or null.
template <class Record>
const Record* FindSelectedRecord(const std::vector<Record>& records)
{
    const Record* selected = nullptr;
    for (const Record& record : records) {
        if (record.isSelected && record.isUnlocked)
            selected = &record;
    }
    return selected;
}

} // namespace liftora
