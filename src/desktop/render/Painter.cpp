#include "desktop/render/Painter.h"

#include "desktop/render/Typeface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

namespace {

constexpr float WidestOutline = 0.2f;
constexpr float OutlineDrop = 0.22f; ///< An outline sits lower by this share of its width, like a button's lip.
constexpr float ItalicSlant = 0.2f;
constexpr float SmallestParticleRaster = 16;

/// The part of `bounds` that a straight fill shows.
Box FilledPart(const Image& image, Box bounds)
{
    if (image.fill == Image::Fill::Radial)
        return bounds;
    const int axis = image.fill == Image::Fill::FromLeft || image.fill == Image::Fill::FromRight ? 0 : 1;
    const float hidden = bounds.size[axis] * (1 - Clamp01(image.fillAmount));
    bounds.size[axis] -= hidden;
    if (image.fill == Image::Fill::FromRight || image.fill == Image::Fill::FromTop)
        bounds.min[axis] += hidden;
    return bounds;
}

/// The direction a quarter turn on from a clock hand at `degrees`.
Vec2 ClockwiseOf(float degrees)
{
    return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

/// Where the picture goes within the rectangle, or beyond it when it covers it.
Box PictureBox(const Image& image, Vec2 shape, const Box& bounds)
{
    if (!image.keepAspect)
        return bounds;
    const Vec2 fit = bounds.size / shape;
    const Vec2 size = shape * (image.cover ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y));
    return {bounds.Center() - size / 2.0f, size};
}

} // namespace

Painter::Painter(const Typeface& typeface, FrameStats& stats)
    : typeface(typeface)
    , batch(stats)
    , atlas(typeface, [this] { batch.Flush(); })
{
}

void Painter::Begin(Vec2 viewport)
{
    batch.Begin(viewport);
    restingScale = std::min(viewport.x / Canvas::Reference.x, viewport.y / Canvas::Reference.y);
}

void Painter::Draw(const Image& image, const Box& bounds, const Placement& placement)
{
    if (bounds.IsEmpty() || !(image.fillAmount > 0))
        return;
    if (!image.GetSprite()) {
        AddPiece(image, {bounds, atlas.White()}, FilledPart(image, bounds), placement);
        return;
    }
    const Svg& svg = atlas.Drawing(image.GetSprite());
    if (!svg)
        return;
    if (svg.Slices()) {
        DrawSliced(image, svg, bounds, placement);
        return;
    }
    const Box picture = PictureBox(image, svg.Size(), bounds);
    const Vec2 stretch = picture.size / svg.Size();
    const float width = svg.Size().x * std::sqrt(stretch.x * stretch.y) * RasterScale(placement);
    const Box window = FilledPart(image, image.cover ? bounds : picture);
    AddPiece(image, {picture, atlas.Place(image.GetSprite(), width)}, window, placement);
}

void Painter::DrawSliced(const Image& image, const Svg& svg, const Box& bounds, const Placement& placement)
{
    const Insets slices = svg.Slices().value_or(Insets());
    const Vec2 low{slices.left, slices.bottom}, high{slices.right, slices.top};
    const Vec2 room = bounds.size / glm::max(low + high, 0.001f);
    const float borderScale = std::min({image.sliceScale, room.x, room.y});

    // A bar keeps its round end as it shortens; only once both ends meet is it cropped.
    const Box window = FilledPart(image, bounds);
    Box body{window.min, glm::max(window.size, (low + high) * borderScale)};
    body.min = glm::min(body.min, bounds.Max() - body.size);

    const Box place = atlas.Place(image.GetSprite(), svg.Size().x * borderScale * RasterScale(placement));
    const Vec2 lines[] = {body.min, body.min + low * borderScale, body.Max() - high * borderScale, body.Max()};
    const Vec2 uvs[] = {place.min, place.min + place.size * low / svg.Size(),
        place.Max() - place.size * high / svg.Size(), place.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* grid) {
                const Vec2 corner{grid[column].x, grid[row].y};
                return Box{corner, Vec2(grid[column + 1].x, grid[row + 1].y) - corner};
            };
            if (!cell(lines).IsEmpty())
                AddPiece(image, {cell(lines), cell(uvs)}, window, placement);
        }
    }
}

void Painter::AddPiece(const Image& image, Polygon piece, const Box& window, const Placement& placement)
{
    const FlatPaint paint{image.color, image.greyscale};
    piece.Clip(window);
    const float sweep = std::clamp(image.radialSweep * Clamp01(image.fillAmount), -360.0f, 360.0f);
    if (image.fill != Image::Fill::Radial || std::abs(sweep) == 360) {
        Add(piece, atlas.Texture(), paint, placement);
        return;
    }
    // In two halves, since only a wedge of up to half a turn is convex.
    const float half = std::abs(sweep) / 2;
    const float start = image.radialStart + std::min(sweep, 0.0f);
    for (const float from : {start, start + half}) {
        Polygon wedge = piece;
        wedge.Cut(window.Center(), ClockwiseOf(from));
        wedge.Cut(window.Center(), -ClockwiseOf(from + half));
        Add(wedge, atlas.Texture(), paint, placement);
    }
}

