#pragma once

#include "desktop/render/Gl.h"

namespace engine {

class Viewpoint;

/// The look of the world: two tones and a highlight on surfaces, and an ink line made of each mesh's swollen back.
class ToonShaders {
public:
    ToonShaders();

    /// `pixelsPerCanvasUnit` keeps the line as thick as the interface's at any window size.
    void Begin(const Viewpoint& view, float pixelsPerCanvasUnit) const;
    /// `texture` is 0 for none.
    void UseSurface(GLuint texture, bool transparent) const;
    void UseOutline() const;

private:
    gl::Program plain;
    gl::Program textured;
    gl::Program outline;
};

} // namespace engine
