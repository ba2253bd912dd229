/*
 * Keeps a single-sample texture framebuffer and, when samples are asked for, a multisampled one
 * that is drawn into first. Begin reallocates only when the size or sample count changes, then
 * binds the one to draw into; Resolve copies the samples into the texture.
 */
#include "desktop/render/RenderTarget.h"

namespace engine {

void RenderTarget::Begin(glm::ivec2 newSize, int newSamples)
{
    if (newSize != size || newSamples != samples) {
        size = newSize;
        samples = newSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? multisampled : resolved);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve() const
{
    if (samples == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Allocate()
{
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    picture = gl::MakeTexture(size, nullptr);
    // A depth buffer attached here at sample count 0 would clash with the single-sample picture
    // once depth is reallocated multisampled.
    resolved = {};
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to whichever framebuffer is still bound, so this must come last.
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

} // namespace engine
