// Visits every screen, popup and tip at each shape of screen, with and without the banner, and checks its layout.
// With LIFTORA_SHOTS=<folder> it also writes a picture of each stop there, for a person to judge.

#include "desktop/Screenshot.h"
#include "driver/Targets.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RichText.h"
#include "game/features/leaderboard/UILeaderBoardReward.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/quests/UIQuiz.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"
#include "game/framework/ui/PopupMes.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "support/Fight.h"
#include "support/Gym.h"

#include <set>

namespace liftora {
namespace {

using Move = std::function<void(Driver&)>;

struct Stop {
    std::string name;
    std::vector<Move> way; ///< From the stop before.
    double settle = 0.8; ///< Seconds.
    bool isHeavy = false; ///< It is drawn, and held to the budget of a frame.
};

/// One launch of the game.
struct Trip {
    std::string name;
    std::optional<Progress> progress; ///< None is a first launch.
    DriverOptions options;
    std::vector<Stop> stops;
};

Move Tap(const char* target)
{
    return [=](Driver& game) { ASSERT_TAP(game, target); };
}

Move Until(const char* target)
{
    return [=](Driver& game) { ASSERT_TRUE(game.WaitUntil([&] { return game.Find(target); }, 60)) << target; };
}

Move Ready(const char* control)
{
    return [=](Driver& game) { ASSERT_TRUE(game.WaitFor(control)) << control; };
}

Move Pause(double seconds)
{
    return [=](Driver& game) { game.Wait(seconds); };
}

Move Reach(const char* scene)
{
    return [=](Driver& game) { ASSERT_TRUE(game.WaitForScene(scene)) << scene; };
}

Move Tip(TutorialType type)
{
    return [=](Driver&) {
        for (const TutorialType other : {TutorialType::TutEquipmentBtn, TutorialType::TutAchievementBtn})
            PostEvent(EventID::OnHideTutType, other);
        PostEvent(EventID::OnShowTutType, type);
    };
}

/// Keeps tapping in a fight until the target shows.
Move PunchUntil(const char* target)
{
    return [=](Driver& game) {
        for (int frame = 0; frame < 6000 && !game.Find(target); ++frame) {
            if (frame % 10 != 0 || !game.Tap("fightButton"))
                game.Frames(1);
        }
        ASSERT_TRUE(game.Find(target)) << target;
    };
}

/// Holds the first exercise's button, a purchase at a time, until the target shows.
Move BuyUntil(const char* target)
{
    return [=](Driver& game) {
        for (int turn = 0; turn < 200 && !game.Find(target); ++turn) {
            if (!game.Tap("ItemExercises[0]/btnUpgrade"))
                game.Back();
            game.Wait(0.6);
        }
        ASSERT_TRUE(game.Find(target)) << target;
    };
}

void Back(Driver& game)
{
    game.Back();
    game.Wait(0.6);
}

void Train(Driver& game)
{
    game.Touch(Vec2(ThisDevice().screenSize) * Vec2{0.5f, 0.4f});
    game.Wait(2);
}

void WearHat(Driver&)
{
    for (int id = 0; id < EquipmentManager::ItemsPerType; ++id)
        EquipmentManager::Instance->SetWorn(EquipmentType::Hat, id, true);
    PostEvent(EventID::OnUseSkin, EquipmentType::Hat);
}

void AskToQuit(Driver&)
{
    PopupMes::Show("MESSAGE", "Do you want to leave the game?", "YES", {}, "NO");
}

std::vector<Trip> Trips()
{
    const Preferences::Value yes = 1;
    const std::pair loginClaimed{"KEY_IS_CLAIM_REWARDKEY_DAILY_LOGIN", yes};
    return {
        {"Opening", {}, {},
            {
                {"first-scene", {}, 0.1},
                {"splash", {Until("splashScreen")}},
                {"opening-intro", {Until("startFightBtn")}, 2},
                {"opening-countdown", {Tap("startFightBtn")}, 1.6},
                {"opening-tip", {Ready("fightButton")}},
                {"opening-hit", {PunchUntil("digits")}, 0.1, true},
                {"opening-finisher", {PunchUntil("fxFinish")}, 0.5},
                {"opening-knockout", {PunchUntil("objYouLose")}, 1.2},
                {"opening-camera", {}, 2.2},
                {"opening-result", {Until("panelLose")}},
                {"comic-1", {Reach("StoryTelling"), Pause(14)}},
                {"comic-2", {Tap("tapBtn"), Pause(14)}},
                {"comic-3", {Tap("tapBtn"), Until("startGameBtn")}},
                {"gym-new", {Tap("startGameBtn"), Until("uiTapScreen")}, 2},
                {"tip-upgrade", {Train, Train, Until("uiTabToUpgradeEx")}},
            }},
        {"Ready", Progress{.level = 7}, {.prefs = {loginClaimed}},
            {
                {"gym-ready", {Until("fightSugBtn")}},
            }},
        {"Tips", Progress{.level = 3, .tutorialStep = 2}, {.remoteJson = R"({"openAds_ShowOnStart": false})"},
            {
                {"tip-fight", {Until("uiTabBtnFight")}},
                {"tip-match", {Tap("UIMainScreen/fightBtn")}},
            }},
        {"FeatureTips", Progress{.level = 11}, {.prefs = {loginClaimed}, .remoteJson = R"({"inter_interval": 1e9})"},
            {
                {"tip-gear", {Tip(TutorialType::TutEquipmentBtn)}},
                {"tip-quests", {Tip(TutorialType::TutAchievementBtn)}},
                {"tip-quest-list", {Tap("btnQuestTut")}},
                {"tip-upgrades", {Tap("UiQuest/closeBtn"), Tip(TutorialType::TutUpgradeBtn)}},
                {"tip-upgrade-list", {Tap("upgradeBtnTut")}},
            }},
        {"NewCustomer", Progress{.isChampion = true, .tutorialStep = 4}, {.prefs = {loginClaimed}},
            {
                {"tip-customers", {}},
                {"tip-pick", {Tap("charBtn")}},
                {"tip-confirm", {Tap("ItemCustomer[1]/selectBtn")}},
            }},
        {"Training", Progress{.coin = 1e6},
            {.prefs = {loginClaimed}, .remoteJson = R"({"inter_unlock_level": 99, "offer_unlock_exercise": 99})"},
            {
                {"new-exercise", {BuyUntil("UiNewExercise")}},
                {"level-up", {Back, BuyUntil("UiLevelUp")}, 1.2},
            }},
        {"Gym", Progress{.customer = 1, .level = 8, .lvBoss = 2, .coin = 12400, .secondsAway = 8049},
            {.prefs = {{"KEY_CURRENT_VIDEO_REWARD_DONE", 5}, {"TOTAL_GOLD", 5}}},
            {
                {"offline", {Until("UiOffline")}},
                {"daily-login", {Tap("UiOffline/closeBtn"), Until("UIDailyLogin")}},
                {"tip-videos", {Tap("UIDailyLogin/claimBtn"), Until("uiTabDailyVideoBtn")}},
                {"daily-videos", {Tap("dailyVideoBtn")}},
                {"gym-mid", {Back, Until("ItemRewardAds")}, 4},
                {"rewarded-ad", {Tap("ItemRewardAds")}, 2},
                {"gym-boosted", {WatchAd, Train}},
                {"settings", {Tap("settingBtn")}},
                {"customers", {Back, Tap("charBtn")}},
                {"quests", {Tap("UICustomer/closeBtn"), Tap("achievementBtn")}},
                {"upgrades", {Tap("UiQuest/closeBtn"), Tap("UIMainScreen/upgradeBtn")}},
                {"shop", {Back, Tap("shopBtn")}},
                {"no-ads", {Tap("UIShopIAP/closeBtn"), Tap("removeAdsBtn")}},
                {"double-income", {Back, Tap("x2IncomeBtn")}},
                {"vip-week", {Back, Tap("vipBtn")}},
                {"vip-month", {Tap("VipWeek/arrowBtn")}},
                {"sale", {Back, Tap("btnTheme")}},
                {"gym-christmas", {Tap("UINoel/buyBtn"), WearHat}, 3},
                {"toast", {Tap("btnChangeTheme"), Tap("btnChangeTheme")}, 0.4},
                {"rating", {[](Driver&) { GameUIManager::TestRate(); }, Tap("RateStarBtn[2]")}, 2},
                {"feedback", {Tap("rateBtn")}},
                {"message", {Tap("closeFeedbackBtn"), AskToQuit}},
                {"quiz", {Tap("cancelButton"), [](Driver&) { UIQuiz::Setup().Show(); }}},
            }},
        {"Trainers", Progress{.customer = 4, .level = 12},
            {.prefs = {loginClaimed, {"KEY_CURRENT_VIDEO_REWARD_DONE", 10}, {"DoubleIncome", 1}},
                .remoteJson = R"({"offer_interval": 1, "inter_unlock_level": 9999, "openAds_ShowOnStart": false})"},
            {
                {"special-offer", {Train, BuyUntil("SpecialOfferPopUp")}},
                {"gym-trial", {Back, Tap("dailyVideoBtn"), Tap("ItemDaily[3]/claimBtn"), Back}, 6},
            }},
        {"Collections", Progress{.customer = 2, .level = 9}, {.prefs = {loginClaimed}},
            {
                {"free-box", {Tap("treasureBtn")}},
                {"free-box-open", {Tap("UIDailyTreasureBox/freeBtn"), Until("UIDailyTreasureBox/claimBtn")}},
                {"treasure", {Tap("UIDailyTreasureBox/claimBtn"), Train, Back, Tap("treasureBtn")}},
                {"boxes-bought", {Tap("UITreasureBox/buyBtn")}},
                {"boxes-open", {Tap("openOnOpenPopupBtn"), Ready("UIRandomTreasureBox/claimBtn")}},
                {"equipment-tip", {Back, Back, Back, Tap("UIMainScreen/equipmentBtn")}},
                {"equipment-item", {Tap("ItemEquipment[0]/btn")}},
                {"equipment", {Tap("UIEquipmentInformation/closeBtn")}},
                {"player-name", {Back, Tap("leaderBoardBtn")}},
                {"leaderboard", {Tap("inputName"), [](Driver& game) { game.Type("Marco"); }, Tap("okBtn")}, 3},
                {"season-prizes", {Tap("UILeaderBoard/rewardBtn")}},
                {"season-reward", {Back, Back, [](Driver&) { UILeaderBoardReward::Setup().Show(); }}, 9},
            }},
        {"Champions", Progress{.customer = 9, .isChampion = true}, {.prefs = {loginClaimed}},
            {
                {"gym-champions", {}, 8},
                {"customers-all", {Tap("charBtn")}},
                {"champion", {Tap("UICustomer/closeBtn"), Tap("UIMainScreen/fightBtn")}},
            }},
        {"Win", Progress{.customer = 3, .level = 13, .lvBoss = 3}, {.prefs = {loginClaimed}},
            {
                {"match", {Tap("UIMainScreen/fightBtn")}},
                {"loading", {Tap("UIFighting/fightBtn"), Until("LoadingPanel/anim")}, 0.04},
                {"versus", {Reach("3_Battle")}, 1.2},
                {"fight", {Ready("fightButton")}, 0.5},
                {"hit", {PunchUntil("objHit")}, 0.12, true},
                {"finisher", {PunchUntil("fxFinish")}, 0.5},
                {"knockout", {PunchUntil("objKo")}, 1.2, true},
                {"knockout-camera", {}, 1.7, true},
                {"victory", {Until("panelWin")}, 1.5, true},
            }},
        {"Rematch", Progress{.level = 6}, {.prefs = {loginClaimed}},
            {
                {"first-fight", {Tap("UIMainScreen/fightBtn"), Tap("UIFighting/fightBtn"), Ready("fightButton")}, 0.5},
                {"first-victory", {PunchUntil("objKo"), Until("panelWin")}, 1.5},
                {"second-fight", {Tap("btnNext"), Ready("fightButton")}, 0.5},
            }},
        {"Loss", Progress{.level = 3, .lvBoss = 2}, {.prefs = {loginClaimed}},
            {
                {"warning", {Tap("UIMainScreen/fightBtn"), Tap("UIFighting/fightBtn")}},
                {"defeat", {Tap("UIWarning/yesBtn"), [](Driver& game) { FightToResult(game, false); }}},
            }},
    };
}

struct Display {
    glm::ivec2 size;
    bool hasBanner;
    bool isHeldToBudget = false; ///< Its heavy stops are drawn and held to the budget of a frame.

