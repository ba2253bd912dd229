#pragma once

#include "desktop/render/Gl.h"
#include "desktop/render/Polygon.h"

namespace engine {

/// How a polygon's texture becomes its pixels.
struct FlatPaint {
    Color color;
    bool greyscale = false;
    /// For a glyph's distance field: the value at the edge, and how many pixels the values 0 and 1 lie apart.
    float edge = 0;
    float sharpness = 0;
};

/// Gathers polygons given in pixels, and draws them in as few calls as their textures allow.
class FlatBatch {
public:
    explicit FlatBatch(FrameStats& stats);

    /// For a viewport of this many pixels.
    void Begin(Vec2 size) { viewport = size; }
    /// `depth` is in -1..1, and only counts while the depth test is on.
    void Add(const Polygon& polygon, GLuint polygonTexture, const FlatPaint& paint, float depth);
    void Flush();

private:
    struct FlatVertex {
        Vec3 position;
        Vec2 uv;
        gl::Rgba color;
        Vec3 style; ///< Edge, sharpness, greyness.
    };

    FrameStats& stats;
    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    GLuint texture = 0;
    Vec2 viewport{1};
};

} // namespace engine
