#pragma once

#include "game/services/online/LoginClone.h"

namespace liftora {

class LeaderBoardManager;

/// The leaderboard's popups and its row.
void RegisterLeaderboard();

/// The manager and its login, on an object of their own.
LeaderBoardManager& AddLeaderBoardManager(Object& root);

/// Opens the filler tool's scene in place of the game.
LoginClone& LaunchFillerScene(Application& application, const LoginClone::Settings& settings);

} // namespace liftora
