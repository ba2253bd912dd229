#include "scenes/Game.h"

#include "game/data/assets/Catalogs.h"
#include "game/framework/flow/SceneController.h"
#include "scenes/figure/Figure.h"
#include "scenes/start/StartScenes.h"

namespace liftora {

void LaunchGame(Application& application)
{
    Catalogs::Get(); // A bad file stops the launch here.
    RegisterFigures();
    RegisterStartScenes();
    application.Launch(AllSceneName::First);
}

} // namespace liftora
