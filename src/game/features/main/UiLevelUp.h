#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

class AdsBtn;
class RoundBonus;
class UIAnimation;

/// A customer's weight.
class WeightInfo : public Component {
public:
    Ref<Label> txtWeight;

    void FillData(float weight) { txtWeight->SetText(fmt::format("{}kg", weight)); }
};

/// Opens when the customer's level rises, and pays three ticks of income, or the wheel's multiple of that for an ad.
/// Its closing is when the new level reaches the rest of the game: fights, quests and the buttons that it unlocks.
class UiLevelUp : public Popup<UiLevelUp, PathPrefabs::UI_LEVEL_UP> {
public:
    static inline PerRun<bool> isShow;

    Ref<UIAnimation> uIAnimation;
    Ref<Label> txtLevel;
    Ref<RoundBonus> roundBonus;
    Ref<AdsBtn> adsBtn;
    Ref<Button> noTksBtn;
    Ref<WeightInfo> weightInfoCurrent, weightInfoNext;

    void Init();
    void FillData();
    void OnBackKey() override { OnClickNoTksBtn(); }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override { *isShow = false; }

    void StartWheel();
    void OnClickNoTksBtn();
    void CompleteAds();
    void CloseAndPay(double money, const Label& from);
    void LoadCompleteLevel();
    static void IntroduceFeatures(int level);

    double _coinBase = 0;
    int firstUnseenLevel = 0; ///< Upgrades can go on under the popup, so one showing may stand for several levels.
};

} // namespace liftora
