#pragma once

#include "game/framework/ui/BaseBox.h"

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

class EquipmentPiece;

/// Opens ten boxes at once: the cards spin, turn up, and at last fly to the main screen's equipment button.
class UIRandomTreasureBox : public Popup<UIRandomTreasureBox, PathPrefabs::UI_RANDOM_TREASURE_BOX> {
public:
    std::vector<Ref<EquipmentPiece>> listPieces;
    Ref<Button> openBtn, claimBtn, equipmentBtn;
    Ref<Label> countTxt;
    Ref<Image> blackBg;
    Ref<Animator> anim; ///< Of the heading, which goes when the cards fly.

    /// Trades ten boxes for the pieces of ten cards in one commit, so that the game may end while they spin. False when
    /// there are not ten. Whoever opens the popup calls it for the first ten.
    bool OpenPack();
    /// Claims the cards once they are revealed, and does nothing before that.
    void OnBackKey() override;

private:
    void OnAwake() override;
    void Start() override { FlipAll(); }

    void OnClickOpenBtn();
    void FlipAll();
    Routine Flip(Ref<EquipmentPiece> card);
    void Reveal(EquipmentPiece& card);
    Routine FlyAll(bool thenOpenEquipment);
    Routine Fly(Ref<Object> card, bool thenOpenEquipment);
    void HideButtons();
    /// Counts one card as through the current phase; true for the last.
    bool CountCard();

    std::size_t _count = 0;
    bool _isDelay = false; ///< The wait before the first opening is over.
};

} // namespace liftora
