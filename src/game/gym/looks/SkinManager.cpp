/*
 * Builds the look in layers: muscle weights, then hair, beard and textures, then equipment. Events
 * rerun just the layer they touch, or everything when the customer changes. `isBoss` decides at
 * each layer whether the data comes from the next opponent or from `_currentData`. The hat, the
 * theme and the visible hair depend on each other, so changes to the hat or theme go through
 * `LoadHat`.
 */
#include "game/gym/looks/SkinManager.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/looks/EffectSkinManager.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr int FullMuscleLevel = 15;
// Fifteen levels spread over a weight of 100: level 3 gives about 20 and level 15 about 100.
constexpr float MusclePerLevel = 6.6666665f;

} // namespace

void SkinManager::OnEnable()
{
    Listen(this, EventID::OnUpgradeExercise, [this] { ReloadBlendShapeAllBody(); });
    Listen(this, EventID::OnChangeCharacter, [this] { SetData(DataManager::CurrentPlayer()); });
    // An opponent ignores equipment events, as he shows none of the customer's items.
    Listen(this, EventID::OnUseSkin, [this](EquipmentType type) {
        if (!isBoss)
            LoadSkinNew(type);
    });
    // The customer must be set before `LoadAllSkin` runs, since even an opponent's muscles are
    // computed from it.
    _currentData = DataManager::CurrentPlayer();
    After(0, &SkinManager::LoadAllSkin);
    if (!isBoss)
        ThemeManager::AddElement(*this);
}

void SkinManager::SetData(const PlayerData* customer)
{
    _currentData = customer;
    LoadAllSkin();
}

void SkinManager::LoadAllSkin()
{
    ReloadBlendShapeAllBody();
    LoadSkin();
    if (!isBoss) {
        for (const EquipmentType type : EquipmentTypes)
            LoadSkinNew(type);
        return;
    }
    // An opponent's equipment is switched off explicitly. His plain shorts and shoes stay on
    // unless his outfit brings its own.
    objHat->SetActive(false);
    objHeadphone->SetActive(false);
    shoeMeshNew->SetActive(false);
    pantMeshNew->SetActive(false);
    gloveMesh->SetActive(false);
    pantMesh->SetActive(!wearsOutfit);
    shoeMesh->SetActive(!wearsOutfit);
}

void SkinManager::LoadSkin()
{
    LoadActiveHart();
    LoadActiveBeard();
    if (isBoss) {
        // The opponent and the customer write to separate sets of materials, so one does not
        // recolour the other.
        const BossesAsset& opponent = DataManager::BossesAsset();
        mtHairBoss->texture = opponent.GetTextureHair();
        mtClothesBoss->texture = opponent.GetTextureClothes();
        mtSkinBoss->texture = opponent.GetTextureSkinMat();
        mtBeardBoss->texture = opponent.GetTextureBeard();
    } else {
        mtHairPlayer->texture = _currentData->GetTextureHair();
        mtClothesPlayer->texture = _currentData->GetTextureClothes();
        mtSkinPlayer->texture = _currentData->GetTextureSkinMat();
        mtBeardPlayer->texture = _currentData->GetTextureBeard();
    }
}

void SkinManager::ReloadBlendShapeAllBody(bool isNext)
{
    // The cap applies after the extra level: level 14 with `isNext` gives 15, and level 15 stays
    // at 15. `_currentData` is the customer even for an opponent, whose build therefore follows
    // the customer's level.
    const int level = std::min(_currentData->level + (isNext ? 1 : 0), FullMuscleLevel);
    SetMuscle(std::min(float(level) * MusclePerLevel, FullMuscle));
}

void SkinManager::LoadSkinNew(EquipmentType type)
{
    ShowEquipment(type);
    // These corrections must follow `ShowEquipment`, which switches models by wear alone. It knows
    // nothing of the Noel hat or of figures that must not show headphones.
    if (type == EquipmentType::Hat)
        LoadHat();
    else if (type == EquipmentType::Headphone && isObjecFight)
        objHeadphone->SetActive(false);
    else if (type == EquipmentType::Clothes)
        ReloadBlendShapeAllBody();
}

void SkinManager::LoadActiveHart()
{
    if (isBoss) {
        ShowOnly(hair, DataManager::BossesAsset().GetIndex3DHair());
        return;
    }
    // Hair shows under the Noel hat, but not under the cap.
    const bool covered = Wears(EquipmentType::Hat) && theme != SpecialThemeType::Theme_Noel;
    ShowOnly(hair, covered ? NoModel : _currentData->GetIndex3DHair());
}

void SkinManager::LoadActiveBeard()
{
    if (isBoss)
        ShowOnly(beard, DataManager::BossesAsset().GetIndex3DBeard());
    else
        ShowOnly(beard, Wears(EquipmentType::Hat) ? NoModel : _currentData->GetIndex3DBeard());
}

void SkinManager::OnThemeChange(SpecialThemeType type)
{
    // Stored first, because `LoadHat` and `LoadActiveHart` both read it.
    theme = type;
    LoadHat();
    auto* effects = Owner().Get<EffectSkinManager>();
    // The puff plays only if the change leaves the Noel hat showing; a figure without an
    // `EffectSkinManager` goes without.
    if (effects && objNoelHat->IsActiveSelf())
        effects->PlayHatEff();
}

void SkinManager::LoadHat()
{
    const bool worn = Wears(EquipmentType::Hat);
    const bool isNoel = theme == SpecialThemeType::Theme_Noel;
    // At most one of the two hats is on, and neither when no hat is worn.
    objNoelHat->SetActive(worn && isNoel);
    objHat->SetActive(worn && !isNoel);
    LoadActiveHart();
    LoadActiveBeard();
}

} // namespace liftora
