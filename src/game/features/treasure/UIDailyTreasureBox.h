#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

class EquipmentPiece;

/// Opens the day's free box, and after it the ad boxes, one card at a time. A box is used up once its card has been
/// revealed, however the popup is then left.
class UIDailyTreasureBox : public Popup<UIDailyTreasureBox, PathPrefabs::UI_DAILY_TREASURE_BOX> {
public:
    Ref<Object> treasureClose, iconTreasure, treasureOpen, freeTxt, eff;
    Ref<Button> freeBtn, adsBtn, claimBtn, closeBtn;
    Ref<Label> timeTxt, countTxt;
    Ref<Image> adsImg;
    Sprite adsDeActiveSprite;
    Ref<EquipmentPiece> equipmentPiece;

    void OnBackKey() override { OnClickCloseBtn(); }

private:
    void OnAwake() override;
    void Start() override;

    void OnClickAdsBtn();
    void OnClickClaimBtn();
    void OnClickCloseBtn();

    void AnimShowReward();
    void ShakeBox();
    void RaiseCard();
    void RevealCard();
    void TakeCard();
    void ShowAdOffer();
    void ShowCount(int boxes);
    Routine ShowCooldown();

    Vec3 initTreasureClosePos{0}, initPiecePos{0};
    bool _isCanClaimReward = false; ///< A card is revealed and not yet taken.
    Task cooldownDisplay;
};

} // namespace liftora
