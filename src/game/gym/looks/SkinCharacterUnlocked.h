#pragma once

#include "game/gym/looks/FigureOutfit.h"

namespace liftora {

/// Dresses a champion of the gym, at full muscle. Its materials are its own, so that several can stand side by side.
class SkinCharacterUnlocked : public FigureOutfit {
public:
    std::vector<MaterialRef> listHairUnlockedMaterials; ///< By hair model.
    std::vector<MaterialRef> listClothesUnlockedMaterials; ///< By customer.
    std::vector<MaterialRef> listSkinUnlockedMaterials; ///< By customer.
    std::vector<MaterialRef> listBeardUnlockedMaterials; ///< By beard model.

    void InitSkin(const PlayerData* champion);
    void LoadAllSkin();
    void ReloadBlendShapeAllBody() { SetMuscle(FullMuscle); }
    void LoadActiveHair();
    void LoadActiveBeard();
    void LoadSkinNew(EquipmentType type);

private:
    void OnEnable() override;
};

} // namespace liftora
