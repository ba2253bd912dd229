/*
 * Counts quest actions as their events arrive and lights the badge once a quest can be claimed.
 * Opening the quest window puts the badge out, whatever is left to claim, and a later event may
 * light it again.
 */
#include "game/features/quests/QuestManager.h"

#include "game/data/save/DataManager.h"
#include "game/features/quests/QuestRules.h"
#include "game/features/quests/UiQuest.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"

namespace liftora {

// Before any start, since the main screen's may light the badge.
void QuestManager::Awake()
{
    ShowBadge(false);
    btnQuest->onClick.Add(this, &QuestManager::OnClickQuestBtn);
    btnQuestTut->onClick.Add(this, &QuestManager::OnClickQuestTutBtn);
}

void QuestManager::OnEnable()
{
    Listen(this, EventID::OnLoadCompleteUiMain, &QuestManager::OnLoadCompleteUiMainHandle);
    Listen(this, EventID::OnUpdateQuest, &QuestManager::OnUpdateQuestHandle);
}

void QuestManager::OnUpdateQuestHandle(int position)
{
    QuestData& quest = DataManager::QuestAsset().At(position);
    // The level quest follows the customer's level, so its event only prompts the check below.
    if (!IsLevelQuest(quest))
        quest.countQuest = SaturateToInt(quest.countQuest + 1.0);
    if (ProgressOf(quest).IsClaimable())
        ShowBadge(true);
}

void QuestManager::OnLoadCompleteUiMainHandle()
{
    if (DataManager::QuestAsset().Find([](const QuestData& quest) { return ProgressOf(quest).IsClaimable(); }))
        ShowBadge(true);
}

void QuestManager::ShowBadge(bool isOn)
{
    notiQuest->SetActive(isOn);
    attention->SetEnabled(isOn);
}

void QuestManager::OnClickQuestBtn()
{
    uiQuest->ShowPopup();
    ShowBadge(false);
}

void QuestManager::OnClickQuestTutBtn()
{
    // Set before the window opens, so that `ShowPopup` can already see it.
    uiQuest->isTut = true;
    OnClickQuestBtn();
    PostEvent(EventID::OnHideTutType, TutorialType::TutAchievementBtn);
}

} // namespace liftora
