#pragma once

#include "game/Engine.h"

#include <deque>

namespace liftora {

/// An outfit part for one slot of the body.
struct Item {
    Item() = default;
    Item(int itemID, std::string itemName, std::string itemDescription, std::string slug, std::string itemType,
        Template itemPrefab = {});

    std::string Slug;
    std::string ItemType; ///< The body slot.
    Template ItemPrefab; ///< Empty for a bare slot.
    int ItemID = -1; ///< Not unique.
    std::string ItemName;
    std::string ItemDescription;
    bool Stackable = false;
    Sprite ItemIcon;
};

/// Every outfit part that can be stitched onto a figure: the bare slots at once, the garments shortly after start.
class ItemDatabase : public Component {
public:
    static inline Ref<ItemDatabase> instance;

    std::deque<Item> itemList; ///< Growing it leaves pointers to its items valid.

    void DelayLoad();
    const Item* FetchItemByID(int id) const;
    const Item* FetchItemBySlug(std::string_view slugName) const;

private:
    void Awake() override;
    void Start() override;
    void AddItem(int id, std::string slug, const char* slot, Template prefab = {});
};

} // namespace liftora
