#pragma once

#include "desktop/render/MeshPass.h"
#include "desktop/render/Painter.h"
#include "desktop/render/RenderTarget.h"

namespace engine {

struct PlacedObject;

/// Draws the current application's frame: the main camera's world, and the interface over it.
class Renderer {
public:
    /// Needs a current context.
    explicit Renderer(const Typeface& typeface);

    bool antiAliased = true;

    /// At the device's size, with its lower-left corner at `corner` of the framebuffer.
    FrameStats Draw(GLuint framebuffer, glm::ivec2 corner);

private:
    /// `pixelsPerCanvasUnit` is of the picture, which may be finer than the screen.
    void DrawWorld(const Camera& camera, RenderTarget& target, glm::ivec2 size, float pixelsPerCanvasUnit);
    void DrawWorldParticles(const Viewpoint& view, bool inFront);
    void DrawWorldLabels(const Viewpoint& view);
    void DrawPanels(const std::vector<PlacedObject>& interface);
    void DrawInterface(const std::vector<PlacedObject>& interface);

    FrameStats stats;
    WorldContents contents;
    MeshPass meshPass;
    Painter painter;
    RenderTarget mainTarget;
    std::unordered_map<const Component*, RenderTarget> panels; ///< By the camera view that shows each.
};

} // namespace engine
