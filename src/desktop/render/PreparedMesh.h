#pragma once

#include "desktop/render/ToonGeometry.h"
#include "desktop/render/Viewpoint.h"
#include "engine/world/Mesh.h"

#include <optional>

namespace engine {

/// What the renderer works out once about a mesh.
class PreparedMesh {
public:
    struct Part {
        gl::Range surface;
        gl::Range outline; ///< Only the triangles that have one.
        gl::Range vertices; ///< The run of vertices that its triangles use.
    };

    explicit PreparedMesh(const Mesh& mesh);

    const Mesh& mesh;
    std::vector<std::uint32_t> indices; ///< What the parts' ranges refer to.
    std::vector<Part> parts;
    Sphere bounds;
    std::vector<Sphere> boneBounds; ///< Around the vertices that follow each bone, whatever the blend shapes do.

    /// A copy that stays on the graphics card; made on first use.
    const ToonGeometry& Resident();

private:
    Part AddPart(std::size_t first, std::size_t end);

    std::optional<ToonGeometry> resident;
};

} // namespace engine
