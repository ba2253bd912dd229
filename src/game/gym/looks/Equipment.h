#pragma once

#include "game/Engine.h"
#include "game/data/assets/ItemDatabase.h"

namespace liftora {

/// The gear that is stitched onto an avatar, one item for each body slot. It is a second way of dressing a figure,
/// beside `SkinManager`, and only acts where a scene places it.
class Equipment : public Component {
public:
    static constexpr int totalEquipmentSlots = 9;

    Ref<Object> avatar; ///< Whose skeleton the clothing joins.
    Ref<Object> wornLegs, wornChest, wornHair, wornBeard, wornMustache, wornHandRight, wornChestArmor, wornFeet,
        wornPillowCovers;
    std::vector<Item> equippedItems; ///< By slot; a bare slot holds the database's item whose id is the slot's index.

    void InitializeEquipptedItemsList();
    void AddEquipmentToList(int id);
    /// Stitches the item's clothing on, in place of what its slot wore.
    void AddEquipment(const Item* item);
    void RemoveEquipment(const Item& item);
    Object& Wear(const Template& clothing);
    void RemoveWorn(Ref<Object>& worn);
};

/// Equips and removes the items of the `Equipment` on its object, by slot type.
class ChangeGear : public Component {
public:
    void EquipItem(std::string_view itemType, std::string_view itemSlug);
    void UnequipItem(std::string_view itemType, std::string_view itemSlug = {});
    /// The slug of what the slot holds.
    const std::string& SlugAt(int slot) const { return equipmentScript->equippedItems.at(slot).Slug; }

private:
    void Start() override;

    Item* SlotOf(std::string_view itemType);

    Ref<Equipment> equipmentScript;
};

} // namespace liftora
