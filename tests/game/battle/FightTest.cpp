/*
 * Plays whole fights through the game's screens, from the gym to the result and back, and checks
 * the tap gauge, health readouts, outfits, payments, analytics and the ladder of opponents. A test
 * starts in the gym or, through InFight, in the ring, and then uses helpers that tap until a
 * knockout or a result. Payments are checked by noting the wallet before the fight and comparing
 * it after the popup has been left; a return to the gym adds GymGift to the sum. The last test
 * runs the battles of ten customers to check their difficulty.
 */
#include "support/Fight.h"

#include "engine/world/Animator.h"
#include "game/battle/arena/AudienceController.h"
#include "game/battle/fighters/CharacterInBattle.h"
#include "game/battle/fighters/OutfitHelper.h"
#include "game/battle/popups/UIFighting.h"
#include "game/battle/popups/UIGameOver.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/offers/VipState.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/looks/SkinManager.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "scenes/kit/Palette.h"

#include <regex>
#include <set>

namespace liftora {
namespace {

constexpr double GymGift = 100; ///< The wallet adds this whenever the gym opens.

double Coin()
{
    return DataManager::UserData()->coin;
}

// The default level of 3 offers the first fight but no second one; tests that go on with btnNext
// ask for level 6 or full training.
Driver InFight(const Progress& progress = {.level = 3})
{
    Driver game = InGym(progress);
    StartFight(game);
    return game;
}

/// Income goes to the register, so nothing else reaches the wallet.
void ArriveInGym(Driver& game)
{
    // A failed ASSERT in a helper leaves just the helper, so the calling test still goes on after
    // it.
    ASSERT_TRUE(game.WaitForScene("1_Main_UI"));
    game.Wait(4);
}

// There is no check for a missing object, so call this only while both fighters are in the scene.
CharacterInBattle& Fighter(Driver& game, const char* name)
{
    return game.Find(name)->Require<CharacterInBattle>();
}

TEST(Fight, WaitsForTheCountdownAndThenForTheFirstTap)
{
    Driver game = InGym({.level = 3});
    ASSERT_TAP(game, "UIMainScreen/fightBtn");
    game.Wait(1);
    EXPECT_EQ(game.Text("infoMatchChar/txtHP"), std::to_string(DataManager::CurrentPlayer()->GetHP()));
    EXPECT_EQ(game.Text("infoMatchBoss/txtName"), DataManager::BossesAsset().At(0).name);
    ASSERT_TAP(game, "UIFighting/fightBtn");
    ASSERT_TRUE(game.WaitForScene("3_Battle"));

    // The countdown thus ends between 6 and 6.4 s after the battle scene has opened.
    game.Wait(6);
    EXPECT_FALSE(game.CanTap("fightButton"));
    game.Wait(0.4);
    EXPECT_TRUE(game.CanTap("fightButton"));
    EXPECT_FALSE(game.Find("completeButton"));

    // Ten seconds without a tap leave both fighters at full health: the fight begins with the
    // first tap, not with the end of the countdown.
    game.Wait(10);
    EXPECT_EQ(Fighter(game, "Player").Health(), DataManager::CurrentPlayer()->GetHP());
    EXPECT_EQ(Fighter(game, "Opponent").Health(), DataManager::CurrentBossInfo()->HP);
}

TEST(Fight, GaugeHoldsWhenFullAndThenDrainsToAStop)
{
    Driver game = InFight();
    std::vector<float> speeds;
    std::vector<double> postedAt; ///< Seconds of real time since the last taps.
    double tappedAt = 0;
    // The listener belongs to the player's fighter and records both the speed and the time of each
    // post, measured from the latest burst of taps.
    RegisterListener(EventID::OnUpdateRoundSpeed, {&Fighter(game, "Player"), [&](float speed) {
                                                       speeds.push_back(speed);
                                                       postedAt.push_back(Time::Elapsed(TimeBase::Real) - tappedAt);
                                                   }});
    // Posts the event directly, with no frame in between, so the taps share one moment and
    // tappedAt is exact for the whole burst.
    const auto tapAtOnce = [&](int taps) {
        speeds.clear();
        postedAt.clear();
        tappedAt = Time::Elapsed(TimeBase::Real);
        for (int tap = 0; tap < taps; ++tap)
            PostEvent(EventID::OnFightButtonClick);
    };
    constexpr double Frame = 1.0 / 60;

    tapAtOnce(1);
    game.Wait(1);
    // A single tap leaves so little in the gauge that the first post, after 0.02 s, already
    // reports a stop.
    EXPECT_EQ(speeds, std::vector<float>{0});
    EXPECT_NEAR(postedAt.at(0), 0.02, Frame);

    tapAtOnce(10);
    // A full gauge holds for 0.5 s, so nothing may be posted yet.
    game.Wait(0.45);
    EXPECT_TRUE(speeds.empty());
    game.Wait(0.2);
    EXPECT_EQ(game.Text("infoFightChar/txtRound"), "2");
    game.Wait(10);
    // The drain takes 4.5 s at 50 posts a second: 225 posts. The check also guards the access to
    // post 124 below.
    ASSERT_NEAR(double(speeds.size()), 225, 1);
    EXPECT_NEAR(speeds.at(124), 0.5, 0.001);
    EXPECT_EQ(speeds.back(), 0);
    // 50 posts a second after a hold of 0.5 s, so a full gauge lasts 5 s in all.
    double lateness = 0;
    // Post 0 is due at 0.52 s and post 224 at 0.52 + 4.48 = 5 s. Comparing each post with its own
    // due time shows that delays do not add up; one frame is allowed, since posts happen within
    // frames.
    for (std::size_t post = 0; post < postedAt.size(); ++post)
        lateness = std::max(lateness, std::abs(postedAt[post] - (0.52 + 0.02 * double(post))));
    EXPECT_LT(lateness, Frame);
    EXPECT_NEAR(postedAt.back(), 5, Frame);
}

TEST(Fight, TheFinisherSlowsTimeUntilTheResult)
{
    Driver game = InFight();
    FightToKnockout(game);
    // Still slowed when the knockout is reached; normal speed is back within 3.2 s, before the
    // state changes to Complete.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    game.Wait(3.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
    game.Wait(2);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
    EXPECT_EQ(game.Text("txtHealthBlue"), "0");
}

TEST(Fight, TheHealthReadoutsOnlyCountDownShowNoLossOfNothingAndTheLoserEndsAtZero)
{
    // Won by tapping, and lost after a single tap: a finishing blow starts with a contact that does no damage.
    for (const bool tapping : {true, false}) {
        SCOPED_TRACE(tapping ? "won" : "lost");
        Driver game = InFight();
        // Matches "-0" followed by a non-digit or the end, so "-0</color>" is caught while "-30"
        // is not.
        const std::regex lossOfNothing("-0(\\D|$)");
        // "412  <color=red>-30</color>" on the player's side, "<color=red>-30</color>  412" on the opponent's.
        const auto shown = [&game](const char* target, bool healthFirst) -> std::optional<int> {
            const std::optional<std::string> text = game.Text(target);
            if (!text)
                return {};
            // On the opponent's side the number follows the last space. Without a space,
            // find_last_of gives npos, and adding 1 wraps to 0, the start of the text. stoi then
            // stops at the first character that is not a digit.
            const std::size_t at = healthFirst ? 0 : text->find_last_of(' ') + 1;
            return std::stoi(text->substr(at));
        };
        // The last reading of each side, empty until that side has shown one.
        std::optional<int> red, blue;
        int counts = 0;
        const auto sample = [&] {
            // Handles both sides alike: the name of the readout, whether health comes first in it,
            // and where its last reading is kept.
            for (auto [target, healthFirst, last] :
                {std::tuple{"txtHealthRed", true, &red}, {"txtHealthBlue", false, &blue}}) {
                const std::optional<std::string> text = game.Text(target);
                if (!text)
                    continue;
                EXPECT_FALSE(std::regex_search(*text, lossOfNothing))
                    << target << " shows a loss of nothing: " << *text;
                const std::optional<int> now = shown(target, healthFirst);
                // A change counts only between two readings that exist, so the first appearance of
                // a readout is not taken for a fall.
                if (now && *last && *now != **last) {
                    ++counts;
                    EXPECT_LT(*now, **last) << target << " rose";
                }
                if (now)
                    *last = now;
            }
        };
        const auto over = [&game] { return game.Find("objKo") || game.Find("objYouLose"); };
        // Gives up after 120 s of frames, and the assertion below the loop then fails.
        for (int frame = 0; frame < 120 * 60 && !over(); ++frame) {
            // Frame 0 is tapped in both cases, because the fight does not start without it.
            if (frame == 0 || (tapping && frame % 12 == 0))
                game.Tap("fightButton");
            else
                game.Frames(1);
            sample();
        }
        ASSERT_TRUE(game.Find(tapping ? "objKo" : "objYouLose"));
        // Goes on for four more seconds, since the readouts may still be counting down when the
        // end is announced.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            game.Frames(1);
            sample();
        }
        // Shows that the numbers really moved while being sampled; without this, a readout that
        // stood still would pass.
        EXPECT_GT(counts, 20);
        EXPECT_EQ(game.Text(tapping ? "txtHealthBlue" : "txtHealthRed"), "0");
    }
}

/// Checks that the opponent in the ring wears one variant of each part, all of one outfit, with his shorts and shoes in
/// one of its clothes, and gives that outfit's name.
std::string WornOutfit(Driver& game)
{
    // Uses EXPECT throughout because ASSERT cannot be used in a function that returns a value.
    // Callers get an empty name when the parts do not agree on one outfit.
    const OutfitHelper& helper = game.Find("Opponent")->Require<OutfitHelper>();
    EXPECT_GE(helper.bosses.size(), 5u);
    std::set<std::string> worn;
    for (const Ref<Object>& part : {helper.accessoryTf, helper.bodyTf, helper.hairTf, helper.pantTf, helper.shoeTf}) {
        std::vector<const Object*> shown;
        std::ranges::copy_if(part->Children(), std::back_inserter(shown), &Object::IsActiveSelf);
        EXPECT_EQ(shown.size(), 1u) << part->Name();
        for (const Object* variant : shown) {
            for (const BossMaterialData& outfit : helper.bosses) {
                // The space before the name keeps an outfit from matching a longer word that
                // merely ends the same way.
                if (variant->Name().ends_with(" " + outfit.name) || variant->Name().ends_with(outfit.name + " bare"))
                    worn.insert(outfit.name);
            }
        }
        // Shorts and shoes also need a first material with a texture, or they would be shown
        // without their clothes.
        if (part == helper.pantTf || part == helper.shoeTf) {
            for (const Object* variant : shown) {
                const auto& materials = variant->Require<SkinnedMeshRenderer>().materials;
                EXPECT_TRUE(!materials.empty() && materials[0] && materials[0]->texture) << variant->Name();
            }
        }
    }
    EXPECT_EQ(worn.size(), 1u) << "one outfit from head to toe";
    const SkinManager& skin = game.Find("Opponent")->Require<SkinManager>();
    // The skin's own shorts and shoes must be off, since the outfit's variants take their place.
    EXPECT_FALSE(skin.pantMesh->Owner().IsActiveSelf());
    EXPECT_FALSE(skin.shoeMesh->Owner().IsActiveSelf());
    return worn.size() == 1 ? *worn.begin() : "";
}

TEST(Fight, TheOpponentWearsTheOutfitThatHisHelperChooses)
{
    // "Iron Joe" has an outfit of his own; the first opponent wears one of the first five.
    for (const int lvBoss : {0, 4}) {
        Driver game = InFight({.level = 15, .fullyTrained = true, .lvBoss = lvBoss});
        const std::string opponent = DataManager::CurrentBossInfo()->name;
        SCOPED_TRACE(opponent);
        const std::string worn = WornOutfit(game);
        const OutfitHelper& helper = game.Find("Opponent")->Require<OutfitHelper>();
        // If no outfit was recognised, this is the end of the list, whose offset is at least 5, so
        // the check for the first opponent fails as well.
        const auto at = std::ranges::find(helper.bosses, worn, &BossMaterialData::name);
        if (lvBoss == 4)
            EXPECT_EQ(worn, opponent);
        else
            EXPECT_LT(at - helper.bosses.begin(), 5);

        // His hair is his own, as his portraits show it.
        const SkinManager& skin = game.Find("Opponent")->Require<SkinManager>();
        const int hair = DataManager::BossesAsset().GetIndex3DHair();
        // One model is on and the others are off, so two heads of hair cannot show at once.
        for (int model = 0; model < int(skin.hair.size()); ++model)
            EXPECT_EQ(skin.hair[std::size_t(model)]->IsActiveSelf(), model == hair) << model;
    }
}

TEST(Fight, TheOpponentIsDressedWhicheverWayTheFightIsEntered)
{
    Driver game = InFight({.level = 6});
    {
        SCOPED_TRACE("from the gym");
        WornOutfit(game);
    }
    FightToResult(game);
    ASSERT_TAP(game, "btnNext");
    ASSERT_TRUE(game.WaitFor("fightButton"));
    {
        SCOPED_TRACE("by NEXT BATTLE");
        WornOutfit(game);
    }
    // Loses this time, so the next way into the ring starts from the button of a lost fight.
    FightToResult(game, false);
    ASSERT_TAP(game, "loseBackBtn");
    ArriveInGym(game);
    StartFight(game);
    SCOPED_TRACE("from the gym after a loss");
    WornOutfit(game);
}

TEST(Fight, ABlowMakesItsVictimFlinchAndTheCrowdAnswer)
{
    Driver game = InFight();
    const CharacterInBattle& opponent = Fighter(game, "Opponent");
    const float health = opponent.Health();
    // A tap takes two frames and the wait eight, hence steps of 10. The loop ends with the first
    // damage, so the flinch is still playing when it is looked for.
    for (int frame = 0; frame < 600 && opponent.Health() == health; frame += 10) {
        ASSERT_TRUE(game.Tap("fightButton"));
        game.Frames(8);
    }
    ASSERT_LT(opponent.Health(), health) << "no blow landed";
    game.Frames(2);

    const auto playing = [](const std::vector<Animator*>& animators, std::string_view state) {
        return std::ranges::count_if(animators, [state](const Animator* each) { return each->StateName() == state; });
    };
    EXPECT_EQ(playing(game.Find("Opponent")->AllInChildren<Animator>(), "Flinch"), 1);
    EXPECT_EQ(playing(game.Find("Player")->AllInChildren<Animator>(), "Flinch"), 0);
    std::vector<Animator*> crowd;
    for (const AudienceController* leader : Scenes::FindAll<AudienceController>())
        crowd.push_back(&*leader->anim);
    // With an empty crowd the comparison below would be 0 with 0 and prove nothing.
    ASSERT_FALSE(crowd.empty());
    EXPECT_EQ(playing(crowd, "Applause"), std::ssize(crowd));
}

TEST(Fight, TapsAfterAKnockoutRearmNobody)
{
    Driver game = InFight();
    CharacterInBattle& winner = Fighter(game, "Opponent");
    // Posting the attack directly, with damage beyond what the player's health can take, ends the
    // fight at once and without a tap.
    PostEvent(EventID::OnAttack, MessageAttack{.attacker = winner.Owner(), .damage = 1e6f, .team = TeamType::Blue});
    const float health = winner.Health();
    Fighter(game, "Player").OnDame();
    EXPECT_EQ(winner.Health(), health) << "a blow that lands after its fighter is down";
    // 14 taps of 12 frames each keep at it for almost three seconds, and the winner must stay in
    // his victory pose throughout.
    for (int tap = 0; tap < 14; ++tap) {
        ASSERT_TRUE(game.Tap("fightButton"));
        game.Frames(10);
        EXPECT_EQ(winner.anim->StateName(), "Victory");
    }
}

TEST(Fight, ReportsItsStartAndCountsTheTriesUntilAWin)
{
    Driver game = InFight();
    FightToResult(game, false);
    // A loss does not move the player up the ladder, so the second fight meets the same opponent.
    EXPECT_EQ(DataManager::CurrentPlayer()->lvBoss, 0);
    ASSERT_TAP(game, "loseBackBtn");
    ArriveInGym(game);
    StartFight(game);
    FightToResult(game);

    const auto end = [](std::int64_t enemy, std::int64_t result, std::int64_t tries) {
        return AnalyticsEvent{"battle_end",
            {{"player_level", "player_0_Level 3"}, {"enemy_level", enemy}, {"result", result}, {"fight_count", tries},
                {"count", tries}}};
    };
    // The loss reports enemy 1 on the first try. The win reports the second try, and enemy 2
    // because the ladder has already moved up by then.
    EXPECT_EQ(game.TakeEvents("battle_end"), (std::vector{end(1, 0, 1), end(2, 1, 2)}));
    EXPECT_EQ(game.TakeEvents("battle_start").size(), 2u);
    // The win clears the saved number of tries, so the next opponent starts from zero.
    EXPECT_EQ(game.Prefs().GetInt("KEY_SAVE_FIGHT_COUNT_UNTIL_WIN"), 0);
    EXPECT_EQ(DataManager::UserData()->LoseStreak(), 1);
    EXPECT_EQ(DataManager::QuestAsset().At(QuestAsset::WinFights).countQuest, 1);
}

TEST(FightResult, BackPaysTheBaseRewardOnceByButtonOrKeyAfterAWinOrALoss)
{
    for (const bool win : {true, false}) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(fmt::format("win {}, key {}", win, byKey));
            Driver game = InFight();
            const double before = Coin();
            FightToResult(game, win);
            if (byKey)
                game.Back();
            else
                ASSERT_TAP(game, win ? "winBackBtn" : "loseBackBtn");
            ArriveInGym(game);
            // The base reward is 450 whether the fight was won or lost; with the gift of 100 the
            // wallet grows by 550.
            EXPECT_EQ(Coin(), before + 450 + GymGift);
            // Nothing may be left waiting, or a later visit to the gym would pay it again.
            EXPECT_EQ(DataManager::UserData()->fightReward, 0);
            EXPECT_EQ(PlayerPrefSave::CurrentLevelCampaign(), win ? 1 : 0);
        }
    }
}

