#pragma once

// The gym's retention features: daily rewards, quests, offers, the shop and the tutorial.

#include "game/Engine.h"

namespace liftora {

class BaseBox;
class GameUIManager;
class PopupFlight;

/// Ever larger sums of money, for the packs of the shop and of the special offers.
inline constexpr std::array PackIcons{"icons/dollar", "icons/dollar_stack", "icons/dollar_pile", "icons/dollar_bag",
    "icons/dollar_case", "icons/chest_open"};

/// Their popups and rows.
void RegisterFeatures();
/// Adds their panels and managers to a gym whose main screen and customer panel have been built.
void AddFeatures(GameUIManager& gym);

// The pieces, one to a file.

void RegisterDailyPopups();
void AddTrialWidget(GameUIManager& gym);
void RegisterQuestTemplates();
void AddQuests(GameUIManager& gym);
void RegisterOfferPopups();
void AddShopAndOffers(GameUIManager& gym);
void AddTutorial(GameUIManager& gym);

/// Lets a popup that has its backdrop and main panel close by flying to a control.
PopupFlight& AddFlight(BaseBox& popup);
/// The icon of such a flight, hidden in the middle of the popup.
Image& AddFlyingIcon(BaseBox& popup, std::string name, Sprite sprite);

} // namespace liftora
