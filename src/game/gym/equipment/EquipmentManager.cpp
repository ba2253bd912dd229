/*
 * Keeps the pieces, levels and worn flags of the equipment in memory and mirrors them to the
 * preferences as JSON text. One table, reached through PlaceOf, ties each list to its stored
 * value, so loading, saving and single entries share the same addressing. LoadData has to run
 * before an entry is read, because the lists start out empty and Entry throws on a bad index.
 * Changes go through AddPieces, Upgrade and SetWorn, which end in SaveData, while the income bonus
 * and the badge are worked out afresh from the lists on each call.
 */
#include "game/gym/equipment/EquipmentManager.h"

#include "game/data/assets/Catalogs.h"
#include "game/data/assets/PlayerData.h"
#include "game/features/main/UIMainScreen.h"
#include "game/framework/util/Singleton.h"
#include "game/gym/income/CharacterIdle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace liftora {
namespace {

// Each level of a worn item adds 2% of the customer's income. The popup that states the percentage
// has its own constant, which has to change along with this one.
constexpr float BonusPerLevel = 0.02f;

using E = EquipmentManager;

/// Whatever is missing or unreadable is 0.
std::vector<int> ParseList(const std::string& text)
{
    std::vector<int> list;
    // With exceptions turned off, broken or empty text parses to a discarded value, which is no
    // array, so the list stays empty and is filled up below.
    if (const auto json = nlohmann::json::parse(text, nullptr, false); json.is_array()) {
        for (const auto& entry : json)
            list.push_back(entry.is_number() ? SaturateToInt(entry.get<double>()) : 0);
    }
    // Only ever lengthens: three stored entries gain seven zeros, while twelve stay twelve.
    list.resize(std::max<std::size_t>(list.size(), E::ItemsPerType));
    return list;
}

std::string ToJson(const std::vector<int>& list)
{
    return fmt::format("[{}]", fmt::join(list, ","));
}

} // namespace

void EquipmentManager::Awake()
{
    // Loaded here and not a frame later, so that a pause or a figure can never find the lists missing.
    if (KeepFirst(Instance, *this))
        LoadData();
}

void EquipmentManager::OnPause(bool paused)
{
    // A duplicate that Awake did not load holds empty lists, and saving those would overwrite the
    // player's stored ones.
    if (paused && Instance.Get() == this)
        SaveData();
}

void EquipmentManager::LoadData()
{
    for (const EquipmentType type : EquipmentTypes) {
        for (int kind = 0; kind < KindCount; ++kind) {
            const ListPlace& place = PlaceOf(kind, type);
            const std::string text = place.stored();
            this->*place.list = ParseList(text);
            // On a first run the ten zeros are stored at once, so the key exists from then on.
            if (text.empty())
                place.stored.Set(ToJson(this->*place.list));
        }
        // A level is used as an index into the item's price list, so a damaged value such as -3 is
        // brought back into range before anything reads it.
        for (int& level : *GetLevelDataByType(type))
            level = std::clamp(level, 0, EquipmentData::MaxLevel);
    }
}

void EquipmentManager::SaveData() const
{
    for (const EquipmentType type : EquipmentTypes) {
        for (int kind = 0; kind < KindCount; ++kind) {
            const ListPlace& place = PlaceOf(kind, type);
            place.stored.SetUnflushed(ToJson(this->*place.list));
        }
    }
    Prefs().Flush();
}

