#pragma once

#include "desktop/GlWindow.h"
#include "desktop/render/Renderer.h"
#include "desktop/render/Typeface.h"

namespace engine {

class Application;
class Speaker;

/// The game in a window: it gives an application its screen, sound and pointer, and steps it until the player quits.
class Desktop {
public:
    /// Throws when no window can be opened.
    explicit Desktop(const std::string& title);

    /// Provides the device, the clock, the executor and the rest of what the machine has.
    void Equip(Application& application);
    /// Returns once the application has quit: whether the progress was stored.
    bool Run(Application& application);

private:
    void Handle(const SDL_Event& event, Application& application);
    void HandleWindow(const SDL_WindowEvent& event, Application& application);
    void FitScreen();
    void Present();

    GlWindow window;
    std::shared_ptr<Typeface> typeface;
    Renderer renderer;
    std::shared_ptr<Speaker> speaker; ///< Null with no sound device.
    glm::ivec2 corner{0}; ///< Of the game's screen within a window that is too wide for it.
    int slowFrames = 0;
    bool closing = false;
};

} // namespace engine
