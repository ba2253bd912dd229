#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

/// A pooled "+" text that flies across the interface. The wallet itself keeps track of the money that it stands for,
/// so nothing that happens to the text can lose any.
class EfxMoney : public Component {
public:
    Ref<Label> txtMoney;
    std::uint8_t alphaOutline = 150;
    float timeMove = 1; ///< Seconds of flight for each unit of distance.

    /// With `isAddDollar`, the wallet is credited when the text arrives.
    void DoClaimDollar(
        double money, Vec3 startPos, Vec3 endPos, bool isAddDollar, CoinPosition coinPos = CoinPosition::NormalIncome);

private:
    void Arrive();
};

} // namespace liftora
