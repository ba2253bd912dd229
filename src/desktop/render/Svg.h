#pragma once

#include "desktop/render/Gl.h"
#include "engine/core/RectTransform.h"

#include <optional>

namespace engine {

class Sprite;

/// Premultiplied pixels, in rows from the top.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<gl::Rgba> pixels;
};

/// A sprite's drawing, ready to be rasterised at any size.
class Svg {
public:
    /// A drawing that is missing or has no size is a fault, and gives one that tests false.
    explicit Svg(const Sprite& sprite);
    /// The size that the text of a drawing gives itself, zero when it gives none.
    static Vec2 SizeOf(std::string_view text);

    explicit operator bool() const { return size.x > 0 && size.y > 0; }
    /// In canvas units, as are the borders of a nine-sliced one.
    Vec2 Size() const { return size; }
    const std::optional<Insets>& Slices() const { return slices; }
    /// The height follows from the shape, rounded up.
    Bitmap Rasterise(int width) const;

private:
    std::string text;
    Vec2 size{0};
    std::optional<Insets> slices;
};

} // namespace engine
