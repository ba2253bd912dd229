#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/gym/boosters/OfferLane.h"
#include "game/gym/income/CharacterIdle.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/Skeleton.h"
#include "scenes/gym/GymScene.h"
#include "scenes/room/LivingGym.h"

#include <iterator>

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
    Ref<rig::Skeleton> skeleton = trainee.FindInChildren<rig::Skeleton>();
    auto& lane = *manager.mainScreen->Owner().FindInChildren<OfferLane>();
    const std::array bones{rig::Head, rig::HandR, rig::HandL};
    lane.parts = {{skeleton->bones.at(rig::Head), rig::HeadCenter - rig::RestPosition(rig::Head),
                      rig::HeadRadii + Vec3(0, Hair, 0)},
        {skeleton->bones.at(rig::HandR), Vec3(0), Vec3(FistRadius)},
        {skeleton->bones.at(rig::HandL), Vec3(0), Vec3(FistRadius)}};
    lane.figure = skeleton->Owner().Get<Animator>();
    // The shoulders widen as the muscles grow: the poses at both ends of the build hold those of every build between.
    lane.posesOf = [skeleton, bones](std::string_view state) {
        OfferLane::Poses poses;
        Animator* animator = skeleton ? skeleton->Owner().Get<Animator>() : nullptr;
        if (!animator)
            return poses;
        std::vector<const Object*> objects;
        for (const rig::Bone bone : bones)
            objects.push_back(skeleton->bones.at(bone).Get());
        const float build = skeleton->Build();
        for (const float muscle : {0.0f, 1.0f}) {
            skeleton->SetBuild(muscle);
            std::ranges::move(animator->PosesIn(state, objects), std::back_inserter(poses));
        }
        skeleton->SetBuild(build);
        return poses;
    };
}

} // namespace liftora
