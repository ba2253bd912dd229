#pragma once

#include "game/Engine.h"

namespace liftora {

class GameUIManager;
class UIMainScreen;

/// The gym scene with its templates and popups.
void RegisterGym();

// The scene's pieces, one to a file. Each also wires what it builds into the manager.

/// The height of the exercise panel, above which the register and the fight button sit.
inline constexpr float ExercisePanelHeight = 376;
/// What the columns of side buttons cover from each side of the screen, with a little air.
inline constexpr float SideColumnReach = 101;

/// The room, the trainee and the cameras.
void AddGymWorld(GameUIManager& manager, Object& root);
/// The main buttons, the booster bar and the ad-dollar button.
UIMainScreen& AddMainScreen(GameUIManager& manager, Object& safeArea);
void AddExercisePanel(GameUIManager& manager, Object& screen);
void AddBoosters(GameUIManager& manager, UIMainScreen& screen);
void AddCustomerPanel(UIMainScreen& screen, Object& safeArea);
void AddRegister(GameUIManager& manager, Object& screen);
/// The balance and the money effects, which stay while the main screen is hidden.
void AddWallet(GameUIManager& manager, Object& root, Object& safeArea);

void RegisterExerciseRow();
void RegisterCustomerRow();
void RegisterMoneyTemplates();
void RegisterGymPopups();

} // namespace liftora
