/*
 * Draws a frame into an off-screen target, reads it back to memory and keeps it there for saving
 * and for looking at pixels. Take fills the state that Save, Stats and PixelAt use, so it or Save
 * has to come before the last two.
 */
#include "desktop/Screenshot.h"

#include "desktop/GlWindow.h"
#include "desktop/render/Renderer.h"
#include "desktop/render/Typeface.h"
#include "engine/device/Device.h"

#include <SDL_image.h>

namespace engine {

struct Screenshot::State {
    // First, so that the context exists before the members after it are built and outlives them.
    GlWindow window{GlWindow::Kind::OffScreen, ""};
    Typeface typeface;
    Renderer renderer{typeface};
    RenderTarget target;
    Bitmap picture;
    FrameStats stats;
};

Screenshot::Screenshot()
    : state(std::make_unique<State>())
{
}

Screenshot::~Screenshot() = default;

void Screenshot::Take()
{
    const glm::ivec2 size = ThisDevice().screenSize;
    state->target.Begin(size, 0);
    state->stats = state->renderer.Draw(state->target.PictureFramebuffer(), {0, 0});

    std::vector<gl::Rgba>& pixels = state->picture.pixels;
    state->picture.size = size;
    pixels.resize(std::size_t(size.x) * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, state->target.PictureFramebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int y) { return pixels.begin() + std::ptrdiff_t(y) * size.x; };
    // OpenGL hands over the bottom row first, so the rows are mirrored. Of five rows, 0 swaps with
    // 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
}

void Screenshot::Save(const std::string& pngPath)
{
    Take();
    Bitmap& picture = state->picture;
    // The surface borrows the pixels and does not free them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.pixels.data(), picture.size.x, picture.size.y, 32, picture.size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), pngPath.c_str()) != 0)
        ThrowSdlError("Cannot write " + pngPath);
}

FrameStats Screenshot::Stats() const
{
    return state->stats;
}

Color Screenshot::PixelAt(int x, int y) const
{
    // Throws while no frame has been taken, as there are no pixels yet.
    const gl::Rgba pixel = state->picture.pixels.at(std::size_t(y) * state->picture.size.x + x);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], float(pixel[3]) / 255);
}

} // namespace engine
