/*
 * Holds the rig as a table of bones with their parents and rest positions, and builds the object
 * tree from it. `AddTo` adds the bones in index order and puts extra objects between some bones
 * and their parents, which can be moved without touching the bones themselves. The collars are
 * such objects: `SetBuild` shifts them to narrow or widen the shoulders.
 */
#include "scenes/figure/Skeleton.h"

namespace liftora::rig {
namespace {

struct BoneRow {
    const char* name;
    Bone parent;
    // The rest position in the model's space, not relative to the parent.
    float x, y, z;
};

constexpr float ElbowY = ShoulderY - ArmBoneLength, FistY = ElbowY - ArmBoneLength;
constexpr float KneeY = HipY - LegBoneLength;
constexpr float ShoulderSpread = 0.085f;

constexpr std::array<BoneRow, BoneCount> Rows{{
    {"Root", Root, 0, 0, 0},
    {"Hips", Root, 0, 0.78f, 0},
    {"Chest", Hips, 0, 0.95f, 0},
    {"Head", Chest, 0, 1.45f, 0},
    {"Eyes", Head, 0, 1.685f, 0.26f},
    {"Mouth", Head, 0, 1.545f, 0.26f},
    {"Brow_R", Head, 0.11f, 1.775f, 0.265f},
    {"Brow_L", Head, -0.11f, 1.775f, 0.265f},
    {"UpperArm_R", Chest, ShoulderX, ShoulderY, 0},
    {"UpperArm_L", Chest, -ShoulderX, ShoulderY, 0},
    {"Forearm_R", UpperArmR, ShoulderX, ElbowY, 0},
    {"Forearm_L", UpperArmL, -ShoulderX, ElbowY, 0},
    {"Hand_R", ForearmR, ShoulderX, FistY, 0},
    {"Hand_L", ForearmL, -ShoulderX, FistY, 0},
    {"Thigh_R", Hips, HipX, HipY, 0},
    {"Thigh_L", Hips, -HipX, HipY, 0},
    {"Shin_R", ThighR, HipX, KneeY, 0},
    {"Shin_L", ThighL, -HipX, KneeY, 0},
    {"Foot_R", ShinR, HipX, AnkleY, 0},
    {"Foot_L", ShinL, -HipX, AnkleY, 0},
    {"Bar", Root, 0, 0, 0},
    {"Prop", Root, 0, 0, 0},
}};

} // namespace

const char* NameOf(Bone bone)
{
    return Rows[bone].name;
}

Bone ParentOf(Bone bone)
{
    return Rows[bone].parent;
}

Vec3 RestPosition(Bone bone)
{
    return {Rows[bone].x, Rows[bone].y, Rows[bone].z};
}

// Relies on each right-hand bone, with x above 0, standing directly before its left-hand twin. A
// left-hand bone comes back unchanged, like one in the middle.
int MirrorOf(int bone)
{
    return Rows[bone].x > 0 ? bone + 1 : bone;
}

std::vector<Mat4> BindPoses()
{
    std::vector<Mat4> poses(BoneCount, Mat4(1));
    // The rest pose has no rotation, so its inverse is just a shift back by the position.
    for (int bone = 0; bone < BoneCount; ++bone)
        poses[bone][3] = Vec4(-RestPosition(Bone(bone)), 1);
    return poses;
}

Skeleton& Skeleton::AddTo(Object& model)
{
    auto& skeleton = model.Add<Skeleton>();
    skeleton.bones.emplace_back(model.AddChild(NameOf(Root)));
    // A parent must come before its children in the table, as it is looked up among the bones made
    // so far.
    for (int index = Hips; index < BoneCount; ++index) {
        const auto bone = Bone(index);
        const Vec3 offset = RestPosition(bone) - RestPosition(ParentOf(bone));
        Object* parent = skeleton.bones[ParentOf(bone)].Get();
        const bool recoils = bone == Chest || bone == Head;
        if (recoils) {
            parent = &parent->AddChild(bone == Chest ? ChestRecoil : HeadRecoil);
            // The recoil object takes the whole offset, 0.95 - 0.78 = 0.17 up for the chest, and
            // the bone itself sits at zero inside it.
            parent->SetLocalPosition(offset);
        } else if (ParentOf(bone) == Chest) {
            // Only the upper arms get here, since the head, also a child of the chest, took the
            // branch above.
            parent = &parent->AddChild(bone == UpperArmR ? "Collar_R" : "Collar_L");
            skeleton.collars[bone - UpperArmR] = parent;
        }
        Object& object = parent->AddChild(NameOf(bone));
        object.SetLocalPosition(recoils ? Vec3(0) : offset);
        skeleton.bones.emplace_back(object);
    }
    return skeleton;
}

void Skeleton::SetBuild(float muscle)
{
    build = muscle;
    // A muscle of 0 moves each shoulder in by 0.085, 0.5 leaves it at rest and 1 moves it out by
    // 0.085.
    const float spread = Lerp(-ShoulderSpread, ShoulderSpread, muscle);
    collars[0]->SetLocalPosition({spread, 0, 0});
    collars[1]->SetLocalPosition({-spread, 0, 0});
}

} // namespace liftora::rig
