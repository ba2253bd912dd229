/*
 * Fills the labels and images shared by an item's tile and popup from one progress snapshot.
 */
#include "game/gym/equipment/EquipmentCard.h"

#include "game/gym/equipment/EquipmentManager.h"

namespace liftora {

void EquipmentCard::ShowProgress(const EquipmentProgress& progress) const
{
    nameTxt->SetText(progress.item.name);
    lvTxt->SetText(fmt::format("Lv.{}", progress.level));
    currentPieceTxt->SetText(progress.IsMax() ? "MAX" : fmt::format("{}/{}", progress.pieces, progress.Required()));
    iconImg->SetSprite(progress.item.icon);
    // With 3 of 5 pieces the bar fills to 0.6; integer division would give 0.
    progressFillImg->fillAmount = progress.IsMax() ? 1 : Clamp01(float(progress.pieces) / float(progress.Required()));
}

} // namespace liftora
