#pragma once

#include "game/Engine.h"

#include <span>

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
/// Lays every portrait and icon out on a canvas.
void BuildIconSheet(Object& root);

} // namespace liftora
