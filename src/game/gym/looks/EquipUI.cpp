/*
 * Turns a click on an interface element into putting on or taking off one garment. The element's
 * own name picks a row of the table, and what the slot holds at that moment decides the direction,
 * so no toggle state is kept here.
 */
#include "game/gym/looks/EquipUI.h"

#include "game/gym/looks/Equipment.h"

namespace liftora {
namespace {

struct Garment {
    std::string_view element, nakedSlug, type, slug;
};

/// By slot.
constexpr std::array<Garment, 7> Garments{{
    {"Pants", "naked_legs", "Legs", "pants"},
    {"Gambeson", "naked_chest", "Chest", "gambeson"},
    {"Hair", "bald_head", "Hair", "long_hair"},
    {"Beard", "no_beard", "Beard", "beard"},
    {"Mustache", "no_mustache", "Mustache", "mustache"},
    {"Halberd", "empty_hand_r", "HandRight", "halberd"},
    {"Cuirass", "no_armor", "ChestArmor", "cuirass"},
}};

} // namespace

void EquipUI::Start()
{
    if (Object* unit = Scenes::FindTagged("Unit"))
        changeGearScript = unit->Require<ChangeGear>();
}

void EquipUI::OnPointerClick(const Pointer&)
{
    // The row number doubles as the slot index of `Equipment`, so the rows must keep the slot
    // order there. An element named "Hair" matches row 2 and compares slot 2 with "bald_head" and
    // "long_hair".
    for (int slot = 0; slot < int(Garments.size()); ++slot) {
        if (const Garment& garment = Garments[slot]; garment.element == Owner().Name())
            AddOrRemoveClothes(garment.nakedSlug, garment.type, garment.slug, slot);
    }
}

void EquipUI::AddOrRemoveClothes(
    std::string_view nakedSlug, std::string_view clothesType, std::string_view clothesSlug, int equippedItemsIndex)
{
    const std::string worn = changeGearScript->SlugAt(equippedItemsIndex);
    if (worn == nakedSlug)
        changeGearScript->EquipItem(clothesType, clothesSlug);
    else if (worn == clothesSlug)
        changeGearScript->UnequipItem(clothesType, clothesSlug);
}

} // namespace liftora
