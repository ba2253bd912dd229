/*
 * Finds fonts through fontconfig, measures them with SDL_ttf, and turns a glyph's pixels into a
 * field of distances. Advance, Kerning and Draw all go through Find, which settles a character's
 * font and advance once and asks Match for another font when the primary one lacks it. Fonts,
 * glyphs and kernings are kept in mutable maps that the const methods fill, whereas Draw works its
 * field out anew at every call.
 */
#include "desktop/render/Typeface.h"

#include "engine/ui/RichText.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* Family = "League Spartan,sans-serif:weight=205:scalable=true:color=false";
constexpr int DrawnSize = 128; ///< Pixels to the font size while a glyph is traced; its field has half as many.
// 32 / 128 is 0.25 of the font size, just over the reach of 0.24. A larger reach or drawn size
// needs a larger margin.
constexpr int Margin = 32; ///< Traced pixels around a glyph, enough for `GlyphField::Reach`.
// Marks a value that offers no candidate.
constexpr float Far = 1e12f;

/// Replaces each of `count` values, `stride` apart, by the least of any value plus its squared distance. The
/// candidates are parabolas, whose lower envelope is found in one sweep.
void SpreadAlong(float* values, int count, std::ptrdiff_t stride)
{
    // `lowestFrom` is where this parabola takes over from the one before it in the envelope.
    struct Parabola {
        float at, height, lowestFrom;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int index = 0; index < count; ++index) {
        Parabola next{float(index), values[index * stride], -Far};
        // When no value offers a candidate, the envelope stays empty and the values are left as
        // they are.
        if (next.height >= Far)
            continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross. With heights 0 at 0 and 8 at 4 that is (8 / 4 + 4) /
            // 2 = 3, where both are 9 high.
            next.lowestFrom = ((next.height - last.height) / (next.at - last.at) + next.at + last.at) / 2;
            // Otherwise the last one is overtaken before its own stretch begins, so it is popped
            // and the one before it is tried. The first starts at -Far, below any crossing, and so
            // stays.
            if (next.lowestFrom > last.lowestFrom)
                break;
        }
        envelope.push_back(next);
    }
    // The stretches are in rising order, so this index just moves forward. The values can be
    // overwritten because the envelope holds copies of their heights.
    std::size_t lowest = 0;
    for (int index = 0; index < count && !envelope.empty(); ++index) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].lowestFrom < float(index))
            ++lowest;
        const float distance = float(index) - envelope[lowest].at;
        values[index * stride] = envelope[lowest].height + distance * distance;
    }
}

/// For each pixel, the distance to the nearest covered one, or to the nearest uncovered one.
std::vector<float> Distances(const std::vector<float>& coverage, glm::ivec2 size, bool toCovered)
{
    std::vector<float> distances;
    distances.reserve(coverage.size());
    for (const float covered : coverage) {
        const float share = toCovered ? covered : 1 - covered;
        // A partly covered pixel places the edge within itself: a share of 0.2 starts 0.3 pixels
        // from it, and one of half or more starts at 0.
        const float toEdge = std::max(0.0f, 0.5f - share);
        distances.push_back(share > 0 ? toEdge * toEdge : Far);
    }
    // Columns first, then rows. Squared distances add up across the two axes, so the second pass
    // completes the first, and the root has to wait for both.
    for (int x = 0; x < size.x; ++x)
        SpreadAlong(&distances[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y)
        SpreadAlong(&distances[std::size_t(y) * size.x], size.x, 1);
    for (float& distance : distances)
        distance = std::sqrt(distance);
    return distances;
}

// Both sides of `size` must be even, since each step reads a block of two by two pixels.
Bitmap HalfSizeField(const std::vector<float>& coverage, glm::ivec2 size)
{
    const std::vector<float> outside = Distances(coverage, size, true);
    const std::vector<float> inside = Distances(coverage, size, false);
    Bitmap field{size / 2, {}};
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            float depth = 0;
            // Positive inside the glyph and negative outside: the mean of four pixels, as a
            // fraction of the font size.
            for (const int offset : {0, 1, size.x, size.x + 1})
                depth += (inside[y * size.x + x + offset] - outside[y * size.x + x + offset]) / (4 * DrawnSize);
            // The edge comes out as 0.24 / 0.32 = 0.75, and a depth of 0.08 as 1.
            field.pixels.push_back(gl::Pack({0, 0, 0, (depth + GlyphField::Reach) / GlyphField::Span}));
        }
    }
    return field;
}

