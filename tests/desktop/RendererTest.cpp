/*
 * Builds small scenes, takes a Screenshot and checks pixels, draw calls and triangles against
 * figures worked out by hand. The stage is 360 by 640 pixels and the canvas twice that each way,
 * so a place given in canvas units is halved to find its pixel. Scene changes that go through the
 * canvas are followed by stage.Frames(1) before the picture is taken. Most shapes are flat and in
 * pure colours, so that pixels can be compared exactly.
 */
#include "desktop/Screenshot.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/Camera.h"
#include "scenes/models/Shapes.h"
#include "support/Testing.h"
#include <ranges>

// The graphics driver and fontconfig keep memory to the end, and the driver is unloaded before a leak checker could
// be told to excuse it by name. So this one test program runs without that check.
extern "C" int __lsan_is_turned_off() // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
{
    return 1;
}

namespace liftora {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Ink = Color::Hex(0x2b2140);

Driver SmallStage()
{
    DriverOptions options;
    options.screenSize = {360, 640}; // Two canvas units to a pixel.
    Driver stage = EmptyStage(options);
    stage.Frames(1);
    return stage;
}

Camera& AddCamera(Color background)
{
    auto& camera = Scenes::Create("camera").Add<Camera>();
    camera.Owner().SetPosition({0, 0, -5});
    camera.background = background;
    return camera;
}

// Takes places measured down from the top left, as pixels are, and turns y round because it grows
// upwards on the canvas. A graphic at {0, 900} of size {720, 200} covers pixel rows 450 to 550.
template <class T, class... Args>
T& AddGraphic(Object& parent, Vec2 topLeft, Vec2 size, Args... args)
{
    Object& object = parent.AddChild("graphic");
    object.Rect().Place(anchor::TopLeft, {topLeft.x, -topLeft.y}, size);
    return object.Add<T>(args...);
}

/// Large text outlined in ink across the lower screen, over a blue screen.
Label& AddInkedLabelOnBlue(std::string_view text)
{
    Object& canvas = AddCanvas();
    AddGraphic<Image>(canvas, {0, 0}, {720, 1280}).color = Blue;
    auto& label = AddGraphic<Label>(canvas, {0, 900}, {720, 200}, std::string(text), 160.0f);
    label.outlineColor = Ink;
    label.outlineWidth = 0.1f;
    return label;
}

/// How many pixels of a row have this colour.
int CountInRow(const Screenshot& shot, int y, Color color)
{
    // The match is exact, so the blended pixels along an edge count for no colour. The width is
    // that of SmallStage.
    int count = 0;
    for (int x = 0; x < 360; ++x)
        count += shot.PixelAt(x, y) == color;
    return count;
}

TEST(Renderer, DrawsFillsSlicesClipsAndTextInOneCall)
{
    Driver stage = SmallStage();
    // The blue border is 10 wide, inside the slices of 20.
    Sprite::Define("frame", [] {
        return R"(<svg width="60" height="60" data-slice="20 20 20 20"><rect width="60" height="60" fill="#00f"/>)"
               R"(<rect x="10" y="10" width="40" height="40" fill="#0f0"/></svg>)";
    });
    Object& canvas = AddCanvas();
    AddGraphic<Image>(canvas, {0, 0}, {720, 1280}).color = colors::Black;
    AddGraphic<Image>(canvas, {0, 0}, {600, 100}, Sprite("frame"));
    AddGraphic<Image>(canvas, {0, 200}, {400, 100}).fillAmount = 0.25f;
    auto& dial = AddGraphic<Image>(canvas, {0, 400}, {200, 200});
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = 0.75f;
    auto& mask = AddGraphic<Mask>(canvas, {0, 700}, {80, 100});
    AddGraphic<Image>(mask.Owner(), {0, 0}, {700, 100}).color = Red;
    // The byte 0xff never occurs in valid UTF-8, and the letters around it must still be drawn.
    auto& label = AddGraphic<Label>(canvas, {0, 900}, {720, 200}, "H<color=#00ff00>H\xff</color>", 160.0f);
    label.outlineColor = Blue;
    label.outlineWidth = 0.1f;
    stage.Frames(1);

    Screenshot shot;
    shot.Take();
    EXPECT_EQ(shot.Stats().drawCalls, 1);
    // The frame is 300 pixels wide here, and its border keeps 10 units, or 5 pixels, on each side,
    // which leaves 290 green. Stretched as a whole, it would show 50 blue pixels on each side.
    EXPECT_EQ(CountInRow(shot, 25, Blue), 10) << "the borders must not stretch";
    EXPECT_EQ(CountInRow(shot, 25, Green), 290);
    // A quarter of 400 units is 100 units, or 50 pixels.
    EXPECT_EQ(CountInRow(shot, 125, colors::White), 50);
    // The dial covers 100 by 100 pixels from (0, 200). Three quarters of it leave the top left
    // quarter empty, while the bottom half is full across.
    EXPECT_EQ(shot.PixelAt(25, 225), colors::Black);
    EXPECT_EQ(shot.PixelAt(75, 225), colors::White);
    EXPECT_EQ(CountInRow(shot, 275, colors::White), 100);
    // The mask is 80 units wide and cuts the 700 of the image down to 40 pixels.
    EXPECT_EQ(CountInRow(shot, 375, Red), 40);
    for (const Color color : {colors::White, Green, Blue})
        EXPECT_GT(CountInRow(shot, 500, color), 15);
}

TEST(Renderer, OutlinesAWordInWhiteWhereItWouldNotStandOutFromItsLabelsOutline)
{
    constexpr Color Navy = Color::Hex(0x2e348b);
    Driver stage = SmallStage();
    const Label& label = AddInkedLabelOnBlue("<color=#2e348b>HH</color>");
    stage.Frames(1);

    Screenshot shot;
    shot.Take();
    EXPECT_GT(CountInRow(shot, 500, Navy), 15);
    EXPECT_GT(CountInRow(shot, 500, colors::White), 15);
    EXPECT_EQ(CountInRow(shot, 500, Ink), 0);
    // Confirms the premise, that navy is too close to the ink, and then that the outline chosen
    // instead stands out enough.
    EXPECT_LT(ContrastRatio(Navy, Ink), Label::LeastContrast);
    EXPECT_GE(ContrastRatio(Navy, label.OutlineAround(Navy)), Label::LeastContrast);
}

/// The point of a number leaves a gap in the outline above it, between the digits, where what lies behind shows
/// through and it reads as a colon; there the outline stands as tall as the digits.
TEST(Renderer, OutlinesThePointOfANumberAsHighAsItsDigits)
{
    Driver stage = SmallStage();
    AddInkedLabelOnBlue("1.1");
    stage.Frames(1);

    Screenshot shot;
    shot.Take();
    int drawn = 0; // Down the middle of the point, which is the middle of the label.
    for (int y = 0; y < 640; ++y)
        drawn += shot.PixelAt(180, y) != Blue;
    // Text of size 160 is 80 pixels on this stage, and CapHeight is the share of it that a capital
    // takes up.
    EXPECT_GE(drawn, int(TextLayout::CapHeight * 160 / 2));
}

TEST(Renderer, DrawsTheControlsThatAGroupHoldsInGreysUntilItLetsGo)
{
    Driver stage = SmallStage();
    Object& canvas = AddCanvas();
    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    Object& button = AddGraphic<Button>(canvas, {0, 0}, {360, 200}).Owner();
    AddGraphic<Image>(button, {0, 0}, {360, 200}).color = Red;
    AddGraphic<Image>(canvas, {360, 0}, {360, 200}).color = Red;
    AddGraphic<Image>(canvas, {0, 300}, {360, 200}).color = Red;
    // This slider lies over the last red image and is switched off by itself, not by the group, so
    // the red must stay as it is.
    AddGraphic<Slider>(canvas, {0, 300}, {360, 200}).interactable = false;
    stage.Frames(1);

    Screenshot shot;
    shot.Take();
    const Color held = shot.PixelAt(90, 50);
    // Equal parts make a grey, and Red.g is 0, so the last condition rules out black.
    EXPECT_TRUE(held.r == held.g && held.g == held.b && held.r > Red.g) << "the button and what it holds";
    EXPECT_EQ(shot.PixelAt(270, 50), Red) << "what is not a control";
    EXPECT_EQ(shot.PixelAt(90, 200), Red) << "a control that is only a display";
    group.interactable = true;
    stage.Frames(1);
    shot.Take();
    EXPECT_EQ(shot.PixelAt(90, 50), Red);
}

TEST(Renderer, BendsOutlinesAndCullsMeshesAndShowsThemInPanels)
{
    Driver stage = SmallStage();
    AddCamera(Blue).isMain = true;
    Object& bone = Scenes::Create("bone");
    auto& ball = Scenes::Create("ball").Add<SkinnedMeshRenderer>();
    ball.mesh = MeshSource("swelling ball", [] {
        Mesh mesh = shapes::Ball(0.5f, 24).Paint(Red).ToMesh();
        mesh.bindPoses = {Mat4(1)};
        BlendShape& swelling = mesh.blendShapes.emplace_back();
        // The shape moves each vertex by its own position, so at full weight the ball's radius
        // goes from 0.5 to 1.
        for (const Vertex& vertex : mesh.vertices)
            swelling.positions.push_back(vertex.position);
        return mesh;
    });
    ball.bones = {bone};
    ball.materials = {std::make_shared<Material>(Material{.outline = 3, .unlit = true})};
    stage.Frames(1);

    Screenshot shot;
    shot.Take();
    EXPECT_NEAR(CountInRow(shot, 320, Red), 110, 4);
    EXPECT_GE(CountInRow(shot, 320, Ink), 4);
    ball.blendWeights[0] = 100;
    shot.Take();
    // A little more than twice 110, because the surface of the bigger ball also comes nearer to
    // the camera.
    EXPECT_NEAR(CountInRow(shot, 320, Red), 225, 5);
    // The bone carries the mesh behind the camera, which stands at -5, while the ball's own object
    // stays where it was. Culling has to go by the bone.
    bone.SetPosition({0, 0, -20});
    shot.Take();
    EXPECT_EQ(shot.Stats().triangles, 0);

    auto& panel = AddGraphic<CameraView>(AddCanvas(), {0, 0}, {200, 200});
    panel.camera = AddCamera(colors::Clear);
    // This camera stands 5 in front of the moved ball and 1.5 below it, so the ball shows in the
    // upper half of the panel. Below it the clear background lets the main camera's blue through.
    panel.camera->Owner().SetPosition({0, -1.5f, -25});
    stage.Frames(1);
    shot.Take();
    EXPECT_EQ(shot.PixelAt(50, 25), Red);
    EXPECT_EQ(shot.PixelAt(50, 75), Blue);
}

/// How many pixels of the column between its first and its last in `edge` have this colour.
int CountInsideColumn(const Screenshot& shot, int x, Color edge, Color color)
{
    std::vector<Color> column;
    for (int y = 0; y < 640; ++y)
        column.push_back(shot.PixelAt(x, y));
    const auto first = std::ranges::find(column, edge);
    // base() gives the place just past the last edge pixel. With no edge pixel, first is the end
    // and last the beginning, so the answer is 0.
    const auto last = std::ranges::find(column | std::views::reverse, edge).base();
    return first < last ? int(std::count(first, last, color)) : 0;
}

TEST(Renderer, InksALimbAcrossTheBodyOnlyWhereItsMaterialAsks)
{
    Driver stage = SmallStage();
    AddCamera(Blue).isMain = true;
    auto& body = Scenes::Create("body").Add<MeshRenderer>();
    body.mesh = MeshSource("body", [] { return shapes::Ball(1, 24).Paint(Red).ToMesh(); });
    auto& arm = Scenes::Create("arm").Add<MeshRenderer>();
    arm.mesh = MeshSource("arm", [] {
        return shapes::Limb({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.2f, 0.2f, 16).Paint(Green).ToMesh();
    });
    arm.Owner().SetPosition({0, 0, -1}); // Sunk to its middle in the body, where its outline is hidden.
    for (const bool creases : {false, true}) {
        SCOPED_TRACE(creases);
        body.materials = {std::make_shared<Material>(Material{.creases = creases, .unlit = true})};
        // Both parts share one material, so the creases are switched on or off for the two
        // together.
        arm.materials = body.materials;
        stage.Frames(1);
        Screenshot shot;
        shot.Take();
        // Down the middle column the arm lies between two stretches of the red body. Counting
        // between the first and the last red leaves out the body's own outline against the blue.
        EXPECT_GT(CountInsideColumn(shot, 180, Red, Green), 40);
        // A line along each edge of the arm, or none.
        if (creases)
            EXPECT_GE(CountInsideColumn(shot, 180, Red, Ink), 2);
        else
            EXPECT_EQ(CountInsideColumn(shot, 180, Red, Ink), 0);
    }
}

} // namespace
} // namespace liftora
