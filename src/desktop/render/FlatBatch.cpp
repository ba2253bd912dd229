/*
 * Collects polygons as triangle fans in one vertex and one index list, and uploads and draws both
 * when the texture changes or Flush is called. Begin must set the viewport before Add, which
 * converts pixels to clip space at once. Polygons are drawn in the order they were added, and
 * those since the last flush appear only with the next one.
 */
#include "desktop/render/FlatBatch.h"

namespace engine {

namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 style;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vStyle;

void main()
{
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vStyle = style;
    gl_Position = vec4(position, 1.0);
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vStyle;
out vec4 pixel;

void main()
{
    vec4 texel = texture(picture, vUv);
    float glyph = clamp((texel.a - vStyle.x) * vStyle.y + 0.5, 0.0, 1.0);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vStyle.z);
    pixel = vColor * (vStyle.y > 0.0 ? vec4(glyph) : texel);
})";

} // namespace

FlatBatch::FlatBatch(FrameStats& stats)
    : stats(stats)
    , program({VertexShader}, {FragmentShader})
{
    // The layout records the buffer bound here, so Flush need not set the attributes again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    gl::Attribute(3, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, style));
}

void FlatBatch::Add(const Polygon& polygon, GLuint polygonTexture, const FlatPaint& paint, float depth)
{
    if (polygon.Count() < 3)
        return;
    // Flush binds the member `texture`, so it must run before that changes.
    if (polygonTexture != texture)
        Flush();
    texture = polygonTexture;

    const auto first = std::uint32_t(vertices.size());
    const gl::Rgba color = gl::Pack(paint.color);
    const Vec3 style{paint.edge, paint.sharpness, paint.greyscale ? 1 : 0};
    for (int index = 0; index < polygon.Count(); ++index) {
        const Polygon::Corner& corner = polygon[index];
        // Pixel 0 maps to -1 and the viewport's full size to 1. From five corners the fan makes
        // the triangles 0 1 2, 0 2 3 and 0 3 4, which needs a convex polygon.
        vertices.push_back({Vec3(corner.position / viewport * 2.0f - 1.0f, depth), corner.uv, color, style});
        if (index >= 2)
            indices.insert(indices.end(), {first, first + index - 1, first + index});
    }
}

void FlatBatch::Flush()
{
    if (indices.empty())
        return;
    program.Use();
    // Bound before the indices are filled, since the element buffer binding belongs to the layout.
    glBindVertexArray(layout);
    gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    gl::DrawTriangles({0, indices.size()}, 1, stats);
    vertices.clear();
    indices.clear();
}

} // namespace engine