    std::string Name() const { return fmt::format("{}x{}{}", size.x, size.y, hasBanner ? "-banner" : ""); }
};

/// The widest sees the most of the gym, and the commonest phone's has the most pixels.
const Display Displays[]{{{720, 1280}, true}, {{720, 1280}, false}, {{720, 1560}, true}, {{720, 1560}, false},
    {{960, 1280}, true}, {{960, 1280}, false, true}, {{1080, 2400}, true}, {{1080, 2400}, false, true}};

Driver Launch(const Trip& trip, const Display& display)
{
    DriverOptions options = trip.progress ? SavedAt(*trip.progress, trip.options) : trip.options;
    options.screenSize = display.size;
    const std::string otherValues = options.remoteJson.empty() ? "}" : "," + options.remoteJson.substr(1);
    options.remoteJson = fmt::format(R"({{"on_banner": {})", display.hasBanner) + otherValues;
    Driver game(std::move(options));
    if (trip.progress)
        EnterGym(game);
    return game;
}

/// What scrolls, flies or waits its turn may be out of sight, and the banner has its own texts.
bool IsExcused(const Driver& game, const Driver::Seen& seen)
{
    static const std::set<std::string> Excused{"scrollSnap", "specialSlot", "dollarRegister", "Banner"};
    for (const Object* object = game.Find(seen.target); object; object = object->Parent()) {
        if (object->Get<Mask>() || Excused.contains(object->Name()))
            return true;
    }
    return false;
}

void CheckLayout(const Driver& game)
{
    constexpr float SmallestControl = 72;
    constexpr float Slack = 1; // Pixels, for rounding.
    const Vec2 screen = ThisDevice().screenSize;
    const float unit = std::min(screen.x / Canvas::Reference.x, screen.y / Canvas::Reference.y);

    std::vector<Driver::Seen> seen = game.Texts();
    float floor = screen.y;
    if (game.Ad().empty() && game.Find("Banner"))
        floor -= game.Find("Banner/background")->Rect().Size().y * unit;
    for (const Driver::Seen& button : game.Buttons()) {
        if (!button.reachable)
            continue;
        EXPECT_GE(std::min(button.rect.size.x, button.rect.size.y) + Slack, SmallestControl * unit) << button.target;
        if (button.rect.size.x < screen.x) // One that covers the screen has no place to be out of.
            seen.push_back(button);
    }
    for (const Driver::Seen& each : seen) {
        const Vec2 least = each.rect.min + Slack;
        const Vec2 most = each.rect.Max() - Slack;
        const bool isInSight = least.x >= 0 && least.y >= 0 && most.x <= screen.x && most.y <= floor;
        EXPECT_TRUE(isInSight || IsExcused(game, each)) << each.target << " is off the screen or under the banner";
    }
}

/// Waits, and meanwhile checks that the X of a popup that opens stays on the screen however far the popup swells.
void SettleWithClosersInSight(Driver& game, double seconds)
{
    constexpr double Opening = 0.6; // Seconds: a popup's swell.
    constexpr int Every = 2; // Frames.
    constexpr float Slack = 1; // Pixels, for rounding.
    const Vec2 screen = ThisDevice().screenSize;
    // Counted in frames, since the game's clocks stand still beneath a full-screen ad.
    const int watched = int(std::min(seconds, Opening) / Time::Step) / Every * Every;
    for (int frame = 0; frame < watched; frame += Every) {
        game.Frames(Every);
        for (const Driver::Seen& button : game.Buttons()) {
            if (!button.target.ends_with("closeBtn") || IsExcused(game, button))
                continue;
            const Vec2 least = button.rect.min + Slack, most = button.rect.Max() - Slack;
            EXPECT_TRUE(least.x >= 0 && least.y >= 0 && most.x <= screen.x && most.y <= screen.y)
                << button.target << " leaves the screen as its popup opens";
        }
    }
    game.Frames(std::max(0, int(seconds / Time::Step) - watched));
}

/// A text that colours some of its words is outlined, so that they read on whatever colour lies behind them, and each
/// coloured word stands out from the outline drawn about it.
void CheckColouredWordsOutlined(const Driver& game)
{
    for (const Driver::Seen& seen : game.Texts()) {
        const auto* label = game.Find(seen.target) ? game.Find(seen.target)->Get<Label>() : nullptr;
        if (!label || label->Text().find("<color=") == std::string::npos)
            continue;
        EXPECT_GT(label->outlineWidth, 0) << seen.target << " colours words with no outline: " << seen.text;
        const auto reads = [label](const StyledCharacter& character) {
            return !character.color
                || ContrastRatio(*character.color, label->OutlineAround(*character.color)) >= Label::LeastContrast;
        };
        EXPECT_TRUE(std::ranges::all_of(ParseRichText(label->Text(), label->richText), reads))
            << seen.target << " blurs a coloured word: " << seen.text;
    }
}

/// The part of a text's or a control's own tree that may lie over it: its outermost button, or the text itself.
const Object& UnitOf(const Object& object)
{
    const Object* unit = &object;
    for (const Object* each = &object; each; each = each->Parent()) {
        if (each->Get<Control>())
            unit = each;
    }
    return *unit;
}

/// Whether the object or one above it has that name or a component of that class.
bool IsIn(const Object& object, std::string_view name)
{
    for (const Object* each = &object; each; each = each->Parent()) {
        const auto isOf = [name](const auto& component) { return component->ClassName() == name; };
        if (each->Name() == name || std::ranges::any_of(each->Components(), isOf))
            return true;
    }
    return false;
}

/// What points at a control, sweeps over a dial, flies past on its way or takes the place of a number lies over others
/// by design.
bool IsPassing(const Object& object)
{
    static constexpr std::string_view Passing[]{"hand", "ripple", "tutObject", "needle", "EfxMoney", "ToastMess",
        "burst", "fxTextDialog", "dollarPos", "lostBills", "iconTick"};
    return std::ranges::any_of(Passing, [&object](std::string_view name) { return IsIn(object, name); });
}

bool IsDrawn(const PlacedObject& placed)
{
    const auto* graphic = placed.object->Get<Graphic>();
    return graphic && graphic->IsRunning() && graphic->color.a * placed.alpha > 0.05f;
}

/// The popup or the screen that the object is on.
const Object& PanelOf(const Object& object)
{
    const Object* panel = &object;
    while (panel->Parent() && !panel->Get<BaseBox>() && !panel->Get<UIAnimation>())
        panel = panel->Parent();
    return *panel;
}

/// Drawn over the whole screen: the shade behind a popup, or a screen of its own.
bool IsBackdrop(const PlacedObject& placed)
{
    const Vec2 size = ThisDevice().screenSize;
    const Box over = placed.ScreenBox().Intersection(placed.clip);
    return IsDrawn(placed) && over.size.x >= size.x && over.size.y >= size.y;
}

/// Nothing is drawn over a text that is in sight, nor over a control that can be tapped, unless it is part of it.
void CheckOverlaps()
{
    constexpr float Touching = 3; // Pixels of a shared edge or an outline.
    const std::vector<PlacedObject> screen = Interface::Collect();
    const Vec2 size = ThisDevice().screenSize;
    for (auto below = screen.begin(); below != screen.end(); ++below) {
        const Object& object = *below->object;
        const auto* label = object.Get<Label>();
        const auto* control = object.Get<Control>();
        const bool isText = label && label->IsRunning() && !label->Text().empty();
        if (!(isText || (control && control->CanInteract())) || below->alpha < 0.05f || IsPassing(object))
            continue;
        const Box box = below->ScreenBox().Intersection(below->clip);
        if (!isText && box.size.x * box.size.y > size.x * size.y / 2)
            continue; // Tapping anywhere on it will do.
        const Object* hit = box.IsEmpty() ? nullptr : Interface::HitTest(screen, box.Center());
        // Behind a popup, or out of sight; not behind a button of its own screen, which covers it.
        const bool isBehind = hit && !hit->IsInside(UnitOf(object)) && !object.IsInside(*hit)
            && !(UnitOf(*hit).Get<Control>() && &PanelOf(*hit) == &PanelOf(object));
        if (box.IsEmpty() || isBehind || std::any_of(below + 1, screen.end(), IsBackdrop))
            continue;
        if (IsIn(object, "Banner"))
            continue;
        for (auto above = below + 1; above != screen.end(); ++above) {
            const Object& other = *above->object;
            if (!IsDrawn(*above) || other.IsInside(UnitOf(object)) || object.IsInside(other) || IsPassing(other))
                continue;
            // A button laid on a card that is a button beside it, and the VIP buttons that trade places in one slot,
            // are each one piece. The stacks of bills on the register lie over each other, but not over a label.
            const bool isLaidOn
                = control && other.FindInParents<Control>() && UnitOf(other).Parent() == UnitOf(object).Parent();
            const auto bothIn = [&](std::string_view name) { return IsIn(object, name) && IsIn(other, name); };
            if (isLaidOn || bothIn("specialSlot") || (!isText && bothIn("DollarDeposit")))
                continue;
            const Box over = above->ScreenBox().Intersection(above->clip);
            if (over.size.x >= size.x || over.size.y >= size.y)
                continue; // A backdrop.
            const Box shared = box.Intersection(over);
            EXPECT_FALSE(shared.size.x > Touching && shared.size.y > Touching)
                << TargetOf(*above->object) << " covers " << TargetOf(*below->object);
        }
    }
}

/// Nothing but flying money, a pointing hand or a popup lies over the trainee's head or hands. Behind the backdrop of a
/// popup or a screen, what lies over him is the popup's.
void CheckTraineeInSight(const Driver& game)
{
    const std::vector<Box> parts = TraineeHeadAndHands(game);
    const std::vector<PlacedObject> screen = parts.empty() ? std::vector<PlacedObject>{} : Interface::Collect();
    if (std::ranges::any_of(screen, IsBackdrop))
        return;
    for (const PlacedObject& placed : screen) {
        if (!IsDrawn(placed) || IsPassing(*placed.object) || placed.object->FindInParents<BaseBox>())
            continue;
        const Box over = UnturnedBox(placed).Intersection(placed.clip);
        for (const Box& part : parts) {
            const Box shared = over.Intersection(part);
            EXPECT_FALSE(shared.size.x > 0 && shared.size.y > 0) << TargetOf(*placed.object) << " covers the trainee";
        }
    }
}

class Tour : public testing::TestWithParam<Trip> { };

TEST_P(Tour, EveryStopFitsEveryDisplay)
{
    const char* folder = std::getenv("LIFTORA_SHOTS");
    const char* onlyDisplay = std::getenv("LIFTORA_DISPLAY"); // Such as "720x1560-banner".
    for (const Display& display : Displays) {
        if (onlyDisplay && display.Name() != onlyDisplay)
            continue;
        Driver game = Launch(GetParam(), display);
        std::optional<Screenshot> shot;
        for (const Stop& stop : GetParam().stops) {
            SCOPED_TRACE(stop.name + " at " + display.Name());
            for (const Move& move : stop.way)
                ASSERT_NO_FATAL_FAILURE(move(game));
            PoseTrainee(game);
            SettleWithClosersInSight(game, stop.settle);
            CheckLayout(game);
            CheckColouredWordsOutlined(game);
            CheckOverlaps();
            CheckTraineeInSight(game);

            if (!folder && !(stop.isHeavy && display.isHeldToBudget))
                continue;
            if (!shot)
                shot.emplace();
            if (folder)
                shot->Save(fmt::format("{}/{}.{}.png", folder, stop.name, display.Name()));
            else
                shot->Take();
            EXPECT_LE(shot->Stats().triangles, 60'000);
            EXPECT_LE(shot->Stats().drawCalls, 80);
        }
    }
}

void PrintTo(const Trip& trip, std::ostream* out)
{
    *out << trip.name;
}

INSTANTIATE_TEST_SUITE_P(Trips, Tour, testing::ValuesIn(Trips()), testing::PrintToStringParamName());

} // namespace
} // namespace liftora
