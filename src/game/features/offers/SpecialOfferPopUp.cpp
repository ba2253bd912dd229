/*
 * Fills the special offer box for the pack in `currentOfferType` and hands that pack over on a
 * tap. `ValidateUI`, which runs at start, works out the bonus from the income of that moment and
 * keeps it in `_bonusMoney`. The buy handler passes on that stored figure, so the payment matches
 * the amount on the label even if the income has moved since.
 */
#include "game/features/offers/SpecialOfferPopUp.h"

#include "game/data/assets/Catalogs.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {
namespace {

struct PackTexts {
    const char* title;
    const char* slogan;
};

/// By pack.
constexpr std::array<PackTexts, 6> Texts{{
    {"SPECIAL OFFER 1!", "Our Sale Is Full of Happiness"},
    {"SPECIAL OFFER 2!", "Our Sale Is Full of Happiness"},
    {"SPECIAL OFFER 3!", "Purchase big. Save big"},
    {"SPECIAL OFFER 4!", "Great deals for great people"},
    {"SPECIAL OFFER 5!", "Limited-time offer. Hurry up"},
    {"SPECIAL OFFER 6!", "Limited-time offer. Hurry up"},
}};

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
    // A pack beyond the table leaves the title and slogan as they were.
    if (pack < Texts.size()) {
        txtTitle->SetText(Texts[pack].title);
        txtSologan->SetText(Texts[pack].slogan);
    }
    const auto* terms
        = FindFirst(Catalogs::Get().offers.ListSpecial, &SpecialOfferConfig::XIncomeConfig::type, currentOfferType);
    // A pack without terms in the catalog gets a bonus of 0. With a multiple of 30 and an income
    // tick of 200, the bonus is 6000.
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
