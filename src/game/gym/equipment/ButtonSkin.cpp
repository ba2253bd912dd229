/*
 * Unfolds a list of skins and, in the tutorial, leads the player through it a row at a time. A tap
 * on a row reaches `NextTutStep`, which counts it, and `ValidateUI` then moves the hand on.
 */
#include "game/gym/equipment/ButtonSkin.h"

#include "engine/world/Animator.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"

namespace liftora {

void ItemSkin::OnEnable()
{
    anim->Play("show");
}

void ItemSkin::Btn_Skin_Click()
{
    ReloadItem();
    buttonSkin->NextTutStep();
}

void ButtonSkin::OnClickSkinBtn()
{
    constexpr float UnfoldTime = 0.5f;

    isClickBtnNewSkin = !isClickBtnNewSkin;
    animItemSkin->SetBool(AnimatorId("show"), isClickBtnNewSkin);
    // The hand is placed at a row's position, so it waits until the rows have had time to unfold.
    if (isClickBtnNewSkin)
        After(UnfoldTime, &ButtonSkin::ValidateUI);
}

void ButtonSkin::NextTutStep()
{
    constexpr Vec2 MaskOverRow{350, 500};

    if (!isTutBtn)
        return;
    if (tutStep == 0)
        maskOb->Rect().SetSizeDelta(MaskOverRow);
    ++tutStep;
    ValidateUI();
    if (tutStep >= itemSkins.size())
        PostEvent(EventID::OnHideTutType, TutorialType::TutEquipmentBtn);
}

void ButtonSkin::ValidateUI()
{
    // Also guards the index below: with two rows, the second tap makes `tutStep` 2, and no row is
    // left to point at.
    if (!isTutBtn || tutStep >= itemSkins.size())
        return;
    handTut->SetActive(true);
    handTut->SetPosition(itemSkins[tutStep]->Owner().Position());
    for (std::size_t index = 0; index < itemSkins.size(); ++index) {
        itemSkins[index]->ReloadItem();
        // Only the row whose turn it is takes taps, which keeps the steps in order.
        itemSkins[index]->imgBtn->Owner().Require<Button>().interactable = index == tutStep;
    }
}

} // namespace liftora
