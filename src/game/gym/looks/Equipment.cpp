/*
 * Keeps two records in step for each body slot: the item data in `equippedItems` and the stitched
 * object in a `worn` field. `ChangeGear` finds the slot by item type, writes the data and hands
 * the item to `Equipment`, which swaps the object. The list must be filled by
 * `InitializeEquipptedItemsList` before anything is equipped, because the lookup goes by the types
 * already stored in it.
 */
#include "game/gym/looks/Equipment.h"

#include "engine/world/MeshRenderer.h"
#include "engine/world/Stitcher.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr int ClothingLayer = 8;

// Ties an item type to the field that holds its stitched object, through a member pointer, so one
// routine can serve every slot.
struct BodySlot {
    std::string_view type;
    Ref<Object> Equipment::*worn;
};

// A row's position is its index in `equippedItems` and also the database id of its bare item.
// Reordering the rows would break both links.
constexpr std::array<BodySlot, Equipment::totalEquipmentSlots> Slots{{
    {"Legs", &Equipment::wornLegs},
    {"Chest", &Equipment::wornChest},
    {"Hair", &Equipment::wornHair},
    {"Beard", &Equipment::wornBeard},
    {"Mustache", &Equipment::wornMustache},
    {"HandRight", &Equipment::wornHandRight},
    {"ChestArmor", &Equipment::wornChestArmor},
    {"Feet", &Equipment::wornFeet},
    {"Knee", &Equipment::wornPillowCovers},
}};

} // namespace

void Equipment::InitializeEquipptedItemsList()
{
    // Blank items mark the slots as free, which lets the loop below fill them.
    equippedItems.assign(totalEquipmentSlots, Item());
    for (int slot = 0; slot < totalEquipmentSlots; ++slot)
        AddEquipmentToList(slot);
}

void Equipment::AddEquipmentToList(int id)
{
    const Item* bare = ItemDatabase::instance->FetchItemByID(id);
    // An occupied slot keeps its item; only one that still has the default id receives the bare
    // item.
    if (bare && equippedItems.at(id).ItemID == Item().ItemID)
        equippedItems[id] = *bare;
}

void Equipment::AddEquipment(const Item* item)
{
    // A null item takes the same way out as an unknown type.
    const auto slot = item ? std::ranges::find(Slots, item->ItemType, &BodySlot::type) : Slots.end();
    if (slot == Slots.end())
        return;
    Ref<Object>& worn = this->*slot->worn;
    // The old object goes even if the new item has no prefab, which leaves the slot with nothing
    // stitched on.
    RemoveWorn(worn);
    if (item->ItemPrefab) {
        worn = Wear(item->ItemPrefab);
        worn->SetName(item->Slug);
    }
}

void Equipment::RemoveEquipment(const Item& item)
{
    const auto slot = std::ranges::find(Slots, item.ItemType, &BodySlot::type);
    if (slot == Slots.end())
        return;
    // `item` may refer to the very entry of `equippedItems` that is reset below, as it does when
    // `ChangeGear` calls, so its type has to be read before that.
    const int index = int(slot - Slots.begin());
    RemoveWorn(this->*slot->worn);
    // Blanking comes first, since `AddEquipmentToList` would otherwise leave the old item in
    // place.
    equippedItems.at(index) = Item();
    AddEquipmentToList(index);
}

Object& Equipment::Wear(const Template& clothing)
{
    // The pattern is a temporary copy of the template: it is needed only until its clothing has
    // been stitched to the avatar's skeleton.
    Object& pattern = clothing.Create();
    Object& stitched = Stitcher::Stitch(pattern, *avatar);
    pattern.Destroy();
    stitched.SetLayer(ClothingLayer);
    for (SkinnedMeshRenderer* mesh : stitched.AllInChildren<SkinnedMeshRenderer>())
        mesh->updateWhenOffscreen = true;
    return stitched;
}

void Equipment::RemoveWorn(Ref<Object>& worn)
{
    if (worn)
        worn->Destroy();
    worn = nullptr;
}

void ChangeGear::Start()
{
    equipmentScript = Owner().Require<Equipment>();
    equipmentScript->InitializeEquipptedItemsList();
}

void ChangeGear::EquipItem(std::string_view itemType, std::string_view itemSlug)
{
    Item* slot = SlotOf(itemType);
    const Item* item = ItemDatabase::instance->FetchItemBySlug(itemSlug);
    if (!slot || !item)
        return;
    *slot = *item;
    equipmentScript->AddEquipment(item);
}

void ChangeGear::UnequipItem(std::string_view itemType, std::string_view)
{
    if (const Item* slot = SlotOf(itemType))
        equipmentScript->RemoveEquipment(*slot);
}

Item* ChangeGear::SlotOf(std::string_view itemType)
{
    std::vector<Item>& items = equipmentScript->equippedItems;
    // Matches the type of the item now in the slot, bare or not. The pointer returned leads into
    // the vector, so writing through it changes the slot itself.
    const auto slot = std::ranges::find(items, itemType, &Item::ItemType);
    return slot == items.end() ? nullptr : &*slot;
}

} // namespace liftora