TEST(FightResult, TheWayBackToTheGymIsNotDrawnAsLocked)
{
    Driver game = InFight();
    FightToResult(game, true);
    const Object* label = game.Find("winBackBtn/label");
    ASSERT_TRUE(label);
    for (const Color grey : {kit::Grey.face, kit::Grey.lip})
        EXPECT_NE(label->Require<Label>().color, grey);
}

TEST(FightResult, NextBattlePaysAtOnceEvenBeforeTheWheelHasStarted)
{
    Driver game = InFight({.level = 6});
    const double before = Coin();
    // Stops at the knockout and not at the result, so that the button is pressed as early as
    // possible.
    FightToKnockout(game);
    ASSERT_TAP(game, "btnNext");
    EXPECT_EQ(Coin(), before + 450);

    FightToResult(game);
    EXPECT_FALSE(game.Find("btnNext")) << "the third fight needs a higher level";
    ASSERT_TAP(game, "winBackBtn");
    ArriveInGym(game);
    // The second opponent pays a quarter more, 450 * 1.25 = 562.5, so the two fights and the gift
    // add 1112.5.
    EXPECT_EQ(Coin(), before + 450 + 562.5 + GymGift);
}

TEST(FightResult, TheAdRewardIsAllThatIsPaidWhicheverWayThePlayerLeaves)
{
    for (const char* way : {"winBackBtn", "btnNext"}) {
        SCOPED_TRACE(way);
        Driver game = InFight({.level = 6});
        const double before = Coin();
        FightToResult(game);
        ASSERT_TAP(game, "UIGameOver/adsBtn");
        ASSERT_TRUE(WatchAd(game));
        game.Wait(0.5);
        // The wheel sets the multiplier, so it is read from the popup after the ad; the check for
        // 900 means that it is at least 2.
        const double paid = 450 * UIGameOver::instance->roundBonus->multi;
        EXPECT_GE(paid, 900);
        EXPECT_EQ(Coin(), before + paid);
        EXPECT_FALSE(game.Find("UIGameOver/adsBtn"));

        ASSERT_TAP(game, way);
        game.Wait(5);
        // Leaving must not add the base 450 on top. Just the way that ends in the gym brings the
        // gift.
        EXPECT_EQ(Coin(), before + paid + (game.Scene() == "1_Main_UI" ? GymGift : 0));
    }
}

