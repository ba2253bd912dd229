#include "game/battle/display/UIInfo.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UISlider.h"
#include "game/framework/util/Util.h"

namespace liftora {
namespace {

// Seconds of game time.
constexpr float FillTime = 0.025f;
constexpr float CountTime = 0.5f;

/// The loss stands on the side that faces the middle of the screen. A loss of nothing (the display-only contact of a
/// finisher, or a blow of less than one) shows no "-0".
std::string CountingText(TeamType team, int health, int damage)
{
    if (damage <= 0)
        return std::to_string(health);
    return team == TeamType::Red ? fmt::format("{0}  <color=red>-{1}</color>", health, damage)
                                 : fmt::format("<color=red>-{0}</color>  {1}", damage, health);
}

} // namespace

void UIInfo::OnEnable()
{
    Listen(this, EventID::OnDamage, &UIInfo::OnDamage);
    Listen(this, EventID::OnUpdateRoundSpeed, &UIInfo::OnUpdateRoundSpeed);
}

void UIInfo::Start()
{
    sliderHealthRed->SetValueAnimation(1, FillTime);
    sliderHealthBlue->SetValueAnimation(1, FillTime);
}

void UIInfo::OnUpdateRoundSpeed(float value)
{
    txtRoundRed->SetText(Util::Convert(DataManager::CurrentPlayer()->GetRound() + value, 1));
}

void UIInfo::OnDamage(const MessageDamage& msg)
{
    const bool isRed = msg.team == TeamType::Red;
    const Ref<Label> text = isRed ? txtHealthRed : txtHealthBlue;
    std::optional<float>& shown = isRed ? shownRed : shownBlue;
    // A count takes over from the one still running and never climbs back: the display-only contact of a finisher
    // carries a health of 0, and the blow after it an older one.
    const float from = std::min(msg.health + msg.damage, shown.value_or(msg.health + msg.damage));
    const float health = std::min(std::ceil(std::max(msg.health, 0.0f)), std::ceil(from));
    const int damage = SaturateToInt(std::floor(msg.damage));

    tween::Kill(*text);
    shown = from;
    tween::Value(*text, from, health, CountTime, [self = Ref(*this), text, team = msg.team, damage](float counted) {
        if (self)
            (team == TeamType::Red ? self->shownRed : self->shownBlue) = counted;
        text->SetText(CountingText(team, SaturateToInt(std::floor(counted)), damage));
    }).OnComplete(this, [text, health] { text->SetText(std::to_string(SaturateToInt(health))); });
    (isRed ? sliderHealthRed : sliderHealthBlue)->SetValueAnimation(msg.healthPercent, CountTime);
}

} // namespace liftora
