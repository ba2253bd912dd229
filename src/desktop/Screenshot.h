#pragma once

#include "desktop/render/FrameStats.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

/// Draws frames with no display, exactly as the window would.
class Screenshot {
public:
    /// Throws when the machine has no OpenGL ES 3.
    Screenshot();
    ~Screenshot();

    /// Draws the current application's frame at the device's size.
    void Take();
    /// Takes one and writes it; throws when the file cannot be written.
    void Save(const std::string& pngPath);

    // Of the frame that was taken last.
    FrameStats Stats() const;
    /// In pixels from the top left.
    Color PixelAt(int x, int y) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
