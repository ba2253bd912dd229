#pragma once

#include "game/Engine.h"

namespace liftora {

struct EquipmentInformation;

/// A treasure card, worth five pieces of one item.
class EquipmentPiece : public Component {
public:
    static constexpr int PiecesPerCard = 5;

    Ref<Image> pieceImg;
    Ref<Image> iconImg;
    Ref<Label> nameTxt;
    Ref<Label> x5Txt;
    Sprite secretSprite; ///< Face down.
    Sprite resultSprite; ///< Face up.

    /// Grants a reward and shows it.
    void LoadData();
    /// Draws an item and grants its pieces, leaving the card as it lies.
    void GrantReward();
    /// Turns it face up on the item granted last.
    void ShowReward();
    /// Turns it face down.
    void ResetUI();

private:
    void ShowFace(bool up);

    const EquipmentInformation* _reward = nullptr; ///< An entry of the equipment catalog.
};

} // namespace liftora
