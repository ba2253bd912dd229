/*
 * Builds several whole places in one scene and shows each in its own panel of a canvas.
 * BuildPlaceSheet calls the sheet's fill for each cell, which builds a place and gives back its
 * camera and a finish. The finishes are gathered in cell order and not run here; the caller runs
 * them once the places have started. A layer number ties each place to its camera, and anchors tie
 * that camera's picture to its panel.
 */
#include "Sheets.h"

#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"
#include "game/gym/room/WorkOutRoom.h"
#include "scenes/arena/Arena.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/GymRoom.h"
#include "scenes/room/LivingGym.h"

namespace liftora {

namespace {

/// Shabby on the left and done up on the right; Christmas in the lower row.
PlaceView Room(Object& root, int column, int row)
{
    const GymRoom gym = GymRoom::Build(root);
    WorkOutRoom& room = AddRoomManager(root, gym);
    gym.camera->lensShift = {0, 0};
    return {*gym.camera, [=, &room] {
                if (column == 1)
                    room.UpgradeFullRoom();
                room.OnThemeChange(row == 1 ? SpecialThemeType::Theme_Noel : SpecialThemeType::Theme_Default);
            }};
}

/// From where a fight is watched.
PlaceView Ring(Object& root, int column, int)
{
    Arena::Build(root, column);
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.isMain = true;
    camera.Owner().SetLocalPosition({0, 2.2f, -5.3f});
    camera.Owner().SetLocalEuler({11, 0, 0});
    return {camera, [] {}};
}

const std::array<PlaceSheet, 2> Sheets{{
    {"room", 2, 2, {1100, 640}, Room},
    {"arenas", Arena::Count, 1, {720, 1280}, Ring},
}};

} // namespace

std::span<const PlaceSheet> PlaceSheets()
{
    return Sheets;
}

std::vector<std::function<void()>> BuildPlaceSheet(Object& root, const PlaceSheet& sheet)
{
    Object& canvas = kit::ScreenCanvas(root, "Canvas");
    const Vec2 grid(sheet.columns, sheet.rows);
    std::vector<std::function<void()>> finishes;
    for (int cell = 0; cell < sheet.columns * sheet.rows; ++cell) {
        const int column = cell % sheet.columns, row = cell / sheet.columns;
        // They all stand on the origin, each on a layer that only its own camera draws.
        const int layer = cell + 1;
        Object& place = root.AddChild("Place");
        const PlaceView view = sheet.fill(place, column, row);
        place.SetLayer(layer, true);
        // Cell 2 is on layer 3 and gets the mask 8. The 32-bit mask limits a sheet to 31 cells.
        view.camera.layerMask = 1u << layer;
        finishes.push_back(view.finish);

        // Row 0 goes on top but anchors count from the bottom, so the row is flipped: with 2 by 2
        // cells, column 1 of row 0 spans (0.5, 0.5) to (1, 1).
        const Vec2 corner(column, sheet.rows - 1 - row);
        kit::Place panel = kit::Fill();
        panel.anchorMin = corner / grid;
        panel.anchorMax = (corner + 1.0f) / grid;
        kit::Node(canvas, "Panel", panel).Add<CameraView>().camera = view.camera;
    }
    return finishes;
}

} // namespace liftora
