/*
 * Builds three shader programs from shared pieces of text and switches between them while a view
 * is drawn. Begin comes first for a view, since it hands the camera, light and line widths to all
 * three programs. UseSurface and UseOutline then pick the program and the side of the triangles to
 * drop, and either must be called before drawing, because Begin leaves the outline program bound.
 */
#include "desktop/render/ToonShaders.h"

#include "desktop/render/Viewpoint.h"

namespace engine {

namespace {

constexpr Color Ink = Color::Hex(0x2b2140);
// In world units. It holds at middle distances, between the two limits below.
constexpr float LineInWorld = 0.028f;
// Whatever its distance, the line stays between these widths, in canvas units.
constexpr float ThinnestLine = 3.6f;
constexpr float ThickestLine = 6.0f;
// The ink where a figure's surface turns from the eye, in canvas units as the shader measures it across the turn,
// which is about twice the width that shows.
constexpr float CreaseLine = 4.0f;

// The locations must agree with those that ToonGeometry sets up; the matrix takes four of them, 5
// to 8. WorldNormal divides by the squared scale because the axes multiply the scale back in once.
// With a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised,
// which stays at right angles to the stretched surface. The lower bound avoids a division by zero
// on a flattened axis.
constexpr const char* Inputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;
layout(location = 5) in mat4 toWorld;
layout(location = 9) in vec4 instanceColor;
layout(location = 10) in vec4 instanceFinish;
uniform mat4 toClip;

vec3 WorldNormal()
{
    mat3 axes = mat3(toWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (normal / max(squaredScale, 1e-8)));
}
)";

// The outline's share of the finish is dropped here, so vFinish holds gloss, lit and crease in x,
// y and z.
constexpr const char* SurfaceVertex = R"(
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vToEye;
flat out vec3 vFinish;
out float vCrease; // Smooth, so that the ink fades out along a surface rather than stopping at a triangle's edge.
uniform vec4 eye;

void main()
{
    vec4 world = toWorld * vec4(position, 1.0);
    vNormal = WorldNormal();
    vUv = uv;
    vColor = color * instanceColor;
    vToEye = eye.xyz - world.xyz;
    vFinish = finish.yzw * instanceFinish.yzw;
    vCrease = vFinish.z;
    gl_Position = toClip * world;
})";

// Textures arrive premultiplied. An opaque surface lays the texel over white, so clear parts show
// the vertex colour; a transparent one divides the alpha out, and the last line multiplies it in
// again. The steep ramp makes the two tones: full light from a dot product of about 0.24, full
// shade below about 0.16.
constexpr const char* SurfaceFragment = R"(
uniform sampler2D picture;
uniform vec4 toLight;
uniform vec4 glintNormal;
uniform vec4 opaque;
uniform vec4 eye; // Where it is, then the width of the ink where a surface turns away, in pixels.
uniform vec4 ink;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vToEye;
flat in vec3 vFinish;
in float vCrease;
out vec4 pixel;

void main()
{
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(picture, vUv);
    base *= opaque.x > 0.0 ? vec4(texel.rgb + 1.0 - texel.a, 1.0) : vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 normal = normalize(vNormal);
    float shaded = clamp((0.2 - dot(normal, toLight.xyz)) * 14.0 + 0.5, 0.0, 1.0) * vFinish.y;
    float glint = clamp((dot(normal, glintNormal.xyz) - 0.955) * 70.0, 0.0, 1.0) * vFinish.x * vFinish.y;
    // Shade leans to violet and deepens the colour, where plain darkening would muddy it.
    vec3 shade = base.rgb * (vec3(0.66, 0.60, 0.72) + 0.2 * base.rgb);
    vec3 lit = mix(mix(base.rgb, shade, shaded), vec3(1.0), glint * 0.8);
    // Pixels to where the surface turns from the eye: the inner edge of a limb that lies across the body.
    float facing = dot(normal, normalize(vToEye));
    float inset = facing / max(fwidth(facing), 1e-5);
    float crease = eye.w * vCrease;
    lit = mix(lit, ink.rgb, crease > 0.0 ? clamp(crease - inset + 0.5, 0.0, 1.0) : 0.0);
    pixel = vec4(lit, 1.0) * max(base.a, opaque.x);
})";

