#pragma once

#include "game/data/assets/EquipmentData.h"
#include "game/framework/ui/BaseBox.h"
#include "game/gym/equipment/EquipmentCard.h"

namespace liftora {

class SkinManager;
class UIEquipment;

/// The tab of one equipment type.
class ButtonEquipmentType : public Component {
public:
    Ref<UIEquipment> uiEquipment;
    EquipmentType type = EquipmentType::Shoes;
    Ref<Object> signalOn, signalOff; ///< The badge on each of its two looks.
    Ref<Button> btn;
    Ref<Object> isSelectedImg, isNotSelectedImg;

    void OnClickBtn();
    void CheckShowSignal();
    void ShowSelected(bool selected);

private:
    void Awake() override { btn->onClick.Add(this, &ButtonEquipmentType::OnClickBtn); }
};

/// The tile of one customer's item, of whichever type is open.
class ItemEquipment : public Component, public EquipmentCard {
public:
    int id = 0;
    Ref<UIEquipment> uiEquipment;
    Ref<Button> btn;
    Ref<Image> backgroundImg, backgroundProgressImg;
    Sprite unlockedBgSprite, lockedBgSprite, chosenBgSprite;
    Sprite unlockedBgProgressSprite, lockedBgProgressSprite;
    Sprite unlockedProgressFillSprite, lockedProgressFillSprite;
    Ref<Object> signal;

    EquipmentType type = EquipmentType::Shoes;
    bool isUnlocked = false;
    bool isCanUpgrade = false;

    void OnClickBtn();
    void LoadData();
    /// Takes the chosen look off it.
    void OnChooseEquipment();

private:
    void Awake() override { btn->onClick.Add(this, &ItemEquipment::OnClickBtn); }
};

/// The equipment screen: the ten items of one type at a time, under a 3D preview of a customer in what he wears.
class UIEquipment : public Popup<UIEquipment, PathPrefabs::UI_EQUIPMENT> {
public:
    Ref<Object> popupPos; ///< The parent of the information popup.
    std::vector<Ref<ItemEquipment>> listItemEquipments; ///< By id.
    std::vector<Ref<ButtonEquipmentType>> listBtnTypes;
    Ref<Button> rightBtn, leftBtn, closeBtn;
    Ref<Label> nameTxt;
    Ref<Object> tutFocus, blockRaycast; ///< Guide the first visit.
    /// On the first tile: while the guide shows, it lifts the tile above the shade, so that it shows as it is.
    Ref<Canvas> litTile;

    /// Puts this customer in the preview.
    void ReloadModel(int id);
    void UpdateBtnType();
    void LoadData(EquipmentType type);
    void CheckShowSignalOnButtonsType();
    void OnChooseEquipment();
    void OnClickCloseBtn();
    void OnBackKey() override { OnClickCloseBtn(); }

private:
    void OnAwake() override;
    void Start() override;

    void StepCustomer(int step);
    void ShowGuide(bool show);

    Ref<SkinManager> _skinManager;
    int _currentCharId = 0;
};

} // namespace liftora
