#pragma once

#include "desktop/render/Gl.h"

namespace engine {

struct ToonVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    gl::Rgba color;
    Vec4 finish; ///< Outline, gloss, 1 when lit, and the width of the ink where it turns away.
};

/// Its colour and finish multiply those of the vertices.
struct ToonInstance {
    Mat4 toWorld{1};
    Color color;
    Vec4 finish{1};
};

/// Vertices, indices and instances on the graphics card, laid out for the toon shaders.
class ToonGeometry {
public:
    ToonGeometry()
    {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        gl::Attribute(0, 3, GL_FLOAT, sizeof(ToonVertex), offsetof(ToonVertex, position));
        gl::Attribute(1, 3, GL_FLOAT, sizeof(ToonVertex), offsetof(ToonVertex, normal));
        gl::Attribute(2, 2, GL_FLOAT, sizeof(ToonVertex), offsetof(ToonVertex, uv));
        gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(ToonVertex), offsetof(ToonVertex, color));
        gl::Attribute(4, 4, GL_FLOAT, sizeof(ToonVertex), offsetof(ToonVertex, finish));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint column = 0; column < 4; ++column)
            gl::Attribute(5 + column, 4, GL_FLOAT, sizeof(ToonInstance), column * sizeof(Vec4), 1);
        gl::Attribute(9, 4, GL_FLOAT, sizeof(ToonInstance), offsetof(ToonInstance, color), 1);
        gl::Attribute(10, 4, GL_FLOAT, sizeof(ToonInstance), offsetof(ToonInstance, finish), 1);
    }

    void Fill(const std::vector<ToonVertex>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) const
    {
        glBindVertexArray(layout);
        gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
        gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
    }

    void Bind(const std::vector<ToonInstance>& instances) const
    {
        glBindVertexArray(layout);
        gl::Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    }

private:
    gl::VertexArray layout;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    gl::Buffer instanceBuffer;
};

} // namespace engine
