#pragma once

#include "game/Engine.h"
#include "game/data/assets/EquipmentData.h"
#include "game/framework/util/Stored.h"

namespace liftora {

struct PlayerData;

inline constexpr std::array<EquipmentType, EquipmentData::TypeCount> EquipmentTypes{EquipmentType::Shoes,
    EquipmentType::Gauntlet, EquipmentType::Hat, EquipmentType::Headphone, EquipmentType::Clothes};

/// How far one item has come.
struct EquipmentProgress {
    const EquipmentInformation& item;
    int level = 0; ///< 0 until it is crafted.
    int pieces = 0;
    bool isWorn = false;

    int Required() const { return item.listDataRequires.at(level).requirePieces; }
    bool HasEnough() const { return pieces >= Required(); }
    bool IsMax() const { return level >= EquipmentData::MaxLevel; }
    bool CanUpgrade() const { return !IsMax() && HasEnough(); }
};

/// The player's equipment: for each type and each customer, the pieces held, the item's level and whether it is worn.
/// Item n of a type belongs to customer n. Every change made through it is stored at once.
class EquipmentManager : public Component {
public:
    static constexpr int ItemsPerType = 10;
    static inline Ref<EquipmentManager> Instance;

    // Each is a JSON list of ten integers.
    static constexpr Stored<std::string> ListCurrentShoesPiece{"KEY_LIST_CURRENT_SHOES_PIECE"};
    static constexpr Stored<std::string> ListCurrentGauntletPiece{"KEY_LIST_CURRENT_GAUNTLET_PIECE"};
    static constexpr Stored<std::string> ListCurrentHatPiece{"KEY_LIST_CURRENT_HAT_PIECE"};
    static constexpr Stored<std::string> ListCurrentHeadphonePiece{"KEY_LIST_CURRENT_HEADPHONE_PIECE"};
    static constexpr Stored<std::string> ListCurrentClothesPiece{"KEY_LIST_CURRENT_CLOTHES_PIECE"};
    static constexpr Stored<std::string> ListCurrentShoesLevel{"KEY_LIST_CURRENT_SHOES_LEVEL"};
    static constexpr Stored<std::string> ListCurrentGauntletLevel{"KEY_LIST_CURRENT_GAUNTLET_LEVEL"};
    static constexpr Stored<std::string> ListCurrentHatLevel{"KEY_LIST_CURRENT_HAT_LEVEL"};
    static constexpr Stored<std::string> ListCurrentHeadphoneLevel{"KEY_LIST_CURRENT_HEADPHONE_LEVEL"};
    static constexpr Stored<std::string> ListCurrentClothesLevel{"KEY_LIST_CURRENT_CLOTHES_LEVEL"};
    static constexpr Stored<std::string> ListCurrentShoesWear{"KEY_LIST_CURRENT_SHOES_WEAR"};
    static constexpr Stored<std::string> ListCurrentGauntletWear{"KEY_LIST_CURRENT_GAUNTLET_WEAR"};
    static constexpr Stored<std::string> ListCurrentHatWear{"KEY_LIST_CURRENT_HAT_WEAR"};
    static constexpr Stored<std::string> ListCurrentHeadphoneWear{"KEY_LIST_CURRENT_HEADPHONE_WEAR"};
    static constexpr Stored<std::string> ListCurrentClothesWear{"KEY_LIST_CURRENT_CLOTHES_WEAR"};
    /// The guided first visit to the equipment screen is still due.
    static constexpr Stored<bool> IsFirstTimeOpenEquipment{"IS_FIRST_TIME_OPEN_EQUIPMENT", true};

    void LoadData();
    /// Writes all fifteen lists in one commit, so that a level is never stored without its price.
    void SaveData() const;

    // The live lists, by customer; null for a value that is no type. Call `SaveData` after changing one.
    std::vector<int>* GetCurrentPieceDataByType(EquipmentType type) { return ListOf(Piece, type); }
    std::vector<int>* GetLevelDataByType(EquipmentType type) { return ListOf(Level, type); }
    std::vector<int>* GetCurrentWearDataByType(EquipmentType type) { return ListOf(Wear, type); }

    static const EquipmentInformation& ItemOf(EquipmentType type, int id);
    EquipmentProgress ProgressOf(EquipmentType type, int id) const;
    bool IsWorn(EquipmentType type, int id) const { return Entry(Wear, type, id) == 1; }
    /// Whether any item of the type has the pieces for its next level.
    bool CanUpgradeAny(EquipmentType type) const;

    void AddPieces(EquipmentType type, int id, int count);
    /// Crafts the item or raises its level. False, with no change, when it is at the top or lacks pieces.
    bool Upgrade(EquipmentType type, int id);
    void SetWorn(EquipmentType type, int id, bool worn);

    /// What the customer's worn items add to each income tick.
    double GetBonusFromEquipment(const PlayerData* customer) const;
    /// Lights or clears the main screen's equipment badge.
    void CheckShowEquipmentNotification() const;

private:
    enum Kind { Piece, Level, Wear, KindCount };

    void Awake() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    /// A list and where it is stored.
    struct ListPlace {
        std::vector<int> EquipmentManager::*list;
        Stored<std::string> stored;
    };

    static const ListPlace& PlaceOf(int kind, EquipmentType type);
    std::vector<int>* ListOf(Kind kind, EquipmentType type);
    int& Entry(Kind kind, EquipmentType type, int id) { return (this->*PlaceOf(kind, type).list).at(id); }
    int Entry(Kind kind, EquipmentType type, int id) const { return (this->*PlaceOf(kind, type).list).at(id); }

    std::vector<int> listCurrentShoesPiece, listCurrentGauntletPiece, listCurrentHatPiece, listCurrentHeadphonePiece,
        listCurrentClothesPiece;
    std::vector<int> listCurrentShoesLevel, listCurrentGauntletLevel, listCurrentHatLevel, listCurrentHeadphoneLevel,
        listCurrentClothesLevel;
    std::vector<int> listCurrentShoesWear, listCurrentGauntletWear, listCurrentHatWear, listCurrentHeadphoneWear,
        listCurrentClothesWear;
};

} // namespace liftora
