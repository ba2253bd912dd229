/*
 * Draws a frame in layers: camera pictures for the interface first, then the main camera's world
 * into its own target, then a copy of that to the given framebuffer with the interface on top.
 * World and panel pictures share DrawWorld, which draws meshes with depth, then particles and
 * labels through the painter. The interface list is collected once per frame and serves both
 * DrawPanels and DrawInterface, which looks up the pictures the former left in the panels map. The
 * blend function set at construction expects premultiplied alpha.
 */
#include "desktop/render/Renderer.h"

#include "engine/device/Device.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

namespace {

constexpr Color Backdrop = Color::Hex(0x2b2140);
constexpr int Samples = 4; ///< What every OpenGL ES 3 device can do.
constexpr int LargestPanel = 2048;
/// A figure shown in the interface is drawn at this many times its size and smoothed down, since it is small and
/// close to the eye in a popup, where four samples a pixel leave its ink stepped.
constexpr float PanelSupersampling = 2;

void Clear(Color color, GLbitfield buffers)
{
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

float PixelsPerCanvasUnit()
{
    // The smaller ratio lets the whole reference area fit: 1.5 across and 2 up give 1.5.
    const Vec2 scale = Vec2(ThisDevice().screenSize) / Canvas::Reference;
    return std::min(scale.x, scale.y);
}

/// For something flat that faces the camera at a point of the world; none when that is behind the camera.
std::optional<Placement> Billboard(const Viewpoint& view, Vec3 point, float scale)
{
    const Vec4 clip = view.toClip * Vec4(point, 1);
    // Points nearer than the near plane are dropped too, and the negated test also rejects NaN.
    if (!(clip.z > -clip.w))
        return std::nullopt;
    Placement placement{Mat4(scale * view.pixelsPerUnit / clip.w), {{0, 0}, view.viewport}, 1, clip.z / clip.w};
    // Maps -1 to 1 onto pixels: 0.5 on a viewport 800 wide lands at 600. Replacing the whole
    // column also sets its last element back to 1, which the scaled matrix had multiplied.
    placement.toScreen[3] = Vec4((Vec2(clip) / clip.w + 1.0f) / 2.0f * view.viewport, 0, 1);
    return placement;
}

bool ShowsAnything(const PlacedObject& placed)
{
    return placed.alpha > 0 && !placed.clip.IsEmpty();
}

/// Whether anything drawn in its rectangle can be seen.
bool ShowsRectangle(const PlacedObject& placed)
{
    // Empty bounds count as visible, since their intersection with the clip would be empty and
    // hide the object.
    return ShowsAnything(placed)
        && (placed.bounds.IsEmpty() || !placed.ScreenBox().Intersection(placed.clip).IsEmpty());
}

} // namespace

Renderer::Renderer(const Typeface& typeface)
    : meshPass(stats)
    , painter(typeface, stats)
{
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

FrameStats Renderer::Draw(GLuint framebuffer, glm::ivec2 corner)
{
    stats = {};
    contents.Gather();
    const glm::ivec2 size = ThisDevice().screenSize;
    const std::vector<PlacedObject> interface = Interface::Collect();
    DrawPanels(interface);
    const Camera* camera = Camera::Main();
    if (camera)
        DrawWorld(*camera, mainTarget, size, PixelsPerCanvasUnit());

    // The panels and the world bind targets of their own, so the given framebuffer can only be
    // bound now. The viewport does not limit a clear, so the backdrop also covers what lies
    // outside the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Clear(Backdrop, GL_COLOR_BUFFER_BIT);
    if (camera) {
        const glm::ivec2 end = corner + size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mainTarget.PictureFramebuffer());
        glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glViewport(corner.x, corner.y, size.x, size.y);
    DrawInterface(interface);
    return stats;
}

void Renderer::DrawWorld(const Camera& camera, RenderTarget& target, glm::ivec2 size, float pixelsPerCanvasUnit)
{
    const Viewpoint view(camera, size);
    target.Begin(size, antiAliased ? Samples : 0);
    // The depth clear obeys the depth mask, which the previous call left off.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    Clear(camera.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshPass.Draw(contents, view, pixelsPerCanvasUnit);

    painter.Begin(size);
    glDepthMask(GL_FALSE);
    DrawWorldParticles(view, false);
    glDisable(GL_DEPTH_TEST);
    DrawWorldParticles(view, true);
    DrawWorldLabels(view);
    target.Resolve();
}

void Renderer::DrawWorldParticles(const Viewpoint& view, bool inFront)
{
    for (const auto& [system, toWorld] : contents.particleSystems) {
        if (system->drawnInFront != inFront || !view.Draws(*system))
            continue;
        const Mat4 toClip = view.toClip * toWorld;
        const float scale = LargestScale(toWorld);
        for (const Particle& particle : system->Particles()) {
            const Vec4 at = toClip * Vec4(particle.position, 1);
            // A w of 0 makes this a direction, which translation leaves alone. The expression
            // passed to the painter is the derivative of at.xy / at.w without its divisor, at.w
            // squared: the direction on screen stays right, but the length is not a speed. Scaling
            // by the viewport accounts for its aspect ratio.
            const Vec4 motion = toClip * Vec4(particle.velocity, 0);
            if (const auto placement = Billboard(view, toWorld * Vec4(particle.position, 1), scale))
                painter.Draw(
                    *system, particle, (Vec2(motion) * at.w - Vec2(at) * motion.w) * view.viewport, *placement);
        }
    }
    // The batch has to be drawn before the caller changes the depth test.
    painter.Flush();
}

void Renderer::DrawWorldLabels(const Viewpoint& view)
{
    for (const auto& [label, toWorld] : contents.labels) {
        const auto placement = Billboard(view, toWorld[3], LargestScale(toWorld));
        if (placement && view.Draws(*label))
            painter.Draw(*label, label->Owner().Rect().Bounds(), *placement);
    }
    painter.Flush();
}

void Renderer::DrawPanels(const std::vector<PlacedObject>& interface)
{
    // Targets still in use are moved over from here; the rest are freed with this map on return,
    // as their panels are no longer shown.
    auto earlier = std::exchange(panels, {});
    for (const PlacedObject& placed : interface) {
        const auto* panel = placed.object->Get<CameraView>();
        if (!panel || !panel->IsRunning() || !panel->camera || !panel->camera->IsRunning() || !ShowsRectangle(placed))
            continue;
        // Extracting an unknown panel gives an empty node, whose insertion does nothing; the
        // lookup in the DrawWorld call then creates a target.
        panels.insert(earlier.extract(panel));
        // At its resting size, so that a panel that pops up keeps one picture.
        const float scale = PixelsPerCanvasUnit() * PanelSupersampling;
        const Vec2 wanted = placed.bounds.size * scale;
        // Shrinks both sides alike: 3000 by 1500 becomes 2048 by 1024. The 1 in the maximum
        // prevents a division by zero.
        const float fit = std::min(1.0f, float(LargestPanel) / std::max({wanted.x, wanted.y, 1.0f}));
        const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(wanted * fit)), 1, LargestPanel);
        DrawWorld(*panel->camera, panels[panel], size, scale * fit);
    }
}

