#pragma once

#include "game/Engine.h"

namespace liftora {

class UiQuest;

/// Counts the actions that quests ask for, and owns the main screen's quest button with its badge.
class QuestManager : public Component {
public:
    Ref<UiQuest> uiQuest;
    Ref<Button> btnQuest;
    Ref<Button> btnQuestTut; ///< Covers `btnQuest` while its tip shows.
    Ref<Object> notiQuest;
    Ref<Component> attention; ///< The button's motion while there is something to claim.

    void OnClickQuestBtn();
    void OnClickQuestTutBtn();

private:
    void Awake() override;
    void OnEnable() override;
    void OnUpdateQuestHandle(int position);
    void OnLoadCompleteUiMainHandle();
    void ShowBadge(bool isOn);
};

} // namespace liftora
