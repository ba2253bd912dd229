#include "game/features/main/GameUIManager.h"
#include "game/gym/income/CharacterIdle.h"
#include "scenes/figure/Figure.h"
#include "scenes/gym/GymScene.h"
#include "scenes/room/LivingGym.h"

namespace liftora {

void AddGymWorld(GameUIManager& manager, Object& root)
{
    Object& world = root.AddChild("idleObject");
    manager.idleObject = world;
    AddLivingGym(manager, world);

    Object& trainee = world.AddChild("Trainee");
    trainee.SetLocalEuler({0, 180, 0});
    AddTrainee(trainee.Add<CharacterIdle>());
}

} // namespace liftora
