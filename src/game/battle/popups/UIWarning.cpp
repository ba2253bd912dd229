/*
 * Offers either a yes-or-no choice or just a way back, settled once in `OnStart`. Yes posts an
 * event before closing; the other buttons only close.
 */
#include "game/battle/popups/UIWarning.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"

namespace liftora {

void UIWarning::OnAwake()
{
    for (const Ref<Button>& button : {closeBtn, noBtn, backBtn})
        button->onClick.Add(this, &UIWarning::DestroyBox);
    yesBtn->onClick.Add(this, &UIWarning::OnClickYesBtn);
}

void UIWarning::OnClickYesBtn()
{
    PostEvent(EventID::OnShowWarning, false);
    DestroyBox();
}

void UIWarning::OnStart()
{
    // On a ladder of five, three wins may go on regardless; four wins need every exercise
    // complete.
    const bool mayFight = DataManager::CurrentPlayer()->lvBoss != LadderLength - 1 || DataManager::IsCompleteAllEx();
    descriptionTxt->SetText(mayFight ? "You can lose due lack to stats, do you want to participate?"
                                     : "Complete all exercise levels to participate in the final battle");
    noBtn->SetActive(mayFight);
    yesBtn->SetActive(mayFight);
    backBtn->SetActive(!mayFight);
}

} // namespace liftora
