#pragma once

#include <vector>

namespace liftora {

enum class SpecialOfferType {
    SPECIAL_OFFER_PACK1,
    SPECIAL_OFFER_PACK2,
    SPECIAL_OFFER_PACK3,
    SPECIAL_OFFER_PACK4,
    SPECIAL_OFFER_PACK5,
    SPECIAL_OFFER_PACK6,
    SPECIAL_OFFER_X2,
    SPECIAL_OFFER_NONE,
};

/// The terms of the special offers.
struct SpecialOfferConfig {
    struct XIncomeConfig {
        SpecialOfferType type = SpecialOfferType::SPECIAL_OFFER_PACK1;
        int xIncome = 0; ///< The offer pays this many income ticks.
    };

    std::vector<XIncomeConfig> ListSpecial;
    int IntervalTime = 120; ///< Seconds.
    int UnlockLevel = 3;
};

} // namespace liftora
