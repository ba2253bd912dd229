// The pieces of the fight that no scene uses at present.

#include "support/Testing.h"

#include "engine/world/Animator.h"
#include "game/battle/arena/BattleController.h"
#include "game/battle/display/UIScore.h"
#include "game/battle/fighters/OutfitHelper.h"
#include "game/battle/fighters/SlapStates.h"
#include "game/battle/ladder/GameStatisticsManager.h"
#include "game/data/save/DataManager.h"
#include "game/framework/fsm/Character.h"
#include "support/Gym.h"

#include <set>

namespace liftora {
namespace {

/// Has a state for each trigger, and nothing to move.
class Slapper : public Character {
public:
    using Character::fsm;

    // The Animator gets its controller before the Slapper joins the object, and both slap tests
    // run a frame after this call before they read the actor's anim.
    static Slapper& Make()
    {
        auto controller = std::make_shared<AnimatorController>();
        // Each state holds one empty clip, so it can be entered by name although nothing moves.
        // The names must cover the animations that the tests below expect from StateName().
        for (const char* name : {"Idle", "Ready", "SlapNormal", "SlapMega", "GetSlapNormal", "GetSlapMega", "Happy",
                 "Sad", "Victory", "Wait", "Provocation"})
            controller->states.push_back({.name = name, .clips = {std::make_shared<const AnimationClip>()}});
        Object& object = AddCanvas().AddChild("Slapper");
        object.Add<Animator>().controller = controller;
        return object.Add<Slapper>();
    }
};

// Enters each state 500 times and counts the distinct variant numbers it draws. The count must
// match exactly, so a range one too wide fails as well as one too narrow. If 26 variants are drawn
// evenly, the chance that 500 entries miss one is below one in a million.
TEST(SlapStates, EachPlaysItsAnimationInEveryVariant)
{
    Driver game = InGym();
    Slapper& actor = Slapper::Make();
    game.Frames(1);
    SlapStateMachine slap(actor, actor.fsm);
    GetSlapFiniteState getSlap(actor, actor.fsm);
    HappySlapFiniteState happy(actor, actor.fsm);
    TimeOutSlapFiniteState sad(actor, actor.fsm);
    VictoryFiniteState victory(actor, actor.fsm);
    ReadySlapFiniteState ready(actor, actor.fsm);
    const struct {
        FiniteState& state;
        int power;
        std::string animation;
        std::size_t variants;
    } cases[]{{slap, 2, "SlapNormal", 20}, {slap, 1, "SlapMega", 26}, {getSlap, 2, "GetSlapNormal", 5},
        {getSlap, 1, "GetSlapMega", 8}, {happy, 0, "Happy", 10}, {sad, 0, "Sad", 11}, {victory, 0, "Victory", 12},
        {ready, 0, "Ready", 1}};

    for (const auto& [state, power, animation, variants] : cases) {
        std::set<float> drawn;
        for (int entry = 0; entry < 500; ++entry) {
            actor.fsm.ChangeState(state, power);
            // The parameter is named after the animation, as in SlapNormalType. No frame runs
            // between the change and this read, so the state must set it on entry.
            drawn.insert(actor.anim->GetFloat(AnimatorId(animation + "Type")));
        }
        game.Frames(1);
        EXPECT_EQ(actor.anim->StateName(), animation);
        EXPECT_EQ(drawn.size(), variants) << animation;
    }
}

TEST(SlapStates, AWaitingFighterTauntsAfterFourSecondsAndThenEverySix)
{
    Driver game = InGym();
    Slapper& actor = Slapper::Make();
    game.Frames(1);
    WaitSlapFiniteState wait(actor, actor.fsm);
    actor.fsm.ChangeState(wait);
    for (const double seconds : {4, 6}) {
        const double start = Time::Elapsed(TimeBase::Game);
        ASSERT_TRUE(game.WaitUntil([&] { return actor.anim->StateName() == "Provocation"; }));
        EXPECT_NEAR(Time::Elapsed(TimeBase::Game) - start, seconds, 0.1);
        // While the animator still showed Provocation, the next wait would end at once. Going back
        // to Wait here also makes the six seconds count from the first taunt.
        actor.anim->Play("Wait");
    }
}

TEST(OutfitHelper, DressesTheNextOpponentInHisOwnOutfitOrElseInOneOfTheFirstFive)
{
    Driver game = InGym();
    const std::string own = DataManager::CurrentBossInfo()->name;
    const auto cloth = std::make_shared<Material>();
    Object& model = AddCanvas().AddChild("Model");
    auto& helper = model.Add<OutfitHelper>();
    // His own outfit goes last, at index 5, so child 5 of each part is his and children 0 to 4 are
    // the fallback.
    for (const std::string& name : std::array<std::string, 6>{"#0", "#1", "#2", "#3", "#4", own})
        helper.bosses.push_back({.name = name, .outfitMats = {cloth}});
    for (Ref<Object>* part : {&helper.accessoryTf, &helper.bodyTf, &helper.hairTf, &helper.pantTf, &helper.shoeTf}) {
        *part = model.AddChild("part");
        for (const BossMaterialData& outfit : helper.bosses)
            (*part)->AddChild("variant " + outfit.name).Add<SkinnedMeshRenderer>();
    }
    game.Frames(1);

    GameStateManager::Ready();
    for (const Object* part : model.Children()) {
        EXPECT_EQ(std::ranges::count_if(part->Children(), &Object::IsActiveSelf), 1);
        EXPECT_TRUE(part->Child(5).IsActiveSelf());
    }
    EXPECT_EQ(helper.pantTf->Child(5).Require<SkinnedMeshRenderer>().materials, std::vector{cloth});
    EXPECT_TRUE(helper.hairTf->Child(5).Require<SkinnedMeshRenderer>().materials.empty());

    helper.bosses.pop_back();
    // Leaves Ready first, so that the next call enters it anew and the model is dressed a second
    // time.
    GameStateManager::None();
    GameStateManager::Ready();
    // The sixth variant is still a child of the body, so one active child that is not number 5
    // must be one of the first five.
    EXPECT_EQ(std::ranges::count_if(helper.bodyTf->Children(), &Object::IsActiveSelf), 1);
    EXPECT_FALSE(helper.bodyTf->Child(5).IsActiveSelf());
}

TEST(UIScore, FollowsTheScoreAndTheComboAndAnnouncesARecordOnce)
{
    Driver game = InGym();
    Object& canvas = AddCanvas();
    auto& display = canvas.Add<UIScore>();
    display.scoreText = canvas.AddChild("scoreText").Add<Label>();
    display.comboText = canvas.AddChild("comboText").Add<Label>();
    game.Frames(1);

    // 52 beats 51 as well, yet it must bring no message, because the record has already been
    // announced by then.
    for (const auto& [score, isRecord] : {std::pair{50, false}, {51, true}, {52, false}}) {
        GameStatisticsManager::SetScore(score);
        EXPECT_EQ(display.scoreText->Text(), std::to_string(score));
        EXPECT_EQ(game.WaitUntil([&game] { return game.Find("ToastMess") != nullptr; }, 1), isRecord);
        // Gives the message time to go, as the next search by name would otherwise find the old
        // one.
        game.Wait(6);
    }
    // A combo of 1 still sets the text but is scaled down to 0, and a combo of 0 turns into a
    // dash.
    for (const auto& [combo, text] : {std::pair{3, "3"}, {1, "1"}, {0, "-"}}) {
        GameStatisticsManager::SetPerfect(combo);
        game.Wait(0.3);
        EXPECT_EQ(display.comboText->Text(), text);
        EXPECT_EQ(display.comboText->Owner().LocalScale().x, combo > 1 ? 1 : 0);
    }
}

// The last state must be Init, so Play has to follow directly on it, and it must be reached within
// 0.1 seconds.
TEST(AutoPlayTesting, StepsThroughInitToPlay)
{
    Driver game = InGym();
    AddCanvas().Add<AutoPlayTesting>();
    EXPECT_TRUE(game.WaitUntil([] { return GameStateManager::CurrentState() == GameState::Play; }, 0.1));
    EXPECT_EQ(GameStateManager::LastState(), GameState::Init);
}

} // namespace
} // namespace liftora
