#pragma once

#include "desktop/render/Atlas.h"
#include "desktop/render/FlatBatch.h"

namespace engine {

class Image;
class Label;
class ParticleSystem;
struct Particle;

/// Where on the screen something flat goes.
struct Placement {
    Mat4 toScreen{1}; ///< From its own space to pixels.
    Box clip; ///< Pixels.
    float alpha = 1;
    float depth = 0;
    bool isHeld = false; ///< Of a control that takes no touch yet: drawn in greys.

    /// Pixels to a unit of its own space.
    float Scale() const { return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))); }
};

/// Draws everything flat: images, text, particles and the pictures of cameras.
class Painter {
public:
    Painter(const Typeface& typeface, FrameStats& stats);

    void Begin(Vec2 viewport);
    void Flush() { batch.Flush(); }

    void Draw(const Image& image, const Box& bounds, const Placement& placement);
    void Draw(const Label& label, const Box& bounds, const Placement& placement);
    /// The mark after the last character of a label that is being typed into.
    void DrawCaret(const Label& label, const Box& bounds, const Placement& placement);
    /// Centred on the origin of `placement`, where it moves along `velocity`.
    void Draw(const ParticleSystem& system, const Particle& particle, Vec2 velocity, const Placement& placement);
    void Draw(GLuint picture, Color color, const Box& bounds, const Placement& placement);

private:
    /// Pixels to a unit at which to rasterise. It moves in large steps, so that animations reuse their rasters.
    float RasterScale(const Placement& placement) const;
    void DrawSliced(const Image& image, const Svg& svg, const Box& bounds, const Placement& placement);
    /// Draws the part of a piece of an image that lies within `window` and within a radial fill.
    void AddPiece(const Image& image, Polygon piece, const Box& window, const Placement& placement);
    void Add(Polygon polygon, GLuint texture, FlatPaint paint, const Placement& placement);

    const Typeface& typeface;
    FlatBatch batch;
    Atlas atlas;
    float restingScale = 1; ///< Pixels to a canvas unit.
};

} // namespace engine
