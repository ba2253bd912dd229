/*
 * Applies muscle weight, equipment and model choice to the meshes of a figure. What is worn is
 * looked up in `EquipmentManager` by the index of `_currentData`, so a derived class must set that
 * pointer before it calls `Wears` or `ShowEquipment`. `SetMuscle` and `ShowOnly` work without it.
 */
#include "game/gym/looks/FigureOutfit.h"

#include "game/data/assets/PlayerData.h"
#include "game/gym/equipment/EquipmentManager.h"

namespace liftora {

bool FigureOutfit::Wears(EquipmentType type) const
{
    return EquipmentManager::Instance->IsWorn(type, _currentData->index);
}

void FigureOutfit::SetMuscle(float weight)
{
    // Fields left unset are skipped. Hidden meshes get the weight too, so a garment already fits
    // when it is switched on.
    for (const auto& mesh : {bodyMesh, pantMesh, pantMeshNew, shoeMesh, shoeMeshNew, gloveMesh, gloveBoxingMesh}) {
        if (mesh)
            mesh->blendWeights[0] = weight;
    }
    for (const auto& mesh : outfitMeshes)
        mesh->blendWeights[0] = weight;
}

void FigureOutfit::ShowEquipment(EquipmentType type)
{
    const bool worn = Wears(type);
    MaterialRef material;
    switch (type) {
    case EquipmentType::Shoes:
        // Shoes and clothes swap between a plain and an equipped mesh, whereas gloves, hat and
        // headphones simply appear or vanish.
        shoeMesh->SetActive(!worn);
        shoeMeshNew->SetActive(worn);
        material = shoeMeshNew->materials.at(0);
        break;
    case EquipmentType::Gauntlet:
        gloveMesh->SetActive(worn);
        material = gloveMesh->materials.at(0);
        break;
    case EquipmentType::Hat:
        objHat->SetActive(worn);
        material = hatMesh->materials.at(1);
        break;
    case EquipmentType::Headphone:
        objHeadphone->SetActive(worn);
        material = headphoneMesh->materials.at(0);
        break;
    case EquipmentType::Clothes:
        pantMesh->SetActive(!worn);
        pantMeshNew->SetActive(worn);
        material = pantMeshNew->materials.at(0);
        break;
    }
    // The texture is set even when the item is not worn and its mesh is hidden.
    material->texture = EquipmentManager::ItemOf(type, _currentData->index).texture;
}

void FigureOutfit::ShowOnly(const std::vector<Ref<Object>>& models, int index)
{
    for (const Ref<Object>& model : models)
        model->SetActive(false);
    // A negative index such as `NoModel` leaves every model hidden.
    if (index >= 0)
        models.at(index)->SetActive(true);
}

} // namespace liftora
