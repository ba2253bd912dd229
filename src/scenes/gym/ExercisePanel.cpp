/*
 * Builds the exercise tray at the bottom of the screen, with its level bar, TEAM button and
 * scrolling list, and the template for a row of that list. Each row carries three looks, active,
 * complete and locked, stacked in one object whose ItemExercises gets references to all of them.
 * RegisterExerciseRow has to run before a row is created by its template name. AddExercisePanel
 * also fills in parts of the main screen, so the manager must already have one.
 */
#include "engine/ui/PressRelay.h"
#include "game/features/main/Beckon.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/gym/upgrades/ItemExercises.h"
#include "game/gym/upgrades/UiScrollExercies.h"
#include "scenes/gym/GymScene.h"
#include "scenes/kit/Kit.h"

namespace liftora {

namespace {

using namespace kit;

constexpr const char* RowTemplate = "UI/ItemExercises";
constexpr float RowHeight = 112;
// The icon tile is 84 wide around 60 and ends at 102, which leaves a gap of 14 before the text.
constexpr float TextLeft = 116;

/// Has a neighbour that fills their parent stand back while this object is active.
class MakesRoom final : public Component {
public:
    MakesRoom(Object& neighbour, Insets room)
        : neighbour(neighbour)
        , room(room)
    {
    }

private:
    void OnEnable() override { neighbour->Rect().Stretch(room); }
    // Restores a plain fill, not the insets from before, so the neighbour must have none of its
    // own.
    void OnDisable() override { neighbour->Rect().Stretch(); }

