/*
 * Starts the game in a fixed order: load the catalogues, register the scenes and templates, check
 * the content against them, then open the first scene. A throw at one step leaves the later ones
 * undone.
 */
#include "scenes/Game.h"

#include "game/data/assets/Catalogs.h"
#include "game/framework/flow/SceneController.h"
#include "scenes/ContentCheck.h"
#include "scenes/ads/HouseAdCards.h"
#include "scenes/battle/BattleScenes.h"
#include "scenes/features/Features.h"
#include "scenes/figure/Figure.h"
#include "scenes/gym/GymScene.h"
#include "scenes/leaderboard/LeaderboardScreens.h"
#include "scenes/settings/SettingsPopups.h"
#include "scenes/start/StartScenes.h"
#include "scenes/story/StoryScene.h"

namespace liftora {

void LaunchGame(Application& application)
{
    Catalogs::Get(); // A bad file stops the launch here.
    RegisterFigures();
    RegisterStartScenes();
    RegisterHouseAds();
    RegisterGym();
    RegisterFeatures();
    RegisterBattle();
    RegisterStory();
    RegisterSettingsPopups();
    RegisterLeaderboard();
    // Has to follow the registrations, or pages and models would be reported as missing.
    CheckNamedContent();
    application.Launch(AllSceneName::First);
}

} // namespace liftora
