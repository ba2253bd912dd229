#pragma once

#include "game/Engine.h"
#include "game/data/assets/EquipmentData.h"
#include "game/framework/util/Stored.h"

namespace liftora {

class EquipmentManager;

/// Owns the treasure counters, the cooldown between ad boxes and the draw of a card's item, for the whole run.
class TreasureBoxManager : public Component {
public:
    static constexpr int AdBoxesPerDay = 3;
    static constexpr int BoxesPerPack = 10;
    static constexpr float AdBoxCooldown = 1800; ///< Seconds of real time.
    static inline Ref<TreasureBoxManager> Instance;

    static constexpr Stored<int> CurrentAdsDaily{"KEY_CURRENT_ADS_DAILY", AdBoxesPerDay};
    static constexpr Stored<float> RemainCountdownTime{"KEY_REMAIN_COUNTDOWN_TIME"};
    static constexpr Stored<int> CurrentTreasureBox{"KEY_CURRENT_TREASURE_BOX"};
    static constexpr Stored<bool> IsFreeTreasureBox{"KEY_IS_FREE_TREASURE_BOX", true};
    static constexpr Stored<bool> IsFirstTimeBuyTreasureBox{"KEY_IS_FIRST_TIME_BUY_TREASURE_BOX", true};

    Ref<EquipmentManager> equipmentManager;
    float countdownTime = 0; ///< What is left of the cooldown.
    EquipmentType randomRewardType = EquipmentType::Shoes; ///< Of the item drawn last.

    static bool HasPack() { return CurrentTreasureBox() >= BoxesPerPack; }
    /// Takes ten boxes, when there are ten.
    static bool TakePack();
    /// "OPEN (25/10)".
    static std::string OpenPackText();

    /// Does nothing when no ad box is left today.
    void StartCountdownTime(float totalTime);
    bool IsAdBoxReady() const { return CurrentAdsDaily() > 0 && countdownTime <= 0; }
    /// An item of a random type that is not yet at its top level, as long as that type has one.
    const EquipmentInformation& RandomReward();

private:
    void Awake() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    Routine CountDown();

    Task cooldown;
};

} // namespace liftora
