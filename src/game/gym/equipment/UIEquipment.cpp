/*
 * Drives the equipment screen: a tab picks the type, the tiles reload for it, and a tile opens the
 * information popup. Tabs and tiles call back into the screen, which first resets the whole group
 * before the caller marks itself as chosen. The arrows change only the previewed customer and
 * leave the tiles alone. The 3D model belongs to GameUIManager, so the screen switches it on when
 * it opens and restores it when it closes.
 */
#include "game/gym/equipment/UIEquipment.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/equipment/UIEquipmentInformation.h"
#include "game/gym/looks/SkinManager.h"

namespace liftora {

void ButtonEquipmentType::OnClickBtn()
{
    // Clears every tab, this one included, so the selected look has to be set afterwards.
    uiEquipment->UpdateBtnType();
    uiEquipment->LoadData(type);
    ShowSelected(true);
}

void ButtonEquipmentType::CheckShowSignal()
{
    const bool lit = EquipmentManager::Instance->CanUpgradeAny(type);
    // Both looks get the same badge state, so it stays right when the selection switches between
    // them.
    signalOn->SetActive(lit);
    signalOff->SetActive(lit);
}

void ButtonEquipmentType::ShowSelected(bool selected)
{
    isSelectedImg->SetActive(selected);
    isNotSelectedImg->SetActive(!selected);
}

void ItemEquipment::OnClickBtn()
{
    // This resets the background of all tiles, so the chosen sprite must come after it. It also
    // ends the guided first visit.
    uiEquipment->OnChooseEquipment();
    backgroundImg->SetSprite(chosenBgSprite);
    UIEquipmentInformation::Setup(*uiEquipment->popupPos).Init(type, id, isUnlocked);
}

void ItemEquipment::LoadData()
{
    const EquipmentProgress progress = EquipmentManager::Instance->ProgressOf(type, id);
    ShowProgress(progress);
    isUnlocked = progress.level > 0;
    isCanUpgrade = progress.CanUpgrade();
    // Picks the background by isUnlocked, so it has to follow the assignment above.
    OnChooseEquipment();
    backgroundProgressImg->SetSprite(isUnlocked ? unlockedBgProgressSprite : lockedBgProgressSprite);
    progressFillImg->SetSprite(isUnlocked ? unlockedProgressFillSprite : lockedProgressFillSprite);
    signal->SetActive(isCanUpgrade);
}

void ItemEquipment::OnChooseEquipment()
{
    backgroundImg->SetSprite(isUnlocked ? unlockedBgSprite : lockedBgSprite);
}

void UIEquipment::OnAwake()
{
    closeBtn->onClick.Add(this, &UIEquipment::OnClickCloseBtn);
    rightBtn->onClick.Add(this, [this] { StepCustomer(1); });
    leftBtn->onClick.Add(this, [this] { StepCustomer(-1); });
    _skinManager = GameUIManager::Instance->modelEquipment;
    _skinManager->SetActive(true);
    // The arrows count from the current player, whose index is taken here before any step can be
    // made.
    _currentCharId = DataManager::CurrentPlayer()->index;
}

void UIEquipment::Start()
{
    // Acts as a press on the first tab, which fills the tiles and lights the badges; the list of
    // tabs must not be empty.
    listBtnTypes.front()->OnClickBtn();
    nameTxt->SetText(DataManager::CurrentPlayer()->name);
    ShowGuide(EquipmentManager::IsFirstTimeOpenEquipment());
}

void UIEquipment::ReloadModel(int id)
{
    const PlayerData& customer = *DataManager::PlayersAsset().list.at(id);
    _currentCharId = id;
    _skinManager->SetData(&customer);
    nameTxt->SetText(customer.name);
}

void UIEquipment::UpdateBtnType()
{
    for (const Ref<ButtonEquipmentType>& tab : listBtnTypes)
        tab->ShowSelected(false);
}

void UIEquipment::LoadData(EquipmentType type)
{
    for (const Ref<ItemEquipment>& tile : listItemEquipments) {
        tile->type = type;
        tile->LoadData();
    }
    // The badges cover all types, not just the one being loaded.
    CheckShowSignalOnButtonsType();
}

void UIEquipment::CheckShowSignalOnButtonsType()
{
    for (const Ref<ButtonEquipmentType>& tab : listBtnTypes)
        tab->CheckShowSignal();
}

void UIEquipment::OnChooseEquipment()
{
    for (const Ref<ItemEquipment>& tile : listItemEquipments)
        tile->OnChooseEquipment();
    // The first tile chosen ends the guide for good, because the flag is stored as false.
    if (EquipmentManager::IsFirstTimeOpenEquipment()) {
        EquipmentManager::IsFirstTimeOpenEquipment.Set(false);
        ShowGuide(false);
    }
}

void UIEquipment::OnClickCloseBtn()
{
    _skinManager->SetActive(false);
    // The arrows may have left another customer on the shared model, so it goes back to the
    // current player.
    _skinManager->SetData(DataManager::CurrentPlayer());
    // Crafting and upgrading here spend pieces, so the main screen's badge may be out of date.
    EquipmentManager::Instance->CheckShowEquipmentNotification();
    DestroyBox();
}

void UIEquipment::StepCustomer(int step)
{
    // The row does not wrap: a step of -1 from customer 0, or of 1 from customer 9, does nothing.
    if (const int next = _currentCharId + step; next >= 0 && next < EquipmentManager::ItemsPerType)
        ReloadModel(next);
}

void UIEquipment::ShowGuide(bool show)
{
    tutFocus->SetActive(show);
    blockRaycast->SetActive(show);
    // Just above the popup's own drawing, wherever the stack has put that.
    const Canvas& own = Owner().Require<Canvas>();
    litTile->sortingLayer = own.sortingLayer;
    // If the popup is drawn at order 40, the tile gets 41 in the same layer.
    litTile->sortingOrder = own.sortingOrder + 1;
    litTile->SetEnabled(show);
}

} // namespace liftora
