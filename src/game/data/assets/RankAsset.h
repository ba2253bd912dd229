#pragma once

#include "engine/ui/Sprite.h"
#include "game/data/assets/BaseAsset.h"

namespace liftora {

struct RankData : SaveData {
    engine::Sprite icon;
};

struct DataRanking {
    std::string NameEN;
};

/// The JSON wrapper of the rank import: {"dataRankings": [{"NameEN": ...}, ...]}.
struct ListRanking {
    std::vector<DataRanking> dataRankings;

    static ListRanking Parse(const std::string& text);
};

/// The names and badges of the ranks. The player's rank climbs on past the last of them.
class RankAsset : public BaseAsset<RankData> {
public:
    static constexpr int TopRank = 4;

    std::vector<engine::Sprite> iconRanks;
    std::string data_rank; ///< JSON of a `ListRanking`.
    std::vector<DataRanking> listDataRankings;

    engine::Sprite GetIconRank(int index) const { return iconRanks.at(std::min(index, TopRank)); }
    /// The entry that stands for a rank of any height.
    const RankData& Shown(int rank) const { return At(std::min(rank, TopRank)); }

    void AddAll();
    void ResetData() override;
};

} // namespace liftora
