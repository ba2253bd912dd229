/*
 * Runs a trainer as one endless routine: wait, type a line into the bubble, pause, and sometimes
 * walk to the next point. OnEnable starts that routine, while Start sets the position and fetches
 * the bubble that Say writes to; the opening wait of some seconds lies between them. _counterPos
 * carries the place in the round from one walk to the next, and the boy and girl versions differ
 * only in the bubble and lists they use.
 */
#include "game/gym/room/PTController.h"

#include "engine/world/Animator.h"
#include "game/features/main/TutElement.h"
#include "game/features/main/UIMainScreen.h"
#include "game/gym/room/WorkOutRoom.h"

namespace liftora {
namespace {

constexpr float SecondsPerLetter = 0.04f;
constexpr float PauseBeforeWalk = 0.5f, PauseAfterWalk = 1;
constexpr float TurnRate = 8, WalkRate = 2; ///< Progress a second.
constexpr int LinesPerWalk = 3; ///< On average.

Wait WholeSeconds(int least, int most)
{
    // The upper bound of Random::Range is left out, hence the added one: 3 and 4 give three or
    // four seconds.
    return RealSeconds(float(Random::Range(least, most + 1)));
}

} // namespace

void PTController::SetTalkObject()
{
    _talkBoyObj = UIMainScreen::Instance->boyTalk;
    _talkGirlObj = UIMainScreen::Instance->girlTalk;
    bubble = isGirl ? _talkGirlObj : _talkBoyObj;
    bubbleText = bubble->FindInChildren<Label>();
    bubble->Require<TutElement>().SetTarget(*talkPos);
}

void PTController::Start()
{
    // Wherever they were put down, trainers begin where their round ends.
    const WorkOutRoom& room = *WorkOutRoom::Instance;
    const Object& home = *(isGirl ? room.posGirlList : room.posList).back();
    Owner().SetPosition(home.Position());
    Owner().SetRotation(home.Rotation());
    SetTalkObject();
}

void PTController::OnDisable()
{
    // Both references are still null if the component is disabled before Start has run.
    for (const Ref<Object>& talk : {_talkBoyObj, _talkGirlObj}) {
        if (talk)
            talk->SetActive(false);
    }
}

Routine PTController::StartTalking()
{
    co_await WholeSeconds(3, 4);
    // An empty list ends the routine at once, which also keeps the remainder from dividing by
    // zero.
    for (std::size_t line = 0; !talkListContents.empty(); line = (line + 1) % talkListContents.size()) {
        co_await Say(talkListContents[line]);
        co_await WholeSeconds(2, 3);
        // The draw is 0, 1 or 2, so one line in three on average is followed by a walk.
        if (Random::Range(0, LinesPerWalk) != 1)
            continue;
        if (isGirl)
            co_await GirlMove();
        else
            co_await BoyMove();
    }
}

// The line is taken by value, so the routine holds its own copy across its waits.
Routine PTController::Say(std::string line)
{
    bubble->SetActive(true);
    for (std::size_t length = 1; length <= line.size(); ++length) {
        // In UTF-8 the bytes after a letter's first have the top bits 10. A two-byte letter is
        // therefore skipped at its first byte and appears whole at the second, and no broken text
        // is shown.
        const bool splitsLetter = length < line.size() && (line[length] & 0xc0) == 0x80;
        if (splitsLetter)
            continue;
        bubbleText->SetText(line.substr(0, length));
        co_await RealSeconds(SecondsPerLetter);
    }
    co_await WholeSeconds(1, 2);
    bubble->SetActive(false);
}

Routine PTController::BoyMove()
{
    const WorkOutRoom& room = *WorkOutRoom::Instance;
    // The point and rotation lists run in parallel, and at() throws if either is shorter than the
    // round.
    return WalkTo(room.posList.at(_counterPos)->Position(), room.rotationList.at(_counterPos), room.posList.size());
}

Routine PTController::GirlMove()
{
    const WorkOutRoom& room = *WorkOutRoom::Instance;
    return WalkTo(
        room.posGirlList.at(_counterPos)->Position(), room.rotationGirlList.at(_counterPos), room.posGirlList.size());
}

Routine PTController::WalkTo(Vec3 point, Vec2 angles, std::size_t pointCount)
{
    co_await RealSeconds(PauseBeforeWalk);
    anim->SetTrigger(AnimatorId("Walk"));
    co_await TurnTo(angles.x);
    const Vec3 start = Owner().Position();
    // Progress is a share of the way, not a distance, so at 2 a second any walk takes about half a
    // second.
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += WalkRate * Time::RealDelta();
        Owner().SetPosition(Lerp(start, point, progress));
    }
    co_await TurnTo(angles.y);
    _counterPos = (_counterPos + 1) % pointCount;
    co_await RealSeconds(PauseAfterWalk);
}

Routine PTController::TurnTo(float degrees)
{
    const Quat goal = FromEuler({0, degrees, 0});
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += TurnRate * Time::RealDelta();
        // Each step starts from the current rotation, so the turn closes in faster than progress:
        // at 0.25, 0.5, 0.75 and 1, the part left is 0.75, 0.375, 0.09 and 0. The clamp makes the
        // last step land on the goal.
        Owner().SetRotation(glm::slerp(Owner().Rotation(), goal, Clamp01(progress)));
    }
}

} // namespace liftora
