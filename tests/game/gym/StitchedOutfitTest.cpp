#include "engine/world/MeshRenderer.h"
#include "game/gym/looks/ClothesManager.h"
#include "game/gym/looks/EquipUI.h"
#include "game/gym/looks/Equipment.h"
#include "support/Testing.h"

namespace liftora {
namespace {

struct StitchedOutfit : testing::Test {
    StitchedOutfit()
    {
        Template::Register("Garment", [](Object& root) {
            auto& mesh = root.Add<SkinnedMeshRenderer>();
            mesh.rootBone = root.AddChild("Hips");
            mesh.bones = {mesh.rootBone};
        });
        auto& database = Scenes::Create("Items").Add<ItemDatabase>();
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

} // namespace
} // namespace liftora
