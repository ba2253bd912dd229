/*
 * Plays a fight through the interface alone, by tapping and by looking for objects. StartFight
 * opens it, and FightToResult wraps FightToKnockout, which simply returns when its limit passes;
 * the wait for UIGameOver after it is what can then fail the test.
 */
#include "support/Fight.h"

namespace liftora {

void StartFight(Driver& game)
{
    ASSERT_TAP(game, "UIMainScreen/fightBtn");
    ASSERT_TAP(game, "UIFighting/fightBtn");
    ASSERT_TRUE(game.WaitFor("fightButton"));
}

double FightToKnockout(Driver& game, int framesPerTap)
{
    constexpr int FramesInATap = 2;
    constexpr double Longest = 120;

    const double start = Time::Elapsed(TimeBase::Real);
    const auto elapsed = [start] { return Time::Elapsed(TimeBase::Real) - start; };
    game.Tap("fightButton");
    // Bounded in frames too, since real time stands still beneath a full-screen ad.
    for (int frames = 0;
         !game.Find("objKo") && !game.Find("objYouLose") && elapsed() < Longest && frames < Longest / Time::Step;) {
        // With 12, 10 frames pass and the tap counts for the other 2; with 0, the end is looked
        // for every 30 frames.
        const int step = framesPerTap > 0 ? framesPerTap - FramesInATap : 30;
        game.Frames(step);
        frames += step + (framesPerTap > 0 ? FramesInATap : 0);
        if (framesPerTap > 0)
            game.Tap("fightButton");
    }
    return elapsed();
}

void FightToResult(Driver& game, bool keepTapping)
{
    ASSERT_TRUE(game.WaitFor("fightButton"));
    FightToKnockout(game, keepTapping ? 12 : 0);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Find("UIGameOver"); }));
    game.Wait(1);
}

} // namespace liftora
