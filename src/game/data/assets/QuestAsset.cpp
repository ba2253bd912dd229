/*
 * Builds the quests from their JSON table and carries their progress to and from the save.
 * `AddAll` has to fill the list before `ConvertToData` runs, because loading walks the existing
 * quests and looks up a record for each by `index`.
 */
#include "game/data/assets/QuestAsset.h"

#include "engine/storage/JsonField.h"

namespace liftora {
namespace {

using engine::JsonField;

// Copies neither `id` nor `index`, so loading progress can't change a quest's position.
void CopyProgress(const QuestSaveData& from, QuestSaveData& to)
{
    to.isUnlocked = from.isUnlocked;
    to.count = from.count;
    to.unlockPay = from.unlockPay;
    to.isComplete = from.isComplete;
    to.level = from.level;
    to.countQuest = from.countQuest;
}

DataQuest ReadQuestRow(const JsonField& row)
{
    DataQuest quest;
    row.Read("NameQuest", quest.NameQuest);
    row.Read("NumberOfAction", quest.NumberOfAction);
    row.Read("RewardAmount", quest.RewardAmount);
    return quest;
}

} // namespace

ListDataQuest ListDataQuest::Parse(const std::string& text)
{
    return {JsonField::Parse(text, "data_quest")["DataQuest"].Map(ReadQuestRow)};
}

std::vector<QuestSaveData> QuestAsset::itemSaveList() const
{
    std::vector<QuestSaveData> records;
    for (const auto& quest : list) {
        if (!quest->isUnlocked)
            continue;
        QuestSaveData& record = records.emplace_back();
        record.id = quest->id;
        record.index = quest->index;
        CopyProgress(*quest, record);
    }
    return records;
}

void QuestAsset::ConvertToData(const std::vector<QuestSaveData>& records)
{
    for (const auto& quest : list) {
        const auto record = std::ranges::find(records, quest->index, &QuestSaveData::index);
        if (record == records.end()) {
            // Empty progress also clears `isUnlocked`, so the flag has to be set after the copy.
            CopyProgress({}, *quest);
            quest->isUnlocked = true;
            continue;
        }
        CopyProgress(*record, *quest);
        // This quest's `id` is itself progress, as it holds the names of those who have claimed.
        // The other quests keep the catalog's id, and an empty saved id doesn't replace the
        // present one.
        if (quest->index == ReachLevel && !record->id.empty())
            quest->id = record->id;
    }
}

void QuestAsset::AddAll()
{
    listQuestDatas = ListDataQuest::Parse(data_quest).DataQuest;

    Import("AddAllQuests", listQuestDatas.size(), [this](QuestData& quest, int row) {
        quest.name = listQuestDatas[row].NameQuest;
        quest.id = std::to_string(quest.index);
        quest.isUnlocked = true;
        quest.NumberOfAction = listQuestDatas[row].NumberOfAction;
        quest.RewardAmount = listQuestDatas[row].RewardAmount;
    });
}

void QuestAsset::ResetData()
{
    BaseAsset::ResetData();
    AddAll();
}

} // namespace liftora