const EquipmentManager::ListPlace& EquipmentManager::PlaceOf(int kind, EquipmentType type)
{
    // The rows must stay grouped by Kind and, within a kind, follow the numeric values of
    // EquipmentType. With Hat as 2, its level is at 1 * 5 + 2 = 7.
    static constexpr std::array<ListPlace, KindCount * EquipmentTypes.size()> Places{{
        {&E::listCurrentShoesPiece, ListCurrentShoesPiece},
        {&E::listCurrentGauntletPiece, ListCurrentGauntletPiece},
        {&E::listCurrentHatPiece, ListCurrentHatPiece},
        {&E::listCurrentHeadphonePiece, ListCurrentHeadphonePiece},
        {&E::listCurrentClothesPiece, ListCurrentClothesPiece},
        {&E::listCurrentShoesLevel, ListCurrentShoesLevel},
        {&E::listCurrentGauntletLevel, ListCurrentGauntletLevel},
        {&E::listCurrentHatLevel, ListCurrentHatLevel},
        {&E::listCurrentHeadphoneLevel, ListCurrentHeadphoneLevel},
        {&E::listCurrentClothesLevel, ListCurrentClothesLevel},
        {&E::listCurrentShoesWear, ListCurrentShoesWear},
        {&E::listCurrentGauntletWear, ListCurrentGauntletWear},
        {&E::listCurrentHatWear, ListCurrentHatWear},
        {&E::listCurrentHeadphoneWear, ListCurrentHeadphoneWear},
        {&E::listCurrentClothesWear, ListCurrentClothesWear},
    }};
    return Places.at(kind * EquipmentTypes.size() + std::size_t(type));
}

// The type is checked first because PlaceOf would not catch every bad one: a value of 5 with Piece
// lands on row 5, the shoes' levels.
std::vector<int>* EquipmentManager::ListOf(Kind kind, EquipmentType type)
{
    return std::ranges::count(EquipmentTypes, type) > 0 ? &(this->*PlaceOf(kind, type).list) : nullptr;
}

const EquipmentInformation& EquipmentManager::ItemOf(EquipmentType type, int id)
{
    return Catalogs::Get().equipmentData.GetEquipmentByType(type)->listEquipments.at(id);
}

// The numbers are copies, so the result does not follow later changes; only the catalog item is
// held by reference.
EquipmentProgress EquipmentManager::ProgressOf(EquipmentType type, int id) const
{
    const int level = Entry(Level, type, id);
    return {ItemOf(type, id), level, Entry(Piece, type, id), IsWorn(type, id)};
}

bool EquipmentManager::CanUpgradeAny(EquipmentType type) const
{
    for (int id = 0; id < ItemsPerType; ++id) {
        if (ProgressOf(type, id).CanUpgrade())
            return true;
    }
    return false;
}

void EquipmentManager::AddPieces(EquipmentType type, int id, int count)
{
    int& pieces = Entry(Piece, type, id);
    // Added as double, so that a huge total saturates where an int sum would overflow. Upgrade
    // passes a negative count to take its price.
    pieces = SaturateToInt(double(pieces) + count);
    SaveData();
}

bool EquipmentManager::Upgrade(EquipmentType type, int id)
{
    const EquipmentProgress progress = ProgressOf(type, id);
    if (!progress.CanUpgrade())
        return false;
    // The snapshot still holds the old level, so Required gives the price of the step just taken.
    // With 14 pieces and a price of 10, the item goes up one level and keeps 4. AddPieces then
    // saves the level and the payment together.
    ++Entry(Level, type, id);
    AddPieces(type, id, -progress.Required());
    return true;
}

void EquipmentManager::SetWorn(EquipmentType type, int id, bool worn)
{
    // The level is not checked here; the caller decides whether the item may be worn.
    Entry(Wear, type, id) = worn ? 1 : 0;
    SaveData();
}

// The customer's index doubles as the item id, so only his own items count. Worn items of levels 3
// and 2 give 5 * 0.02 = 0.1, which on an income of 1000 is about 100 a tick, or 200 while the
// income booster runs.
double EquipmentManager::GetBonusFromEquipment(const PlayerData* customer) const
{
    if (!customer)
        return 0;
    int levels = 0;
    for (const EquipmentType type : EquipmentTypes) {
        if (IsWorn(type, customer->index))
            levels += Entry(Level, type, customer->index);
    }
    return customer->totalIncome * (*CharacterIdle::isX2Income ? 2 : 1) * double(float(levels) * BonusPerLevel);
}

void EquipmentManager::CheckShowEquipmentNotification() const
{
    const bool lit = std::ranges::any_of(EquipmentTypes, [this](EquipmentType type) { return CanUpgradeAny(type); });
    // The main screen may not exist at this moment, in which case there is no badge to update.
    if (UIMainScreen::Instance)
        UIMainScreen::Instance->CheckShowEquipmentNotification(lit);
}

} // namespace liftora
