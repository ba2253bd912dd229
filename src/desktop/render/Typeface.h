#pragma once

#include "desktop/Sdl.h"
#include "desktop/render/Svg.h"
#include "engine/device/FontMetrics.h"

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

namespace engine {

/// A character as a field of distances to its edge, from which both it and its outline are drawn sharp at any size.
struct GlyphField {
    // In fractions of the font size.
    static constexpr float Reach = 0.24f; ///< How far outside the edge the value 0 lies.
    static constexpr float Span = 0.32f; ///< The distance from the value 0 to the value 1.

    Bitmap bitmap;
    Box bounds; ///< From the pen on the baseline.
};

/// The game's typeface, with the machine's other fonts standing in for the characters that it lacks.
class Typeface final : public FontMetrics {
public:
    /// Throws when the machine has no font at all.
    Typeface();
    ~Typeface() override;

    float Advance(char32_t character) const override { return Find(character).advance; }
    float Kerning(char32_t left, char32_t right) const override;
    GlyphField Draw(char32_t character) const;

private:
    struct Glyph {
        TTF_Font* font;
        float advance;
    };

    const Glyph& Find(char32_t character) const;
    /// The installed font that has the character and is most like ours; null when there is none.
    TTF_Font* Match(char32_t character) const;

    mutable std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> fonts; ///< By file and face.
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    mutable std::unordered_map<std::uint64_t, float> kernings;
    TTF_Font* primary = nullptr;
};

} // namespace engine
