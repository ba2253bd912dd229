/*
 * Compiles and links shaders, makes textures, describes vertex attributes and issues indexed
 * draws, counting them in the frame's stats. Compile and link failures surface as exceptions with
 * the driver's log. Uniforms, attributes and draws act on OpenGL's current bindings, so callers
 * bind the program, array buffer and layout first.
 */
#include "desktop/render/Gl.h"

#include <stdexcept>

namespace engine::gl {

namespace {

/// OpenGL takes offsets into buffers in the guise of pointers.
const void* AsPointer(std::size_t offset)
{
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

void AttachShader(GLuint program, GLenum kind, Program::Source source)
{
    const GLuint shader = glCreateShader(kind);
    // The version must open the shader, so it goes before the caller's pieces; `source` is a copy
    // for this.
    source.insert(source.begin(), "#version 300 es\nprecision highp float;\n");
    glShaderSource(shader, GLsizei(source.size()), source.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks it for deletion: it lives on while attached to the program.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

} // namespace

Program::Program(const Source& vertexSource, const Source& fragmentSource)
    : id(glCreateProgram())
{
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("Shaders do not link: ") + log.data());
    }
}

void Program::Set(const char* uniform, Vec4 value) const
{
    // An unknown name gives location -1, which glUniform ignores without an error.
    glUniform4fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, &value[0].x);
}

Texture MakeTexture(glm::ivec2 size, const void* pixels)
{
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor)
{
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised, so an unsigned byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), AsPointer(offset));
    glVertexAttribDivisor(location, divisor);
}

void DrawTriangles(Range indices, std::size_t instances, FrameStats& stats)
{
    // Callers may pass empty ranges, such as that of a part without an outline; those must not
    // count as calls.
    if (indices.count == 0 || instances == 0)
        return;
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.count), GL_UNSIGNED_INT,
        AsPointer(indices.first * sizeof(std::uint32_t)), GLsizei(instances));
    ++stats.drawCalls;
    // 36 indices in 10 instances count as 120 triangles.
    stats.triangles += int(indices.count / 3 * instances);
}

} // namespace engine::gl
