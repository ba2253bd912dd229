/*
 * Declares the popup for a single item, which combines the shared card fields with its own sprites
 * and buttons. Callers obtain it through Setup with a parent object inside the equipment screen
 * and then call Init, which fills it and fixes the item its buttons work on.
 */
#pragma once

#include "game/data/assets/EquipmentData.h"
#include "game/framework/ui/BaseBox.h"
#include "game/gym/equipment/EquipmentCard.h"

namespace liftora {

class UIEquipment;

/// One item in full, inside the equipment screen: where it is crafted, upgraded, put on and taken off.
class UIEquipmentInformation : public Popup<UIEquipmentInformation, PathPrefabs::UI_EQUIPMENT_INFORMATION>,
                               public EquipmentCard {
public:
    Ref<Label> infoTxt;
    Ref<Image> bgImg, boxImg, progressBgImg, wearImg;
    Ref<Button> upgradeBtn, getBtn, craftBtn, wearBtn, unWearBtn, closeBtn;
    Sprite bgUnlockedSprite, bgLockedSprite;
    Sprite boxUnlockedSprite, boxLockedSprite;
    Sprite progressBgUnlockedSprite, progressBgLockedSprite;
    Sprite progressFillUnlockedSprite, progressFillLockedSprite;
    Sprite wearUnlockedSprite, wearLockedSprite;

    static UIEquipmentInformation& Setup(Object& pos) { return SetupUnder(pos); }

    // Here isUnlocked only selects the sprites; the buttons follow the level and pieces read from
    // the manager.
    void Init(EquipmentType type, int id, bool isUnlocked);

private:
    void OnAwake() override;

    void OnClickUpgradeBtn();
    void OnClickCraftBtn();
    void OnClickWearBtn();
    void OnClickGetBtn();
    void RaiseLevel();
    void SetWorn(bool worn);
    void ShowWearButtons(bool worn);

    // Set by Init; crafting, upgrading and wearing act on this pair.
    EquipmentType _currentType = EquipmentType::Shoes;
    int _currentId = 0;
    Ref<UIEquipment> _uiEquipment;
};

} // namespace liftora
