#pragma once

#include "game/Engine.h"

#include <vector>

namespace liftora {

class UIAnimation;
struct QuestData;

/// One row of the quest list.
class ItemQuest : public Component {
public:
    Ref<Label> txtName, txtDes, txtCount, txtReward, txtClaim;
    Ref<Image> fill, iconCoin;
    Ref<Image> btnClaim; ///< Its object carries the button.
    Ref<Object> objCoin;
    Sprite spClaim, spLock, spCoin, spCoinLock;

    void Init(QuestData& quest);
    void LoadUiItem();
    void Btn_Claim_Click();

private:
    void Awake() override { btnClaim->Owner().Require<Button>().onClick.Add(this, &ItemQuest::Btn_Claim_Click); }

    QuestData* questData = nullptr;
};

/// The panel that lists the quests. Opened from its tip, it also guides the player through a claim and back out.
class UiQuest : public Component {
public:
    Ref<UIAnimation> uIAnimation;
    Template itemQuest;
    Ref<Object> content;
    Ref<Button> closeBtn;
    Ref<Object> bgTut, handTut;
    Ref<Label> tutTxt;
    bool isTut = false;

    void ShowPopup();
    void Hide();
    /// After a claim.
    void PointAtCloseButton();

private:
    void Awake() override { closeBtn->onClick.Add(this, &UiQuest::Hide); }
    void OnEnable() override;
    void FillData();
    void ReloadData();

    std::vector<Ref<ItemQuest>> rows;
    bool _isFillData = false;
};

} // namespace liftora
