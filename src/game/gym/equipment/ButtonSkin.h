#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

class ButtonSkin;

/// One item in the row of a `ButtonSkin`.
class ItemSkin : public Component {
public:
    Ref<ButtonSkin> buttonSkin;
    Ref<Animator> anim;
    Ref<Image> imgBtn; ///< On the object of the item's button.
    Sprite spNonActive;

    void ReloadItem() { imgBtn->SetSprite(spNonActive); }
    void Btn_Skin_Click();

private:
    void OnEnable() override;
};

/// A button that unfolds a row of skin items and, as a guide, walks the player through them one by one.
class ButtonSkin : public Component {
public:
    Ref<Button> skinBtn;
    Ref<Animator> animItemSkin;
    std::vector<Ref<ItemSkin>> itemSkins;
    bool isTutBtn = false;
    Ref<Object> handTut;
    Ref<Object> maskOb;

    void OnClickSkinBtn();
    void NextTutStep();
    /// Points the hand at the item whose turn it is, and lets only that one be pressed.
    void ValidateUI();

private:
    void Awake() override { skinBtn->onClick.Add(this, &ButtonSkin::OnClickSkinBtn); }

    bool isClickBtnNewSkin = false; ///< The row is open.
    std::size_t tutStep = 0;
};

} // namespace liftora
