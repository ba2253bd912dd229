/*
 * Dresses a bare unit, and then a full figure, through Equipment, ChangeGear and ClothesManager.
 * The fixture registers a one-bone garment and adds items that use it, so a change of clothes can
 * be followed from the click or call to the worn object and the slug in its slot. The last test
 * drops those items and tries the rest of the database.
 */
#include "engine/world/MeshRenderer.h"
#include "game/gym/looks/ClothesManager.h"
#include "game/gym/looks/EquipUI.h"
#include "game/gym/looks/Equipment.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/Skeleton.h"
#include "support/Testing.h"

namespace liftora {
namespace {

// Members are built in the order of their declaration: the stage comes first because the others
// create scene objects, and the constructor's body then uses them all.
struct StitchedOutfit : testing::Test {
    StitchedOutfit()
    {
        Template::Register("Garment", [](Object& root) {
            auto& mesh = root.Add<SkinnedMeshRenderer>();
            // The garment brings its own "Hips", which stitching must exchange for the bone of
            // that name on the unit.
            mesh.rootBone = root.AddChild("Hips");
            mesh.bones = {mesh.rootBone};
        });
        auto& database = Scenes::Create("Items").Add<ItemDatabase>();
        // The type, not the slug, decides the slot: "shoes_0" goes on as chest armor and
        // "smart_watch" on the feet.
        for (const auto& [slug, type] : {std::pair{"pants", "Legs"}, {"hair_1", "Hair"}, {"hair_2", "Hair"},
                 {"hair_4", "Hair"}, {"shoes_0", "ChestArmor"}, {"smart_watch", "Feet"}, {"pillow_covers_0", "Knee"}})
            database.itemList.emplace_back(900, "", "", slug, type, "Garment");
        unit.SetTag("Unit");
        equipment.avatar = unit;
        stage.Frames(1);
    }

    Driver stage = EmptyStage();
    Object& unit = Scenes::Create("Unit");
    Object& hips = unit.AddChild("Hips");
    Equipment& equipment = unit.Add<Equipment>();
    ChangeGear& gear = unit.Add<ChangeGear>();
    ClothesManager& clothes = unit.Add<ClothesManager>();
};

TEST_F(StitchedOutfit, AClickStitchesAGarmentOnAndAnotherTakesItOff)
{
    Object& element = AddCanvas().AddChild("Pants");
    element.Rect();
    element.Add<EquipUI>();

    ASSERT_TAP(stage, "Pants");
    ASSERT_TRUE(equipment.wornLegs);
    EXPECT_EQ(equipment.wornLegs->Name(), "pants");
    // The worn mesh must follow the unit's own bone, so the pointers are compared and not the
    // names.
    EXPECT_EQ(equipment.wornLegs->Require<SkinnedMeshRenderer>().bones.at(0).Get(), &hips);
    EXPECT_FALSE(stage.Find("Garment"));

    ASSERT_TAP(stage, "Pants");
    EXPECT_FALSE(stage.Find("pants"));
    EXPECT_EQ(gear.SlugAt(0), "naked_legs");
}

TEST_F(StitchedOutfit, AVariantReplacesOnlyTheOneBeforeIt)
{
    clothes.ChangeHair(1);
    clothes.ChangeHair(2);
    // Variant 2 follows 1 and takes its place. Variant 4 does not follow 2, so the slot keeps
    // "hair_2".
    clothes.ChangeHair(4);
    EXPECT_EQ(gear.SlugAt(2), "hair_2");
}

TEST_F(StitchedOutfit, FeetAndKneesHaveTheirOwnClothing)
{
    clothes.ChangeShoes(0);
    clothes.ChangeSmartWatch();
    clothes.ChangePillowCovers();
    gear.UnequipItem("Feet");
    EXPECT_TRUE(equipment.wornChestArmor && equipment.wornPillowCovers && !equipment.wornFeet);
    gear.UnequipItem("Knee");
    EXPECT_FALSE(equipment.wornPillowCovers);
    EXPECT_EQ(gear.SlugAt(8), "pillow_covers");
}

TEST_F(StitchedOutfit, EveryGarmentOfTheDatabaseFitsTheFigure)
{
    RegisterFigures();
    const rig::Skeleton& skeleton = rig::Skeleton::AddTo(Scenes::Create("Figure"));
    equipment.avatar = skeleton.Owner();
    std::deque<Item>& items = ItemDatabase::instance->itemList;
    // Takes out the fixture's items, leaving those that name another prefab or none.
    std::erase_if(items, [](const Item& item) { return item.ItemPrefab == "Garment"; });
    stage.Wait(0.5);
    for (const Item& item : items) {
        if (!item.ItemPrefab)
            continue;
        const auto& garment = equipment.Wear(item.ItemPrefab).Require<SkinnedMeshRenderer>();
        EXPECT_FALSE(garment.mesh.Get().indices.empty()) << item.Slug;
        // Compares the whole list, so the bones must also be in the skeleton's order, on which the
        // vertices' bone indices rest.
        EXPECT_EQ(garment.bones, skeleton.bones) << item.Slug;
    }

    // The unit has no skin of its own, so one is given before LoadMuscle sets its blend weights.
    clothes.skin = unit.Add<SkinnedMeshRenderer>();
    clothes.LoadMuscle(3);
    EXPECT_EQ(clothes.skin->blendWeights, (std::array<float, 3>{30, 0, 70}));
    EXPECT_EQ(gear.SlugAt(0), "muscle_0");
    EXPECT_TRUE(equipment.wornLegs && equipment.wornHair && equipment.wornChestArmor);
}

} // namespace
} // namespace liftora
