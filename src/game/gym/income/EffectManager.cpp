/*
 * Turns money events into flying texts, bills, bursts and sounds. An income tick or a claim
 * arrives as an event, and its handler spawns a pooled EfxMoney text and tells it whether to
 * credit the wallet on arrival. Other events place tap marks and upgrade bursts. When a popup
 * opens, claim texts already in the air are moved to another parent so that they fly on beneath
 * it.
 */
#include "game/gym/income/EffectManager.h"

#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/BaseBox.h"
#include "game/framework/ui/BoxController.h"
#include "game/framework/util/QualityControl.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/EfxMoney.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

namespace {

constexpr float TapDepth = 13;
constexpr Vec3 BurstScale{35, 35, 0};

} // namespace

void ClaimMoney(double money, CoinPosition source, Vec3 from, Ref<Object> parent)
{
    // Nothing is credited here: the amount and its source travel in the message, and the handler
    // passes them to EfxMoney, which books them with CoinManager.
    PostEvent(EventID::OnShowFxClaimMoney, MessageFxMoney{money, from, source, parent});
}

void EffectManager::OnEnable()
{
    Listen(this, EventID::OnShowFxAddMoney, &EffectManager::OnShowFxAddMoneyHandle);
    Listen(this, EventID::OnTapScreen, &EffectManager::OnTapScreenHandle);
    Listen(this, EventID::OnUpgradeFX, &EffectManager::ShowUpgradeEffect);
    Listen(this, EventID::OnShowFxClaimMoney, &EffectManager::OnShowFxClaimMoneyHanlde);
}

void EffectManager::Start()
{
    if (BoxController::Instance)
        BoxController::Instance->opened.Add(this, &EffectManager::SendClaimTextsBeneath);
    for (const Template& source : {coinTextUpPrefab, tapPrefab, upgradeButtonFxPrefab})
        Pool::Prepare(source, QualityControl::PoolSize());
}

void EffectManager::OnShowFxAddMoneyHandle(double money)
{
    auto& text = Pool::Spawn<EfxMoney>(coinTextUpPrefab, *parentPoolFx);
    SoundManager::Play(fmt::format("sfxMoneyDrop{}", Random::Range(1, 4)));
    // The remote setting decides where a tick goes. With it on, the text flies to the register and
    // credits nothing, because the money waits there for a tap. With it off, the text flies to the
    // wallet and pays on arrival.
    if (FirebaseManager::RemoteNewLogicIdleIncome()) {
        text.DoClaimDollar(money, posTextCoin->Position(), dollarEndPos->Position(), false);
        // There is one set of bills, so a tick that comes while they are flying starts no second
        // animation.
        if (!billAnimation)
            billAnimation = StartRoutine(FlyBills());
    } else {
        effectAddmoney->Play();
        text.DoClaimDollar(money, posTextCoin->Position(), CoinManager::tfTxtCoin()->Position(), true);
    }
}

void EffectManager::OnShowFxClaimMoneyHanlde(const MessageFxMoney& message)
{
    Object& parent = message.parentTranform ? *message.parentTranform : *parentFxTextDialog;
    Pool::Spawn<EfxMoney>(coinTextUpPrefab, parent)
        .DoClaimDollar(
            message.money, message.pos, CoinManager::tfTxtCoin()->Position(), true, message.coinEarnPosition);
    Burst(parent, message.pos);
}

void EffectManager::SendClaimTextsBeneath()
{
    // The loop runs over a copy because SetParent changes the list of children.
    for (Object* text : std::vector<Object*>(parentFxTextDialog->Children())) {
        // Children that are inactive or carry no EfxMoney stay where they are.
        if (text->IsActiveSelf() && text->Get<EfxMoney>())
            text->SetParent(*parentPoolFx);
    }
}

void EffectManager::OnTapScreenHandle()
{
    if (const Camera* camera = Camera::Main())
        Pool::Spawn(tapPrefab, Owner()).SetPosition(camera->ScreenToWorld(Input::Finger().position, TapDepth));
}

void EffectManager::ShowUpgrateSpeedIncomeEff(Object& target)
{
    // The target must sit inside a BaseBox, whose object becomes the parent of the burst.
    Burst(target.FindInParents<BaseBox>()->Owner(), target.Position());
}

void EffectManager::Burst(Object& parent, Vec3 position)
{
    Object& burst = Pool::Spawn(upgradeButtonFxPrefab, parent);
    // Position and scale are set on each use, since the pool may hand back a burst that was last
    // shown elsewhere.
    burst.SetPosition(position);
    burst.SetLocalScale(BurstScale);
    burst.Require<ParticleSystem>().Play();
}

Routine EffectManager::FlyBills()
{
    for (Object* bill : dollarPos->Children()) {
        // The routine ends 0.05 seconds after the last bill sets off, while its 0.75 second move
        // is still running. Such leftovers must be stopped, or they would drag the bills away from
        // their start.
        tween::Kill(*bill);
        bill->SetLocalPosition(Vec3(0));
        bill->SetActive(true);
    }
    dollarPos->SetActive(true);
    for (int i = 0; i < dollarPos->ChildCount(); ++i) {
        // listPos needs an entry for each bill, or at() throws.
        tween::Move(dollarPos->Child(i), listPos.at(i)->Position(), 0.2f);
        co_await RealSeconds(0.03f);
    }
    // Ten bills take about 0.3 seconds to fan out, rest for 0.3 and leave within another 0.5, so
    // the whole run lasts about 1.1 seconds.
    co_await RealSeconds(0.3f);
    for (int i = 0; i < dollarPos->ChildCount(); ++i) {
        tween::Move(dollarPos->Child(i), dollarEndPos->Position(), 0.75f).Eased(Ease::OutExpo);
        co_await RealSeconds(0.05f);
    }
    dollarPos->SetActive(false);
    dollarEff->Play();
}

} // namespace liftora
