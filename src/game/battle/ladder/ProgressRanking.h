#pragma once

#include "game/Engine.h"

namespace liftora {

/// The ladder of five opponents: a bar with a tick for each one beaten, which leads to the rank's badge.
class ProgressRanking : public Component {
public:
    Ref<Image> imgFill;
    Ref<Image> iconRank;
    std::vector<Ref<Object>> iconTick;
    std::vector<float> fillAmountRank; ///< The bar's fill after one win, two wins and so on.

    /// The player's rank; the opening fight is for the top title.
    static int ShownRank();
    void FillData();

private:
    int _rank = 0; ///< The wins that are shown.
};

} // namespace liftora
