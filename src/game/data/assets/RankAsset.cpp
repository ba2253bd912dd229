#include "game/data/assets/RankAsset.h"

#include "engine/storage/JsonField.h"

namespace liftora {

using engine::JsonField;

void RankAsset::AddAll()
{
    listDataRankings = JsonField::Parse(data_rank, "data_rank")["dataRankings"].Map(
        [](const JsonField& row) { return DataRanking{row["NameEN"].Text()}; });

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
