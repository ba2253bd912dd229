#pragma once

#include <string_view>

namespace liftora {

enum class VipType { VipWeek, VipMonth };

constexpr std::string_view Name(VipType type)
{
    return type == VipType::VipWeek ? "VipWeek" : "VipMonth";
}

/// Which of the two VIP packs the player holds, kept across runs. A granted one is held for good; one on trial is held
/// until a trial is switched off, when both types fall back to whether they were granted.
class VipState {
public:
    static bool IsVipHeld(VipType type);
    static bool IsAnyVipHeld();
    /// Held for good, not just on trial.
    static bool IsGranted(VipType type);

    static void SetTrialVip(VipType type, bool isActive);
    static void GrantVip(VipType type);
};

} // namespace liftora
