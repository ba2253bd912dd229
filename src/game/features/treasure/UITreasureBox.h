#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

/// The treasure shop: packs of ten boxes, the way to open them, and the way to the day's ad boxes.
class UITreasureBox : public Popup<UITreasureBox, PathPrefabs::UI_TREASURE_BOX> {
public:
    Ref<Object> uiBuyTreasureBox;
    Ref<Object> uiOpenTreasureBox; ///< Takes the other panel's place once a pack has been obtained.
    Ref<Object> tagSale, notification;
    Ref<Button> buyBtn, openOnBuyPopupBtn, openOnOpenPopupBtn, adsBtn, closeOnBuyPopupBtn, closeOnOpenPopupBtn;
    Ref<Image> adsImg;
    Sprite adsDeActiveSprite;
    Ref<Label> costTxt, costCrossTxt, countTxt, countTreasureOnBuyPopupTxt, countTreasureOnOpenPopupTxt;

    /// Hidden and shown again, it would keep its old counts.
    void OnBackKey() override { DestroyBox(); }

private:
    void OnAwake() override;
    void Start() override;

    void OnClickBuyBtn();
    void OnClickOpenBtn();
    void OnClickAdsBtn();
};

} // namespace liftora
