#include "scenes/Game.h"

#include "game/data/assets/Catalogs.h"

namespace liftora {

void LaunchGame(Application& application)
{
    Catalogs::Get(); // A bad file stops the launch here.
    Scenes::Register("Start", [](Object&) {});
    application.Launch("Start");
}

} // namespace liftora
