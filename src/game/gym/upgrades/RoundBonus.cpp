/*
 * Swings the needle with an endless tween and, after Init has set the base, turns its angle into
 * an amount every frame. Init must follow OnEnable, which clears _isRound.
 */
#include "game/gym/upgrades/RoundBonus.h"

#include "game/data/save/DataManager.h"
#include "game/framework/util/Util.h"

namespace liftora {

std::optional<int> RoundBonus::SectorAt(float degrees)
{
    // Brings 0..360 to -180..180: 350 becomes -10, which is past the edge at 40 but not at -15, so
    // sector 1. An angle right on an inner edge counts to the later sector.
    const float angle = degrees > 180 ? degrees - 360 : degrees;
    if (angle > SectorEdges.front() || angle < SectorEdges.back())
        return std::nullopt;
    int sector = 0;
    while (sector < SectorCount - 1 && angle <= SectorEdges[sector + 1])
        ++sector;
    return sector;
}

void RoundBonus::Init(double coinReward)
{
    coinBase = coinReward;
    _isRound = true;
    if (txtCoinExtra)
        txtCoinExtra->SetText(Util::Convert(coinReward));
    Update();
}

void RoundBonus::OnEnable()
{
    _isRound = false;
    tfRotate->SetLocalEuler(minRotate);
    _mySequence = tween::Sequence(*this)
                      .Append(tween::LocalRotate(*tfRotate, maxRotate, timeRound))
                      .Loops(Tween::Forever, LoopKind::Yoyo)
                      .RealTime();
}

void RoundBonus::Update()
{
    if (!_isRound)
        return;
    // Outside the sectors the last multiplier and amount stay.
    if (const auto sector = SectorAt(ToEuler(tfRotate->Rotation()).z)) {
        multi = DataManager::GameConfig().multilValues.at(*sector);
        coinGetAds = coinBase * multi;
    }
    txtCoinGet->SetText(Util::Convert(coinGetAds));
}

void RoundBonus::OnDisable()
{
    StopRotate();
    tfRotate->SetLocalEuler(minRotate);
}

} // namespace liftora
