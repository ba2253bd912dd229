/*
 * Starts SDL's video, opens a window and makes an OpenGL ES 3 context for it, with driver messages
 * held back until all of that has worked. The constructor's order matters: hints are set before
 * video starts, and the context attributes before the window is created. A throw on the way leaves
 * the held messages to be dropped. The other methods convert between window units and drawable
 * pixels, which differ on high-density displays.
 */
#include "desktop/GlWindow.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr const char* NoDisplay = "There is no display to open a window on";
constexpr float ShareOfDesktopHeight = 0.9f;
constexpr glm::ivec2 SmallestSize{270, 480};

/// Sets what SDL reads as its video starts, and gives the flag that starts it.
Uint32 PrepareVideo(GlWindow::Kind kind)
{
    if (kind == GlWindow::Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

/// With no display SDL falls back on a driver that shows nothing.
bool FellBackOnNoDisplay()
{
    // A driver that was asked for through the hint, as an off-screen window does, is a choice and
    // not a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 FirstSize()
{
    // The height of 1080 stands if the display cannot be queried, and gives a window at most 972
    // units tall.
    SDL_Rect desktop{0, 0, 0, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale = std::min(1.0f, float(desktop.h) * ShareOfDesktopHeight / Canvas::Reference.y);
    return glm::round(Canvas::Reference * scale);
}

} // namespace

GlWindow::GlWindow(Kind kind, const std::string& title)
    : chatter("video")
    , video(PrepareVideo(kind), NoDisplay)
{
    if (FellBackOnNoDisplay())
        throw std::runtime_error(NoDisplay);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool shown = kind == Kind::OnScreen;
    const glm::ivec2 size = shown ? FirstSize() : SmallestSize;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL | flags));
    if (!window)
        ThrowSdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), SmallestSize.x, SmallestSize.y);

    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        ThrowSdlError("OpenGL ES 3 is not available");
    // Off screen no swap has to wait for a display.
    SDL_GL_SetSwapInterval(shown ? 1 : 0);
    chatter.End();
}

glm::ivec2 GlWindow::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so that sizes can be divided by.
    return glm::max(size, 1);
}

Vec2 GlWindow::ToPixels(int x, int y) const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Mouse y runs downwards, so it is flipped before scaling: in a window 800 high with 1600
    // pixels, y = 200 becomes (800 - 200) * 1600 / 800 = 1200.
    return Vec2(x, size.y - y) * Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

} // namespace engine
