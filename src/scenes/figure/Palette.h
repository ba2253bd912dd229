#pragma once

#include "game/Engine.h"

#include <array>

namespace liftora {

/// The colours of one look. As a texture it is four bands side by side, and each vertex of a garment points at one.
struct Palette {
    std::uint32_t main = 0xffffff, trim = 0xffffff, shade = 0xffffff;

    /// Makes it the texture of this path.
    void Define(const std::string& path) const;
    /// All white for a texture that is not a palette.
    static Palette Of(const Sprite& texture);
    Color At(Vec2 uv) const;
};

/// The texture coordinates of the four bands.
namespace swatch {
inline const Vec2 Main{0.125f, 0.5f};
inline const Vec2 Trim{0.375f, 0.5f};
inline const Vec2 Shade{0.625f, 0.5f};
inline const Vec2 White{0.875f, 0.5f}; ///< Lets the vertex colour through.
} // namespace swatch

} // namespace liftora
