/*
 * Keeps the VIP packs as saved flags: a granted and a current mark for each type, and one trial
 * switch that both types share. The current mark alone does not make a pack held; it needs the
 * switch as well.
 */
#include "game/features/offers/VipState.h"

#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {
namespace {

struct Marks {
    Stored<bool> granted;
    Stored<bool> current; ///< Only counts while the trial mark is on.
};

constexpr Marks Week{Stored<bool>("VIP_WEEK_GRANTED"), Stored<bool>("VIP_WEEK_CURRENT")};
constexpr Marks Month{Stored<bool>("VIP_MONTH_GRANTED"), Stored<bool>("VIP_MONTH_CURRENT")};
constexpr Stored<bool> OnTrial{"VIP_ON_TRIAL"};

const Marks& MarksOf(VipType type)
{
    return type == VipType::VipWeek ? Week : Month;
}

} // namespace

bool VipState::IsVipHeld(VipType type)
{
    return IsGranted(type) || (OnTrial() && MarksOf(type).current());
}

bool VipState::IsAnyVipHeld()
{
    return IsVipHeld(VipType::VipWeek) || IsVipHeld(VipType::VipMonth);
}

bool VipState::IsGranted(VipType type)
{
    return MarksOf(type).granted();
}

void VipState::SetTrialVip(VipType type, bool isActive)
{
    const Preferences::Batch together(Prefs());
    OnTrial.Set(isActive);
    if (isActive) {
        MarksOf(type).current.Set(true);
        return;
    }
    // Ending a trial resets both types, whichever was passed in. With the week granted and the
    // month on trial, the week's mark stays on and the month's goes off.
    for (const Marks& marks : {Week, Month})
        marks.current.Set(marks.granted());
}

void VipState::GrantVip(VipType type)
{
    const Preferences::Batch together(Prefs());
    MarksOf(type).granted.Set(true);
    MarksOf(type).current.Set(true);
}

} // namespace liftora