TEST(FightResult, ABurstOfTapsThatRunsOnPastTheKnockoutPressesNothingInIt)
{
    constexpr int FramesPerTap = 9; ///< With the two of the tap itself, between six and seven taps a second.
    constexpr double BurstAfterOpening = 3; ///< Seconds.
    // The popup's buttons may sit elsewhere on a taller or wider screen, and so fall under the
    // tapping finger on one shape and not on another.
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {720, 1560}, {960, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Driver game = InGym({.level = 6}, {.screenSize = size});
        StartFight(game);
        const double before = Coin();
        // Where TAP was, and then wherever one of the popup's buttons is, in turn.
        const std::vector<Driver::Seen> fight = game.Buttons();
        const auto tapButton = std::ranges::find_if(
            fight, [](const Driver::Seen& button) { return button.target.ends_with("/fightButton"); });
        ASSERT_NE(tapButton, fight.end());
        std::vector<Vec2> spots{tapButton->rect.Center()};
        // Negative until the popup is first seen; after that, the time at which the remaining
        // seconds of tapping are counted from.
        double opened = -1;
        for (int tap = 0; opened < 0 || Time::Elapsed(TimeBase::Real) - opened < BurstAfterOpening; ++tap) {
            // 2000 taps of 9 frames are 300 s, far longer than a fight should last.
            ASSERT_LT(tap, 2000) << "no result";
            game.Touch(spots[std::size_t(tap) % spots.size()]);
            game.Frames(FramesPerTap - 2);
            if (opened < 0 && game.Find("UIGameOver"))
                opened = Time::Elapsed(TimeBase::Real);
            // Looked up again after each tap, because buttons can appear or move while the popup
            // opens; a new position joins the spots to be tapped in turn.
            for (const Driver::Seen& button : game.Buttons()) {
                if (button.target.starts_with("UIGameOver") && std::ranges::count(spots, button.rect.Center()) == 0)
                    spots.push_back(button.rect.Center());
            }
        }
        // The spot of the fight button and at least two of the popup's; with fewer, the checks
        // below would say little.
        EXPECT_GE(spots.size(), 3u) << "the burst reached the result's buttons";
        EXPECT_EQ(game.Ad(), "");
        EXPECT_EQ(game.Scene(), "3_Battle");
        EXPECT_EQ(game.Popups(), std::vector<std::string>{"UIGameOver"});
        EXPECT_EQ(Coin(), before);

        // The popup must not stay deaf: once the burst is over, a tap opens the ad.
        ASSERT_TAP(game, "UIGameOver/adsBtn");
        EXPECT_NE(game.Ad(), "") << "a tap after a rest";
    }
}

