#include "game/features/main/Beckon.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/ThemeManager.h"
#include "scenes/effects/Effects.h"
#include "scenes/gym/GymScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/LivingGym.h"

namespace liftora {

namespace {

using namespace kit;

constexpr float ButtonSide = 74;
constexpr float ColumnInset = 54; ///< From the screen's side to the middle of a column of side buttons.
static_assert(SideColumnReach >= ColumnInset + ButtonSide / 2 + SideCaptionOverhang);
constexpr float ColumnTop = 112;
constexpr float ColumnGap = 20; ///< Room for a caption below a button and a badge above the next.

Object& SideColumn(Object& screen, std::string name, Place (*corner)(float, float, float, float))
{
    constexpr float Height = 5 * ButtonSide + 4 * ColumnGap;
    Object& column
        = Column(screen, std::move(name), corner(ColumnInset, ColumnTop + Height / 2, ButtonSide, Height), ColumnGap);
    column.Require<LayoutGroup>().alignment = anchor::Top;
    return column;
}

ButtonParts Side(Object& column, std::string name, Tone tone, const char* icon, std::string caption)
{
    return SideButton(column, std::move(name), tone, icon, std::move(caption), Size(ButtonSide, ButtonSide));
}

Object& HiddenBadge(const Ref<engine::Button>& button, std::string name)
{
    return Hidden(SideBadge(button->Owner(), std::move(name)));
}

void AddTopButtons(UIMainScreen& main, ThemeManager& themes)
{
    Object& screen = main.Owner();
    main.settingBtn = IconButton(screen, "settingBtn", Violet, "icons/gear", TopLeft(54, 54, ButtonSide, ButtonSide));
    const ButtonParts change = IconButton(screen, "btnChangeTheme", Blue, "icons/tree", TopLeft(138, 54, 72, 72));
    change.button.onClick.Add(&main, &UIMainScreen::OnClickChangeTheme);
    themes.btnChangeTheme = change;

    main.leaderBoardBtn = SideButton(screen, "leaderBoardBtn", Blue, "icons/trophy", "Rank", TopRight(140, 54, 74, 74));
    const ButtonParts shop
        = SideButton(screen, "shopBtn", Green, "icons/shop", "Shop", TopRight(54, 54, ButtonSide, ButtonSide));
    main.tagNotiFreeDollar = HiddenBadge(shop, "tagNotiFreeDollar");
    main.tagNotiExchangeGold = HiddenBadge(shop, "tagNotiExchangeGold");
}

void AddFeatureButtons(UIMainScreen& main)
{
    Object& column = SideColumn(main.Owner(), "features", TopLeft);
    main.dailyVideoBtn = Side(column, "dailyVideoBtn", Blue, "icons/gift", "Videos");
    main.dailyVideoNoti = HiddenBadge(main.dailyVideoBtn, "dailyVideoNoti");
    main.achievementBtn = Side(column, "achievementBtn", Blue, "icons/quest", "Quests");
    main.treasureBtn = Side(column, "treasureBtn", Blue, "icons/chest", "Treasure");
    main.treasureBoxNoti = HiddenBadge(main.treasureBtn, "treasureBoxNoti");
    main.equipmentBtn = Side(column, "equipmentBtn", Blue, "icons/shoe", "Gear");
    main.equipmentNoti = HiddenBadge(main.equipmentBtn, "equipmentNoti");
    main.upgradeBtn = Side(column, "upgradeBtn", Blue, "icons/up", "Upgrade");
    main.notiUpgrade = HiddenBadge(main.upgradeBtn, "notiUpgrade");
}

void AddExtrasButtons(UIMainScreen& main, ThemeManager& themes)
{
    Object& column = SideColumn(main.Owner(), "extras", TopRight);
    // The two VIP buttons take turns here: the waiting one is out of view, and the window of the slot, caption and
    // badge included, hides the one that slides out rather than the screen's edge.
    main.specialSlot = Node(column, "specialSlot", Size(ButtonSide, ButtonSide));
    Object& window = Node(
        *main.specialSlot, "window", Fill(-SideCaptionOverhang, -ColumnGap / 2, -SideCaptionOverhang, -ColumnGap / 2));
    window.Add<Mask>();
    Object& slot = Node(window, "slot", Center(0, 0, ButtonSide, ButtonSide));
    themes.vipBtn = main.vipBtn = Side(slot, "vipBtn", Violet, "icons/crown", "VIP");
    themes.vipBtn2 = main.vipBtn2 = Side(slot, "vipBtn2", Yellow, "icons/crown", "VIP+");
    main.x2IncomeBtn = Side(column, "x2IncomeBtn", Violet, "icons/x2", "Income");
    main.removeAdsBtn = Side(column, "removeAdsBtn", Violet, "icons/no_ads", "No ads");

    themes.btnTheme = Side(column, "btnTheme", Red, "icons/santa_hat", "Sale");
    themes.btnTheme->onClick.Add(&main, &UIMainScreen::OnClickNoelBtn);
    themes.onNoelSp = FaceSprite(Red);
    themes.offNoelSp = FaceSprite(Violet);
    themes.particelBTTheme
        = Pulse(Icon(themes.btnTheme->Owner(), "particelBTTheme", "ui/sparkle", TopLeft(14, 17, 30, 30)).Owner(), 0.3f);
}

void AddFightButtons(UIMainScreen& main)
{
    // Above the register's row, whose last stack it would otherwise cover.
    constexpr float Y = ExercisePanelHeight + 150;
    Object& screen = main.Owner();

    main.tutFocusFight = Hidden(Node(screen, "tutFocusFight", BottomRight(76, Y, 0, 0)));
    Rays(*main.tutFocusFight, Size(300, 300));
    main.blockRaycast = Hidden(Backdrop(screen, "blockRaycast", 0).Owner());
    main.blockRaycast->SetSiblingIndex(0);

    const ButtonParts fight = SideButton(screen, "fightBtn", Red, "icons/glove", "FIGHT", BottomRight(76, Y, 128, 92));
    fight.label->fontSize = 32;
    BottomStrip(16, 38, 4).ApplyTo(fight.label->Owner());
    Top(0, 22, 72, 72).ApplyTo(fight.icon->Owner());
    Beckon::AddTo(fight.object);
    main.fightBtn = fight;
    main.notiFighting = HiddenBadge(fight, "notiFighting");
    main.animNotifiFight = Beckon::AddTo(*main.notiFighting);

    // Above the mask, which leaves nothing else to tap.
    main.maskFightSuggest = Hidden(Backdrop(screen, "maskFightSuggest", 0.6f).Owner());
    Layered(*main.maskFightSuggest, SortingLayer::Default, 5);
    // Just above it and left of its badge, below the caption of the side column's last button, which it would cover
    // on a short screen were it any higher, and as far right as before, clear of the trainee.
    constexpr float SuggestionWidth = 160, SuggestionHeight = 72;
    constexpr float Gap = 4; // Room for its pulse.
    constexpr float BadgeReach = 38; // From the screen's right edge.
    Object& suggestion
        = Pulse(Node(screen, "suggestion",
                    BottomRight(BadgeReach + SuggestionWidth / 2, Y + 46 + Gap + SuggestionHeight / 2, 0, 0)),
            0.05f);
    Layered(suggestion, SortingLayer::Default, 6);
    main.fightSugBtn = kit::Button(
        suggestion, "fightSugBtn", Yellow, "READY!", Size(SuggestionWidth, SuggestionHeight), "icons/fist");
    main.handSuggestFight = Hidden(TappingHand(main.fightSugBtn->Owner(), "handSuggestFight", Center(20, -16, 0, 0)));
}

} // namespace

UIMainScreen& AddMainScreen(GameUIManager& manager, Object& safeArea)
{
    UIAnimation& panel = Panel(safeArea, "mainScreen");
    panel.hideAtStart = false;
    panel.SetStatus(UIAnimStatus::IsShow);
    auto& main = panel.Owner().Add<UIMainScreen>();
    manager.mainScreen = main;
    auto& themes = safeArea.Add<ThemeManager>();

    AddTopButtons(main, themes);
    AddFeatureButtons(main);
    AddExtrasButtons(main, themes);
    // Under the exercise panel, so that a stack that the full register drops falls behind the list.
    AddRegister(manager, main.Owner());
    AddExercisePanel(manager, main.Owner());
    AddFightButtons(main);
    AddBoosters(manager, main);
    // Over the booster offers, which fly where the trainers may stand, so that their words stay readable.
    main.boyTalk = AddSpeechBubble(main.Owner(), "boyTalk", 1, SideColumnReach);
    main.girlTalk = AddSpeechBubble(main.Owner(), "girlTalk", -1, SideColumnReach);
    return main;
}

} // namespace liftora
