#pragma once

#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "game/Engine.h"

namespace liftora {

/// The gym's room and its view camera, as the handles that the components which run them need. The trainee stands on
/// y = 0 at the origin and faces -z. It starts with every part shabby and in the default theme.
struct GymRoom {
    /// Where a trainer walks, and for each point the yaw to walk there with (x) and to stand with (y).
    struct Route {
        std::vector<Ref<Object>> points; ///< The trainer starts on the last.
        std::vector<Vec2> angles;
    };

    /// The turn of `cameraPivot` either way within which the room is furnished.
    static constexpr float WidestTurn = 40;

    /// Builds it as children of `parent`, which stands at the origin.
    static GymRoom Build(Object& parent);

    Ref<Object> cameraPivot; ///< At the origin.
    Ref<Camera> camera; ///< The main one. At rest its local position is 0.
    Ref<Object> speedLines; ///< Inactive.

    std::vector<Ref<Object>> shabbyParts;
    std::vector<Ref<Object>> shiningParts;
    std::vector<Vec3> partViews; ///< The camera's local position that shows each part.
    Ref<Object> fireworks; ///< Inactive.

    std::vector<Ref<Object>> championSpots; ///< Nine, each with its +z towards the viewer.
    Route boyRoute;
    Route girlRoute;

    MaterialRef defaultMaterial;
    MaterialRef christmasMaterial;
    std::vector<Ref<MeshRenderer>> themedRenderers;
    std::vector<Ref<Object>> christmasObjects;
    std::vector<Ref<Object>> hiddenAtChristmas;
    Ref<Object> defaultFloor;
    Ref<Object> snow;
    Ref<Object> tree; ///< Among the Christmas objects.
    std::array<Ref<Object>, 2> treeLights;
};

} // namespace liftora
