/*
 * Rebuilds a champion's whole look from his catalog entry, first in `InitSkin` and again on each
 * `OnUpdateEquipment` event. `InitSkin` has to supply the entry before `LoadAllSkin` can run.
 * Body, hair, beard and shorts get materials from this component's own lists, after which the
 * equipment is laid over them.
 */
#include "game/gym/looks/SkinCharacterUnlocked.h"

#include "game/data/assets/PlayerData.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"

namespace liftora {
namespace {

// Replaces the model's whole material list with this single material, freshly textured.
void Cover(Object& model, const MaterialRef& material, Sprite texture)
{
    material->texture = std::move(texture);
    model.Require<MeshRenderer>().materials = {material};
}

} // namespace

void SkinCharacterUnlocked::OnEnable()
{
    Listen(this, EventID::OnUpdateEquipment, &SkinCharacterUnlocked::LoadAllSkin);
}

void SkinCharacterUnlocked::InitSkin(const PlayerData* champion)
{
    _currentData = champion;
    LoadAllSkin();
}

void SkinCharacterUnlocked::LoadAllSkin()
{
    ReloadBlendShapeAllBody();
    LoadActiveHair();
    LoadActiveBeard();
    const PlayerData& champion = *_currentData;
    // The shorts must be covered before their materials are passed on to the plain shoes below.
    Cover(pantMesh->Owner(), listClothesUnlockedMaterials.at(champion.index), champion.GetTextureClothes());
    Cover(bodyMesh->Owner(), listSkinUnlockedMaterials.at(champion.index), champion.GetTextureSkinMat());
    // The plain shoes take their soles from the shorts.
    shoeMesh->materials = pantMesh->materials;
    for (const EquipmentType type : EquipmentTypes)
        LoadSkinNew(type);
}

void SkinCharacterUnlocked::LoadActiveHair()
{
    const int model = _currentData->GetIndex3DHair();
    // A worn hat hides all hair, yet the chosen model is still given its material, so it is ready
    // when it shows again.
    ShowOnly(hair, Wears(EquipmentType::Hat) ? NoModel : model);
    Cover(*hair.at(model), listHairUnlockedMaterials.at(model), _currentData->GetTextureHair());
}

void SkinCharacterUnlocked::LoadActiveBeard()
{
    const int model = _currentData->GetIndex3DBeard();
    ShowOnly(beard, Wears(EquipmentType::Hat) ? NoModel : model);
    // A negative model means no beard, and there is then no entry to index in either list.
    if (model >= 0)
        Cover(*beard.at(model), listBeardUnlockedMaterials.at(model), _currentData->GetTextureBeard());
}

void SkinCharacterUnlocked::LoadSkinNew(EquipmentType type)
{
    ShowEquipment(type);
    // Putting the hat on or off changes whether hair may show.
    if (type == EquipmentType::Hat)
        LoadActiveHair();
}

} // namespace liftora