float AlphaAt(const SDL_Surface& surface, int x, int y)
{
    // The pitch is in bytes and a pixel takes four, with its alpha in the top one.
    const auto* row = static_cast<const Uint32*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch / 4;
    return float(row[x] >> 24) / 255;
}

int WidthOf(TTF_Font* font, std::u32string_view text)
{
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
}

} // namespace

Typeface::Typeface()
{
    if (TTF_Init() != 0)
        ThrowSdlError("Cannot draw text");
    primary = Match(U'A');
    if (!primary)
        throw std::runtime_error("No font is installed; the game's own is in the package fonts-league-spartan");
}

Typeface::~Typeface()
{
    // The fonts must be closed while SDL_ttf is still running; left to the member's own
    // destruction, they would outlast TTF_Quit.
    fonts.clear();
    TTF_Quit();
}

float Typeface::Kerning(char32_t left, char32_t right) const
{
    // Only between letters: a decimal point that is tucked under a digit is lost in the outline.
    if (left < U'A' || right < U'A' || Find(left).font != primary || Find(right).font != primary)
        return 0;
    // The left character fills the upper half of the key, so AV and VA are kept apart.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew) {
        // Only the shaper reads the font's pair table. The bars at the ends keep overhangs out of the widths.
        const int together = WidthOf(primary, std::u32string{U'|', left, right, U'|'});
        const int apart = WidthOf(primary, std::u32string{U'|', left, U'|', right, U'|'});
        // The second text is longer by one bar, whose advance is added back. With a bar of 30
        // pixels and widths of 200 and 232, the pair is drawn together by 2 pixels, or 2 / 128 of
        // the font size.
        entry->second = std::clamp(float(together - apart) / DrawnSize + Advance(U'|'), -0.08f, 0.04f);
    }
    return entry->second;
}

GlyphField Typeface::Draw(char32_t character) const
{
    TTF_Font* font = Find(character).font;
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    glm::ivec2 low(std::numeric_limits<int>::max()), high(-1);
    for (int y = 0; surface && y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (AlphaAt(*surface, x, y) > 0) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
    }
    // Nothing was inked, as with a space, or there was no surface: one clear pixel stands in, with
    // default bounds.
    if (high.x < 0)
        return {{{1, 1}, {gl::Rgba{}}}, {}};

    // The inked box and its margins, rounded up to even for HalfSizeField: 5 pixels across give 4
    // + 64 + 2 = 70.
    const glm::ivec2 size = (high - low + 2 * Margin + 2) / 2 * 2;
    std::vector<float> coverage(std::size_t(size.x) * size.y);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x)
            coverage[(y - low.y + Margin) * size.x + x - low.x + Margin] = AlphaAt(*surface, x, y);
    }
    // The surface starts at the pen and the font's ascent, or further out for a glyph that overhangs them.
    const glm::ivec2 pen{std::max(0, -left), std::max(TTF_FontAscent(font), top)};
    // Rows count downwards but the bounds go up from the baseline, so the field's bottom row gives
    // the corner's height.
    const Vec2 corner(low.x - Margin - pen.x, pen.y - (low.y - Margin + size.y));
    return {HalfSizeField(coverage, size), {corner / float(DrawnSize), Vec2(size) / float(DrawnSize)}};
}

const Typeface::Glyph& Typeface::Find(char32_t character) const
{
    // References into an unordered_map survive later insertions, so callers may hold the result
    // while other characters are looked up.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        TTF_Font* fallback = TTF_GlyphIsProvided32(primary, character) ? nullptr : Match(character);
        // With no other font to be had, the primary one draws whatever it has for a missing
        // character.
        TTF_Font* font = fallback ? fallback : primary;
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {font, float(advance) / DrawnSize};
    }
    return entry->second;
}

TTF_Font* Typeface::Match(char32_t character) const
{
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(Family)));
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, wanted.get(), &result));
    // The string belongs to `match`, so it is used while that lives; the map's key is a copy.
    FcChar8* file = nullptr;
    int face = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face);

    const char* path = reinterpret_cast<const char*>(file);
    auto& font = fonts[{path, face}];
    // Many characters may lead to one file, which is opened once. A failed opening leaves null
    // here and is tried again at the next request.
    if (!font) {
        font.reset(TTF_OpenFontIndex(path, DrawnSize, face));
        if (font)
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    return font.get();
}

} // namespace engine
