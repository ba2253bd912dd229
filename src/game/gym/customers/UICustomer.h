#pragma once

#include "game/Engine.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace liftora {

class ItemCustomer;
class UIAnimation;
struct PlayerData;

/// The panel that lists every customer. The player picks who trains next and collects the champions' revenue.
class UICustomer : public Component {
public:
    static inline Ref<UICustomer> Instance;

    Ref<Button> okBtn;
    Ref<Object> headPost; ///< The list's content.
    Ref<UIAnimation> uIAnimation;
    Ref<Object> tfContent;
    Template itemCustomer;
    Ref<Button> claimAllBtn;
    Sprite claimSprite, unClaimSprite;
    Ref<Object> tutFocus;
    Ref<ScrollView> scrollRect;

    PlayerData* characterSelect = nullptr; ///< Picked in the panel; it only trains once that is confirmed.

    /// Makes the rows, or refreshes them.
    void FillData();
    void Show();
    void BtnClose();
    void OnClickOkBtn();
    void OnClickBtnClaimAll();

    void ValidateClaimButton();
    void ActiveClaimAllBtn() { SetCanClaimAll(true); }
    void DeActiveClaimAllBtn() { SetCanClaimAll(false); }
    static bool HasNewChar();
    void CheckTutFocus(bool isOn);

private:
    void Awake() override;
    void OnEnable() override;

    void SetCanClaimAll(bool can);
    bool HasPickedAnother() const;
    void ChangeCustomer();

    std::vector<Ref<ItemCustomer>> _itemCustomers;
};

} // namespace liftora
