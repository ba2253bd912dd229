/*
 * Answers each damage message with a pooled flash at the point of contact and, if the hit cost any
 * health, a row of digit images by the health of the side that was hit.
 */
#include "game/battle/display/FightingEffect.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/QualityControl.h"

namespace liftora {
namespace {

constexpr int WeakestShownPower = 2; ///< Higher numbers are weaker.
constexpr float FlashScale = 5;

} // namespace

void FightingEffect::Awake()
{
    Pool::Prepare(hitRedPrefab, QualityControl::PoolSize());
    Pool::Prepare(hitBluePrefab, QualityControl::PoolSize());
}

void FightingEffect::OnEnable()
{
    Listen(this, EventID::OnDamage, &FightingEffect::OnDamage);
}

void FightingEffect::OnDamage(const MessageDamage& msg)
{
    // Drops the weaker hits whole, so they show no digits either.
    if (msg.power > WeakestShownPower)
        return;
    const bool isOpponent = msg.team == TeamType::Blue;
    Object& flash = Pool::Spawn(isOpponent ? hitBluePrefab : hitRedPrefab, Owner());
    flash.SetLocalScale(FlashScale);
    flash.SetPosition(msg.position);
    // A contact without damage still gets its flash.
    if (msg.damage > 0)
        ShowDigits(msg.damage, isOpponent ? *posHpEnemy : *posHpPlayer);
}

void FightingEffect::ShowDigits(float damage, Object& parent)
{
    Object& row = MinusHP.Create(parent).Child(0);
    imgIndex.Create<Image>(row).SetSprite(sprSubtract);
    // Each character becomes an index into the ten sprites, so 120 adds 1, 2 and 0 after the minus
    // image. The caller passes only damage above zero; a minus sign in the text would make `at`
    // throw.
    for (const char digit : std::to_string(SaturateToInt(damage)))
        imgIndex.Create<Image>(row).SetSprite(sprIndex.at(digit - '0'));
}

} // namespace liftora