TEST(FightResult, AVipWithNoFightLeftIsPaidAtOnceAndTakenToTheGym)
{
    Driver game = InFight();
    // Granted before the result opens, so the reward button pays without an ad having to be
    // watched.
    VipState::GrantVip(VipType::VipWeek);
    FightToResult(game);
    const double before = Coin();
    ASSERT_TAP(game, "UIGameOver/adsBtn");
    const double paid = Coin();
    EXPECT_GE(paid, before + 900);
    ArriveInGym(game);
    // An upper limit: beyond the gift nothing may arrive, and above all not the base reward a
    // second time.
    EXPECT_LE(Coin(), paid + GymGift);
    EXPECT_EQ(game.TakeEvents("Ads_Reward_success").at(0).parameters.at(0),
        (AnalyticsParameter{"position", "PopupFightResult_VIP"}));
}

TEST(Ladder, FiveWinsMakeAChampionWhoUnlocksTheNextCustomerForGood)
{
    Driver game = InFight({.fullyTrained = true});
    // These are the titles shown after the first four wins. The fifth win has no next fight to
    // offer.
    for (const char* next : {"NEXT BATTLE", "NEXT BATTLE", "NEXT BATTLE", "FINAL BATTLE"}) {
        FightToResult(game);
        EXPECT_EQ(game.Text("titleNext"), next);
        ASSERT_TAP(game, "btnNext");
    }
    FightToResult(game);
    EXPECT_FALSE(game.Find("btnNext"));

    const double before = Coin();
    // The process dies with the result still open and its reward not yet paid, so what follows can
    // come only from what was saved.
    game.Kill();
    game.Relaunch();
    EnterGym(game);
    game.Wait(3);
    const PlayerData& champion = *DataManager::CurrentPlayer();
    EXPECT_TRUE(champion.isChampion);
    // The ladder counts from 0 and stays at its last place, 4, after the final win.
    EXPECT_EQ(champion.lvBoss, 4);
    EXPECT_EQ(DataManager::UserData()->rank, 1);
    EXPECT_TRUE(DataManager::PlayersAsset().At(1).isUnlocked && DataManager::PlayersAsset().At(1).isNewChar);
    EXPECT_FALSE(DataManager::PlayersAsset().At(2).isUnlocked);
    // The fifth fight pays 450 * 1.25^4, about 1098.63, and it is paid on the return to the gym
    // after the relaunch.
    EXPECT_DOUBLE_EQ(Coin(), before + 450 * std::pow(1.25, 4) + GymGift);
}

