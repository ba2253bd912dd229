/*
 * Checks the figure's shapes, animation, outline ink and art by building the real thing and
 * measuring the result. Shape and mesh tests work on plain vertex and index data, while the
 * animation tests first set up an empty stage, then build a figure on it and drive its animator.
 * The last test needs a whole gym instead, since it reads the current player's skins and the
 * game's catalogs. Where a loop could pass by finding nothing to look at, a count is checked as
 * well.
 */
#include "scenes/figure/Figure.h"
#include "game/data/assets/MachineOverall.h"
#include "game/data/save/DataManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "scenes/figure/FigureModel.h"
#include "scenes/figure/clips/Exercises.h"
#include "scenes/figure/machines/Machines.h"
#include "scenes/figure/meshes/Build.h"
#include "scenes/figure/meshes/Meshes.h"
#include "support/Gym.h"

namespace liftora {
namespace {

TEST(Shapes, FaceOutwards)
{
    using namespace shapes;
    // Each of these solids surrounds the origin, which the first check below relies on. The
    // mirrored ball is here because a negative scale on one axis reverses the winding of
    // triangles, so Scale has to turn them back.
    const std::vector<Shape> solids{Blob({1, 2, 3}, 4), Limb({0, -1, 0}, {0, 1, 0}, 1, 0.5f), RoundBox({1, 2, 3}, 0.1f),
        Block({1, 2, 3}), Cylinder(1, 2), Cone(1, 2), Rod({0, 1, -1}, {0, -1, 1}, 0.2f), Star(1, 0.3f),
        Ball(1).Scale({-1, 1, 1})};
    for (const Shape& solid : solids) {
        SCOPED_TRACE(&solid - solids.data());
        for (std::size_t i = 0; i < solid.indices.size(); i += 3) {
            const auto corner = [&](int n) { return solid.vertices[solid.indices[i + n]]; };
            const Vec3 a = corner(0).position;
            const Vec3 face = glm::cross(corner(1).position - a, corner(2).position - a);
            // With the origin inside the solid, a face that winds outwards has its cross product
            // pointing the same way as its corner. A triangle with no area gives zero and fails
            // too.
            ASSERT_GT(glm::dot(face, a), 0);
            // The stored normals must agree with the winding. Their sum is used, so a single
            // corner of a smooth surface may lean away from the face.
            ASSERT_GT(glm::dot(face, corner(0).normal + corner(1).normal + corner(2).normal), 0);
        }
    }
}

TEST(Figure, FightClipsRaiseTheirEventsOnceAndInOrder)
{
    Driver stage = EmptyStage();
    Animator& animator = FigureModel(Scenes::Create("Fighter"), controllers::Fighter()).animator;
    std::string events;
    // Each name is added with a trailing space, so one string comparison covers which events came,
    // how often and in what order. An event raised twice would read "EventAnimAttack
    // EventAnimAttack ".
    animator.clipEvent.Add(&animator, [&events](std::string_view name) { events += std::string(name) + " "; });
    const auto play = [&](const char* trigger, int variant) {
        // The variant is set before the trigger, so it is already in place when the animator acts
        // on the trigger during the wait.
        animator.SetFloat(AnimatorId("Param_fighting"), float(variant));
        animator.SetTrigger(AnimatorId(trigger));
        stage.Wait(2);
        // Handing over the text also empties it, so each play is judged on its own events alone.
        return std::exchange(events, {});
    };

    for (int variant = 0; variant < 6; ++variant)
        EXPECT_EQ(play("Attack", variant), "EventAnimAttack ");
    for (const char* finisher : {"Attack_Knockout", "Attack_Knockout_Boss"})
        EXPECT_EQ(play(finisher, 0), "EventStartTimeScale EventAnimAttack EventAnimAttackFinish ");
    // The last finisher has to end by itself and lead back to idle within its wait.
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST(Figure, KeepsItsFeetOnTheFloorAndItsHandsOnTheBar)
{
    const Driver stage = EmptyStage();
    const FigureModel model(Scenes::Create("Trainee"), controllers::Gym());
    // Gives a bone's place relative to the root bone's object, so it can be compared with the
    // fixed heights and stations whatever the root's own placement.
    const auto at
        = [&](rig::Bone bone) { return model.BoneObject(rig::Root).ToLocal(model.BoneObject(bone).Position()); };
    // Samples each clip at 24 even steps from 0 to 23/24; step 6, for example, poses it at 0.25.
    // Play and then Pose set the bones directly, with no waiting on the stage.
    for (int step = 0; step < 24; ++step) {
        const auto pose = [&](const std::string& name) {
            model.animator.Play("Boy_WK_" + name, float(step) / 24);
            model.animator.Pose();
        };
        for (const char* lift : {"Overhead_Press", "Squat", "Deadlift", "Kettlebell_Swing", "Bench_Press"}) {
            pose(lift);
            EXPECT_NEAR(at(rig::FootL).y, rig::AnkleY, 0.02f) << lift << " " << step;
            // The middle of the two hands is compared, not each hand, so the test holds for any
            // width of grip.
            EXPECT_LT(glm::distance((at(rig::HandL) + at(rig::HandR)) / 2.0f, at(rig::Bar)), 0.02f) << lift;
        }
        pose("Pull_Up");
        // Here the bar has a fixed place that it must keep through the whole clip, unlike the
        // lifts above, where it is only compared with the hands.
        EXPECT_LT(glm::distance(at(rig::Bar), station::PullUpBar), 0.02f) << step;
        pose("Exercise_Bike");
        EXPECT_LT(glm::distance(at(rig::HandR), station::Handlebar), 0.02f) << step;
    }
}

TEST(Figure, InksTheEdgesOfItsLimbsButLeavesItsMachineClean)
{
    const Driver stage = EmptyStage();
    Object& root = Scenes::Create("Trainee");
    const FigureModel model(root, controllers::Gym());
    BuildMachine(root, MachineModels()[0]);
    int figureParts = 0;
    for (const FigurePart* part : root.AllInChildren<FigurePart>()) {
        // Parts of the machine are told from the figure's own by their key, which starts with the
        // machine model's name.
        const bool isMachine = part->Key().starts_with(MachineModels()[0].name);
        figureParts += !isMachine;
        for (const MaterialRef& material : part->materials)
            EXPECT_EQ(material->creases, !isMachine) << part->Key();
    }
    // Without this, the loop would pass even if no part of the figure had been found.
    EXPECT_GT(figureParts, 0);
}

TEST(Figure, InksNoSeamWhereItsPartsMeet)
{
    const Mesh body = MakeGarment({meshes::Body}, Detail::High);
    // The nearest point of the body to each place, with whether it is inked where it turns from the eye, and whether
    // it is outlined: not within another part, where the outline would show through that part's surface in specks.
    const auto nearest = [&body](Vec3 place) {
        // Returns a copy of the vertex, the first one if several are equally near. The mesh must
        // have at least one vertex, as the result of the search is dereferenced unchecked.
        return *std::ranges::min_element(
            body.vertices, {}, [place](const Vertex& vertex) { return glm::distance(vertex.position, place); });
    };
    const struct {
        const char* where;
        // Places are mostly worked out from the rig's measures, so they follow the body if its
        // proportions change. The ear is given in plain numbers and has to be moved by hand.
        Vec3 place;
        float crease, outline;
    } places[]{
        {"under the chin, on the neck", {0, rig::HeadCenter.y - rig::HeadRadii.y, 0}, 0, 0},
        {"round the ear", {0.27f, 1.66f, 0.01f}, 0, 0},
        {"the crown", rig::HeadCenter + Vec3(0, rig::HeadRadii.y, 0), 1, 1},
        {"the fist", rig::RestPosition(rig::HandR) - Vec3(0, 0.05f, 0), 1, 1},
        {"outside the elbow", rig::RestPosition(rig::ForearmR) + Vec3(0.06f, 0, 0), 1, 1},
        {"the knee", rig::RestPosition(rig::ShinR) + Vec3(0, 0, 0.08f), 1, 1},
    };
    for (const auto& [where, place, crease, outline] : places) {
        EXPECT_NEAR(nearest(place).crease, crease, 0.1f) << where; // The ink fades out towards a seam nearby.
        // Only whether there is an outline matters here, not its width: 0.2 counts as outlined
        // just as 1 does.
        EXPECT_EQ(nearest(place).outline > 0, outline > 0) << where;
    }
}

/// The ink where the surface turns is drawn by the triangle: one whose corners disagree, some inked and some not, ends
/// the line in a step, and a row of them along a seam dots or dashes it. The ink fades towards a seam instead.
TEST(Figure, FadesItsInkTowardsASeamRatherThanDashingIt)
{
    constexpr float Step = 0.5f; // The most that the ink may change across one triangle.
    for (const Detail detail : {Detail::High, Detail::Low}) {
        const Mesh body = MakeGarment({meshes::Body}, detail);
        // Counted rather than checked one by one, so that a bad mesh gives a single message with
        // its share of faulty triangles.
        int steps = 0, triangles = 0;
        for (std::size_t corner = 0; corner + 2 < body.indices.size(); corner += 3) {
            const auto [least, most] = std::ranges::minmax({body.vertices[body.indices[corner]].crease,
                body.vertices[body.indices[corner + 1]].crease, body.vertices[body.indices[corner + 2]].crease});
            // Corners of 0.3, 0.5 and 0.7 differ by 0.4 and pass; corners of 0, 0.2 and 1 differ
            // by 1 and count as a step.
            steps += most - least > Step;
            ++triangles;
        }
        EXPECT_EQ(steps, 0) << "of " << triangles << " triangles at " << (detail == Detail::High ? "high" : "low")
                            << " detail";
    }
}

TEST(Figure, HasTheArtThatTheCatalogsName)
{
    const Driver game = InGym();
    const SkinAsset& skins = *DataManager::CurrentPlayer()->skinAsset;
    for (const auto& list : {skins.textureSkinWhite, skins.textureSkinBlack, skins.textureHair, skins.textureBeard,
             skins.textureClothes, skins.iconHair, skins.iconBeard, skins.iconHairCustomer, skins.iconBeardCustomer}) {
        for (const Sprite& sprite : list)
            EXPECT_TRUE(sprite.Exists()) << sprite.Path();
    }
    // There may be fewer beard textures than beard models, but not more.
    EXPECT_LE(int(skins.textureBeard.size()), meshes::BeardModels);
    for (const EquipmentType type : EquipmentTypes) {
        for (int id = 0; id < EquipmentManager::ItemsPerType; ++id) {
            const EquipmentInformation& item = EquipmentManager::ItemOf(type, id);
            EXPECT_TRUE(item.icon.Exists() && item.texture.Exists()) << item.name;
        }
    }

    const auto& exercises = DataManager::ExercisesAsset().list;
    // Has to stop the test when it fails, because the loop below uses one index for both lists.
    // The machine rows and machine models are matched by that same index, so all four must keep
    // the same order.
    ASSERT_EQ(exercises.size(), ExerciseMotions().size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        EXPECT_EQ(exercises[i]->id, ExerciseMotions()[i].Id());
        EXPECT_TRUE(exercises[i]->spIcon.Exists() && exercises[i]->spIconMax.Exists()) << exercises[i]->id;
        const Machine& row = MachineOverall::Instance().listMachine.at(i);
        EXPECT_EQ(row.nameAni, exercises[i]->id);
        for (int level = 0; level < MachineLevels; ++level) {
            const ChildMachine& child = row.listMachineItem.at(0).listChildMachine.at(level);
            const Shape shape = MachineModels()[i].level(level, Detail::High);
            EXPECT_GT(shape.TriangleCount(), 0) << child.nameAsset;
            // A vertex's first bone is an index into the names of this level's child bones: with
            // three names, 0 to 2 pass and 3 fails. The assertion ends the test at the first bad
            // vertex instead of repeating itself for the rest.
            for (const Vertex& vertex : shape.vertices)
                ASSERT_LT(vertex.bones[0], child.nameChildBones.size()) << child.nameAsset;
        }
    }
}

} // namespace
} // namespace liftora
