/*
 * Packs bordered bitmaps onto horizontal shelves of one square texture and hands out their texture
 * coordinates. A request first looks for a kept raster or glyph, and only on a miss draws one and
 * uploads it through Store. When no shelf has room, Store lets the owner draw what is pending,
 * empties the atlas and tries again, so a Place call can make earlier coordinates stale.
 */
#include "desktop/render/Atlas.h"

#include "desktop/render/Typeface.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int LargestSide = 4096;
// A raster is used again for sizes within this range of its own.
constexpr float MostStretch = 1.06f;
constexpr float MostShrink = 1.3f;

/// With its outermost pixels repeated all round, so that filtering never reaches a neighbour.
Bitmap Bordered(const Bitmap& bitmap)
{
    Bitmap bordered{bitmap.size + 2, {}};
    bordered.pixels.reserve(std::size_t(bordered.size.x) * bordered.size.y);
    for (int y = -1; y <= bitmap.size.y; ++y) {
        const auto row = bitmap.pixels.begin() + std::ptrdiff_t(std::clamp(y, 0, bitmap.size.y - 1)) * bitmap.size.x;
        bordered.pixels.push_back(row[0]);
        bordered.pixels.insert(bordered.pixels.end(), row, row + bitmap.size.x);
        bordered.pixels.push_back(row[bitmap.size.x - 1]);
    }
    return bordered;
}

} // namespace

Atlas::Atlas(const Typeface& typeface, std::function<void()> beforeReset)
    : typeface(typeface)
    , beforeReset(std::move(beforeReset))
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    side = std::min(side, LargestSide);
    texture = gl::MakeTexture({side, side}, nullptr);
    Reset();
}

Box Atlas::Place(const Sprite& sprite, float width)
{
    SpriteEntry& entry = Entry(sprite);
    const Vec2 shape = entry.svg.Size();
    // Keeps both sides within half the texture less 4: with a side of 4096, a drawing twice as
    // tall as wide gets at most 1022 by 2044 pixels, which fits once the atlas is emptied.
    const float widest = (float(side) / 2 - 4) * std::min(1.0f, shape.x / shape.y);
    width = std::max(std::round(std::min(widest, width)), 1.0f);
    // A raster 100 wide serves widths from 77 to 106.
    for (const auto& [rasterWidth, place] : entry.rasters) {
        if (float(rasterWidth) * MostStretch >= width && float(rasterWidth) <= width * MostShrink)
            return place;
    }

    const Bitmap bitmap = entry.svg.Rasterise(int(width));
    Box place = Store(bitmap);
    // The drawing may end part of the way through the last row.
    const float used = std::min(1.0f, width * shape.y / shape.x / float(bitmap.size.y));
    place.min.y += place.size.y * (1 - used);
    place.size.y *= used;
    // Added only after Store, which may reset the atlas and clear this very list; the entry itself
    // stays valid.
    entry.rasters.emplace_back(int(width), place);
    return place;
}

Atlas::Glyph Atlas::Place(char32_t character)
{
    if (const auto found = glyphs.find(character); found != glyphs.end())
        return found->second;
    const GlyphField field = typeface.Draw(character);
    const Glyph glyph{Store(field.bitmap), field.bounds};
    glyphs.emplace(character, glyph);
    return glyph;
}

Atlas::SpriteEntry& Atlas::Entry(const Sprite& sprite)
{
    const auto found = sprites.find(sprite.Path());
    return (found != sprites.end() ? found : sprites.emplace(sprite.Path(), SpriteEntry{Svg(sprite), {}}).first)
        ->second;
}

Box Atlas::Store(const Bitmap& bitmap)
{
    const Bitmap bordered = Bordered(bitmap);
    std::optional<glm::ivec2> corner = Reserve(bordered.size);
    // The pending draw must come first, because Reset already uploads the white pixel over the old
    // contents.
    if (!corner) {
        beforeReset();
        Reset();
        corner = Reserve(bordered.size);
    }
    const glm::ivec2 at = corner.value();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bordered.size.x, bordered.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
        bordered.pixels.data());
    // Steps inside the border, and starts at the bottom row with a negative height, as bitmaps run
    // from the top: 10 by 20 pixels at corner 0, 0 give a min of 1, 21 and a size of 10, -20, each
    // over the side.
    return {Vec2(at.x + 1, at.y + 1 + bitmap.size.y) / float(side), Vec2(bitmap.size.x, -bitmap.size.y) / float(side)};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size)
{
    // A bitmap 40 rows high goes on a shelf 40 to 76 high, else on a new one of 45, so that low
    // pictures do not waste tall shelves.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        const bool suits = size.y <= candidate.height && candidate.height <= size.y * 3 / 2 + 16;
        return suits && candidate.next.x + size.x <= side;
    });
    if (shelf == shelves.end()) {
        const Shelf added{{0, shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height}, size.y * 9 / 8};
        if (added.next.y + added.height > side)
            return std::nullopt;
        shelf = shelves.insert(shelf, added);
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

void Atlas::Reset()
{
    shelves.clear();
    glyphs.clear();
    // Parsed drawings outlive the reset; only their places go.
    for (auto& [path, entry] : sprites)
        entry.rasters.clear();
    white = {Store({{1, 1}, {gl::Pack(colors::White)}}).Center(), {0, 0}};
}

} // namespace engine
