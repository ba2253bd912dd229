#pragma once

#include "desktop/render/FrameStats.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

/// Thin owners of OpenGL's objects. All need a current context for as long as they live.
namespace engine::gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id); }
    Name(Name&& other) noexcept
        : id(std::exchange(other.id, 0))
    {
    }
    Name& operator=(Name&& other) noexcept
    {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Red, green, blue and alpha, a byte each.
using Rgba = std::array<std::uint8_t, 4>;

inline Rgba Pack(Color color)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too hot for a call to lround.
    const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

class Program {
public:
    using Source = std::vector<const char*>; ///< Pieces to join, without the version line.

    /// Throws when the sources do not compile.
    Program(const Source& vertexSource, const Source& fragmentSource);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    // On the program in use.
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint id;
};

/// A smoothly filtered RGBA texture, left bound. `pixels` may be null.
Texture MakeTexture(glm::ivec2 size, const void* pixels);

/// Feeds an attribute from the bound array buffer. Bytes arrive as 0..1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor = 0);

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
}

/// A run of 32-bit indices.
struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
};

void DrawTriangles(Range indices, std::size_t instances, FrameStats& stats);

} // namespace engine::gl
