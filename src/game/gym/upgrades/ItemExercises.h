#pragma once

#include "game/Engine.h"

namespace liftora {

struct ExerciseData;

/// One row of the exercise list. A tap on the row trains that exercise; its button buys an upgrade, and keeps buying
/// while it is held.
class ItemExercises : public Component {
public:
    Ref<Object> objActive, objLock, objComplete;
    Ref<Image> icon;
    Ref<Label> txtName, txtNameLock, txtNameComplete;
    Ref<Label> txtLevel, txtMaxLevel, txtPercent, txtIncome, txtIncomeMax, txtCostUpgade, txtLevelLock;
    Ref<Image> bgItem, bgBtnUpgrade, imgCoin, imgBgFill, imgFill;
    Ref<Object> btnUpgrade;
    // The look while the upgrade is affordable, and while it is not.
    Color colorActive, colorLock;
    Sprite spBgBtnActice, spBtnUpgrade, spCoinActice, spBgFill, spFill;
    Sprite spBgBtnLock, spBtnUpgradeLock, spCoinLock, spBgFillLock, spFillLock;
    float timeDelayLongClickUpgrade = 0.2f; ///< Seconds of real time.

    ExerciseData* exerciseData = nullptr;

    void Init(ExerciseData& ex);
    void Btn_Upgrade_Click();
    void On_Item_Click();
    void EventPointerDown();
    void EventPointerUp() { hold.Stop(); }

private:
    void OnEnable() override;

    void Select();
    void BuyUpgrade();
    void ReLoadItem();
    void ReLoadBtnUpgrade();
    Routine RepeatWhileHeld();

    Task hold;
    bool _isUpgrade = false; ///< An upgrade is waiting for the row to show it.
};

} // namespace liftora
