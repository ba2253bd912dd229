#include "game/features/offers/SpecialOfferPopUp.h"

#include "game/data/assets/Catalogs.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {
namespace {

/// By pack.
constexpr std::array<const char*, 6> Slogans{
    "Our Sale Is Full of Happiness",
    "Our Sale Is Full of Happiness",
    "Purchase big. Save big",
    "Great deals for great people",
    "Limited-time offer. Hurry up",
    "Limited-time offer. Hurry up",
};

} // namespace

void SpecialOfferPopUp::OnAwake()
{
    buyBtn->onClick.Add(this, &SpecialOfferPopUp::Btn_TapGetNow);
    closeBtn->onClick.Add(this, &SpecialOfferPopUp::Btn_ClickCloseBtn);
}

void SpecialOfferPopUp::ValidateUI()
{
    const auto pack = std::size_t(currentOfferType);
    for (std::size_t i = 0; i < iconPackList.size(); ++i)
        iconPackList[i]->SetActive(i == pack);
    if (pack < Slogans.size()) {
        txtTitle->SetText(fmt::format("SPECIAL OFFER {}!", pack + 1));
        txtSologan->SetText(Slogans[pack]);
    }
    const auto* terms
        = FindFirst(Catalogs::Get().offers.ListSpecial, &SpecialOfferConfig::XIncomeConfig::type, currentOfferType);
    _xIncome = terms ? terms->xIncome : 0;
    _bonusMoney = CharacterIdle::Instance->finalIncome * _xIncome;
    txtMoney->SetText(Util::Convert(_bonusMoney));
}

void SpecialOfferPopUp::Btn_TapGetNow()
{
    GameTracking::LogEvent(fmt::format("{}_{}", SpecialOfferManager::LOG_EVENT_SPECIAL_CLICK, int(currentOfferType)));
    SpecialOfferManager::SetCountShowOfferWithOutPurchase(0);
    Close();
    SpecialOfferManager::Instance->PurchasedOffer(currentOfferType);
    SpecialOfferManager::Instance->PaySoon(_bonusMoney);
}

} // namespace liftora
