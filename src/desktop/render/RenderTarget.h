#pragma once

#include "desktop/render/Gl.h"

namespace engine {

/// A picture to draw into, with depth and optionally anti-aliased, that can then be used as a texture.
class RenderTarget {
public:
    /// Binds it and sets the viewport. With `samples` 0 there is no anti-aliasing.
    void Begin(glm::ivec2 newSize, int newSamples);
    /// Call when the drawing is done, before the picture is used.
    void Resolve() const;

    GLuint Picture() const { return picture; }
    GLuint PictureFramebuffer() const { return resolved; }

private:
    void Allocate();

    gl::Texture picture;
    gl::Framebuffer resolved;
    gl::Framebuffer multisampled;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    glm::ivec2 size{0};
    int samples = 0;
};

} // namespace engine
