#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace liftora {

/// The gym's money effects: the texts that fly to the wallet or the register, the fan of bills, tap marks and bursts.
class EffectManager : public Component {
public:
    static inline Ref<EffectManager> Instance;

    Ref<ParticleSystem> lostDollarFx; ///< For when the register overflows.
    Ref<Object> parentPoolFx; ///< Holds the income texts.
    Ref<Object> tfEfUpgradeEx; ///< Holds the upgrade bursts.
    Ref<Object> posTextCoin; ///< Where income texts start.
    Ref<Object> parentFxTextDialog; ///< Holds the claim texts that name no parent.
    Template coinTextUpPrefab;
    Template tapPrefab;
    Template upgradeButtonFxPrefab;
    Ref<ParticleSystem> effectAddmoney;
    Ref<ParticleSystem> dollarEff;
    Ref<Object> dollarPos; ///< Its children are the bills.
    Ref<Object> dollarEndPos; ///< On the register.
    std::vector<Ref<Object>> listPos; ///< Where each bill fans out to.

    /// A burst on a button of the upgrades popup, drawn over that popup.
    void ShowUpgrateSpeedIncomeEff(Object& target);

private:
    void Awake() override { Instance = this; }
    /// A claim text flies over the popups that were open when it set out, not over one that opens after it, whose
    /// title it would cover: it goes on beneath that.
    void SendClaimTextsBeneath();
    void OnEnable() override;
    void Start() override;

    void OnShowFxAddMoneyHandle(double money);
    void OnShowFxClaimMoneyHanlde(const MessageFxMoney& message);
    void OnTapScreenHandle();
    void ShowUpgradeEffect(Object& target) { Burst(*tfEfUpgradeEx, target.Position()); }
    void Burst(Object& parent, Vec3 position);
    Routine FlyBills();

    Task billAnimation;
};

/// Flies money from a point of the interface to the wallet, which is credited when it arrives.
void ClaimMoney(double money, CoinPosition source, Vec3 from = Vec3(0), Ref<Object> parent = nullptr);

} // namespace liftora
