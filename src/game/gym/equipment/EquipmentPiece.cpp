/*
 * Runs a treasure card in two steps that can be used apart: GrantReward draws and stores the
 * pieces, and ShowReward only displays the result.
 */
#include "game/gym/equipment/EquipmentPiece.h"

#include "game/features/treasure/TreasureBoxManager.h"
#include "game/gym/equipment/EquipmentManager.h"

namespace liftora {

void EquipmentPiece::LoadData()
{
    GrantReward();
    ShowReward();
}

void EquipmentPiece::GrantReward()
{
    TreasureBoxManager& treasure = *TreasureBoxManager::Instance;
    _reward = &treasure.RandomReward();
    treasure.equipmentManager->AddPieces(treasure.randomRewardType, _reward->id, PiecesPerCard);
}

// Needs an earlier GrantReward, since the reward pointer is null until then; calling it again
// grants nothing more.
void EquipmentPiece::ShowReward()
{
    ShowFace(true);
    nameTxt->SetText(_reward->name);
    iconImg->SetSprite(_reward->icon);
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
