#pragma once

#include "game/features/offers/ThemeManager.h"
#include "game/gym/looks/FigureOutfit.h"

namespace liftora {

/// Dresses one figure as a customer, with the muscles of his level and the equipment that he wears, or as the next
/// opponent. Whenever it is shown it starts with the current customer.
class SkinManager : public FigureOutfit, public IThemeListener {
public:
    MaterialRef mtHairPlayer, mtClothesPlayer, mtSkinPlayer, mtBeardPlayer;
    MaterialRef mtHairBoss, mtClothesBoss, mtSkinBoss, mtBeardBoss;
    bool isBoss = false; ///< Shows the next opponent, who wears no equipment.
    bool isObjecFight = false; ///< Never shows headphones.
    bool wearsOutfit = false; ///< An opponent whose shorts and shoes his `OutfitHelper` chooses.
    Ref<Object> objNoelHat;

    void SetData(const PlayerData* customer);
    void LoadAllSkin();
    /// Hair, beard and the four textures.
    void LoadSkin();
    /// With `isNext`, the muscles of one level more.
    void ReloadBlendShapeAllBody(bool isNext = false);
    void LoadSkinNew(EquipmentType type);
    void LoadActiveHart();
    void LoadActiveBeard();
    void OnThemeChange(SpecialThemeType type) override;

private:
    void OnEnable() override;
    void Start() override { LoadAllSkin(); }
    void OnDisable() override { ThemeManager::RemoveElement(*this); }

    void LoadHat();

    SpecialThemeType theme = SpecialThemeType::Theme_Default;
};

} // namespace liftora