void Renderer::DrawInterface(const std::vector<PlacedObject>& interface)
{
    const bool caretIsLit = std::fmod(Time::Elapsed(TimeBase::Real), 1) < 0.6;
    // Null when no caret is due, which no graphic below can equal.
    const Label* withCaret = caretIsLit && TextInput::Focused() ? TextInput::Focused()->label.Get() : nullptr;
    painter.Begin(ThisDevice().screenSize);
    for (const PlacedObject& placed : interface) {
        if (placed.object->Components().empty() || !ShowsAnything(placed))
            continue;
        const Placement placement{placed.toScreen, placed.clip, placed.alpha, 0, placed.isHeld};
        // Gates only graphics: particles may fly outside the rectangle and are still drawn.
        const bool inView = ShowsRectangle(placed) && placement.Scale() > 0;
        for (const auto& component : placed.object->Components()) {
            if (!component->IsRunning())
                continue;
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) {
                for (const Particle& particle : system->Particles()) {
                    Placement own = placement;
                    own.toScreen[3] = placed.toScreen * Vec4(particle.position, 1);
                    painter.Draw(*system, particle, particle.velocity, own);
                }
            } else if (const auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && inView) {
                if (const auto* image = dynamic_cast<const Image*>(graphic))
                    painter.Draw(*image, placed.bounds, placement);
                else if (const auto* label = dynamic_cast<const Label*>(graphic))
                    painter.Draw(*label, placed.bounds, placement);
                else if (const auto panel = panels.find(graphic); panel != panels.end())
                    painter.Draw(panel->second.Picture(), graphic->color, placed.bounds, placement);
                if (graphic == withCaret)
                    painter.DrawCaret(*withCaret, placed.bounds, placement);
            }
        }
    }
    painter.Flush();
}

} // namespace engine
