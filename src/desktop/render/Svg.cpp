/*
 * Reads the size and slice borders from the text of an SVG's root element and turns the drawing
 * into premultiplied pixels of a requested width. Attributes are found by a plain text scan,
 * without a full XML parse. The size found at construction later fixes the height in Rasterise, so
 * its x must be nonzero by then.
 */
#include "desktop/render/Svg.h"

#include "desktop/Sdl.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <charconv>

namespace engine {

namespace {

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute)
{
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    std::size_t at = root.find(attribute + '=');
    // Skips longer names that end alike, such as stroke-width when width is sought.
    while (at != root.npos && root[at - 1] > ' ')
        at = root.find(attribute + '=', at + 1);
    if (at == root.npos)
        return {};

    std::vector<float> numbers;
    const char* const end = root.data() + root.size();
    // Starts after the equals sign and the opening quote. The value "0 0 24 32" gives four
    // numbers, and the closing quote ends the loop.
    for (const char* next = root.data() + at + attribute.size() + 2; next < end;) {
        float number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error == std::errc())
            numbers.push_back(number);
        else if (*next != ' ' && *next != ',')
            break;
        next = std::max(stop, next + 1);
    }
    return numbers;
}

} // namespace

Svg::Svg(const Sprite& sprite)
    : text(sprite.Svg())
    , size(SizeOf(text))
{
    if (const auto borders = RootNumbers(text, "data-slice"); borders.size() == 4)
        slices = Insets{borders[0], borders[1], borders[2], borders[3]};

    if (text.empty())
        sprite.Check();
    else if (!*this)
        Log::Fault("The sprite \"{}\" has no size", sprite.Path());
}

Vec2 Svg::SizeOf(std::string_view text)
{
    const auto width = RootNumbers(text, "width");
    const auto height = RootNumbers(text, "height");
    const auto viewBox = RootNumbers(text, "viewBox");
    if (!width.empty() && !height.empty())
        return {width[0], height[0]};
    if (viewBox.size() == 4)
        return {viewBox[2], viewBox[3]};
    return {0, 0};
}

Bitmap Svg::Rasterise(int width) const
{
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(text.data(), int(text.size())));
    const Surface surface(source ? IMG_LoadSizedSVG_RW(source.get(), width, 0) : nullptr);
    if (!surface || surface->w == 0 || surface->h == 0)
        return {{1, 1}, {gl::Rgba{}}};

    // The rasteriser rounds up, at times by a whole empty pixel.
    const int height = std::max(1, int(std::ceil(float(width) * size.y / size.x - 0.01f)));
    // For a 24 by 12 drawing at width 100, the height is 49.99 rounded up to 50, and a 51st row is
    // cut off. A surface smaller than that keeps its own size.
    Bitmap bitmap{{std::min(surface->w, width), std::min(surface->h, height)}, {}};
    bitmap.pixels.reserve(std::size_t(bitmap.size.x) * bitmap.size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Rows may be padded, so they are stepped by pitch, which counts bytes, at 4 to a pixel.
        const auto* row = static_cast<const gl::Rgba*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch / 4;
        for (int x = 0; x < bitmap.size.x; ++x) {
            gl::Rgba pixel = row[x];
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
            bitmap.pixels.push_back(pixel);
        }
    }
    return bitmap;
}

} // namespace engine
