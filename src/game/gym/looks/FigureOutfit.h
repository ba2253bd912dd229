#pragma once

#include "engine/world/MeshRenderer.h"
#include "game/Engine.h"
#include "game/data/assets/EquipmentData.h"

namespace liftora {

struct PlayerData;

/// The garments of one figure, and the steps of dressing it that customers, opponents and champions share.
class FigureOutfit : public Component {
public:
    std::vector<Ref<Object>> hair; ///< By hair model.
    std::vector<Ref<Object>> beard; ///< By beard model.
    Ref<Object> objHat;
    Ref<Object> objHeadphone;
    Ref<SkinnedMeshRenderer> bodyMesh;
    Ref<SkinnedMeshRenderer> pantMesh;
    Ref<SkinnedMeshRenderer> pantMeshNew; ///< The equipment that replaces `pantMesh`.
    Ref<SkinnedMeshRenderer> shoeMesh;
    Ref<SkinnedMeshRenderer> shoeMeshNew;
    Ref<SkinnedMeshRenderer> gloveMesh;
    Ref<SkinnedMeshRenderer> gloveBoxingMesh; ///< Optional.
    Ref<SkinnedMeshRenderer> hatMesh; ///< Its second material takes the item's texture.
    Ref<SkinnedMeshRenderer> headphoneMesh;
    std::vector<Ref<SkinnedMeshRenderer>> outfitMeshes; ///< The garments of an opponent's outfits, which fit him too.

protected:
    static constexpr float FullMuscle = 100;
    static constexpr int NoModel = -1;

    bool Wears(EquipmentType type) const;
    /// Of the body and of everything that must fit it.
    void SetMuscle(float weight);
    /// Shows the shown customer's item of this type, or what stands in for it, with the item's texture.
    void ShowEquipment(EquipmentType type);
    /// Hides every model but one.
    static void ShowOnly(const std::vector<Ref<Object>>& models, int index);

    const PlayerData* _currentData = nullptr; ///< An entry of the customer catalog.
};

} // namespace liftora
