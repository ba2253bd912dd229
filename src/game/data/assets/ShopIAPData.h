#pragma once

#include "game/data/assets/FindFirst.h"

#include <string>

namespace liftora {

struct PackIAPData {
    int id = 0; ///< From 1.
    std::string packName;
    float xIncome = 0; ///< The pack pays this many income ticks.
    float percentBonus = 0; ///< Only shown.
};

/// The shop's free dollars and packs.
struct ShopIAPData {
    int totalTime = 0; ///< Seconds between free claims.
    int maxCountFreeDollar = 0; ///< Free claims a day.
    float deltaFreeDollar = 0; ///< A free claim pays this many income ticks.
    std::vector<PackIAPData> listPackData;

    const PackIAPData* GetPackIAPDataById(int id) const { return FindFirst(listPackData, &PackIAPData::id, id); }
};

} // namespace liftora
