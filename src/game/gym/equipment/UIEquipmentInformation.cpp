/*
 * Shows one item and carries out crafting, upgrading and wearing for it. Init stores the type and
 * id that the handlers act on, and RaiseLevel runs it again to redraw the popup after a change.
 * The state itself stays in EquipmentManager; this popup passes changes on to the tile, the tabs
 * and the preview of the surrounding screen, and announces wear changes as events.
 */
#include "game/gym/equipment/UIEquipmentInformation.h"

#include "game/features/treasure/UITreasureBox.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/equipment/UIEquipment.h"

namespace liftora {

void UIEquipmentInformation::OnAwake()
{
    // The popup has to be created beneath the equipment screen, or there is no parent to find and
    // the handlers have no screen to update.
    _uiEquipment = Owner().FindInParents<UIEquipment>();
    upgradeBtn->onClick.Add(this, &UIEquipmentInformation::OnClickUpgradeBtn);
    craftBtn->onClick.Add(this, &UIEquipmentInformation::OnClickCraftBtn);
    getBtn->onClick.Add(this, &UIEquipmentInformation::OnClickGetBtn);
    wearBtn->onClick.Add(this, &UIEquipmentInformation::OnClickWearBtn);
    unWearBtn->onClick.Add(this, [this] { SetWorn(false); });
    closeBtn->onClick.Add(this, &UIEquipmentInformation::Close);
}

void UIEquipmentInformation::Init(EquipmentType type, int id, bool isUnlocked)
{
    // The displayed counterpart of the 0.02 per level used in the income bonus: level 3 reads 6%.
    // Keep the two in step.
    constexpr int PercentPerLevel = 2;

    SetActive(true);
    _currentType = type;
    _currentId = id;
    const EquipmentProgress progress = EquipmentManager::Instance->ProgressOf(type, id);
    ShowProgress(progress);
    infoTxt->SetText(
        fmt::format("Add <color=#00ff00ff>{}%</color> Income Bonus (only exactly <color=#2e348b>{}</color>)",
            progress.level * PercentPerLevel, progress.item.charName));

    bgImg->SetSprite(isUnlocked ? bgUnlockedSprite : bgLockedSprite);
    boxImg->SetSprite(isUnlocked ? boxUnlockedSprite : boxLockedSprite);
    wearImg->SetSprite(isUnlocked ? wearUnlockedSprite : wearLockedSprite);
    progressBgImg->SetSprite(isUnlocked ? progressBgUnlockedSprite : progressBgLockedSprite);
    progressFillImg->SetSprite(isUnlocked ? progressFillUnlockedSprite : progressFillLockedSprite);

    // With enough pieces, level 0 offers crafting and a higher level below the top offers
    // upgrading.
    craftBtn->SetActive(progress.CanUpgrade() && progress.level == 0);
    upgradeBtn->SetActive(progress.CanUpgrade() && progress.level > 0);
    getBtn->SetActive(!progress.HasEnough());
    // A wear flag on an item that was never crafted is ignored, so such an item offers to be put
    // on.
    ShowWearButtons(progress.level > 0 && progress.isWorn);
}

void UIEquipmentInformation::OnClickUpgradeBtn()
{
    RaiseLevel();
    _uiEquipment->ReloadModel(_currentId);
}

// A new item is put on straight away. If the upgrade was refused, the level is still 0 and
// OnClickWearBtn returns without wearing anything.
void UIEquipmentInformation::OnClickCraftBtn()
{
    RaiseLevel();
    OnClickWearBtn();
}

void UIEquipmentInformation::OnClickWearBtn()
{
    if (EquipmentManager::Instance->ProgressOf(_currentType, _currentId).level == 0)
        return;
    SetWorn(true);
    _uiEquipment->ReloadModel(_currentId);
}

void UIEquipmentInformation::OnClickGetBtn()
{
    // The treasure box is opened before the equipment screen is closed.
    UITreasureBox::Setup().Show();
    _uiEquipment->OnClickCloseBtn();
}

void UIEquipmentInformation::RaiseLevel()
{
    if (!EquipmentManager::Instance->Upgrade(_currentType, _currentId))
        return;
    SoundManager::Play("upgrade");
    // A successful upgrade leaves the level at 1 or more, so the unlocked look is certain.
    Init(_currentType, _currentId, true);
    // Relies on the screen's tiles being ordered by id. The tabs follow because the price paid may
    // have put out a badge.
    _uiEquipment->listItemEquipments.at(_currentId)->LoadData();
    _uiEquipment->CheckShowSignalOnButtonsType();
}

void UIEquipmentInformation::SetWorn(bool worn)
{
    // Stored before the events go out, so that a listener asking the manager sees the new state.
    EquipmentManager::Instance->SetWorn(_currentType, _currentId, worn);
    PostEvent(EventID::OnUseSkin, _currentType);
    PostEvent(EventID::OnUpdateEquipment);
    ShowWearButtons(worn);
}

void UIEquipmentInformation::ShowWearButtons(bool worn)
{
    wearBtn->SetActive(!worn);
    unWearBtn->SetActive(worn);
}

} // namespace liftora