TEST(Ladder, AChampionIsCelebratedInPlaceOfAFight)
{
    Driver game = InGym({.customer = 9, .isChampion = true});
    // The second pass also shows that the fight button still works after the first celebration was
    // closed.
    for (const bool byKey : {false, true}) {
        ASSERT_TAP(game, "UIMainScreen/fightBtn");
        ASSERT_TRUE(game.WaitFor("UIChampion/goHomeBtn"));
        if (byKey)
            game.Back();
        else
            ASSERT_TAP(game, "UIChampion/goHomeBtn");
        game.Wait(1);
        EXPECT_FALSE(UIChampion::instance);
        EXPECT_FALSE(CameraIdleManager::Instance->cam3D->IsActiveSelf()) << "the champion's figure stays on";
    }
}

TEST(Ladder, AnEarlyFightIsWarnedOfAndTheFinalIsRefusedWithoutFullTraining)
{
    {
        // At level 3 the second opponent comes early: the warning appears, but yesBtn still leads
        // into the battle.
        Driver game = InGym({.level = 3, .lvBoss = 1});
        ASSERT_TAP(game, "UIMainScreen/fightBtn");
        ASSERT_TAP(game, "UIFighting/fightBtn");
        ASSERT_TAP(game, "UIWarning/yesBtn");
        EXPECT_TRUE(game.WaitForScene("3_Battle"));
    }
    // Level 15 without full training is not enough for the last opponent, and this warning offers
    // no way to go on.
    Driver game = InGym({.level = 15, .lvBoss = 4});
    ASSERT_TAP(game, "UIMainScreen/fightBtn");
    ASSERT_TAP(game, "UIFighting/fightBtn");
    game.Wait(1);
    EXPECT_EQ(game.Text("descriptionTxt"), "Complete all exercise levels to participate in the final battle");
    EXPECT_FALSE(game.Find("yesBtn"));
    ASSERT_TAP(game, "UIWarning/backBtn");
    game.Wait(2);
    EXPECT_EQ(game.Scene(), "1_Main_UI");
}

