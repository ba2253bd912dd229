#pragma once

#include "game/Engine.h"

namespace liftora {

struct EquipmentProgress;

/// The texts and pictures that an item's tile and its information popup have in common.
struct EquipmentCard {
    Ref<Label> nameTxt, lvTxt, currentPieceTxt;
    Ref<Image> iconImg, progressFillImg;

    void ShowProgress(const EquipmentProgress& progress) const;
};

} // namespace liftora
