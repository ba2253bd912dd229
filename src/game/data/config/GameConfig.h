#pragma once

#include <vector>

namespace liftora {

enum class RebornType { Continue, Checkpoint };
enum class RebornBy { Free, Gold, Gem, Ads };

struct BossData {
    int level = 0;
    int health = 0;
    int damage = 0;
};

/// Straight lines between keys that are in order of time; level beyond the ends, and 0 without keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;

    float Evaluate(float time) const;
};

/// The game's tuning values. Times are seconds.
struct GameConfig {
    // The trainee
    float speedAnimTap = 0.5f; ///< Speed-up while the player taps or auto-tap runs.
    float speedX2Speed = 1; ///< Speed-up while the double-speed booster runs.
    float intervalIncome = 1.5f;
    float delayAfterTap = 1; ///< How long one tap keeps the speed-up.

    // Fights
    int LvUnlockFighting = 1;
    int maxHp = 0; ///< Full scale of the intro's bar, like the next two.
    int maxDmg = 0;
    float maxSpeed = 0; ///< The attack interval that fills the bar.

    // Rewards; an "x" value is a multiple of the income.
    std::vector<float> multilValues; ///< The sectors of the reward wheel.
    int timeCountRewardCustomer = 3000;
    int xIcomeRewardCustomer = 2;
    int timeShowAdsMoney = 45;
    int xAdsMoney = 10;
    int timeUseAutotap = 10; ///< How long that booster lasts, like the next two.
    int timeUseSpeed = 10;
    int timeUseX2Icome = 10;

    // Offline earnings
    int levelUnlockOffline = 2;
    int maxTimeOffline = 14400;
    int minTimeOffline = 600;

    // Formulas for scaling opponents, an alternative to listing them.
    int bossInRank = 7;
    int bossDefaultHealth = 100;
    int bossDefaultDamage = 25;
    int bossRankPowScale = 4;
    Curve bossScaleCurve;

    /// A value of 0 or less is replaced by the default when it is read.
    int goldByAds();
    void SetGoldByAds(int value) { _goldByAds = value; }
    int goldPerBoss();
    void SetGoldPerBoss(int value) { _goldPerBoss = value; }

    float GetHealthAtRank(int rank) const { return AtRank(rank, bossDefaultHealth); }
    float GetDamageAtRank(int rank) const { return AtRank(rank, bossDefaultDamage); }
    int GetBossHealthByLevel(int level, int rank) const { return ByLevel(level, rank, bossDefaultHealth); }
    int GetBossDamageByLevel(int level, int rank) const { return ByLevel(level, rank, bossDefaultDamage); }
    std::vector<BossData> GetBossDatasByLevel(int rank) const;
    int GetBossBonusByLevel(int level, int rank);

private:
    static constexpr int DefaultGoldByAds = 150;
    static constexpr int DefaultGoldPerBoss = 1000;

    float AtRank(int rank, int base) const;
    int ByLevel(int level, int rank, int base) const;

    int _goldByAds = DefaultGoldByAds;
    int _goldPerBoss = DefaultGoldPerBoss;
};

struct ConfigAsset {
    GameConfig gameConfig;
};

} // namespace liftora
