/*
 * Checks equipment from the stored lists through to the income and the figure that it changes.
 * Most tests seed the preferences through WithEquipment, then craft, wear or upgrade by tapping
 * and compare EquipmentManager, CharacterIdle and the objects shown on the trainee, in some cases
 * again after a kill and relaunch. The last two tests cover how figures look under levels, themes
 * and fights, and a skin button with its guided tip, built by hand on an empty stage.
 */
#include "game/data/save/DataManager.h"
#include "game/features/offers/ThemeManager.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/ButtonSkin.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/looks/EffectSkinManager.h"
#include "scenes/figure/Figure.h"
#include "support/Gym.h"

namespace liftora {
namespace {

using Values = std::map<std::string, Preferences::Value>;

Driver WithEquipment(Values prefs, int customer = 0)
{
    DriverOptions options;
    options.prefs = std::move(prefs);
    // emplace leaves a key that is already there alone, so the first-visit guide is off unless the
    // test itself passes 1 for it.
    options.prefs.emplace("IS_FIRST_TIME_OPEN_EQUIPMENT", 0);
    return InGym({.customer = customer, .level = 9}, options);
}

TEST(Equipment, IsCraftedWornPaysItsShareAndSurvivesAKill)
{
    // Seven pieces of the first hat are enough to craft it once: crafting takes 5, and the 2 left
    // over are what the stored list shows after the relaunch.
    Driver game = WithEquipment({{"KEY_LIST_CURRENT_HAT_PIECE", "[7]"}, {"IS_FIRST_TIME_OPEN_EQUIPMENT", 1}});
    EXPECT_TRUE(game.Find("equipmentNoti"));
    ASSERT_TAP(game, "UIMainScreen/equipmentBtn");
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("ButtonEquipmentType[2]")) << "the first visit leads to the first tile";
    ASSERT_TAP(game, "ItemEquipment[0]/btn");
    ASSERT_TAP(game, "wearBtn");
    EXPECT_FALSE(EquipmentManager::Instance->IsWorn(EquipmentType::Shoes, 0)) << "not crafted";
    ASSERT_TAP(game, "UIEquipmentInformation/closeBtn");

    ASSERT_TAP(game, "ButtonEquipmentType[2]");
    ASSERT_TAP(game, "ItemEquipment[0]");
    ASSERT_TAP(game, "craftBtn");
    EXPECT_EQ(game.Text("UIEquipmentInformation/lvTxt"), "Lv.1");
    // A worn hat replaces the hair, so the two checks go together; taking the hat off has to bring
    // Hair_01 back.
    EXPECT_TRUE(game.Find("Trainee/objHat"));
    EXPECT_FALSE(game.Find("Trainee/Hair_01"));

    game.Kill();
    game.Relaunch();
    EnterGym(game);
    // The one-entry list that was seeded comes back filled up with zeros to ten entries.
    EXPECT_EQ(game.Prefs().GetString("KEY_LIST_CURRENT_HAT_PIECE"), "[2,0,0,0,0,0,0,0,0,0]");
    EXPECT_TRUE(game.Find("Trainee/objHat"));
    EXPECT_FALSE(game.Find("equipmentNoti"));
    game.Wait(4);
    const double income = DataManager::CurrentPlayer()->totalIncome;
    // Level 1 adds 2 percent. The factor is the float 0.02f widened to double, about 0.0199999996,
    // because EXPECT_DOUBLE_EQ tolerates only a few units in the last place and a plain 0.02 would
    // differ by more.
    EXPECT_DOUBLE_EQ(CharacterIdle::Instance->finalIncome, income + income * double(0.02f));

