// liftora-sheets draws contact sheets of the figures, the machines, the fights, the places and the icons.

#include "Sheets.h"
#include "desktop/Screenshot.h"
#include "driver/Driver.h"
#include "engine/world/Camera.h"
#include "game/data/save/DataManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "scenes/figure/Figure.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace {

using namespace liftora;

// The customers sheet is 17.5 by 9.8 units, which makes a picture of 2450 by 1372 pixels.
constexpr float PixelsPerUnit = 140;
constexpr float CameraDistance = 80; ///< So far that every cell is seen from the same side.
constexpr float Tilt = 12; ///< Degrees that each cell is seen from above.

/// The save and the figures' art, with nothing else of the game.
Driver OpenStudio(Vec2 pixels)
{
    DriverOptions options;
    options.screenSize = pixels;
    options.launch = [](Application& application) {
        RegisterFigures();
        Scenes::Register("Studio", [](Object& root) {
            root.AddChild("DataManager").Add<DataManager>();
            root.AddChild("EquipmentManager").Add<EquipmentManager>();
        });
        application.Launch("Studio");
    };
    Driver studio(options);
    // The scene has to come up first, because the next line already uses the DataManager it adds.
    studio.Frames(2);
    DataManager::instance->StartRoutine(DataManager::Load());
    // Loading is a routine that runs on over the frames. A current player is the sign that the
    // save can be used.
    studio.WaitUntil([] { return DataManager::CurrentPlayer() != nullptr; });
    return studio;
}

// The finishes need started objects, hence the frames before them. The frames after them carry the
// new poses into the picture before it is saved.
void Settle(Driver& studio, const std::vector<std::function<void()>>& finishes)
{
    studio.Frames(3);
    for (const auto& finish : finishes)
        finish();
    studio.Frames(2);
}

void Save(const std::string& folder, const char* name)
{
    Screenshot screenshot;
    const std::string path = fmt::format("{}/{}.png", folder, name);
    screenshot.Save(path);
    fmt::print("{}: {} triangles\n", path, screenshot.Stats().triangles);
}

void Draw(const Sheet& sheet, const std::string& folder)
{
    const Vec2 size = Vec2(sheet.columns, sheet.rows) * sheet.cell;
    // The finishes refer to objects in this studio's scene, so it must live until the picture is
    // saved.
    Driver studio = OpenStudio(size * PixelsPerUnit);

    std::vector<std::function<void()>> finishes;
    Scenes::Build(Scenes::ActiveRoot(), sheet.name, [&](Object& root) {
        auto& camera = root.AddChild("Camera").Add<Camera>();
        camera.isMain = true;
        camera.background = Color::Hex(0x9fdcf7);
        // The cells stand near distance 80, so a near plane at 40 cuts nothing off and leaves more
        // depth precision than a close one.
        camera.nearPlane = CameraDistance / 2;
        // The angle makes the view exactly as high as the sheet at the cells' distance: for a
        // height of 9.8 it is about 7 degrees.
        camera.fieldOfView = 2 * glm::degrees(std::atan(size.y / 2 / CameraDistance));
        camera.Owner().SetLocalPosition({size.x / 2, -size.y / 2, -CameraDistance});

        for (int row = 0; row < sheet.rows; ++row) {
            for (int column = 0; column < sheet.columns; ++column) {
                Object& cell = root.AddChild("Cell");
                // The origin is the middle of the cell's floor, 8% of its height above its lower
                // edge. The first customer stands at (0.875, -2.254).
                cell.SetLocalPosition({Vec2(float(column) + 0.5f, -float(row) - 0.92f) * sheet.cell, 0});
                // The cells lean instead of the camera, so that the top and bottom rows are seen
                // at the same slant.
                cell.SetLocalEuler({-Tilt, 0, 0});
                finishes.push_back(sheet.fill(cell, column, row));
            }
        }
    });
    Settle(studio, finishes);
    Save(folder, sheet.name);
}

void Draw(const PlaceSheet& sheet, const std::string& folder)
{
    // These cells are already in pixels and need no scale: the room sheet is 2200 by 1280. The
    // places bring their own cameras, so none is added here.
    Driver studio = OpenStudio(Vec2(sheet.columns, sheet.rows) * sheet.cell);
    std::vector<std::function<void()>> finishes;
    Scenes::Build(Scenes::ActiveRoot(), sheet.name, [&](Object& root) { finishes = BuildPlaceSheet(root, sheet); });
    Settle(studio, finishes);
    Save(folder, sheet.name);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Draws contact sheets of Liftora's figures, machines, fights, places and icons.");
    std::string folder, only;
    app.add_option("folder", folder, "Where the pictures go")->required()->check(CLI::ExistingDirectory);
    app.add_option("--only", only, "Only the sheets whose names start with this");
    // Returns from main by itself on a bad argument or a call for help, before anything is drawn.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto drawChosen = [&](const auto& sheets) {
            for (const auto& sheet : sheets) {
                // An empty prefix matches every name, so without the option all sheets are drawn;
                // "exercises" picks three of them.
                if (std::string_view(sheet.name).starts_with(only))
                    Draw(sheet, folder);
            }
        };
        drawChosen(ModelSheets());
        drawChosen(PlaceSheets());
        if (std::string_view("icons").starts_with(only)) {
            Driver studio = OpenStudio({1440, 2560});
            Scenes::Build(Scenes::ActiveRoot(), "Icons", BuildIconSheet);
            // There are no finishes to run, so the icons need only these frames before the
            // picture.
            studio.Frames(2);
            Save(folder, "icons");
        }
    } catch (const std::exception& error) {
        // The first error ends the run, but pictures saved before it remain.
        fmt::print(stderr, "liftora-sheets: {}\n", error.what());
        return 1;
    }
}
