#pragma once

#include "game/Engine.h"

/// The one skeleton of every figure. A figure stands on y = 0 and faces its own +z, so its right is +x. At rest no
/// bone is turned and the limbs hang straight down.
namespace liftora::rig {

/// Each left bone directly follows its right twin.
enum Bone {
    Root,
    Hips,
    Chest,
    Head,
    Eyes,
    Mouth,
    BrowR,
    BrowL,
    UpperArmR,
    UpperArmL,
    ForearmR,
    ForearmL,
    HandR,
    HandL,
    ThighR,
    ThighL,
    ShinR,
    ShinL,
    FootR,
    FootL,
    Bar, ///< Midway between the hands: what is lifted with both.
    Prop, ///< The moving part of a machine.
    BoneCount
};

inline constexpr float ShoulderX = 0.30f, ShoulderY = 1.31f; ///< Of a middling build.
inline constexpr float ArmBoneLength = 0.36f; ///< Of the upper arm, and from the elbow to the middle of the fist.
inline constexpr float HipX = 0.115f, HipY = 0.73f;
inline constexpr float LegBoneLength = 0.31f;
inline constexpr float AnkleY = HipY - 2 * LegBoneLength;
inline const Vec3 HeadCenter{0, 1.68f, 0.02f};
inline const Vec3 HeadRadii{0.285f, 0.265f, 0.255f};
inline constexpr float HeadSquareness = 2.6f;

/// Joints above the chest and the head that only the flinch moves, so that it adds to whatever else is playing.
inline constexpr const char* ChestRecoil = "ChestRecoil";
inline constexpr const char* HeadRecoil = "HeadRecoil";

const char* NameOf(Bone bone);
Bone ParentOf(Bone bone);
Vec3 RestPosition(Bone bone);
/// The left twin of a right bone; any other bone is its own.
int MirrorOf(int bone);
std::vector<Mat4> BindPoses();

/// The bones of one figure, as objects below this one. It also widens the shoulders as the muscles grow.
class Skeleton : public Component {
public:
    std::vector<Ref<Object>> bones; ///< By `Bone`.

    static Skeleton& AddTo(Object& model);
    /// From 0 for scrawny to 1 for huge.
    void SetBuild(float muscle);
    float Build() const { return build; }

private:
    std::array<Ref<Object>, 2> collars;
    float build = 0.5f; ///< Where the shoulders are at rest.
};

} // namespace liftora::rig
