#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

/// A personal trainer, who types one line after another into a speech bubble on the main screen and now and then walks
/// on to the next of the room's points. All waits are on real time.
class PTController : public Component {
public:
    Ref<Object> talkPos; ///< What the bubble follows.
    Ref<Animator> anim;
    std::vector<std::string> talkListContents;
    bool isGirl = false;

    /// Takes this trainer's bubble from the main screen.
    void SetTalkObject();
    Routine StartTalking();
    Routine BoyMove();
    Routine GirlMove();

private:
    void OnEnable() override { StartRoutine(StartTalking()); }
    void Start() override;
    void OnDisable() override;

    Routine Say(std::string line);
    Routine WalkTo(Vec3 point, Vec2 angles, std::size_t pointCount);
    Routine TurnTo(float degrees);

    Ref<Object> _talkBoyObj, _talkGirlObj;
    Ref<Object> bubble; ///< This trainer's, of the two.
    Ref<Label> bubbleText;
    std::size_t _counterPos = 0;
};

} // namespace liftora