    ASSERT_TAP(game, "UIMainScreen/equipmentBtn");
    ASSERT_TAP(game, "ButtonEquipmentType[2]");
    ASSERT_TAP(game, "ItemEquipment[0]");
    ASSERT_TAP(game, "unWearBtn");
    EXPECT_TRUE(game.Find("Trainee/Hair_01"));
    EXPECT_TRUE(game.Find("Trainee")->Require<EffectSkinManager>().paHart->IsPlaying());
    game.Wait(4);
    EXPECT_DOUBLE_EQ(CharacterIdle::Instance->finalIncome, income);
}

/// What shows a worn item of each type on a figure.
const Object& ShownItem(const FigureOutfit& figure, EquipmentType type)
{
    // Shoes, gloves and clothes are meshes, so their owning object is returned, while the hat and
    // headphone are objects already. The switch has no default; a value outside the five types
    // falls through to the throw.
    switch (type) {
    case EquipmentType::Shoes:
        return figure.shoeMeshNew->Owner();
    case EquipmentType::Gauntlet:
        return figure.gloveMesh->Owner();
    case EquipmentType::Hat:
        return *figure.objHat;
    case EquipmentType::Headphone:
        return *figure.objHeadphone;
    case EquipmentType::Clothes:
        return figure.pantMeshNew->Owner();
    }
    throw std::invalid_argument("no such type");
}

TEST(Equipment, PiecesFromABoxAreCraftedIntoWhatTheTraineeWearsAndPaidForAfterAKill)
{
    // Every item but the first customer's is finished, so that the box can only hold his.
    const std::string othersFinished = "[0,10,10,10,10,10,10,10,10,10]";
    Values prefs;
    for (const char* type : {"SHOES", "GAUNTLET", "HAT", "HEADPHONE", "CLOTHES"})
        prefs.emplace(fmt::format("KEY_LIST_CURRENT_{}_LEVEL", type), othersFinished);
    Driver game = WithEquipment(prefs);
    ASSERT_TAP(game, "treasureBtn");
    ASSERT_TAP(game, "UIDailyTreasureBox/freeBtn");
    ASSERT_TRUE(game.WaitFor("UIDailyTreasureBox/claimBtn"));
    ASSERT_TAP(game, "UIDailyTreasureBox/claimBtn");
    game.Back();
    // The box picks the type at random, so the test reads it back and lets the tile, the crafting
    // and the checks follow it.
    const EquipmentType type = TreasureBoxManager::Instance->randomRewardType;
    // Five pieces are exactly the price of crafting, which is why check expects none left at level
    // 1.
    EXPECT_EQ(EquipmentManager::Instance->ProgressOf(type, 0).pieces, 5);

    ASSERT_TAP(game, "UIMainScreen/equipmentBtn");
    ASSERT_TAP(game, fmt::format("ButtonEquipmentType[{}]", int(type)));
    ASSERT_TAP(game, "ItemEquipment[0]");
    ASSERT_TAP(game, "craftBtn");
    ASSERT_TAP(game, "UIEquipment/closeBtn");

    // Runs before and after the kill. It looks up the trainee and the manager anew each time,
    // since references taken before the relaunch must not be used after it.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const EquipmentProgress progress = EquipmentManager::Instance->ProgressOf(type, 0);
        EXPECT_EQ(progress.level, 1);
        EXPECT_EQ(progress.pieces, 0);
        EXPECT_TRUE(progress.isWorn);
        EXPECT_TRUE(ShownItem(game.Find("Trainee")->Require<SkinManager>(), type).IsActive());
        game.Wait(4);
        const double income = DataManager::CurrentPlayer()->totalIncome;
        EXPECT_DOUBLE_EQ(CharacterIdle::Instance->finalIncome, income + income * double(0.02f));
    };
    check("at once");
    game.Kill();
    game.Relaunch();
    EnterGym(game);
    check("after a kill");
}

