#pragma once

#include "game/Engine.h"

namespace liftora {

struct PlayerData;

/// One row of the customer panel. For a champion it also runs the revenue countdown, which goes on while the panel is
/// hidden.
class ItemCustomer : public Component {
public:
    Ref<Button> selectBtn, unlockBtn;
    Ref<Object> objSelect, objNew, objLock;
    Ref<Image> buttonClaim;
    Ref<Object> objCoinClaim; ///< Shown while revenue is ready.
    Ref<Label> txtCoinClaim;
    Ref<Image> icon, hair, beard;
    Ref<Label> txtName, txtLevel, txtName_lock, txtLevel_lock, txtClaim;
    Sprite spClaim, spLock;

    const PlayerData& Customer() const { return *characterData; }

    void Init(PlayerData& customer);
    void ReloadItem();
    void LoadContent();
    /// Fixes the next revenue's amount and counts down to it.
    void StartCountTime();
    /// Offers the final match on a locked row.
    void ShowTutUnlock();
    void Btn_Claim_Click();

private:
    static Routine CountDown(Ref<ItemCustomer> row);

    void Awake() override;
    void OnEnable() override;

    void Btn_Select_Click();
    void OnClickUnlockBtn();
    void OnSelectCustomerHanlde(PlayerData& picked);
    void ShowReady();

    PlayerData* characterData = nullptr;
    bool _isSelected = false;
    double _incomeReward = 0;
    Task countdown;
};

} // namespace liftora