// The parameter is the index of the customer who fights.
class Balance : public testing::TestWithParam<int> { };

TEST_P(Balance, EveryOpponentFallsToSteadyTappingInGoodTimeAndNotWithout)
{
    Driver game = InGym({.customer = GetParam()});
    PlayerData& customer = *DataManager::CurrentPlayer();
    const double fullTraining = DataManager::ExercisesAsset().listTotalTimeFigh.at(customer.index);

    // The two counters advance separately: boss moves on only at levels that offer a fight, so it
    // numbers the opponents in the order they are met.
    for (int level = 1, boss = 0; level <= customer.levelMax; ++level) {
        if (!customer.dataWeights[level - 1].OffersFight())
            continue;
        // Supposes training in proportion to the level: with a levelMax of 15, level 6 means 5/15
        // of the total. The last opponent requires full training, so its share is 1.
        const double share = boss == LadderLength - 1 ? 1 : double(level - 1) / customer.levelMax;
        for (const bool tapping : {true, false}) {
            SCOPED_TRACE(fmt::format("opponent {}, tapping {}", boss, tapping));
            // Set directly and followed by a fresh load of the battle, which spares a trip through
            // the gym for each fight.
            customer.lvBoss = boss;
            customer.totalCostUpgrade = share * fullTraining;
            GameStateManager::Ready();
            Scenes::Load("3_Battle");
            game.Frames(2);
            ASSERT_TRUE(game.WaitFor("fightButton"));
            const double seconds = FightToKnockout(game, tapping ? 12 : 0);
            EXPECT_EQ(game.Find("objKo") != nullptr, tapping);
            // The limits hold for the lost fights too: a player who does not tap is beaten neither
            // at once nor after a long wait.
            EXPECT_TRUE(seconds >= 10 && seconds <= 30) << seconds;
        }
        ++boss;
    }
}

// The end of the range is excluded, so this runs customers 0 to 9.
INSTANTIATE_TEST_SUITE_P(Customers, Balance, testing::Range(0, 10));

} // namespace
} // namespace liftora
