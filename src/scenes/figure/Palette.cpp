/*
 * Keeps a look's colours both as an SVG texture and in a table by path, from which `Of` serves
 * code that tints vertices without sampling the texture.
 */
#include "scenes/figure/Palette.h"

#include <algorithm>
#include <map>

namespace liftora {
namespace {

PerRun<std::map<std::string, Palette>> palettes;

} // namespace

void Palette::Define(const std::string& path) const
{
    (*palettes)[path] = *this;
    Sprite::Define(path, [colors = *this] {
        // Each later path paints over the right-hand rest of the one before, which leaves four
        // bands 16 wide.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16" viewBox="0 0 64 16">)"
                           R"(<path d="M0 0h64v16H0z" fill="#{:06x}"/><path d="M16 0h48v16H16z" fill="#{:06x}"/>)"
                           R"(<path d="M32 0h32v16H32z" fill="#{:06x}"/><path d="M48 0h16v16H48z" fill="#fff"/></svg>)",
            colors.main, colors.trim, colors.shade);
    });
}

Palette Palette::Of(const Sprite& texture)
{
    const auto found = palettes->find(texture.Path());
    return found == palettes->end() ? Palette() : found->second;
}

Color Palette::At(Vec2 uv) const
{
    // A u of 0.375 gives 1.5 and so band 1, the trim; the clamp keeps a u of 1 in band 3.
    const std::array<std::uint32_t, 4> bands{main, trim, shade, 0xffffff};
    return Color::Hex(bands[std::clamp(int(uv.x * 4), 0, 3)]);
}

} // namespace liftora