    Ref<Object> neighbour;
    Insets room;
};

/// A line of a row, from beside its icon to `right` units short of its end.
Place Line(float y, float height, float right)
{
    return Strip(anchor::Center, y, height, TextLeft, right);
}

Place IconTile()
{
    return Left(60, 3, 84, 84);
}

// Feeds the row in two ways: the click handler for a completed tap, and the relay for the moments
// of press and release, which a click alone does not tell apart.
void AddUpgradeButton(ItemExercises& row, Object& look)
{
    const ButtonParts upgrade = kit::Button(look, "btnUpgrade", Green, "", Right(104, 3, 180, 80), "icons/dollar");
    row.btnUpgrade = upgrade;
    row.bgBtnUpgrade = upgrade.face;
    row.imgCoin = Named(*upgrade.icon, "imgCoin");
    row.txtCostUpgade = Named(*upgrade.label, "txtCostUpgade");
    upgrade.button.onClick.Add(&row, &ItemExercises::Btn_Upgrade_Click);
    auto& press = upgrade.object.Add<PressRelay>();
    press.pressed.Add(&row, &ItemExercises::EventPointerDown);
    press.released.Add(&row, &ItemExercises::EventPointerUp);
}

void AddActiveLook(ItemExercises& row)
{
    Object& look = *(row.objActive = Node(row.Owner(), "objActive"));
    row.bgItem = Card(look, "bgItem", Fill());
    row.icon = Icon(Plate(look, "tile", IconTile()).Owner(), "icon", {}, Fill(6));
    row.txtName = Text(look, "txtName", "", Plain(30).Left(), Line(26, 38, 330));
    row.txtIncome = Text(look, "txtIncome", "", Plain(26).Right(), Right(266, 26, 120, 34));

    row.txtLevel = Text(look, "txtLevel", "", Plain(25, SoftInk).Left(), Left(TextLeft + 38, -17, 76, 32));
    // The level text spans 116 to 192, so the bar can start at 196. At the other end it stops at
    // 266, short of the percentage, whose box reaches 262 from the right.
    const BarParts bar = Bar(look, "imgFill", Blue, Strip(anchor::Center, -17, 34, TextLeft + 80, 266));
    row.imgBgFill = Named(bar.object, "imgBgFill").Require<Image>();
    row.imgFill = bar.fill;
    row.txtMaxLevel = Named(bar.label, "txtMaxLevel");
    row.txtPercent = Text(look, "txtPercent", "", Plain(22).Right(), Right(234, -17, 56, 30));
    AddUpgradeButton(row, look);

    row.colorActive = Ink;
    row.colorLock = SoftInk;
    row.spBgBtnActice = CardSprite(Cream);
    row.spBgBtnLock = CardSprite(Sand);
    row.spBtnUpgrade = FaceSprite(Green);
    row.spBtnUpgradeLock = FaceSprite(Grey);
    // The row expects a sprite for each state; coin and track look the same in both, and only the
    // fill gets a darker shade when locked.
    row.spCoinActice = row.spCoinLock = "icons/dollar";
    row.spBgFill = row.spBgFillLock = PillSprite(Track);
    row.spFill = FillSprite(Blue.face);
    row.spFillLock = FillSprite(Blue.lip);
}

void AddCompleteLook(ItemExercises& row)
{
    // Over everything but the icon.
    Image& cover = Card(row.Owner(), "objComplete", Fill(), Butter);
    row.objComplete = cover.Owner();
    Object& look = *row.objComplete;
    row.txtNameComplete = Text(look, "txtNameComplete", "", Plain(30).Left(), Line(22, 38, 200));
    row.txtIncomeMax = Text(look, "txtIncomeMax", "", Plain(27, Green.lip).Left(), Line(-16, 34, 200));
    Tag(look, "maxTag", Yellow, "MAX", Right(104, 3, 150, 64));
    // Moves the icon's tile out of the active look, which must therefore be built first. As the
    // newest child of the row it draws over the cover, and it no longer vanishes with objActive.
    // Passing false keeps its placement relative to the new parent.
    row.icon->Owner().Parent()->SetParent(row.Owner(), false);
}

// Has to be built last, since its card must also cover the icon tile that AddCompleteLook moved up
// to the row.
void AddLockedLook(ItemExercises& row)
{
    Object& look = *(row.objLock = Card(row.Owner(), "objLock", Fill(), Grey).Owner());
    Icon(Plate(look, "tile", IconTile(), Grey.lip).Owner(), "lock", "icons/lock", Fill(14));
    row.txtNameLock = Text(look, "txtNameLock", "", Plain(30).Left(), Line(22, 38, 24));
    row.txtLevelLock = Text(look, "txtLevelLock", "", Plain(24, Track).Left(), Line(-16, 32, 24));
}

void BuildRow(Object& root)
{
    Size(0, RowHeight).ApplyTo(root);
    auto& row = root.Add<ItemExercises>();
    // The whole row is clickable, and the upgrade button lies on top with a handler of its own.
    root.Add<engine::Button>().onClick.Add(&row, &ItemExercises::On_Item_Click);
    AddActiveLook(row);
    AddCompleteLook(row);
    AddLockedLook(row);
}

} // namespace

void AddExercisePanel(GameUIManager& manager, Object& screen)
{
    UIAnimation& panel = Panel(screen, "uiExercise", MovePosition::BottomScreenEdge);
    panel.hideAtStart = false;
    panel.dontPlayWithParent = true;
    auto& list = panel.Owner().Add<UiScrollExercies>();
    manager.uiExercise = list;
    list.uIAnimation = panel;
    list.prItemExercises = RowTemplate;

    // The tray runs on below the safe area, behind the banner.
    constexpr float Overhang = 400;
    // The centre and height make the card run from 400 below the panel's lower edge up to
    // ExercisePanelHeight. The -6 pushes its sides past the screen edges.
    Card(panel.Owner(), "tray", BottomStrip((ExercisePanelHeight - Overhang) / 2, ExercisePanelHeight + Overhang, -6),
        Night);
    Object& tray = Node(panel.Owner(), "exercises", BottomStrip(ExercisePanelHeight / 2, ExercisePanelHeight));

    Object& header = Node(tray, "header", TopStrip(46, 72, 14));
    Object& level = Node(header, "level");
    // The bar starts at 100 while the level tag reaches 124; the tag is added afterwards, so it
    // overlaps the bar's end.
    list.imgFill = Bar(level, "imgFill", Yellow, Strip(anchor::Center, 0, 40, 100, 0)).fill;
    list.txtLevel = Tag(level, "txtLevel", Yellow, "", Left(62, 0, 124, 58));

    UIMainScreen& main = *manager.mainScreen;
    main.charBtn = kit::Button(header, "charBtn", Blue, "TEAM", Right(91, 0, 182, 72), "icons/person");
    Beckon::AddTo(main.charBtn->Owner());
    // The button takes 182 units, and 10 more are the gap. While it is inactive the level bar uses
    // the full width.
    main.charBtn->Owner().Add<MakesRoom>(level, Insets{.right = 192});
    main.notiCustumer = Badge(main.charBtn->Owner(), "notiCustumer");

    const ListParts rows = ScrollList(tray, "scrollRect", Fill(14, 88, 14, 0), 8);
    // The list runs to the very bottom of the tray, so this padding keeps the last row off the
    // edge.
    rows.content.Require<LayoutGroup>().padding = {.bottom = 10};
    list.scrollRect = rows.view;
    list.content = rows.content;
}

void RegisterExerciseRow()
{
    Template::Register(RowTemplate, BuildRow);
}

} // namespace liftora
