/*
 * Shows the match preview and, in a second popup, the champion's screen. `Init` hands `Fill` to
 * the opening animation, and `Fill` switches the 3D match view on and loads both fighters, the
 * rank and the ladder. Every way out switches that view off again, and the Fight button ends in
 * either the fight or the warning.
 */
#include "game/battle/popups/UIFighting.h"

#include "game/battle/display/FighterPanels.h"
#include "game/battle/display/UIInGame.h"
#include "game/battle/ladder/ProgressRanking.h"
#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr int FightChosenUserStep = 9;
constexpr int FightChosenFunnelStep = 12;

bool InFightTutorial()
{
    return DataManager::UserData()->tutorialStep == FightTutorialStep;
}

} // namespace

void UIFighting::OnAwake()
{
    fightBtn->onClick.Add(this, &UIFighting::OnClickFightBtn);
    closeBtn->onClick.Add(this, &UIFighting::Hide);
}

void UIFighting::Init()
{
    uIAnimation->Show({this, &UIFighting::Fill}, nullptr, true);
}

void UIFighting::Fill()
{
    PostEvent(EventID::OnShow3dMatchBattle, true);
    infoMatchChar->FillDataChar();
    infoMatchBoss->FillDataBoss();
    const RankData& rank = DataManager::RankAsset().Shown(DataManager::UserData()->rank);
    txtNameRank->SetText(rank.name);
    iconRank->SetSprite(rank.icon);
    progressRanking->FillData();

    const bool guide = InFightTutorial() && ButtonOnScreenConfig::isOnFightTut();
    tutFocus->SetActive(guide);
    blockRaycastTut->SetActive(guide);
}

void UIFighting::OnClickFightBtn()
{
    // Logged before the checks below, so a press that only leads to the warning counts too.
    if (InFightTutorial()) {
        FirebaseManager::LogUserStep(FightChosenUserStep);
        FirebaseManager::LogEventStepFtue(FightChosenFunnelStep);
    }
    const PlayerData& customer = *DataManager::CurrentPlayer();
    // `lvBoss` counts wins: on a ladder of five, 4 means that only the final is left, and that
    // also needs all exercises complete.
    const bool isFinal = customer.lvBoss >= LadderLength - 1;
    if (!customer.IsCanFight() || (isFinal && !DataManager::IsCompleteAllEx())) {
        Hide();
        PostEvent(EventID::OnShowWarning, true);
        return;
    }
    PostEvent(EventID::OnShow3dMatchBattle, false);
    PostEvent(EventID::OnLoadGameFight);
    Hide();
}

void UIFighting::Hide()
{
    // A repeated call during destruction stops here, so the event is not posted again.
    if (Owner().IsDestroying())
        return;
    DestroyBox();
    PostEvent(EventID::OnShow3dMatchBattle, false);
}

void UIChampion::Init()
{
    uiAnimation->Show(Bind<>([] { PostEvent(EventID::OnShowPopupLevelUp, true); }), nullptr, true);
}

void UIChampion::OnClickGoHomeBtn()
{
    // The box goes only in the animation's callback, after the event.
    uiAnimation->Hide(Bind<>([this] {
        // Or the figure's camera would go on drawing for nobody.
        PostEvent(EventID::OnShowPopupLevelUp, false);
        DestroyBox();
    }));
}

} // namespace liftora
