#pragma once

#include "engine/world/AnimatorController.h"
#include "scenes/figure/Skeleton.h"

namespace liftora {

/// A face: how open the eyes are, the mouth's width and height, and how far the brows tilt into a frown, in degrees.
struct Expression {
    float eyes = 1, mouthWidth = 1, mouthHeight = 1, frown = 0;
    float upsideDown = 0; ///< 1 turns the smile over.
};

namespace faces {
inline constexpr Expression Calm{1, 0.9f, 0.6f, -2};
inline constexpr Expression Keen{0.95f, 1, 0.8f, 12};
inline constexpr Expression Strain{0.5f, 1.3f, 0.95f, 24};
inline constexpr Expression Shout{0.85f, 1, 1.7f, 24};
inline constexpr Expression Joy{1.05f, 1.3f, 1.5f, -8};
inline constexpr Expression Sad{0.7f, 0.9f, 0.6f, -22, 1};
inline constexpr Expression Out{0.14f, 0.7f, 1.3f, -16};
} // namespace faces

/// One moment of a clip, told by where the hips, hands and feet are; elbows and knees follow. Places are in the space
/// of the root bone and turns in degrees: +x leans forwards, +y turns to the figure's right, +z tips to its left.
/// A new pose stands at ease. A setter for one pair of limbs takes the right one's place and mirrors it.
class Pose {
public:
    Pose();

    /// Moves the whole figure with its machine.
    Pose& Stage(float turn, Vec3 place = Vec3(0)) { return Set(RootTurn, {0, turn, 0}).Set(RootPlace, place); }
    Pose& Hips(Vec3 place, Vec3 turn = Vec3(0)) { return Set(HipsPlace, place).Set(HipsTurn, turn); }
    Pose& Chest(Vec3 turn) { return Set(ChestTurn, turn); }
    Pose& Head(Vec3 turn) { return Set(HeadTurn, turn); }
    Pose& Face(const Expression& face);

    Pose& RightHand(Vec3 place) { return Set(HandR, place); }
    Pose& LeftHand(Vec3 place) { return Set(HandL, place); }
    Pose& Hands(Vec3 right) { return RightHand(right).LeftHand(Mirror(right)); }
    /// The way that the elbow points.
    Pose& RightElbow(Vec3 way) { return Set(ElbowR, way); }
    Pose& LeftElbow(Vec3 way) { return Set(ElbowL, way); }
    Pose& Elbows(Vec3 right) { return RightElbow(right).LeftElbow(Mirror(right)); }

    /// The place of the sole, under the ankle; `pitch` points the toes down.
    Pose& RightFoot(Vec3 place, float pitch = 0) { return Set(FootR, place).Set(FootTurnR, {pitch, ToesOut, 0}); }
    Pose& LeftFoot(Vec3 place, float pitch = 0) { return Set(FootL, place).Set(FootTurnL, {pitch, -ToesOut, 0}); }
    Pose& Feet(Vec3 right, float pitch = 0) { return RightFoot(right, pitch).LeftFoot(Mirror(right), pitch); }
    Pose& Knees(Vec3 right) { return Set(KneeR, right); }

    Pose& Bar(Vec3 turn) { return Set(BarTurn, turn); }
    Pose& Prop(Vec3 place, Vec3 turn) { return Set(PropPlace, place).Set(PropTurn, turn); }

    /// Where a point of the resting chest is in this pose.
    Vec3 OnChest(Vec3 restPoint) const;
    /// The same pose with left and right exchanged.
    Pose Flipped() const;
    static Pose Mix(const Pose& a, const Pose& b, float share);
    static Vec3 Mirror(Vec3 place) { return {-place.x, place.y, place.z}; }

    /// Appends this moment to tracks that are in the order of the skeleton's bones.
    void AppendTo(std::vector<AnimationClip::Track>& tracks) const;

private:
    // clang-format off
    enum Channel {
        RootPlace, HipsPlace, PropPlace, HandR, HandL, ElbowR, ElbowL, FootR, FootL, KneeR,
        RootTurn, HipsTurn, ChestTurn, HeadTurn, BarTurn, PropTurn, FootTurnR, FootTurnL,
        Lids, Lips, ChannelCount
    };
    // clang-format on
    static constexpr float ToesOut = 9;

    Pose& Set(Channel channel, Vec3 value);

    std::array<Vec3, ChannelCount> channels{};
};

using Clip = std::shared_ptr<const AnimationClip>;

/// A looping clip from a function of its phase, 0 to 1.
Clip Cycle(float length, const std::function<Pose(float phase)>& poseAt);

struct Key {
    float time; ///< Seconds.
    Pose pose;
};

/// A clip that eases from key to key once. The first key is at 0.
Clip Sequence(const std::vector<Key>& keys, std::vector<AnimationClip::Event> events = {});

/// A sine that makes `turns` whole turns as the phase goes from 0 to 1.
float Wave(float phase, float turns = 1);
/// One repetition: from 0 briskly up to 1, a squeeze at the top, and slowly down again.
float Rep(float phase);
Expression Mix(const Expression& a, const Expression& b, float share);

} // namespace liftora
