#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/gym/boosters/OfferLane.h"
#include "game/gym/income/CharacterIdle.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/Skeleton.h"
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

    // Offers keep clear of the head, the hair on top included, and of the fists, fingers round a bar.
    constexpr float Hair = 0.05f;
    constexpr float FistRadius = 0.1f;
    const rig::Skeleton& skeleton = *trainee.FindInChildren<rig::Skeleton>();
    auto& lane = *manager.mainScreen->Owner().FindInChildren<OfferLane>();
    lane.parts = {{skeleton.bones.at(rig::Head), rig::HeadCenter - rig::RestPosition(rig::Head),
                      rig::HeadRadii + Vec3(0, Hair, 0)},
        {skeleton.bones.at(rig::HandR), Vec3(0), Vec3(FistRadius)},
        {skeleton.bones.at(rig::HandL), Vec3(0), Vec3(FistRadius)}};
}

} // namespace liftora
