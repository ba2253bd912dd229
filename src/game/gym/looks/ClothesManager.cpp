/*
 * Dresses a character to match its muscle level. LoadMuscle sets the body's blend weights and
 * passes the level on to LoadClosthing, which changes clothes, hair and shoes. Single items are
 * swapped by ChangeVariant, which goes through RemoveClothes and AddClothes, and each of these
 * acts only if the slot holds the item it expects.
 */
#include "game/gym/looks/ClothesManager.h"

#include "engine/world/MeshRenderer.h"
#include "game/gym/looks/Equipment.h"

namespace liftora {
namespace {

/// By level: the weights of the soft and of the muscular blend shape.
constexpr std::array<std::array<float, 2>, 5> Builds{{{100, 0}, {70, 20}, {50, 50}, {30, 70}, {0, 100}}};

} // namespace

void ClothesManager::LoadMuscle(int lv)
{
    skin->blendWeights[1] = 0;
    // Level 2 gives the weights 50, 0 and 50. A level outside 0 to 4 leaves the first and last
    // weights as they were, though the clothes are still loaded for it.
    if (lv >= 0 && lv < int(Builds.size()))
        skin->blendWeights = {Builds[lv][0], 0, Builds[lv][1]};
    LoadClosthing(lv, idClothesCurent);
}

void ClothesManager::LoadClosthing(int lv, int idClothes)
{
    lvMuscle = lv;
    ChangeClosthing(lv, idClothes);
    ChangeHair(idClothes);
    ChangeShoes(0);
}

std::string_view ClothesManager::GetNameClothes(int lv)
{
    // Level 0 and levels out of range share the first prefix, level 1 has its own, and levels 2 to
    // 4 share the last.
    if (lv < 1 || lv >= int(Builds.size()))
        return "fat10_";
    return lv == 1 ? "fat07_" : "muscle_";
}

void ClothesManager::AddClothes(
    std::string_view nakedSlug, std::string_view clothesType, std::string_view clothesSlug, int equippedItemsIndex)
{
    auto& gear = Owner().Require<ChangeGear>();
    // Only a bare slot is filled, so an item that is already worn there is not replaced.
    if (gear.SlugAt(equippedItemsIndex) == nakedSlug)
        gear.EquipItem(clothesType, clothesSlug);
}

void ClothesManager::RemoveClothes(
    std::string_view, std::string_view clothesType, std::string_view clothesSlug, int equippedItemsIndex)
{
    auto& gear = Owner().Require<ChangeGear>();
    // The slot is cleared only if it holds exactly this item, so anything else worn there stays
    // on.
    if (gear.SlugAt(equippedItemsIndex) == clothesSlug)
        gear.UnequipItem(clothesType, clothesSlug);
}

void ClothesManager::ChangeVariant(
    std::string_view nakedSlug, std::string_view type, std::string_view prefix, int id, int slot)
{
    // Variant 3 first takes off variant 2, as AddClothes needs a bare slot. Variant 0 has none
    // before it.
    if (id > 0)
        RemoveClothes(nakedSlug, type, fmt::format("{}{}", prefix, id - 1), slot);
    AddClothes(nakedSlug, type, fmt::format("{}{}", prefix, id), slot);
}

} // namespace liftora
