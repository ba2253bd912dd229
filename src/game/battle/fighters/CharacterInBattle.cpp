/*
 * Runs a fight between two mirrored components that talk through events. A timer in Update starts
 * an attack state, the events of its clip post OnAttack, and both fighters receive that message:
 * the sender at most plays a sound, while the other loses health and posts OnDamage. At zero
 * health the loser posts OnDeath, on which both switch to their ending states and stop attacking.
 * Entering the Play state calls Init, which reloads the stats and clears the flags of the last
 * fight.
 */
#include "game/battle/fighters/CharacterInBattle.h"

#include "engine/world/Animator.h"
#include "game/battle/display/RoundFight.h"
#include "game/data/save/DataManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"

namespace liftora {
namespace {

// The animator's triggers.
constexpr const char* paramAttack = "Attack";
constexpr const char* paramFinishim = "Attack_Knockout";
constexpr const char* paramFinishimBoss = "Attack_Knockout_Boss";
constexpr const char* paramKnockout = "Knockout";
constexpr const char* paramVictory = "Victory";

constexpr int AttackVariants = 6;
constexpr int EndingVariants = 3;
constexpr float ScriptedExtraDamage = 180; ///< What makes the opening fight hopeless.
constexpr float FinisherTimeScale = 0.2f;
constexpr int HitShake = 1;

// Seconds of game time after a knockout.
constexpr float SlowMotionEnd = 1;
constexpr float FightEnd = 3;

// Appends 0 or 1 to the name, as the upper bound is not drawn: "hit" becomes "hit0" or "hit1".
void PlayEitherOf(std::string_view sound)
{
    SoundManager::Play(fmt::format("{}{}", sound, Random::Range(0, 2)));
}

} // namespace

// Attacks draw variants 0 to 5 and endings 0 to 2. The two finishers keep the default range of 0
// to 0, so their parameter is 0.
CharacterInBattle::States::States(Character& fighter, FiniteStateMachine& machine)
    : idleState(fighter, machine)
    , attackState(fighter, machine, paramAttack, 0, AttackVariants)
    , finishHim(fighter, machine, paramFinishim)
    , finishHim_Boss(fighter, machine, paramFinishimBoss)
    , victoryState(fighter, machine, paramVictory, 0, EndingVariants)
    , knoctoutState(fighter, machine, paramKnockout, 0, EndingVariants)
{
}

void CharacterInBattle::Awake()
{
    Character::Awake();
    // Init uses these states, so they must exist before the Play state is announced.
    states.emplace(*this, fsm);
    anim->OnEvent("EventAnimAttack", {this, &CharacterInBattle::EventAnimAttack});
    anim->OnEvent("EventAnimAttackFinish", {this, &CharacterInBattle::EventAnimAttackFinish});
    anim->OnEvent("EventStartTimeScale", {this, &CharacterInBattle::EventStartTimeScale});
}

void CharacterInBattle::OnEnable()
{
    Listen(this, EventID::OnAttack, &CharacterInBattle::OnAttackHandle);
    Listen(this, EventID::OnDeath, &CharacterInBattle::OnDeath);
    Listen(this, EventID::OnUpdateRoundSpeed, [this](float speed) { tempSpeedTap = speed; });
    Listen(this, EventID::OnStartFighting, &CharacterInBattle::OnStartFighting, DispatcherType::Late);
    Subscribe(GameStateManager::OnStateChanged(), [this](GameState current, GameState, const std::any&) {
        if (current == GameState::Play)
            Init();
    });
}

void CharacterInBattle::OnDisable()
{
    Character::OnDisable();
    SoundManager::StopSound("win");
    SoundManager::StopSound("lose");
}

void CharacterInBattle::Init()
{
    isDead = false;
    // While this is set, OnStartFighting keeps canAutofight false, so without the reset no tap
    // could start another fight.
    isFinishFighting = false;
    isFinishim = false;
    LoadDataFighting();
    UpdateStats();
    fsm.ChangeState(states->idleState);
    ShowFinisherEffect(false);
}

void CharacterInBattle::LoadDataFighting()
{
    speedFitingBase = IsPlayer() ? DataManager::CurrentPlayer()->GetSpeed() : DataManager::CurrentBossInfo()->speed;
    speedFiting = speedFitingBase;
}

void CharacterInBattle::UpdateStats()
{
    const PlayerData& customer = *DataManager::CurrentPlayer();
    const BossInfoData& opponent = *DataManager::CurrentBossInfo();
    if (IsPlayer()) {
        currentDamage = currentDamageMax = customer.GetDmg();
    } else if (*DataManager::isFirstStoryTelling) {
        // Equal limits leave nothing to chance: each ordinary hit in this fight deals the same
        // damage.
        currentDamage = currentDamageMax = customer.GetDmg() + ScriptedExtraDamage;
    } else {
        currentDamage = opponent.damegeMin;
        currentDamageMax = opponent.damegeMax;
    }
    currentHealth = float(IsPlayer() ? customer.GetHP() : opponent.HP);
    // The health bar's share is divided by this, so it must not be zero.
    startHealth = std::max(1.0f, currentHealth);
}

void CharacterInBattle::OnStartFighting()
{
    // Every tap sends this, and taps go on after the knockout.
    canAutofight = !isFinishFighting;
}

void CharacterInBattle::Update()
{
    Character::Update();
    if (!canAutofight || isDead)
        return;
    if (speedFiting <= 0)
        StartAttack();
    else
        RunTimer();
}

void CharacterInBattle::RunTimer()
{
    // The extra term grows with speedFitingBase, so the gauge adds the same number of attacks per
    // second at any pace. With a base of 2, a gauge of 1 and a percentSpeedBase of 3, the timer
    // falls by 1 + 2/3 per second and runs out after 1.2 seconds instead of 2.
    if (RoundFight::CanFill() && (IsPlayer() || *DataManager::isFirstStoryTelling))
        tempTapFighting = Time::Delta() * tempSpeedTap * speedFitingBase / percentSpeedBase;
    speedFiting -= Time::Delta() + tempTapFighting;
}

void CharacterInBattle::StartAttack()
{
    // The timer is refilled before the check below, so an attack held back by a finisher is
    // dropped and not made up for later.
    speedFiting = speedFitingBase;
    // Nothing interrupts a finisher. A fast fighter would otherwise restart its own for ever, before it lands.
    if (isFinishim || charTarget->isFinishim)
        return;

    // An opponent's currentDamage is the low end of its range, so a finisher is chosen only when
    // even the weakest hit would do. With damage 8 to 12 against a health of 10 the attack stays
    // ordinary, though a draw of 11 still knocks out.
    isFinishim = currentDamage >= charTarget->currentHealth;
    if (isFinishim) {
        SoundManager::Play("saiyan");
        ShowFinisherEffect(true);
        fsm.ChangeState(IsPlayer() ? states->finishHim : states->finishHim_Boss);
        return;
    }
    if (IsPlayer())
        PlayEitherOf("attack");
    fsm.ChangeState(states->attackState);
}

void CharacterInBattle::ShowFinisherEffect(bool show)
{
    if (fxFinish)
        fxFinish->SetActive(show);
}

void CharacterInBattle::EventAnimAttack()
{
    if (!isFinishim) {
        OnDame();
        return;
    }
    // The finisher's first contact is only for show.
    MessageDamage contact;
    contact.attacker = charTarget->Owner();
    contact.team = charTarget->currentTeam;
    contact.position = charTarget->headTf->Position();
    PostEvent(EventID::OnDamage, contact);
}

void CharacterInBattle::EventAnimAttackFinish()
{
    // The finisher deals the very figure that StartAttack compared with the target's health,
    // neither drawn at random nor truncated as in OnDame.
    if (isFinishim)
        PostAttack(currentDamage);
    else
        OnDame();
}

void CharacterInBattle::EventStartTimeScale()
{
    // Once the fight is decided, DelayTime may already have run, and nothing here would then lift
    // the slow motion.
    if (isFinishim && !isFinishFighting)
        Time::SetScale(FinisherTimeScale);
}

void CharacterInBattle::OnDame()
{
    PostAttack(std::trunc(IsPlayer() ? currentDamage : Random::Range(currentDamage, currentDamageMax)));
}

void CharacterInBattle::PostAttack(float damage)
{
    // Two blows can land in one frame, and the second must not undo the knockout.
    if (isDead)
        return;
    MessageAttack attack;
    attack.attacker = Owner();
    attack.damage = damage;
    attack.team = currentTeam;
    PostEvent(EventID::OnAttack, attack);
}

void CharacterInBattle::OnAttackHandle(MessageAttack& attack)
{
    // The attacker hears its own message too and must return here, or it would hurt itself.
    if (attack.attacker.Get() == &Owner()) {
        if (!IsPlayer())
            PlayEitherOf("hit");
        return;
    }
    attack.victim = Owner();
    if (isDead)
        return;

    currentHealth -= attack.damage;
    // The health may be negative here, as with 5 left and a blow of 12, which gives -7; only
    // healthPercent is clamped.
    const MessageDamage damage{
        .team = currentTeam,
        .attacker = attack.attacker,
        .victim = Owner(),
        .damage = attack.damage,
        .health = currentHealth,
        .power = attack.power,
        .healthPercent = Clamp01(currentHealth / startHealth),
        .position = headTf->Position(),
    };
    PostEvent(EventID::OnDamage, damage);
    if (!IsPlayer())
        PostEvent(EventID::OnShakeFight, HitShake);
    if (currentHealth <= 0)
        Die(damage);
}

void CharacterInBattle::Die(const MessageDamage& msg)
{
    if (GameStateManager::CurrentState() != GameState::Play || isDead)
        return;
    Owner().SetLayer(DEAD_LAYER);
    // Set before the event goes out, so that whoever handles OnDeath already finds this fighter
    // dead.
    isDead = true;
    PostEvent(EventID::OnDeath, msg);
}

void CharacterInBattle::OnDeath(const MessageDamage& death)
{
    ShowFinisherEffect(false);
    // Both fighters get this event, and the one that dealt the last blow is the winner.
    const bool won = death.attacker.Get() == &Owner();
    fsm.ChangeState(won ? states->victoryState : states->knoctoutState);
    if (IsPlayer())
        SoundManager::Play(won ? "win" : "lose");
    // These delays are game time: at the finisher's scale of 0.2, the first second lasts five real
    // ones.
    After(SlowMotionEnd, &CharacterInBattle::DelayTime);
    After(FightEnd, &CharacterInBattle::MoveBack);
    canAutofight = false;
    // Keeps later taps from setting canAutofight again.
    isFinishFighting = true;
}

void CharacterInBattle::DelayTime()
{
    Time::SetScale(1);
}

void CharacterInBattle::MoveBack()
{
    if (!IsPlayer())
        SetActive(false);
    SoundManager::Play("end_fight");
}

void DieHelper::OnEnable()
{
    Listen(this, EventID::OnDeath, &DieHelper::OnDeath);
}

void DieHelper::OnDeath(const MessageDamage& death)
{
    // A knockout of either fighter arrives here, so the other one's is ignored.
    if (death.victim.Get() != &character->Owner())
        return;
    for (const Ref<Object>& object : gameObjects)
        object->SetActive(active);
}

} // namespace liftora