// Keeping the depth at 0 or more keeps the least width from exceeding the greatest, which clamp
// requires, for points behind the eye.
constexpr const char* OutlineVertex = R"(
uniform vec4 line; // Its width in the world, then its least and its greatest at a depth of 1.

void main()
{
    vec4 world = toWorld * vec4(position, 1.0);
    float depth = max((toClip * world).w, 0.0);
    float width = clamp(line.x, line.y * depth, line.z * depth) * finish.x * instanceFinish.x;
    gl_Position = toClip * (world + vec4(WorldNormal() * width, 0.0));
})";

constexpr const char* OutlineFragment = R"(
uniform vec4 ink;
out vec4 pixel;

void main()
{
    pixel = ink;
})";

} // namespace

// The define must stand before the fragment text, or its TEXTURED branch is left out.
ToonShaders::ToonShaders()
    : plain({Inputs, SurfaceVertex}, {SurfaceFragment})
    , textured({Inputs, SurfaceVertex}, {"#define TEXTURED\n", SurfaceFragment})
    , outline({Inputs, OutlineVertex}, {OutlineFragment})
{
}

void ToonShaders::Begin(const Viewpoint& view, float pixelsPerCanvasUnit) const
{
    // The light hangs over the viewer's left shoulder, so that whatever a camera looks at is lit from the front.
    const Vec3 up{0, 1, 0};
    const Vec3 right = glm::normalize(Vec3(view.toWorld[0]));
    // Made from the camera's right and the world's up, so that tilting the camera up or down
    // leaves the light in place.
    const Vec3 toLight = glm::normalize(up * 0.68f - right * 0.48f - glm::cross(right, up) * 0.56f);
    // A blend of the directions to the light and to the viewer, weighted to the light. One normal
    // serves the whole view.
    const Vec3 glintNormal = glm::normalize(toLight * 1.6f - glm::normalize(Vec3(view.toWorld[2])));
    for (const gl::Program* program : {&plain, &textured}) {
        program->Use();
        program->Set("toClip", view.toClip);
        program->Set("toLight", Vec4(toLight, 0));
        program->Set("glintNormal", Vec4(glintNormal, 0));
        // Zero switches the crease ink off in the shader, whatever the vertices ask for.
        const float crease = view.drawsOutlines ? CreaseLine * pixelsPerCanvasUnit : 0;
        program->Set("eye", Vec4(Vec3(view.toWorld[3]), crease));
        program->Set("ink", Vec4(Ink.r, Ink.g, Ink.b, 1));
    }

    // World units to a canvas unit at a depth of 1. With 2 pixels to a canvas unit and 1000 to a
    // world unit it is 0.002, so the limits are 0.0072 and 0.012 times the depth: 0.028 holds at a
    // depth of 3, but shrinks to 0.012 at 1.
    const float canvasUnit = pixelsPerCanvasUnit / view.pixelsPerUnit;
    outline.Use();
    outline.Set("toClip", view.toClip);
    outline.Set("line", Vec4(LineInWorld, ThinnestLine * canvasUnit, ThickestLine * canvasUnit, 0));
    outline.Set("ink", Vec4(Ink.r, Ink.g, Ink.b, 1));
}

void ToonShaders::UseSurface(GLuint texture, bool transparent) const
{
    const gl::Program& program = texture ? textured : plain;
    program.Use();
    program.Set("opaque", Vec4(transparent ? 0.0f : 1.0f));
    glBindTexture(GL_TEXTURE_2D, texture);
    glCullFace(GL_BACK);
}

void ToonShaders::UseOutline() const
{
    outline.Use();
    // With the front faces dropped, the swollen mesh shows just where it sticks out past the
    // surface itself. UseSurface sets the culling back.
    glCullFace(GL_FRONT);
}

} // namespace engine
