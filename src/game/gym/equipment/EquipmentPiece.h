#pragma once

#include "game/Engine.h"

namespace liftora {

/// A treasure card. Turning it up draws an item and grants its pieces.
class EquipmentPiece : public Component {
public:
    static constexpr int PiecesPerCard = 5;

    Ref<Image> pieceImg;
    Ref<Image> iconImg;
    Ref<Label> nameTxt;
    Ref<Label> x5Txt;
    Sprite secretSprite; ///< Face down.
    Sprite resultSprite; ///< Face up.

    void LoadData();
    /// Turns it face down.
    void ResetUI();

private:
    void ShowFace(bool up);
};

} // namespace liftora
