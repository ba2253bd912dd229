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

/// The loss stands on the side that faces the middle of the screen.
std::string CountingText(TeamType team, int health, int damage)
{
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
    const float health = std::ceil(std::max(msg.health, 0.0f));
    const int damage = SaturateToInt(std::floor(msg.damage));

    tween::Kill(*text);
    tween::Value(*text, msg.health + msg.damage, health, CountTime, [text, team = msg.team, damage](float counted) {
        text->SetText(CountingText(team, SaturateToInt(std::floor(counted)), damage));
    }).OnComplete(this, [text, health] { text->SetText(std::to_string(SaturateToInt(health))); });
    (isRed ? sliderHealthRed : sliderHealthBlue)->SetValueAnimation(msg.healthPercent, CountTime);
}

} // namespace liftora
