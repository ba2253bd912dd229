#pragma once

#include "game/Engine.h"
#include "game/data/assets/SpecialOfferConfig.h"
#include "game/framework/util/Stored.h"

#include <vector>

namespace liftora {

class UIAnimation;

/// Decides, after an exercise upgrade, whether to put an offer before the player and which: the packs not yet taken
/// and double income take turns at random, and when none is left the shop opens.
class SpecialOfferManager : public Component {
public:
    static constexpr const char* KEY_SAVE_SPECIAL_OFFER_TRIGGERED = "KEY_SAVE_SPECIAL_OFFER_TRIGGERED";
    static constexpr const char* LOG_EVENT_SPECIAL_OFFER = "Special_IAP_Offer";
    static constexpr const char* LOG_EVENT_SPECIAL_CLICK = "Special_IAP_Click";

    static inline Ref<SpecialOfferManager> Instance;
    /// Has let so many offers pass that they come only rarely, for good.
    static constexpr Stored<bool> IsFreeUser{"DASKO_FREE_USER"};

    Ref<UIAnimation> shopIAP;

    static int CountShowOfferWithOutPurchase();
    static void SetCountShowOfferWithOutPurchase(int count);

    void ShowSpecialOffer();
    /// Retires an offer.
    void PurchasedOffer(SpecialOfferType type);
    /// Draws an offer out of the rotation.
    SpecialOfferType GetAvailableSpecialOffer();
    /// Fills the rotation afresh.
    void ValidateListSpecialType();

    /// Flies a pack's dollars to the wallet once its popup has had time to go. Should the game be saved or the gym
    /// left before that, they are paid then.
    void PaySoon(double money);

private:
    void Awake() override { Instance = this; }
    void Start() override { ValidateListSpecialType(); }
    void OnDisable() override { PayNow(); }
    void OnEnable() override;
    bool IsOfferDue() const;
    void ShowPack(SpecialOfferType type);
    void PayNow();

    double lastTimeShow = -10000; ///< Real time.
    std::vector<SpecialOfferType> listOfferAvailable;
    double owedMoney = 0;
};

} // namespace liftora
