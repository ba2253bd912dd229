/*
 * Drives a champion through an endless cycle: one random exercise, then either a rest or a walk
 * around his spot. `Live` awaits each cycle in turn, so exercise and walk do not overlap. `Start`
 * fixes the points of the walk once, and `MoveAround` follows them in order.
 */
#include "game/gym/room/CharUnlockedIdle.h"

#include "engine/world/Animator.h"
#include "game/data/save/DataManager.h"
#include "game/gym/looks/SkinCharacterUnlocked.h"
#include "game/gym/room/MachineController.h"

namespace liftora {
namespace {

constexpr float RoundRadius = 2.5f;
constexpr int ShortestExercise = 15, LongestExercise = 29;
constexpr float RestTime = 5;
constexpr float PauseBeforeLeg = 0.5f;

} // namespace

void CharUnlockedIdle::InitData(int id)
{
    skinManager->InitSkin(&*DataManager::PlayersAsset().list.at(id));
}

float CharUnlockedIdle::SpeedExtend()
{
    return DataManager::GameConfig().speedAnimTap;
}

void CharUnlockedIdle::Start()
{
    const Vec3 spot = model->Position();
    const Vec3 across(RoundRadius, 0, 0), along(0, 0, RoundRadius);
    // Four points on a ring, the first repeated to close it, then the centre. From a spot at the
    // origin, he visits x -2.5, z -2.5, x 2.5, z 2.5, x -2.5 and then 0.
    _listTransform = {spot - across, spot - along, spot + across, spot + along, spot - across, spot};
    StartRoutine(Live());
}

Routine CharUnlockedIdle::Live()
{
    for (;;)
        co_await RandomExercise();
}

Routine CharUnlockedIdle::RandomExercise()
{
    machineController->OnAutoSwitchExercise(&*Random::Pick(DataManager::ExercisesAsset().list));
    // The upper bound is exclusive, hence the added one: he trains for 15 to 29 whole seconds.
    co_await RealSeconds(float(Random::Range(ShortestExercise, LongestExercise + 1)));

    // The machine's parts are put away before he rests or walks off.
    machineController->HideParts();
    anim->Play("Idle");
    // The draw is 0 or 1, so resting and walking are equally likely.
    if (Random::Range(0, 2) == 1)
        co_await RealSeconds(RestTime);
    else
        co_await MoveAround();
}

Routine CharUnlockedIdle::MoveAround()
{
    for (const Vec3 point : _listTransform) {
        co_await RealSeconds(PauseBeforeLeg);
        // Taken anew for each leg, so the walk starts from wherever he stands.
        const Vec3 start = Owner().Position();
        Owner().LookAt(point);
        anim->Play("Walk");
        for (float progress = 0; progress < 1;) {
            co_await NextFrame();
            // Progress grows by one each second, so a leg takes about a second whatever its
            // length. With the pauses, the six legs last about nine seconds.
            progress += Time::RealDelta();
            Owner().SetPosition(Lerp(start, point, progress));
        }
        anim->Play("Idle");
    }
    // Undoes the last `LookAt`, so that he faces his starting direction for the next exercise.
    Owner().SetLocalRotation(NoRotation);
}

} // namespace liftora