TEST(Equipment, MendsItsStoredLists)
{
    // Three kinds of damage: a list that is too short, one that cannot be parsed, and one with
    // levels out of range and an eleventh entry.
    const Driver game = WithEquipment({{"KEY_LIST_CURRENT_SHOES_PIECE", "[1,2,3]"},
        {"KEY_LIST_CURRENT_HAT_PIECE", "{oops"}, {"KEY_LIST_CURRENT_SHOES_LEVEL", "[-4,99,3,0,0,0,0,0,0,0,5]"}});
    EquipmentManager& equipment = *EquipmentManager::Instance;
    // Short lists are padded with zeros to ten and an unreadable one becomes ten zeros. Levels are
    // held within 0 to 10, so -4 turns into 0 and 99 into 10, but a surplus entry is kept.
    EXPECT_EQ(*equipment.GetCurrentPieceDataByType(EquipmentType::Shoes), (std::vector{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*equipment.GetCurrentPieceDataByType(EquipmentType::Hat), std::vector<int>(10));
    EXPECT_EQ(*equipment.GetLevelDataByType(EquipmentType::Shoes), (std::vector{0, 10, 3, 0, 0, 0, 0, 0, 0, 0, 5}));
    // A list that was never stored is written out as zeros too.
    EXPECT_EQ(game.Prefs().GetString("KEY_LIST_CURRENT_CLOTHES_WEAR"), "[0,0,0,0,0,0,0,0,0,0]");
    // A type that has no list yields null here rather than an exception, so callers have to check
    // the pointer.
    EXPECT_EQ(equipment.GetLevelDataByType(EquipmentType(5)), nullptr);
}

TEST(Equipment, OnlyWornLevelsCountAndDoubleIncomeDoublesThem)
{
    // Each list is indexed by customer. The one at index 1 wears shoes of level 2 and a hat of
    // level 4; his gauntlet of level 5 is not worn, and the level 9 shoes belong to index 0.
    const Driver game = WithEquipment({{"KEY_LIST_CURRENT_SHOES_LEVEL", "[9,2]"},
        {"KEY_LIST_CURRENT_SHOES_WEAR", "[1,1]"}, {"KEY_LIST_CURRENT_HAT_LEVEL", "[0,4]"},
        {"KEY_LIST_CURRENT_HAT_WEAR", "[0,1]"}, {"KEY_LIST_CURRENT_GAUNTLET_LEVEL", "[0,5]"}});
    PlayerData customer;
    customer.index = 1;
    customer.totalIncome = 1000;
    *CharacterIdle::isX2Income = true;
    // Levels 2 + 4 at 2 percent each give 0.12, so 120 of an income of 1000, doubled to 240.
    // Counting the gauntlet as well would give 440.
    EXPECT_NEAR(EquipmentManager::Instance->GetBonusFromEquipment(&customer), 240, 1e-3);
}

TEST(Equipment, StopsAtTheTopLevelAndTheBackKeyTidiesUp)
{
    // The fifth item is one level below the top of 10 and has far more pieces than it needs, so
    // only the level can stop further upgrades.
    Driver game = WithEquipment(
        {{"KEY_LIST_CURRENT_SHOES_LEVEL", "[0,0,0,0,9]"}, {"KEY_LIST_CURRENT_SHOES_PIECE", "[0,0,0,0,99999]"}});
    ASSERT_TAP(game, "UIMainScreen/equipmentBtn");
    ASSERT_TAP(game, "UIEquipment/leftBtn");
    // Stepping left leaves the view at position 0 instead of running off the start of the list.
    EXPECT_EQ(game.Text("UIEquipment/nameTxt"), DataManager::PlayersAsset().At(0).name);
    ASSERT_TAP(game, "ItemEquipment[4]");
    ASSERT_TAP(game, "UIEquipmentInformation/upgradeBtn");
    // Tapping an item moves the view to its customer, here position 4, yet the trainee in the gym
    // must keep the current player's hair, as checked below.
    EXPECT_EQ(game.Text("UIEquipment/nameTxt"), DataManager::PlayersAsset().At(4).name);
    EXPECT_EQ(game.Text("UIEquipmentInformation/currentPieceTxt"), "MAX");
    EXPECT_FALSE(game.Find("UIEquipmentInformation/upgradeBtn"));
    // Plenty of pieces remain, but an item at the top level must no longer be signalled as
    // upgradable.
    EXPECT_EQ(game.Count("UIEquipment/signal") + game.Count("UIEquipment/signalOn"), 0);
    EXPECT_EQ(game.Find("Trainee")->Require<SkinManager>().mtHairPlayer->texture,
        DataManager::CurrentPlayer()->GetTextureHair());

    // One press for each open window: the item's information, then the equipment screen with its
    // model.
    game.Back();
    game.Back();
    game.Frames(2);
    EXPECT_FALSE(game.Find("UIEquipment"));
    EXPECT_FALSE(game.Find("modelEquipment"));
    EXPECT_FALSE(game.Find("equipmentNoti"));
}

TEST(Looks, FollowTheLevelTheThemeAndTheKindOfFigure)
{
    Driver game = WithEquipment({{"KEY_LIST_CURRENT_HAT_WEAR", "[1]"}, {"KEY_LIST_CURRENT_HEADPHONE_WEAR", "[1]"}});
    const SkinManager& trainee = game.Find("Trainee")->Require<SkinManager>();
    // The weight fits level / 15 * 100 held at 100: level 3 gives 20, 15 gives 100 and 18 stays
    // there.
    for (const auto& [level, weight] : {std::pair{3, 20.0f}, {15, 100.0f}, {18, 100.0f}}) {
        DataManager::CurrentPlayer()->level = level;
        // The level was written straight into the record, so the event is what makes the figure
        // take it up.
        PostEvent(EventID::OnUpgradeExercise, DataManager::CurrentExercise());
        EXPECT_NEAR(trainee.bodyMesh->blendWeights[0], weight, 1e-4);
    }

    ThemeManager::Instance->ChangeTheme(SpecialThemeType::Theme_Noel);
    // The theme's hat takes the place of the worn one and lets the hair show again.
    EXPECT_TRUE(game.Find("Trainee/objNoelHat") && game.Find("Trainee/Hair_01") && game.Find("snowObj"));
    EXPECT_FALSE(game.Find("Trainee/objHat"));

    PostEvent(EventID::OnShow3dMatchBattle, true);
    game.Frames(2);
    PostEvent(EventID::OnUseSkin, EquipmentType::Hat);
    // The trainee keeps his headphone, the fighter gets the theme's hat without a headphone, and
    // the boss gets no hat of either kind.
    EXPECT_TRUE(game.Find("Trainee/objHeadphone") && game.Find("objectFightChar/objNoelHat"));
    EXPECT_FALSE(game.Find("objectFightChar/objHeadphone"));
    EXPECT_FALSE(game.Find("objectFightBoss/objNoelHat") || game.Find("objectFightBoss/objHat"));
    EXPECT_EQ(game.Find("objectFightBoss")->Require<SkinManager>().mtHairBoss->texture,
        DataManager::BossesAsset().GetTextureHair());
}

TEST(ButtonSkin, GuidesThroughItsItemsAndThenEndsTheTip)
{
    Driver stage = EmptyStage();
    const auto controller = std::make_shared<const AnimatorController>(AnimatorController{{{"show"}}});
    Object& row = Scenes::Build(AddCanvas(), "Row", [&](Object& root) {
        auto& skins = root.Add<ButtonSkin>();
        skins.isTutBtn = true;
        skins.skinBtn = root.AddChild("skinBtn").Add<Button>();
        skins.animItemSkin = root.Add<Animator>();
        skins.handTut = root.AddChild("handTut");
        skins.maskOb = root.AddChild("maskOb");
        for (const float x : {150.0f, 300.0f}) {
            Object& object = root.AddChild("Item");
            object.Rect().SetAnchoredPosition({x, 0});
            auto& item = object.Add<ItemSkin>();
            // Item and row refer to each other: the item reports its click through buttonSkin, and
            // the row finds its items in itemSkins.
            item.buttonSkin = skins;
            item.imgBtn = object.Add<Image>();
            item.anim = object.Add<Animator>();
            item.anim->controller = controller;
            object.Add<Button>().onClick.Add(&item, &ItemSkin::Btn_Skin_Click);
            skins.itemSkins.emplace_back(item);
        }
    });
    int ended = 0;
    RegisterListener(EventID::OnHideTutType, {&row, [&ended] { ++ended; }});

    ASSERT_TAP(stage, "skinBtn");
    stage.Wait(1);
    // While the tip runs, only the item whose turn it is can be tapped. The tip must end once,
    // after the last item and not after the first.
    EXPECT_FALSE(stage.CanTap("Item[1]"));
    ASSERT_TAP(stage, "Item[0]");
    EXPECT_EQ(ended, 0);
    ASSERT_TAP(stage, "Item[1]");
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace liftora
