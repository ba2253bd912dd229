/*
 * Fills the gym with trained customers, worn equipment, extra figures and a theme, then measures
 * what the renderer draws on four screens in turn. The same check serves each screen and leaves it
 * with Back, so the next one can be opened from the gym.
 */
#include "desktop/Screenshot.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UiLevelUp.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/gym/room/WorkOutRoom.h"
#include "support/Gym.h"

namespace liftora {
namespace {

TEST(Budget, HoldsForTheFullestGymAndThePopupsThatShowFiguresOverIt)
{
    DriverOptions options;
    options.screenSize = {240, 320}; // The widest shape sees the most.
    Driver game = InGym({.customer = 9, .fullyTrained = true}, options);
    // Every item of every type is worn before the events are posted, so the listeners find the
    // full set.
    for (const EquipmentType type : EquipmentTypes) {
        for (int id = 0; id < EquipmentManager::ItemsPerType; ++id)
            EquipmentManager::Instance->SetWorn(type, id, true);
        PostEvent(EventID::OnUseSkin, type);
    }
    PostEvent(EventID::OnUpdateEquipment);
    Template("Tylon").Create();
    Template("PT_Girl").Create();
    WorkOutRoom::Instance->OnThemeChange(SpecialThemeType::Theme_Noel);

    Screenshot shot;
    // Looks from five angles, from -40 to 40 in steps of 20, and holds each to both limits. The
    // printed maxima are taken separately, so the triangles and the draw calls may come from
    // different angles.
    const auto check = [&](const char* screen) {
        game.Wait(1);
        int triangles = 0;
        int drawCalls = 0;
        for (const float turn : {-40, -20, 0, 20, 40}) {
            CameraIdleManager::Instance->camDrag->SetLocalEuler({0, turn, 0});
            shot.Take();
            EXPECT_LE(shot.Stats().triangles, 60'000) << screen << " at " << turn;
            EXPECT_LE(shot.Stats().drawCalls, 80) << screen << " at " << turn;
            triangles = std::max(triangles, shot.Stats().triangles);
            drawCalls = std::max(drawCalls, shot.Stats().drawCalls);
        }
        fmt::print("{}: at most {} triangles in {} draw calls\n", screen, triangles, drawCalls);
        game.Back();
    };
    check("the gym");
    ASSERT_TAP(game, "equipmentBtn");
    check("equipment");
    UiLevelUp::Setup().Init();
    check("level-up");
    ASSERT_TAP(game, "fightBtn");
    check("the match");
}

} // namespace
} // namespace liftora
