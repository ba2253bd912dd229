#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

class InfoMatch;
class ProgressRanking;
class UIAnimation;

/// The match preview in the gym. It compares the customer with the next opponent, and starts the fight or leads to
/// the warning.
class UIFighting : public Popup<UIFighting, PathPrefabs::UI_FIGHTING> {
public:
    Ref<Object> tutFocus, blockRaycastTut;
    Ref<Button> fightBtn, closeBtn;
    Ref<UIAnimation> uIAnimation;
    Ref<InfoMatch> infoMatchChar, infoMatchBoss;
    Ref<Label> txtNameRank;
    Ref<Image> iconRank;
    Ref<ProgressRanking> progressRanking;

    void Init();
    /// Destroys it at once.
    void Hide();
    void OnBackKey() override { Hide(); }

private:
    void OnAwake() override;
    void Fill();
    void OnClickFightBtn();
};

/// What the Fight button opens for a customer who has nobody left to fight.
class UIChampion : public Popup<UIChampion, PathPrefabs::UI_CHAMPION> {
public:
    Ref<Button> goHomeBtn;
    Ref<UIAnimation> uiAnimation;

    void Init();
    void OnBackKey() override { OnClickGoHomeBtn(); }

private:
    void OnAwake() override { goHomeBtn->onClick.Add(this, &UIChampion::OnClickGoHomeBtn); }
    void OnClickGoHomeBtn();
};

} // namespace liftora
