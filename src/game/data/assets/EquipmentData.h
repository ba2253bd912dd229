#pragma once

#include "engine/ui/Sprite.h"
#include "game/data/assets/FindFirst.h"

namespace liftora {

enum class EquipmentType { Shoes, Gauntlet, Hat, Headphone, Clothes };

struct EquipmentPiecesRequire {
    int lv = 0;
    int requirePieces = 0; ///< What the step up from this level takes.
};

/// One customer's item of one type.
struct EquipmentInformation {
    int id = 0; ///< The customer's position.
    std::string name;
    std::string charName;
    engine::Sprite texture;
    engine::Sprite icon;
    std::vector<EquipmentPiecesRequire> listDataRequires; ///< By level, the top one included.
};

struct EquipmentByType {
    EquipmentType type = EquipmentType::Shoes;
    std::vector<EquipmentInformation> listEquipments; ///< By customer.
};

/// Every piece of equipment.
struct EquipmentData {
    static constexpr int TypeCount = 5;
    static constexpr int MaxLevel = 10;

    std::vector<EquipmentByType> listEquipmentByTypes;

    const EquipmentByType* GetEquipmentByType(EquipmentType type) const
    {
        return FindFirst(listEquipmentByTypes, &EquipmentByType::type, type);
    }
};

} // namespace liftora
