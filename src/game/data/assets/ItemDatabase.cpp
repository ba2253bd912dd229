/*
 * Fills a list of outfit parts from fixed tables and looks parts up by id or slug. Awake publishes
 * the instance and adds the bare slots; Start schedules DelayLoad, which adds the garments,
 * accessories and hair. Until that has run, looking up a garment's slug gives null, so callers
 * must be ready for it. Ids repeat across the tables, which makes the slug the key that tells
 * parts apart.
 */
#include "game/data/assets/ItemDatabase.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr float LoadDelay = 0.3f;

/// Five parts whose slugs end in 0 to 4 and whose templates end in 1 to 5.
struct Series {
    // Completed by a digit from 1 to 5, just as `slug` is by one from 0 to 4.
    const char* path;
    const char* slug;
    std::array<int, 5> ids;
    bool oneTemplate = false; ///< All five use the first.
};

// The first row yields "fat10_0" with id 50 and template "BoyScrawny/BoyClothes/Outfit_Skin_0_01",
// then "fat10_1" with id 51 and the template ending in 02. The second row keeps the template
// ending in 01 for all five slugs.
constexpr Series Outfits[] = {
    {"Outfit_Skin_0_0", "fat10_", {50, 51, 51, 51, 51}},
    {"Outfit_Skin_0_0", "fat03_", {53, 54, 54, 54, 54}, true},
    {"Outfit_Skin_07_0", "fat07_", {51, 52, 52, 52, 52}},
    {"Outfit_Skin_07_0", "fat00_", {55, 56, 57, 58, 59}},
    {"Outfit_Muscle_0", "muscle_", {61, 62, 62, 62, 62}},
};
constexpr Series Hairs{"Hair_0", "hair_", {200, 201, 201, 201, 201}};

struct Part {
    const char* path;
    const char* slug;
    const char* slot;
    int id;
};

// Having no path, these get an empty template.
constexpr Part BareSlots[] = {
    {"", "naked_legs", "Legs", 0},
    {"", "naked_chest", "Chest", 1},
    {"", "bald_head", "Hair", 2},
    {"", "no_beard", "Beard", 3},
    {"", "no_mustache", "Mustache", 4},
    {"", "empty_hand_r", "HandRight", 5},
    {"", "no_armor", "ChestArmor", 6},
    {"", "naked_slug", "Feet", 7},
    {"", "pillow_covers", "Knee", 8},
};

// Several rows share a template, and most share id 300, so only the slug picks out a particular
// one.
constexpr Part Accessories[] = {
    {"bangdaunam", "Leg_fat10_0", "HandRight", 300},
    {"BangGoi_Nam", "Leg_fat10_1", "HandRight", 300},
    {"GangTayNam", "Leg_fat10_2", "HandRight", 300},
    {"Giay_Nam", "Leg_fat10_3", "HandRight", 300},
    {"smart_watch", "Leg_fat10_4", "HandRight", 300},
    {"tocmu_nam", "Leg_fat10_5", "HandRight", 300},
    {"bangdaunam", "eyesbrow_0", "Mustache", 300},
    {"tocmu_nam", "eyesbrow_1", "Mustache", 300},
    {"Giay_Nam", "shoes_0", "ChestArmor", 63},
    {"BangGoi_Nam", "pillow_covers_0", "Knee", 63},
    {"smart_watch", "smart_watch", "Feet", 401},
    {"GangTayNam", "gloves_0", "Chest", 54},
};

} // namespace

Item::Item(int itemID, std::string itemName, std::string itemDescription, std::string slug, std::string itemType,
    Template itemPrefab)
    : Slug(std::move(slug))
    , ItemType(std::move(itemType))
    , ItemPrefab(std::move(itemPrefab))
    , ItemID(itemID)
    , ItemName(std::move(itemName))
    , ItemDescription(std::move(itemDescription))
{
}

void ItemDatabase::Awake()
{
    instance = this;
    for (const Part& part : BareSlots)
        AddItem(part.id, part.slug, part.slot);
}

void ItemDatabase::Start()
{
    After(LoadDelay, &ItemDatabase::DelayLoad);
}

void ItemDatabase::DelayLoad()
{
    // Garments and hair differ only in folder and slot, so both go through this helper.
    const auto addSeries = [this](const Series& series, const char* folder, const char* slot) {
        for (int i = 0; i < int(series.ids.size()); ++i) {
            AddItem(series.ids[i], fmt::format("{}{}", series.slug, i), slot,
                fmt::format("{}/{}{}", folder, series.path, series.oneTemplate ? 1 : i + 1));
        }
    };

    // The order matters to FetchItemByID: id 54 belongs to "fat03_1" and also to "gloves_0", and
    // the outfit is found because it is added first. A second run of DelayLoad would append every
    // part again.
    for (const Series& outfit : Outfits)
        addSeries(outfit, "BoyScrawny/BoyClothes", "Legs");
    for (const Part& part : Accessories)
        AddItem(part.id, part.slug, part.slot, fmt::format("BoyFat/Phukien/{}", part.path));
    addSeries(Hairs, "BoyFat/Hair", "Hair");
}

void ItemDatabase::AddItem(int id, std::string slug, const char* slot, Template prefab)
{
    itemList.emplace_back(id, "", "", std::move(slug), slot, std::move(prefab));
}

const Item* ItemDatabase::FetchItemByID(int id) const
{
    // The first match wins: id 51 gives "fat10_1", never the later parts with that id.
    const auto found = std::ranges::find(itemList, id, &Item::ItemID);
    return found == itemList.end() ? nullptr : &*found;
}

const Item* ItemDatabase::FetchItemBySlug(std::string_view slugName) const
{
    // No two slugs in the tables are the same, so this finds the exact part. The match is
    // case-sensitive.
    const auto found = std::ranges::find(itemList, slugName, &Item::Slug);
    return found == itemList.end() ? nullptr : &*found;
}

} // namespace liftora