void Painter::Draw(const Label& label, const Box& bounds, const Placement& placement)
{
    if (label.Text().empty())
        return;
    const TextLayout layout = LayOutText(label, bounds, typeface);
    const float pixelsPerUnit = placement.Scale();
    // `reach`, in fractions of the font size, is how high above the baseline the outline must stand at least.
    const auto addCharacter = [&](const PlacedCharacter& character, Color color, float outline, float reach = 0) {
        const float size = character.style.size;
        Mat4 toLabel(size);
        toLabel[1].x = character.style.italic ? size * ItalicSlant : 0;
        toLabel[3] = {character.origin.x, character.origin.y - outline * OutlineDrop * size, 0, 1};

        // The field reaches further than most outlines need; the rest would only be empty pixels.
        const Atlas::Glyph glyph = atlas.Place(character.style.character);
        if (const float top = glyph.bounds.Max().y - GlyphField::Reach; reach > top) {
            // Stretched upwards, its outline from just below the baseline to just above `reach`.
            const float tall = (reach + 2 * outline) / (top + 2 * outline);
            toLabel[1] *= tall;
            toLabel[3].y += outline * (tall - 1) * size;
        }
        const float unused = std::max(0.0f, GlyphField::Reach - outline - 1 / (size * pixelsPerUnit));
        Polygon polygon(glyph.bounds, glyph.place);
        polygon.Clip({glyph.bounds.min + unused, glyph.bounds.size - 2 * unused});
        polygon.Transform(toLabel);
        const float edge = (GlyphField::Reach - outline) / GlyphField::Span;
        Add(polygon, atlas.Texture(), {color, false, edge, GlyphField::Span * size * pixelsPerUnit}, placement);
    };

    if (label.outlineWidth > 0) {
        // Squared, so that fading text does not darken as its outline shows through it.
        const float alpha = label.outlineColor.a * label.color.a * label.color.a * placement.alpha;
        const auto& characters = layout.characters;
        const auto isDigit = [&characters](std::size_t at) {
            return at < characters.size() && characters[at].style.character >= U'0'
                && characters[at].style.character <= U'9';
        };
        for (std::size_t at = 0; at < characters.size(); ++at) {
            const std::optional<Color>& own = characters[at].style.color;
            const Color outline = own ? label.OutlineAround(*own) : label.outlineColor;
            // Between the digits of a number, as in 51.9K, the outlines of the digits and of the small point leave a
            // gap above it where what lies behind shows through, and it reads as a colon: there the point's outline
            // stands as tall as the digits'.
            const char32_t point = characters[at].style.character;
            const bool isPoint = (point == U'.' || point == U',') && at > 0 && isDigit(at - 1) && isDigit(at + 1);
            const float reach
                = isPoint ? atlas.Place(characters[at - 1].style.character).bounds.Max().y - GlyphField::Reach : 0;
            addCharacter(characters[at], outline.WithAlpha(alpha), std::min(label.outlineWidth, WidestOutline), reach);
        }
    }
    for (const PlacedCharacter& character : layout.characters) {
        const std::optional<Color>& own = character.style.color;
        addCharacter(character, own ? own->WithAlpha(own->a * label.color.a) : label.color, 0);
    }
}

void Painter::DrawCaret(const Label& label, const Box& bounds, const Placement& placement)
{
    // A mark after the text shows where the next character would go, even after spaces or in an empty field.
    Label marked(label.Text() + '.', label.fontSize);
    marked.alignment = label.alignment;
    marked.wrap = label.wrap;
    marked.richText = false;
    const PlacedCharacter mark = LayOutText(marked, bounds, typeface).characters.back();
    const Vec2 corner(typeface.Advance(U'.') * label.alignment.x + 0.05f, -0.12f);
    const Box caret{mark.origin + corner * mark.style.size, Vec2(0.07f, 0.95f) * mark.style.size};
    Add({caret, atlas.White()}, atlas.Texture(), {label.color}, placement);
}

void Painter::Draw(const ParticleSystem& system, const Particle& particle, Vec2 velocity, const Placement& placement)
{
    if (!(particle.size > 0))
        return;
    Vec2 size(particle.size);
    Box place = atlas.White();
    if (system.sprite) {
        const Svg& svg = atlas.Drawing(system.sprite);
        if (!svg)
            return;
        size.y *= svg.Size().y / svg.Size().x;
        const float width = std::max(particle.size * placement.Scale(), SmallestParticleRaster);
        place = atlas.Place(system.sprite, std::exp2(std::ceil(std::log2(width))));
    }
    const float angle = system.alignToVelocity ? std::atan2(velocity.y, velocity.x) : glm::radians(particle.angle);
    Polygon polygon({size / -2.0f, size}, place);
    polygon.Transform(glm::mat4_cast(glm::angleAxis(angle, Vec3(0, 0, 1))));
    Add(polygon, atlas.Texture(), {particle.color}, placement);
}

void Painter::Draw(GLuint picture, Color color, const Box& bounds, const Placement& placement)
{
    Add({bounds, {{0, 0}, {1, 1}}}, picture, {color}, placement);
}

float Painter::RasterScale(const Placement& placement) const
{
    const float zoom = placement.Scale() / restingScale;
    if (zoom > 1.25f)
        return restingScale * std::ceil(zoom - 0.25f);
    return restingScale * (zoom > 0.55f ? 1 : zoom > 0.27f ? 0.5f : 0.25f);
}

void Painter::Add(Polygon polygon, GLuint texture, FlatPaint paint, const Placement& placement)
{
    if (placement.isHeld) {
        // Greys a little lighter than its own shades, as a locked control shows, with the ink still plain.
        constexpr float Lightening = 0.3f;
        const float grey = paint.color.r * 0.3f + paint.color.g * 0.59f + paint.color.b * 0.11f;
        const float shade = grey + (1 - grey) * Lightening;
        paint.color = {shade, shade, shade, paint.color.a};
        paint.greyscale = true;
    }
    paint.color.a *= placement.alpha;
    if (paint.color.a <= 0)
        return;
    polygon.Transform(placement.toScreen);
    polygon.Clip(placement.clip);
    batch.Add(polygon, texture, paint, placement.depth);
}

} // namespace engine
