#include "game/gym/equipment/EquipmentPiece.h"

#include "game/features/treasure/TreasureBoxManager.h"
#include "game/gym/equipment/EquipmentManager.h"

namespace liftora {

void EquipmentPiece::LoadData()
{
    ShowFace(true);
    TreasureBoxManager& treasure = *TreasureBoxManager::Instance;
    const EquipmentInformation& reward = treasure.RandomReward();
    nameTxt->SetText(reward.name);
    iconImg->SetSprite(reward.icon);
    treasure.equipmentManager->AddPieces(treasure.randomRewardType, reward.id, PiecesPerCard);
}

void EquipmentPiece::ResetUI()
{
    ShowFace(false);
}

void EquipmentPiece::ShowFace(bool up)
{
    pieceImg->SetSprite(up ? resultSprite : secretSprite);
    iconImg->SetActive(up);
    nameTxt->SetActive(up);
    x5Txt->SetActive(up);
}

} // namespace liftora
