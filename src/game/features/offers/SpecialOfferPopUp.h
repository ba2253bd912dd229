#pragma once

#include "game/data/assets/SpecialOfferConfig.h"
#include "game/framework/ui/BaseBox.h"

#include <vector>

namespace liftora {

/// Offers one pack of dollars, worth a multiple of the last income tick.
class SpecialOfferPopUp : public Popup<SpecialOfferPopUp, PathPrefabs::UI_SPECIAL_OFFER> {
public:
    Ref<Label> txtMoney, txtTitle, txtSologan;
    Ref<Button> buyBtn, closeBtn;
    std::vector<Ref<Object>> iconPackList; ///< By pack.
    SpecialOfferType currentOfferType = SpecialOfferType::SPECIAL_OFFER_PACK1;

    void ValidateUI();
    void Btn_TapGetNow();
    void Btn_ClickCloseBtn() { DestroyBox(); }

private:
    void OnAwake() override;
    void OnStart() override { ValidateUI(); }

    int _xIncome = 0;
    double _bonusMoney = 0;
};

} // namespace liftora
