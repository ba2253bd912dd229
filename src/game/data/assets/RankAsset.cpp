/*
 * Builds the rank entries by pairing each name in the JSON table with the badge at the same row.
 * `iconRanks` must be filled before `AddAll` and be at least as long as the table, since `at`
 * throws past its end.
 */
#include "game/data/assets/RankAsset.h"

#include "engine/storage/JsonField.h"

namespace liftora {

using engine::JsonField;

ListRanking ListRanking::Parse(const std::string& text)
{
    return {JsonField::Parse(text, "data_rank")["dataRankings"].Map(
        [](const JsonField& row) { return DataRanking{row["NameEN"].Text()}; })};
}

void RankAsset::AddAll()
{
    listDataRankings = ListRanking::Parse(data_rank).dataRankings;

    Import("AddAllRanks", listDataRankings.size(), [this](RankData& rank, int row) {
        rank.name = listDataRankings[row].NameEN;
        rank.icon = iconRanks.at(row);
    });
}

void RankAsset::ResetData()
{
    BaseAsset::ResetData();
    AddAll();
}

} // namespace liftora
