#pragma once

#include "game/Engine.h"

namespace engine {
class SkinnedMeshRenderer;
} // namespace engine

namespace liftora {

/// Sets the build of a body and dresses it in numbered variants of each garment, through the `ChangeGear` on its
/// object. Changing to a variant takes off the one before it; any other garment in the slot stays.
class ClothesManager : public Component {
public:
    int lvMuscle = 0; ///< 0 to 4.
    Ref<SkinnedMeshRenderer> skin;
    int idClothesCurent = 0;

    void LoadMuscle(int lv);
    void LoadClosthing(int lv, int idClothes);
    void ChangeClosthing(int lv, int id) { ChangeVariant("naked_legs", "Legs", GetNameClothes(lv), id, 0); }
    void ChangeHair(int id) { ChangeVariant("bald_head", "Hair", "hair_", id, 2); }
    void ChangeShoes(int id) { ChangeVariant("no_armor", "ChestArmor", "shoes_", id, 6); }
    void ChangeEyelash(int id) { ChangeVariant("no_mustache", "Mustache", "eyesbrow_", id, 4); }
    void ChangeGloves(int id) { ChangeVariant("naked_chest", "Chest", "gloves_", id, 1); }
    void ChangeSmartWatch() { AddClothes("naked_slug", "Feet", "smart_watch", 7); }
    void ChangePillowCovers() { AddClothes("pillow_covers", "Knee", "pillow_covers_0", 8); }
    static std::string_view GetNameClothes(int lv);

    /// Only when the slot is bare.
    void AddClothes(
        std::string_view nakedSlug, std::string_view clothesType, std::string_view clothesSlug, int equippedItemsIndex);
    /// Only when the slot holds this very garment.
    void RemoveClothes(
        std::string_view nakedSlug, std::string_view clothesType, std::string_view clothesSlug, int equippedItemsIndex);
    void OnLoadCompleteClothesHandle() { LoadMuscle(lvMuscle); }

private:
    void ChangeVariant(std::string_view nakedSlug, std::string_view type, std::string_view prefix, int id, int slot);
};

} // namespace liftora
