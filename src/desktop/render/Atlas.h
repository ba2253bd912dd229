#pragma once

#include "desktop/render/Svg.h"

#include <functional>
#include <unordered_map>

namespace engine {

class Typeface;

/// One texture that holds every sprite and glyph in use, so that a whole interface is one draw call. When it is full
/// it starts afresh.
///
/// Places in it are texture coordinates, whose `min` belongs to the picture's lower left.
class Atlas {
public:
    struct Glyph {
        Box place;
        Box bounds; ///< In fractions of the font size, from the pen.
    };

    /// `beforeReset` must draw whatever still relies on the places given out so far.
    Atlas(const Typeface& typeface, std::function<void()> beforeReset);

    GLuint Texture() const { return texture; }
    const Svg& Drawing(const Sprite& sprite) { return Entry(sprite).svg; }
    /// The sprite rasterised about `width` pixels wide.
    Box Place(const Sprite& sprite, float width);
    Glyph Place(char32_t character);
    /// A place that is plain white.
    Box White() const { return white; }

private:
    struct SpriteEntry {
        Svg svg;
        std::vector<std::pair<int, Box>> rasters; ///< By width.
    };
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    SpriteEntry& Entry(const Sprite& sprite);
    Box Store(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Reset();

    const Typeface& typeface;
    std::function<void()> beforeReset;
    int side = 0;
    gl::Texture texture;
    std::vector<Shelf> shelves;
    std::unordered_map<std::string, SpriteEntry> sprites;
    std::unordered_map<char32_t, Glyph> glyphs;
    Box white;
};

} // namespace engine
