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

constexpr float BonusPerLevel = 0.02f;

using E = EquipmentManager;

/// By kind, then by type.
constexpr std::array<std::array<Stored<std::string>, EquipmentData::TypeCount>, 3> StoredLists{{
    {E::ListCurrentShoesPiece, E::ListCurrentGauntletPiece, E::ListCurrentHatPiece, E::ListCurrentHeadphonePiece,
        E::ListCurrentClothesPiece},
    {E::ListCurrentShoesLevel, E::ListCurrentGauntletLevel, E::ListCurrentHatLevel, E::ListCurrentHeadphoneLevel,
        E::ListCurrentClothesLevel},
    {E::ListCurrentShoesWear, E::ListCurrentGauntletWear, E::ListCurrentHatWear, E::ListCurrentHeadphoneWear,
        E::ListCurrentClothesWear},
}};

/// Whatever is missing or unreadable is 0.
std::vector<int> ParseList(const std::string& text)
{
    std::vector<int> list;
    if (const auto json = nlohmann::json::parse(text, nullptr, false); json.is_array()) {
        for (const auto& entry : json)
            list.push_back(entry.is_number() ? SaturateToInt(entry.get<double>()) : 0);
    }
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
    if (paused && Instance.Get() == this)
        SaveData();
}

void EquipmentManager::LoadData()
{
    for (int kind = 0; kind < KindCount; ++kind) {
        for (int type = 0; type < EquipmentData::TypeCount; ++type) {
            const std::string text = StoredLists[kind][type]();
            lists[kind][type] = ParseList(text);
            if (text.empty())
                StoredLists[kind][type].Set(ToJson(lists[kind][type]));
        }
    }
    for (std::vector<int>& levels : lists[Level]) {
        for (int& level : levels)
            level = std::clamp(level, 0, EquipmentData::MaxLevel);
    }
}

void EquipmentManager::SaveData() const
{
    for (int kind = 0; kind < KindCount; ++kind) {
        for (int type = 0; type < EquipmentData::TypeCount; ++type)
            StoredLists[kind][type].SetUnflushed(ToJson(lists[kind][type]));
    }
    Prefs().Flush();
}

std::vector<int>* EquipmentManager::ListOf(Kind kind, EquipmentType type)
{
    return int(type) >= 0 && int(type) < EquipmentData::TypeCount ? &lists[kind][int(type)] : nullptr;
}

const EquipmentInformation& EquipmentManager::ItemOf(EquipmentType type, int id)
{
    return Catalogs::Get().equipment.GetEquipmentByType(type)->listEquipments.at(id);
}

EquipmentProgress EquipmentManager::ProgressOf(EquipmentType type, int id) const
{
    const int level = lists[Level].at(int(type)).at(id);
    return {ItemOf(type, id), level, lists[Piece][int(type)].at(id), IsWorn(type, id)};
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
    int& pieces = lists[Piece].at(int(type)).at(id);
    pieces = SaturateToInt(double(pieces) + count);
    SaveData();
}

bool EquipmentManager::Upgrade(EquipmentType type, int id)
{
    const EquipmentProgress progress = ProgressOf(type, id);
    if (!progress.CanUpgrade())
        return false;
    ++lists[Level][int(type)][id];
    AddPieces(type, id, -progress.Required());
    return true;
}

void EquipmentManager::SetWorn(EquipmentType type, int id, bool worn)
{
    lists[Wear].at(int(type)).at(id) = worn ? 1 : 0;
    SaveData();
}

double EquipmentManager::GetBonusFromEquipment(const PlayerData* customer) const
{
    if (!customer)
        return 0;
    int levels = 0;
    for (const EquipmentType type : EquipmentTypes) {
        if (IsWorn(type, customer->index))
            levels += lists[Level][int(type)].at(customer->index);
    }
    return customer->totalIncome * (*CharacterIdle::isX2Income ? 2 : 1) * double(float(levels) * BonusPerLevel);
}

void EquipmentManager::CheckShowEquipmentNotification() const
{
    const bool lit = std::ranges::any_of(EquipmentTypes, [this](EquipmentType type) { return CanUpgradeAny(type); });
    if (UIMainScreen::Instance)
        UIMainScreen::Instance->CheckShowEquipmentNotification(lit);
}

} // namespace liftora
