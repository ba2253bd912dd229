/*
 * Evaluates curves and scales opponents and their bonuses by rank and level. AtRank gives the
 * value at which a rank starts, and ByLevel moves from there towards the next rank along
 * bossScaleCurve.
 */
#include "game/data/config/GameConfig.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace liftora {

using engine::SaturateToInt;

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The first key later than `time`, so last.time <= time < next->time below and the divisor is
    // never 0, even with two keys at one time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return engine::Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

int GameConfig::goldByAds()
{
    if (_goldByAds <= 0)
        _goldByAds = DefaultGoldByAds;
    return _goldByAds;
}

int GameConfig::goldPerBoss()
{
    if (_goldPerBoss <= 0)
        _goldPerBoss = DefaultGoldPerBoss;
    return _goldPerBoss;
}

float GameConfig::AtRank(int rank, int base) const
{
    // With a scale of 4 and a base of 100, rank 1 gives 1000 and rank 2 gives 4000.
    return rank <= 0 ? 0 : std::pow(float(bossRankPowScale), float(rank - 1)) * float(base) * 10;
}

int GameConfig::ByLevel(int level, int rank, int base) const
{
    if (rank < 0)
        return 0;
    const float from = AtRank(rank, base);
    const float to = AtRank(rank + 1, base);
    // With 7 bosses in a rank, level 0 reads the curve at 1/7, level 6 at 1, and level 7 at 1/7
    // again.
    const float share = bossScaleCurve.Evaluate(float(level % bossInRank + 1) / float(bossInRank));
    return SaturateToInt(std::floor(from + float(base) + (to - from) * share));
}

std::vector<BossData> GameConfig::GetBossDatasByLevel(int rank) const
{
    std::vector<BossData> rows;
    rows.reserve(std::max(bossInRank, 0));
    for (int level = 0; level < bossInRank; ++level)
        rows.push_back({level + 1, GetBossHealthByLevel(level, rank), GetBossDamageByLevel(level, rank)});
    return rows;
}

int GameConfig::GetBossBonusByLevel(int level, int rank)
{
    return SaturateToInt(std::floor((float(level + 1) * 0.1f + float(rank + 1)) * float(goldPerBoss())));
}

} // namespace liftora
