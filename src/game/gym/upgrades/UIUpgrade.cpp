/*
 * Rechecks each line's price whenever the money changes, and walks a tutorial whose only record of
 * progress is which object in its list is active.
 */
#include "game/gym/upgrades/UIUpgrade.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/gym/upgrades/UpgradeItem.h"

namespace liftora {

void UIUpgrade::OnEnable()
{
    BaseBox::OnEnable();
    Listen(this, EventID::OnUpdateMoney, &UIUpgrade::ValidateUI);
}

void UIUpgrade::ShowWithTut()
{
    SetActive(true);
    listTut.front()->SetActive(true);
    isHaveTut = true;
}

void UIUpgrade::ValidateUI()
{
    for (const Ref<UpgradeItem>& line : listItem)
        line->CheckAffordable();
}

void UIUpgrade::OnBoughtWithDollars()
{
    if (!isHaveTut)
        return;
    // With three steps, a purchase during the first hides it and shows the second; a purchase
    // during the third runs off the end and stops the tutorial.
    auto step = std::ranges::find_if(listTut, [](const Ref<Object>& shown) { return shown->IsActiveSelf(); });
    if (step != listTut.end())
        (*step++)->SetActive(false);
    isHaveTut = step != listTut.end();
    if (isHaveTut)
        (*step)->SetActive(true);
}

} // namespace liftora
