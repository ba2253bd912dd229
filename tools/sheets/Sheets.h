#pragma once

#include "game/Engine.h"

#include <span>

namespace engine {
class Camera;
} // namespace engine

namespace liftora {

/// A grid of models or pictures, for judging the game's art side by side.
struct Sheet {
    const char* name;
    int columns, rows;
    Vec2 cell; ///< In world units.
    /// Fills one cell, whose origin is on its floor. What it returns runs once the figures have started.
    std::function<void()> (*fill)(Object& cell, int column, int row);
};

std::span<const Sheet> ModelSheets();
struct PlaceView {
    Camera& camera;
    std::function<void()> finish; ///< Runs once the place has started.
};

/// A grid of whole places, each seen through its own camera.
struct PlaceSheet {
    const char* name;
    int columns, rows;
    Vec2 cell; ///< In pixels.
    PlaceView (*fill)(Object& root, int column, int row);
};

std::span<const PlaceSheet> PlaceSheets();
/// Gives the `finish` of each place.
std::vector<std::function<void()>> BuildPlaceSheet(Object& root, const PlaceSheet& sheet);

/// Lays every portrait and icon out on a canvas.
void BuildIconSheet(Object& root);

} // namespace liftora
