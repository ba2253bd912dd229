/*
 * Runs the features' set-up in two steps: templates are registered without a gym, then panels and
 * managers are added to a given one. It also supplies the parts of a popup's closing flight.
 */
#include "scenes/features/Features.h"

#include "game/framework/ui/PopupFlight.h"
#include "scenes/kit/Kit.h"

namespace liftora {

void RegisterFeatures()
{
    RegisterDailyPopups();
    RegisterQuestTemplates();
    RegisterOfferPopups();
}

void AddFeatures(GameUIManager& gym)
{
    AddTrialWidget(gym);
    AddQuests(gym);
    AddShopAndOffers(gym);
    // Comes after AddQuests, because the tutorial's tips fetch the QuestManager and its
    // btnQuestTut.
    AddTutorial(gym);
}

PopupFlight& AddFlight(BaseBox& popup)
{
    auto& flight = popup.Owner().Add<PopupFlight>();
    flight.blackBg = kit::Named(popup.Owner().Find("backdrop")->Require<Image>(), "blackBg");
    flight.mainPopup = popup.mainPanel;
    return flight;
}

Image& AddFlyingIcon(BaseBox& popup, std::string name, Sprite sprite)
{
    Image& icon = kit::Icon(popup.Owner(), std::move(name), std::move(sprite), kit::Size(170, 170));
    icon.Owner().SetLocalScale(0.6f);
    return kit::Hidden(icon);
}

} // namespace liftora
