/*
 * Assembles the room's object tree and returns handles to what changes later. GymRoom::Build makes
 * the camera first, then the shell, greenery and parts under "Room", and gives the renderers found
 * so far the default material. Christmas objects and fireworks come after that step, which keeps
 * them out of the theme's material swap. The champions' spots and the trainers' routes are only
 * placed objects with no mesh of their own.
 */
#include "scenes/room/GymRoom.h"

#include "scenes/effects/Effects.h"
#include "scenes/room/Furnishing.h"

namespace liftora {

namespace {

const Vec3 CameraRest(0, 3.25f, -5.6f);
constexpr float CameraPitch = 17;

/// A champion's round is a diamond with its corners 2.5 units from his spot. On this slanted grid it passes between his
/// neighbours and the trainers, and clear of the trainee and the walls.
const std::vector<Vec2> ChampionSpots{{-1.95f, 4.65f}, {1.95f, 4.65f}, {-3.9f, 2.75f}, {3.9f, 2.75f}, {-5.85f, 4.65f},
    {5.85f, 4.65f}, {-7.7f, 2.75f}, {7.7f, 2.75f}, {-5.75f, 0.85f}};

Object& AddGroup(Object& parent, const std::string& name, const room::Furniture& furniture)
{
    Object& group = parent.AddChild(name);
    for (const room::Piece& piece : furniture)
        AddModel(group, piece.name, fmt::format("room/{}/{}", name, piece.name), piece.build);
    return group;
}

Object& Hidden(Object& object)
{
    object.SetActive(false);
    return object;
}

void AddCamera(GymRoom& gym, Object& parent)
{
    // Three nested objects split the camera's motion. The pivot at the origin swings the view
    // round the trainee, the mount holds the resting place, and the innermost object has the pitch
    // and a local position of 0, so its moves are offsets from rest.
    gym.cameraPivot = parent.AddChild("camDrag");
    Object& mount = gym.cameraPivot->AddChild("mount");
    mount.SetLocalPosition(CameraRest);
    Object& view = mount.AddChild("camIdle");
    view.SetLocalEuler({CameraPitch, 0, 0});
    gym.camera = view.Add<Camera>();
    gym.camera->isMain = true;
    gym.speedLines = Hidden(view.AddChild("fxSpeed"));
    effects::SpeedLines(*gym.speedLines);
}

void AddParts(GymRoom& gym, Object& root)
{
    for (const room::Part& part : room::Parts()) {
        // One entry goes into each of the three lists per part, so an index means the same part in
        // all of them. A view is stored relative to the rest: {3.9, 2.5, 0.2} becomes {3.9, -0.75,
        // 5.8}.
        gym.shabbyParts.emplace_back(AddGroup(root, "shabby" + part.name, part.shabby));
        gym.shiningParts.emplace_back(Hidden(AddGroup(root, "shining" + part.name, part.shining)));
        gym.partViews.push_back(part.viewedFrom - CameraRest);
    }
}

void AddChristmas(GymRoom& gym, Object& root)
{
    gym.christmasObjects.emplace_back(Hidden(AddGroup(root, "christmas", room::ChristmasDress())));
    gym.tree = Hidden(AddGroup(root, "PineTree", {{"tree", room::PineTree}}));
    gym.tree->SetLocalPosition({2.7f, 0, 6.5f});
    for (const int set : {0, 1}) {
        const std::string name = fmt::format("l{}", set + 1);
        const auto lights = [set] { return room::TreeLights(set); };
        gym.treeLights[set] = AddModel(*gym.tree, name, "room/" + name, lights, {.unlit = true}).Owner();
    }
    // The lights are children of the tree, so listing the tree alone shows and hides them with it.
    // The snow stays out of this list and has its own handle.
    gym.christmasObjects.push_back(gym.tree);

    gym.snow = Hidden(root.AddChild("snowObj"));
    gym.snow->SetLocalPosition({0, 0, 2});
    effects::Snow(*gym.snow, {12, 6, 9});
}

GymRoom::Route AddRoute(Object& root, const std::string& name, const std::vector<Vec2>& points)
{
    const auto yawOf = [](Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); };
    const Vec2 watched(0, -2.5f); // Between the trainee and the viewer.
    GymRoom::Route route;
    // Starting from the last point closes the loop, so the first point also gets a yaw to walk
    // there with. `points` must not be empty. On the boy's route the first step goes from (-1.5,
    // 1.45) to (-1.85, 1.1), a yaw of -135 degrees, and he then stands at about 153.
    Vec2 previous = points.back();
    for (const Vec2 point : points) {
        route.angles.emplace_back(yawOf(point - previous), yawOf(watched - point));
        route.points.emplace_back(root.AddChild(name));
        route.points.back()->SetLocalPosition({point.x, 0, point.y});
        route.points.back()->SetLocalEuler({0, route.angles.back().y, 0});
        previous = point;
    }
    return route;
}

} // namespace

GymRoom GymRoom::Build(Object& parent)
{
    GymRoom gym;
    AddCamera(gym, parent);

    Object& root = parent.AddChild("Room");
    AddGroup(root, "walls", {{"shell", room::BareWalls}});
    gym.defaultFloor = AddGroup(root, "planeDefault", {{"boards", room::Floorboards}});
    gym.hiddenAtChristmas.emplace_back(AddGroup(root, "greenery", room::Greenery()));
    AddParts(gym, root);

    gym.defaultMaterial = std::make_shared<Material>();
    gym.christmasMaterial = std::make_shared<Material>(Material{.color = Color::Hex(0xf0f4ff), .gloss = 0.5f});
    // Has to run before AddChristmas, or the tree and snowman would get the default material and
    // change with the theme.
    for (MeshRenderer* renderer : root.AllInChildren<MeshRenderer>()) {
        renderer->materials = {gym.defaultMaterial};
        gym.themedRenderers.emplace_back(renderer);
    }
    AddChristmas(gym, root);

    gym.fireworks = Hidden(root.AddChild("fireWorkParticle"));
    gym.fireworks->SetLocalPosition({0, 2.8f, 1.5f});
    effects::Fireworks(*gym.fireworks);

    for (const Vec2 place : ChampionSpots) {
        Object& spot = root.AddChild("championSpot");
        spot.SetLocalPosition({place.x, 0, place.y});
        spot.SetLocalEuler({0, 180, 0});
        gym.championSpots.emplace_back(spot);
    }
    gym.boyRoute = AddRoute(root, "boyPoint", {{-1.85f, 1.1f}, {-1.1f, 1.8f}, {-1.5f, 1.45f}});
    gym.girlRoute = AddRoute(root, "girlPoint", {{1.1f, 1.8f}, {1.85f, 1.1f}, {1.5f, 1.45f}});
    return gym;
}

} // namespace liftora
