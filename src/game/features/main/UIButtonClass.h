#pragma once

namespace liftora {

enum class ButtonType {
    EquipmentBtn,
    FightBtn,
    AdsDollarBtn,
    AchievementBtn,
    UpgradeBtn,
    X2IncomeBtn,
    VipBtn,
    RemoveAdsBtn,
    CharBtn,
    VipBtn2,
    TreasureBtn,
    LeaderBoardBtn,
};

/// The one rule for which of the main screen's buttons are there.
class UIButtonClass {
public:
    static bool IsShowButton(ButtonType type);
    /// Levels only hold the first customer back: a later one has reached them all.
    static bool HasReached(int level);
};

} // namespace liftora
