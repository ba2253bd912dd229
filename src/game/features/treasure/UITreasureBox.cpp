/*
 * Fills the treasure shop's labels when it starts and routes its buttons. Buying adds a pack and
 * swaps the buying panel for the opening one, opening hands over to the card popup, and the ad
 * button leads to the daily boxes. The counts are held by TreasureBoxManager; this popup shows a
 * snapshot of them.
 */
#include "game/features/treasure/UITreasureBox.h"

#include "game/features/treasure/TreasureBoxManager.h"
#include "game/features/treasure/UIDailyTreasureBox.h"
#include "game/features/treasure/UIRandomTreasureBox.h"
#include "game/framework/ui/ToastManager.h"

namespace liftora {

using Treasure = TreasureBoxManager;

void UITreasureBox::OnAwake()
{
    buyBtn->onClick.Add(this, &UITreasureBox::OnClickBuyBtn);
    adsBtn->onClick.Add(this, &UITreasureBox::OnClickAdsBtn);
    for (const Ref<Button>& button : {openOnBuyPopupBtn, openOnOpenPopupBtn})
        button->onClick.Add(this, &UITreasureBox::OnClickOpenBtn);
    for (const Ref<Button>& button : {closeOnBuyPopupBtn, closeOnOpenPopupBtn})
        button->onClick.Add(this, &UITreasureBox::DestroyBox);
}

void UITreasureBox::Start()
{
    countTxt->SetText(fmt::format("FREE ({}/{})", Treasure::CurrentAdsDaily(), Treasure::AdBoxesPerDay));
    tagSale->SetActive(Treasure::IsFirstTimeBuyTreasureBox());
    costCrossTxt->SetActive(Treasure::IsFirstTimeBuyTreasureBox());
    openOnBuyPopupBtn->SetActive(Treasure::HasPack());
    countTreasureOnBuyPopupTxt->SetText(Treasure::OpenPackText());
    notification->SetActive(Treasure::Instance->IsAdBoxReady());
    if (Treasure::CurrentAdsDaily() <= 0)
        adsImg->SetSprite(adsDeActiveSprite);
}

void UITreasureBox::OnClickBuyBtn()
{
    Treasure::IsFirstTimeBuyTreasureBox.Set(false);
    // The sum is taken in double so that it is capped instead of overflowing: 2147483640 boxes and
    // ten more stay at 2147483647.
    Treasure::CurrentTreasureBox.Set(SaturateToInt(double(Treasure::CurrentTreasureBox()) + Treasure::BoxesPerPack));
    uiBuyTreasureBox->SetActive(false);
    uiOpenTreasureBox->SetActive(true);
    countTreasureOnOpenPopupTxt->SetText(Treasure::OpenPackText());
}

void UITreasureBox::OnClickOpenBtn()
{
    if (!Treasure::HasPack())
        return;
    UIRandomTreasureBox& cards = UIRandomTreasureBox::Setup();
    // The pack is traded before the popup shows, because the popup's Start turns the cards at
    // once.
    cards.OpenPack();
    cards.Show();
    DestroyBox();
}

void UITreasureBox::OnClickAdsBtn()
{
    // With no ad boxes left the shop stays open beneath the message.
    if (Treasure::CurrentAdsDaily() <= 0) {
        ToastManager::Show("Comeback Later");
        return;
    }
    DestroyBox();
    UIDailyTreasureBox::Setup().Show();
}

} // namespace liftora
