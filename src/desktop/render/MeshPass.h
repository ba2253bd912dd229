#pragma once

#include "desktop/render/PreparedMesh.h"
#include "desktop/render/ToonShaders.h"
#include "desktop/render/WorldContents.h"
#include "engine/world/MeshRenderer.h"

#include <map>
#include <span>

namespace engine {

/// Draws the meshes that a camera sees.
///
/// A figure is a dozen small meshes, and a call for each would spend the budget on three of them. So skinned and small
/// meshes are posed on the processor into one stream, drawn with a call for each texture and one for all outlines.
/// Large rigid meshes and instanced ones stay on the graphics card.
class MeshPass {
public:
    explicit MeshPass(FrameStats& stats)
        : stats(stats)
    {
    }

    void Draw(WorldContents& contents, const Viewpoint& view, float pixelsPerCanvasUnit);

private:
    /// A part of a mesh that is drawn from the graphics card's copy.
    struct ResidentDraw {
        const ToonGeometry* geometry;
        gl::Range surface;
        gl::Range outline;
        GLuint texture;
        bool mirrored;
        std::vector<ToonInstance> instances;
    };
    /// Either a resident draw, or a run of `blendedIndices`.
    struct BlendedDraw {
        float depth;
        GLuint texture;
        gl::Range indices;
        std::optional<ResidentDraw> resident;
    };
    /// Takes a vertex and its normal to the world.
    struct Joint {
        explicit Joint(const Mat4& toWorld);

        Mat4 toWorld;
        glm::mat3 normalToWorld;
    };

    void AddSkinned(const SkinnedMeshRenderer& renderer, WorldContents& contents, const Viewpoint& view);
    void AddRigid(const MeshRenderer& renderer, const Mat4& toWorld, const Viewpoint& view);
    void AddResident(const MeshRenderer& renderer, const Mat4& toWorld, const Viewpoint& view);
    /// Poses the mesh by `joints`.
    void AddStreamed(const MeshRenderer& renderer, std::span<const float> blendWeights, const Viewpoint& view);
    void DrawOpaque();
    void DrawBlended();
    void DrawResident(const ResidentDraw& draw, bool transparent);
    PreparedMesh& Prepared(const MeshRenderer& renderer);
    GLuint TextureOf(const Material& material);

    FrameStats& stats;
    ToonShaders shaders;
    std::unordered_map<const Mesh*, PreparedMesh> meshes;
    std::unordered_map<std::string, gl::Texture> textures;

    // The frame in hand.
    ToonGeometry stream;
    std::vector<Joint> joints;
    std::vector<ToonVertex> vertices;
    std::map<GLuint, std::vector<std::uint32_t>> surfaceIndices; ///< By texture.
    std::vector<std::uint32_t> outlineIndices;
    std::vector<std::uint32_t> blendedIndices;
    std::vector<std::uint32_t> streamIndices; ///< The three lists above, in the order of drawing.
    std::vector<ResidentDraw> residentDraws;
    std::vector<BlendedDraw> blendedDraws;
};

} // namespace engine
