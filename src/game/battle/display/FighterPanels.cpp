/*
 * Gathers what is known of the customer or the opponent into one `FighterFacts` and hands it to
 * the panel's own `Fill`. The portrait panels run the shared portrait step first and then add
 * their stats.
 */
#include "game/battle/display/FighterPanels.h"

#include "game/data/save/DataManager.h"
#include "game/framework/util/Util.h"

namespace liftora {
namespace {

// The stored speed is the time between attacks, so it is inverted: 0.5 seconds gives 2 attacks a
// second.
std::string AttacksASecond(const FighterFacts& facts)
{
    constexpr int Decimals = 3;
    return Util::Convert(1 / facts.interval, Decimals);
}

} // namespace

void FighterPanel::FillDataChar()
{
    const PlayerData& customer = *DataManager::CurrentPlayer();
    // The values go in by position and must keep the order of the fields in `FighterFacts`. The
    // customer has a single damage value, which serves as both minimum and maximum.
    Fill({*DataManager::isFirstStoryTelling ? "Tylon" : customer.name, customer.thumbnail(), customer.Hair(),
        customer.Beard(), customer.GetHP(), customer.GetDmg(), customer.GetDmg(), customer.GetSpeed(),
        customer.GetRound()});
}

void FighterPanel::FillDataBoss()
{
    const BossInfoData& opponent = *DataManager::CurrentBossInfo();
    // No round is given for an opponent, so it keeps the default of 1.
    Fill({*DataManager::isFirstStoryTelling ? "Eddie" : opponent.name, opponent.thumb, opponent.hair, opponent.beard,
        opponent.HP, opponent.damegeMin, opponent.damegeMax, opponent.speed});
}

void PortraitPanel::Fill(const FighterFacts& facts)
{
    txtName->SetText(facts.name);
    // Leaves only this step; a derived `Fill` still goes on to its stats.
    if (*DataManager::isFirstStoryTelling)
        return;
    icon->SetSprite(facts.face);
    hair->SetSprite(facts.hair);
    beard->SetSprite(facts.beard);
    beard->SetActive(bool(facts.beard));
}

void InfoFightBatle::Fill(const FighterFacts& facts)
{
    PortraitPanel::Fill(facts);
    txtDmg->SetText(std::to_string(SaturateToInt(facts.damageMax)));
    txtSpeed->SetText(AttacksASecond(facts));
    txtRound->SetText(Util::Convert(facts.round));
}

void InfoIntroFighting::Fill(const FighterFacts& facts)
{
    PortraitPanel::Fill(facts);
    const GameConfig& config = DataManager::GameConfig();
    imgFillHp->fillAmount = Clamp01(float(facts.health) / float(config.maxHp));
    imgFillDmg->fillAmount = Clamp01(facts.damageMax / float(config.maxDmg));
    // The quotient is turned round because a shorter interval is better: with a `maxSpeed` of 0.5,
    // an interval of 1 fills half the bar and 0.5 fills it all.
    imgFillSpeed->fillAmount = Clamp01(config.maxSpeed / facts.interval);
}

void InfoMatch::Fill(const FighterFacts& facts)
{
    txtName->SetText(facts.name);
    // The halving is done in whole numbers, so 10 and 15 show as 12.
    txtDmg->SetText(std::to_string(SaturateToInt(facts.damageMax + facts.damageMin) / 2));
    txtSpeed->SetText(AttacksASecond(facts));
    txtHP->SetText(std::to_string(facts.health));
}

} // namespace liftora
