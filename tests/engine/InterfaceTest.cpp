/*
 * Drives bare widgets on an empty stage through simulated touches, drags and keys, and checks what
 * reaches them and where they come to rest. The fixture builds the stage and one canvas afresh for
 * each test, and its helpers hang centred panels, buttons and clipped views on that canvas.
 * Buttons made by the helper share one click counter, so a test's closing count also shows that
 * refused touches clicked nothing.
 */
#include "support/Testing.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

#include <algorithm>

namespace liftora {
namespace {

class Touches : public testing::Test {
protected:
    Object& Panel(Object& parent, const char* name, Vec2 size)
    {
        Object& panel = parent.AddChild(name);
        panel.Rect().PlaceCenter(anchor::Center, {0, 0}, size);
        return panel;
    }
    Object& CountingButton(Object& parent, const char* name)
    {
        auto& button = Panel(parent, name, {200, 100}).Add<Button>();
        button.onClick.Add(&button, [this] { ++clicks; });
        return button.Owner();
    }
    template <class View>
    View& AddView()
    {
        auto& view = Panel(canvas, "view", {400, 400}).Add<View>();
        // The word template is needed because the type of view depends on View; without it the <
        // would parse as less-than.
        view.Owner().template Add<Mask>();
        view.content = view.Owner().AddChild("content");
        view.content->Rect().DockTop(0);
        return view;
    }

    // Members are built in this order, so the stage exists before the canvas is added.
    Driver game = EmptyStage();
    Object& canvas = AddCanvas();
    int clicks = 0;
};

TEST_F(Touches, ATapIsRefusedWhenTheTargetIsCoveredDisabledOrHidden)
{
    Object& popup = Panel(canvas, "popup", {600, 600});
    popup.Add<Image>().blocksTouches = true;
    auto& sheet = popup.Add<Canvas>();
    Object& button = CountingButton(canvas, "ok");
    // Both panels are centred, so the popup would cover the button; the lower order puts it
    // beneath, and the first click counts.
    sheet.sortingOrder = -1;
    EXPECT_TRUE(game.Tap("ok"));

    // The layer outranks the order, which is still -1, so the popup now covers the button.
    sheet.sortingLayer = SortingLayer::Popup;
    EXPECT_FALSE(game.Tap("ok"));
    // A raw touch skips the driver's own refusal and shows that the popup really swallows it.
    game.Touch({360, 640});
    popup.Add<CanvasGroup>().blocksTouches = false;
    EXPECT_TRUE(game.Tap("Canvas/Button[0]"));

    auto& group = button.Add<CanvasGroup>();
    group.interactable = false;
    EXPECT_EQ(game.Tap("ok").error, "ok is disabled");
    game.Touch({360, 640});
    group.alpha = 0;
    EXPECT_EQ(game.Tap("ok").error, "ok is hidden");
    EXPECT_EQ(game.Tap("Button[1]").error, "Button[1] is missing");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, AnchorsHoldOnEveryShapeOfScreen)
{
    CountingButton(canvas, "corner").Rect().Place(anchor::TopRight, {-10, -20}, {200, 100});
    // The scale is the smaller of the two side ratios: 1920x2560 gives 2, so the left edge is 1920
    // - 2 * (10 + 200) = 1500.
    for (const auto& [size, corner] :
        {std::pair<Vec2, Vec2>{{720, 1280}, {510, 20}}, {{360, 780}, {255, 10}}, {{1920, 2560}, {1500, 40}}}) {
        ThisDevice().screenSize = size;
        game.Frames(1);
        const Driver::Seen seen = game.Buttons().at(0);
        EXPECT_LT(glm::distance(seen.rect.min, corner), 0.01f) << size.x;
        EXPECT_TRUE(game.Tap(seen.target));
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(Touches, ADragScrollsInPlaceOfClickingAndTheMaskHidesWhatIsOutside)
{
    auto& view = AddView<ScrollView>();
    view.content->Add<LayoutGroup>(LayoutGroup::Kind::Column, 20.0f).fitContent = true;
    for (int i = 0; i < 10; ++i)
        CountingButton(*view.content, "row");
    game.Frames(1);
    // Ten rows of 100 and nine gaps of 20 make 1180, less the 400 in view.
    EXPECT_EQ(view.MaxOffset(), 780);
    EXPECT_FALSE(game.CanTap("row[4]"));

    // The finger moves only 280, and the fling carries the list on to its end.
    game.Drag({360, 730}, {360, 450}, 0.1);
    game.Wait(3);
    EXPECT_EQ(view.Offset(), 780);
    EXPECT_EQ(clicks, 0);
    view.Reveal(*game.Find("row[1]"));
    EXPECT_EQ(view.Offset(), 120);
}

TEST_F(Touches, ARecyclingListShowsAnyItemWithAFewRows)
{
    Template::Register("Row", [](Object& row) { row.Add<Label>(); });
    auto& list = AddView<RecyclingList>();
    list.row = "Row";
    list.bindRow = {&list, [](Object& row, int index) { row.Require<Label>().SetText(std::to_string(index)); }};
    list.SetCount(1000);
    list.ScrollTo(500);
    std::vector<std::string> shown;
    for (const Driver::Seen& seen : game.Texts())
        shown.push_back(seen.text);
    // Texts need not come in list order; sorting as strings works since all have three digits.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"498", "499", "500", "501", "502"}));
    EXPECT_EQ(list.content->ChildCount(), 6);
}

TEST_F(Touches, APageViewComesToRestOnAPage)
{
    auto& pages = AddView<PageView>();
    for (int i = 0; i < 3; ++i)
        pages.content->AddChild("page");
    game.Frames(1);
    // A quick drag over a quarter of the 400-wide page is enough to turn it.
    game.Drag({500, 640}, {400, 640}, 0.1);
    game.Wait(2);
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(pages.Offset(), 400);
}

TEST_F(Touches, SlidersAndFieldsTakeWhatThePlayerGivesWithinTheirLimits)
{
    auto& slider = Panel(canvas, "slider", {400, 50}).Add<Slider>();
    game.Touch({460, 640});
    // The slider spans 160 to 560, so 460 lies at 300 / 400.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    auto& field = Panel(canvas, "field", {400, 50}).Add<TextInput>();
    field.characterLimit = 3;
    EXPECT_FALSE(game.Type("x"));
    ASSERT_TAP(game, "field");
    // The line break is dropped and the limit counts characters, not bytes: "aéñ" stays, z is
    // refused, and Backspace removes the whole ñ.
    EXPECT_TRUE(game.Type("a\néñz"));
    field.Backspace();
    EXPECT_EQ(field.Text(), "aé");
}

TEST_F(Touches, ACaptorKeepsGesturesAndTheBackKeyFromTheGame)
{
    int taps = 0;
    Input::Events().fingerTap.Add(&canvas, [&taps](const Pointer&) { ++taps; });
    Object& cover = CountingButton(canvas, "cover");
    Input::CaptureWhileActive(cover);
    ASSERT_TAP(game, "cover");
    game.Back();
    EXPECT_FALSE(Input::BackReleased());
    cover.SetActive(false);
    game.Touch({10, 10});
    // Only the touch after the cover is hidden arrives here; the tap on the cover went to its
    // button alone.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace liftora
