#pragma once

#include "desktop/LibraryChatter.h"
#include "desktop/Sdl.h"
#include "engine/core/Math.h"

namespace engine {

/// A window with a current OpenGL ES 3 context.
class GlWindow {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    GlWindow(Kind kind, const std::string& title);

    SDL_Window* Handle() const { return window.get(); }
    glm::ivec2 PixelSize() const;
    /// From the coordinates of mouse events to pixels from the lower left.
    Vec2 ToPixels(int x, int y) const;

private:
    LibraryChatter chatter; ///< While the video driver looks for a display.
    SdlService video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

} // namespace engine
