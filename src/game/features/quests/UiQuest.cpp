/*
 * Builds a quest panel and keeps its rows in step with the player's progress. The first ShowPopup
 * spawns a row for each quest in the asset list; later ones only redraw those rows. A row works
 * out its labels, bar and button afresh from ProgressOf whenever it is drawn, so a claim pays,
 * redraws its own row and then lets the panel point a tutorial hand at the close button.
 */
#include "game/features/quests/UiQuest.h"

#include "game/data/save/DataManager.h"
#include "game/features/quests/QuestRules.h"
#include "game/framework/events/Messages.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/income/EffectManager.h"

namespace liftora {
namespace {

/// "#" stands for the target and, in the level quest, "*" for the customer.
std::string Title(const QuestData& quest, int target)
{
    std::string title;
    for (const char character : quest.name) {
        // For a target of 20, "Serve # guests" becomes "Serve 20 guests". Outside the level quest
        // a "*" stays as it is.
        if (character == '#')
            title += std::to_string(target);
        else if (character == '*' && IsLevelQuest(quest))
            title += DataManager::CurrentPlayer()->name;
        else
            title += character;
    }
    return title;
}

} // namespace

void ItemQuest::Init(QuestData& quest)
{
    questData = &quest;
    LoadUiItem();
}

void ItemQuest::LoadUiItem()
{
    if (!questData || !DataManager::CurrentPlayer())
        return;
    const QuestData& quest = *questData;
    const QuestProgress state = ProgressOf(quest);
    txtName->SetText(Title(quest, state.target));
    txtDes->SetActive(!quest.description.empty());
    txtDes->SetText(quest.description);
    txtCount->SetText(fmt::format("{}/{}", state.progress, state.target));
    txtReward->SetText(std::to_string(state.reward));
    // Should progress pass the target, 12 of 10 reads "12/10" while the bar stops at full.
    fill->fillAmount = Clamp01(float(state.progress) / float(state.target));

    const bool isComplete = IsLevelQuest(quest) ? state.isClaimedByCustomer : quest.isComplete;
    const bool canClaim = state.IsClaimable();
    objCoin->SetActive(!isComplete);
    iconCoin->SetSprite(canClaim ? spCoin : spCoinLock);
    btnClaim->SetSprite(canClaim && !isComplete ? spClaim : spLock);
    btnClaim->Owner().Require<Button>().interactable = canClaim;
    txtClaim->SetText(isComplete ? "COMPLETE" : (canClaim ? "CLAIM" : "REWARD"));
}

void ItemQuest::Btn_Claim_Click()
{
    UiQuest& list = *Owner().FindInParents<UiQuest>();
    // Checked anew on the click and read before AdvanceQuest, so the reward paid belongs to the
    // step that was claimable.
    if (const QuestProgress state = ProgressOf(*questData); state.IsClaimable()) {
        AdvanceQuest(*questData);
        ClaimMoney(state.reward, CoinPosition::QuestDone, txtClaim->Owner().Position(), list.Owner());
    }
    LoadUiItem();
    list.PointAtCloseButton();
}

void UiQuest::OnEnable()
{
    // isTut has to be set before the panel is enabled, as it is read here. From then on an active
    // bgTut marks the tutorial.
    bgTut->SetActive(isTut);
    handTut->SetActive(false);
}

void UiQuest::ShowPopup()
{
    uIAnimation->Show();
    if (!std::exchange(_isFillData, true))
        FillData();
    else
        ReloadData();
}

void UiQuest::FillData()
{
    content->DestroyChildren();
    for (const auto& quest : DataManager::QuestAsset().list)
        rows.emplace_back(Pool::Spawn<ItemQuest>(itemQuest, *content))->Init(*quest);
}

void UiQuest::ReloadData()
{
    for (const Ref<ItemQuest>& row : rows)
        row->LoadUiItem();
}

void UiQuest::PointAtCloseButton()
{
    if (!bgTut->IsActiveSelf())
        return;
    handTut->SetActive(true);
    tutTxt->SetText("Tap here to go back home screen");
}

void UiQuest::Hide()
{
    uIAnimation->Hide();
    bgTut->SetActive(false);
    handTut->SetActive(false);
    isTut = false;
}

} // namespace liftora
