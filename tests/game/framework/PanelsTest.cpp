/*
 * Drives popups, animated panels and small interface controls through simulated touches, back keys
 * and time. The Panels fixture sets up the managers and a screen, and registers the popups under
 * test; Build adds further controls below the safe area. Callbacks made by Note append one letter
 * each to a shared string, so a single comparison checks which callbacks ran, how often and in
 * what order. The final test stands outside the fixture because it needs a stage with its own
 * asset folder.
 */
#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/ui/Interface.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/BoxController.h"
#include "game/framework/ui/InputManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIPerfectToast.h"
#include "game/framework/ui/UISlider.h"
#include "game/framework/ui/UITimeCountDown.h"
#include "scenes/kit/Kit.h"
#include "support/Testing.h"

#include <filesystem>

namespace liftora {
namespace {

// Passing the type itself to Popup gives each popup its own static instance and Setup, so the
// tests can address them separately.
struct Lower final : Popup<Lower, "UI/Lower"> { };
struct Upper final : Popup<Upper, "UI/Upper"> { };
struct Stubborn final : Popup<Stubborn, "UI/Stubborn"> {
    // Counts the key instead of closing, so the popup stays on the stack and shows that the key
    // reached it.
    void OnBackKey() override { ++backKeys; }
    int backKeys = 0;
};

struct Pressed final : Popup<Pressed, "UI/Pressed"> {
    Ref<Button> okBtn;
    int clicks = 0;

    void OnAwake() override
    {
        // okBtn is already set here because the hooks run only after BuildPressed has returned.
        okBtn->onClick.Add(this, [this] { ++clicks; });
    }
};

// A template, so that the popup type in the parameter tells RegisterPopup which popup the builder
// belongs to.
template <class T>
void BuildCard(T& popup)
{
    kit::PopupCard(popup, "TITLE", {500, 500});
}

void BuildPressed(Pressed& popup)
{
    Object& card = kit::PopupCard(popup, "TITLE", {500, 500});
    popup.okBtn = kit::Button(card, "okBtn", kit::Green, "OK", kit::Center(0, 0, 300, 96));
}

class Panels : public testing::Test {
protected:
    // The stage member is initialised before this body runs, so the objects made here already have
    // a scene to go into.
    Panels()
    {
        Scenes::Create("State").Add<GameStateManager>();
        Scenes::Create("Boxes").Add<BoxController>();
        Scenes::Build(Scenes::ActiveRoot(), "Screen", [](Object& root) { kit::Screen(root); });
        kit::RegisterPopup(BuildCard<Lower>);
        kit::RegisterPopup(BuildCard<Upper>);
        kit::RegisterPopup(BuildCard<Stubborn>);
        kit::RegisterPopup(BuildPressed);
    }

    /// Runs `build` under the safe area; hooks run when it has finished.
    void Build(const Builder& build)
    {
        Scenes::Build(PopupParent(), "Built", [&build](Object& root) {
            kit::Fill().ApplyTo(root);
            build(root);
        });
        stage.Frames(1);
    }

    // Lists the stack from bottom to top as name@sortingOrder, with a space after each entry. Two
    // open boxes give "Lower@20 Upper@60 ", and an empty stack gives an empty string.
    static std::string Stack()
    {
        std::string text;
        for (const Ref<BaseBox>& box : BoxController::Instance->BoxStack())
            text += fmt::format("{}@{} ", box->GetIDPopup(), box->Owner().Require<Canvas>().sortingOrder);
        return text;
    }

    // The action captures the fixture, so it must not run after the test has ended.
    Action Note(char mark)
    {
        return Action::Unowned([this, mark] { notes += mark; });
    }

    Driver stage = EmptyStage();
    std::string notes;
};

TEST_F(Panels, AClosingPopupTakesItsOwnEntryOnce)
{
    Lower::Setup().Show();
    Upper::Setup().Show();
    EXPECT_EQ(Stack(), "Lower@20 Upper@60 ");
    // Destroying and then closing the same popup must remove one entry, not two. Upper stays and
    // moves down from order 60 to 20.
    Lower::instance->DestroyBox();
    Lower::instance->Close();
    EXPECT_EQ(Stack(), "Upper@20 ");

    const Ref<Lower> destroyed = Lower::instance;
    // Setup in the same frame as DestroyBox has to make another popup instead of handing back the
    // one on its way out. The new one joins the stack on top by the next frame, without a call to
    // Show.
    EXPECT_NE(&Lower::Setup(), destroyed.Get());
    stage.Frames(1);
    EXPECT_EQ(Stack(), "Upper@20 Lower@60 ");
}

TEST_F(Panels, TheBackKeyGoesToTheTopPopup)
{
    Stubborn::Setup().Show();
    const Ref<Upper> upper = Upper::Setup();
    // The first key closes Upper, the second reaches Stubborn, which counts it and stays.
    stage.Back();
    stage.Back();
    EXPECT_EQ(Stack(), "Stubborn@20 ");
    EXPECT_EQ(Stubborn::instance->backKeys, 1);
    // Closing with the back key keeps the object, so Setup returns the same one again.
    EXPECT_EQ(&Upper::Setup(), upper.Get());

    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    stage.Frames(1);
    stage.Back();
    EXPECT_EQ(Stack(), "");
}

TEST_F(Panels, ASavedBoxAnswersTheBackKeyBeforeTheSceneDoes)
{
    struct Exit final : BaseSceneForBox {
        void OnEscapeWhenStackBoxEmpty() override { leave(); }
        Action leave;
    };
    Scenes::Create("Exit").Add<Exit>().leave = Note('x');
    Lower& box = Lower::Setup();
    box.InitBoxSave(true, Note('r'));
    // Saving twice must not double the action: notes ends with a single 'r'. The 'x' of the scene
    // comes after it, so the saved box is asked first.
    box.SaveBox();
    box.SaveBox();
    stage.Back();
    stage.Back();
    box.RemoveSaveBox();
    stage.Back();
    EXPECT_EQ(notes, "rx");
}

TEST_F(Panels, APopupTakesNoPressFromAFingerThatWasBusyWhenItOpened)
{
    // The button lies at the screen's centre, under a finger that holds and then taps on.
    const Vec2 centre = Vec2(ThisDevice().screenSize) / 2.0f;
    Input::QueuePress(centre);
    stage.Frames(2);
    Pressed& popup = Pressed::Setup();
    popup.Show();
    stage.Frames(30);
    Input::QueueRelease(centre);
    stage.Frames(1);
    // Eight taps, eight frames apart, cover 64 frames, about twice the half second of rest a popup
    // asks for. Since the button is still closed afterwards, the rest must be counted from the
    // last touch and not from the opening.
    for (int tap = 0; tap < 8; ++tap) {
        stage.Touch(centre);
        stage.Frames(8);
    }
    EXPECT_EQ(popup.clicks, 0);
    EXPECT_FALSE(stage.CanTap("Pressed/okBtn"));

    ASSERT_TAP(stage, "Pressed/okBtn");
    EXPECT_EQ(popup.clicks, 1) << "once the finger has rested";
    popup.Close();
    popup.Show();
    EXPECT_FALSE(stage.CanTap("Pressed/okBtn")) << "each opening waits for its own rest";
}

TEST_F(Panels, APopupsControlsLookHeldForJustAsLongAsTheyTakeNoTouch)
{
    // Answers false for a target that is not on screen at all, as well as for one that is not
    // held.
    const auto isHeld = [this](std::string_view target) {
        const std::vector<PlacedObject> screen = Interface::Collect();
        const auto placed = std::ranges::find(screen, stage.Find(target), &PlacedObject::object);
        return placed != screen.end() && placed->isHeld;
    };
    Pressed& popup = Pressed::Setup();
    popup.Show();
    // Sixty frames cover the rest of about 30 twice over, so both the held and the free state are
    // compared. The label must follow its button, while the title, which takes no touch, is never
    // held.
    int heldFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        stage.Frames(1);
        const bool isTakingTouches = stage.CanTap("Pressed/okBtn");
        heldFrames += !isTakingTouches;
        EXPECT_EQ(isHeld("Pressed/okBtn"), !isTakingTouches) << frame;
        EXPECT_EQ(isHeld("Pressed/okBtn/label"), !isTakingTouches) << frame;
        EXPECT_FALSE(isHeld("Pressed/title")) << frame;
    }
    EXPECT_NEAR(heldFrames, 30, 2) << "half a second";
}

TEST_F(Panels, ABoxWithoutACanvasBlocksThePanelBehindItWhileItShows)
{
    Ref<BaseBox> box;
    Build([&box](Object& root) {
        box = root.AddChild("Box").Add<BaseBox>();
        // Not being a popup, the box must not count in IsShowingPopup, yet it still blocks the
        // panel behind it and answers the back key.
        box->isPopup = false;
        box->contentPanel = box->Owner();
        box->canvasGroupPanel = root.AddChild("Behind").Add<CanvasGroup>();
    });
    EXPECT_FALSE(box->canvasGroupPanel->interactable || BoxController::Instance->IsShowingPopup());
    // The box was added before "Behind" and would have index 0; showing it moved it to the end, in
    // front of its sibling.
    EXPECT_EQ(box->Owner().SiblingIndex(), 1);
    stage.Back();
    EXPECT_TRUE(box->canvasGroupPanel->interactable);

    // Destroyed by its own button, it leaves the panel behind it free too.
    box->Show();
    // Taken before the box is destroyed, since the panel can't be reached through the box
    // afterwards.
    const Ref<CanvasGroup> behind = box->canvasGroupPanel;
    EXPECT_FALSE(behind->interactable);
    box->DestroyBox();
    stage.Frames(1);
    EXPECT_TRUE(behind->interactable);
}

TEST_F(Panels, ABoxFetchedInTheBackgroundIsMadeOnlyWhenMissing)
{
    Ref<BaseBox> box;
    const auto first = Callback<BaseBox&>::Unowned([&](BaseBox& made) {
        box = made;
        notes += 'f';
    });
    const auto loaded = Callback<BaseBox&>::Unowned([this](BaseBox&) { notes += 'l'; });
    for (int time = 0; time < 2; ++time) {
        // In the first round box is empty, so it is made and both callbacks run. The first one
        // fills box, and the second round therefore runs only loaded: "f", "l", "l".
        BoxController::Instance->GetBoxAsync(box, first, loaded, "UI/Lower");
        stage.Frames(2);
    }
    EXPECT_EQ(notes, "fll");
}

TEST_F(Panels, RequestsWaitForTheRunningAnimationAndItsChildren)
{
    Ref<UIAnimation> panel;
    Build([&](Object& root) {
        panel = kit::Panel(root, "panel", MovePosition::TopScreenEdge);
        kit::Panel(panel->Owner(), "child");
    });
    EXPECT_FALSE(panel->Owner().IsActive());
    Time::SetScale(0);

    // Show puts the panel at its starting place at once, a full screen height of 1280 above its
    // goal, before any time has passed.
    panel->Show(Note('a'), Note('b'), Note('d'), false);
    EXPECT_FLOAT_EQ(panel->Owner().Rect().AnchoredPosition().y, 1280);
    // Asked for while the panel is still coming in, so it waits its turn. After 0.4 seconds the
    // show is still running; after 0.9 both are over, even with the time scale at zero.
    panel->Hide(Note('c'));
    stage.Wait(0.4);
    EXPECT_EQ(panel->Status(), UIAnimStatus::IsAnimationShow);
    stage.Wait(0.5);
    // 'd' was given to Show but comes after the 'c' of Hide, so that third callback runs when the
    // panel has gone again, not when it has arrived.
    EXPECT_EQ(notes, "abcd");
    EXPECT_FALSE(panel->Owner().IsActive());

    // Hiding a panel that is already hidden does nothing and drops the callback.
    panel->Hide(Note('x'));
    stage.Wait(0.5);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(Panels, APopupPanelIsRefusedWhileAnotherComesIn)
{
    Ref<UIAnimation> first, second;
    Build([&](Object& root) {
        first = kit::Panel(root, "first");
        second = kit::Panel(root, "second");
        first->navigation = second->navigation = NavigationType::Popup;
    });
    first->Show();
    // Refused, not queued: neither 'x' appears, even after the first panel has arrived. The same
    // call a second later goes through.
    second->Show(Note('x'), Note('x'));
    stage.Wait(1);
    second->Show(Note('a'), Note('b'));
    stage.Wait(1);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Panels, APanelOfNoKindCompletesAtOnce)
{
    Ref<UIAnimation> panel;
    Build([&](Object& root) { panel = kit::Panel(root, "panel"); });
    // With no animation either way, Show and Hide run their callbacks inside the call, so no wait
    // is needed before the checks.
    panel->animationIn = panel->animationOut = UIAnimation::Type::None;
    panel->Show(Note('a'), Note('b'));
    EXPECT_TRUE(panel->Owner().IsActive());
    panel->Hide(Note('c'));
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(panel->Status(), UIAnimStatus::IsHide);
    EXPECT_TRUE(WasLogged("ParentPosition not implemented!"));
}

TEST_F(Panels, TheSafeAreaAvoidsANotchAndMakesRoomForTheBanner)
{
    // The free area ends at 1152 of 1280, which gives the upper anchor of 0.9.
    ThisDevice().cutOutFreeArea = {{0, 0}, {720, 1152}};
    SafeArea& area = *SafeArea::Current;
    area.StartRoutine(area.ChangeSafeArea(true, Note('a')));
    stage.Wait(0.6);
    // The banner's room is already made, so this second request changes nothing and its callback
    // is not run.
    area.StartRoutine(area.ChangeSafeArea(true, Note('x')));
    stage.Wait(0.6);
    EXPECT_FLOAT_EQ(area.Owner().Rect().AnchorMax().y, 0.9f);
    EXPECT_FLOAT_EQ(area.Owner().Rect().AnchorMin().y, 0.118f);
    EXPECT_EQ(notes, "a");
}

TEST_F(Panels, SwitchesAndSlidersKeepTheirValues)
{
    // Stored before the slider is built, because it takes its starting value from the entry named
    // after its object. 0.25 times the scale of 10, with the unit in capitals, gives "2.5DB".
    Prefs().SetFloat("Volume", 0.25f);
    Ref<UISlider> volume;
    Build([&](Object& root) {
        kit::SwitchRow(root, "Music", ToggleBt::Toggle_Music, kit::TopStrip(100, 100));
        Object& bar = kit::Node(root, "Volume", kit::Size(300, 60));
        bar.Add<Slider>();
        volume = bar.Add<UISlider>();
        volume->valueText = bar.Add<Label>();
        volume->scaleValue = 10;
        volume->valueName = "db";
    });
    EXPECT_EQ(stage.Text("Volume"), "2.5DB");
    // The target value is stored at once, although the bar takes half a second to get there.
    volume->SetValueAnimation(1, 0.5f);
    EXPECT_EQ(Prefs().GetFloat("Volume"), 1);

    ASSERT_TAP(stage, "Toggle_Music");
    EXPECT_EQ(Prefs().GetInt("BtnMusic", 1), 0);
}

TEST_F(Panels, ACountdownAnnouncesItsTimeAndItsButtonSpendsIt)
{
    Ref<UITimeCountDown> timer;
    Build([&](Object& root) {
        const auto button = kit::Button(root, "timer", kit::Blue, "", kit::Size(300, 90));
        timer = button.object.Add<UITimeCountDown>();
        timer->button = button;
        timer->countDownStatus = button.label;
        timer->EventIsNotTime.Add(Note('n'));
        timer->EventIsTime.Add(Note('t'));
    });
    timer->SetTimeInSeconds(3);
    // Ignored, since a countdown is already running; the text still shows three seconds.
    timer->SetTimeInHours(1);
    EXPECT_EQ(stage.Text("timer"), "-00:03");
    ASSERT_TAP(stage, "timer");
    stage.Wait(4.2);
    EXPECT_EQ(stage.Text("timer"), "NOW Action!");
    EXPECT_TRUE(stage.Prefs().Has("timer"));
    // The first tap spends the finished time and gives 't'. The second finds none left and gives
    // 'n' again, as the tap before the end did.
    ASSERT_TAP(stage, "timer");
    ASSERT_TAP(stage, "timer");
    EXPECT_EQ(notes, "ntn");
    // The next launch must not find the spent time again.
    EXPECT_FALSE(stage.Prefs().Has("timer"));
}

TEST_F(Panels, ABannerThatMustFinishDropsTheNext)
{
    Build([](Object& root) {
        auto& banner = root.Add<UIPerfectToast>();
        banner.type = UIAnimType::Scale;
        banner.textMes = kit::Text(root, "textMes", "", kit::Outlined(40), kit::Size(300, 60));
        banner.textMesRectTransform = banner.textMes->Owner();
    });
    const Label& text = *UIPerfectToast::instance->textMes;
    UIPerfectToast::Show("GOOD", 1.5f, true);
    stage.Wait(1);
    // Comes one second into a banner of 1.5 seconds that was told to finish, so the text stays
    // "GOOD".
    UIPerfectToast::Show("GREAT");
    EXPECT_EQ(text.Text(), "GOOD");
    EXPECT_FLOAT_EQ(text.color.a, 0.95f);
    stage.Wait(1);
    EXPECT_FLOAT_EQ(text.color.a, 0);
    // Without the finishing flag a running banner may be replaced. "GREAT" starts on an idle
    // banner and leaves the scale at 1 for now; "SUPER" cuts in and sets it to 0.55 at once.
    UIPerfectToast::Show("GREAT");
    EXPECT_FLOAT_EQ(text.Owner().LocalScale().x, 1);
    UIPerfectToast::Show("SUPER");
    EXPECT_FLOAT_EQ(text.Owner().LocalScale().x, 0.55f);
}

TEST_F(Panels, TheJoystickWorksOnlyInPlay)
{
    Build([](Object& root) {
        auto& stick = root.Add<InputManager>();
        stick.dragAnchorImg = kit::Node(root, "anchor", kit::Size(80, 80)).Add<Image>();
        stick.dragPointImg = kit::Node(root, "point", kit::Size(40, 40)).Add<Image>();
    });
    InputManager::OnTapHandle->Add(Note('t'));
    stage.Touch({300, 300});
    GameStateManager::Play();
    // The two touches differ only in height, 50 and 100 below the edge at 1280, and just one of
    // them counts as a tap. The touch before Play counts for nothing.
    stage.Touch({50, 1230});
    stage.Touch({50, 1180});
    EXPECT_EQ(notes, "t");

    Input::QueuePress({300, 300});
    stage.Frames(1);
    // Dragging up the screen comes out on the z axis of Director, not on y.
    Input::QueueMove({300, 500});
    stage.Frames(3);
    EXPECT_TRUE(InputManager::IsMoving());
    EXPECT_NEAR(InputManager::Director().z, 1.5f, 0.01f);
}

TEST_F(Panels, TheScreenManagerScalesByShapeAndOpensOnlySafeLinks)
{
    // Stands in for the device and records the address, so nothing is really opened and a refused
    // address leaves the string empty.
    struct Browser final : Device {
        void OpenCheckedUrl(const std::string& url) override { opened = url; }
        std::string opened;
    };
    const auto browser = std::make_shared<Browser>();
    Application::Current().Provide<Device>(browser);

    auto& manager = AddCanvas().Add<UIManager>();
    manager.email = "us@liftora.example";
    UIManager::OnSizeChanged->Add(Note('s'));
    // The scale does not simply rise or fall with height: 2160 gives 0.96, but the taller 2340
    // gives 1 again. Each new size is announced once, though three frames pass, hence four marks.
    for (const auto& [height, scale] : {std::pair{1920, 1.0f}, {2160, 0.96f}, {2340, 1.0f}, {1440, 1.12f}}) {
        manager.uiRect.size = {1080, height};
        stage.Frames(3);
        EXPECT_EQ(UIManager::scaleRatio(), scale);
    }
    EXPECT_EQ(notes, "ssss");

    UIManager::OpenUrl("file:///etc/passwd");
    EXPECT_TRUE(browser->opened.empty() && WasLogged("Unable to open URL"));
    UIManager::Feedback("a&b");
    EXPECT_TRUE(browser->opened.starts_with("mailto:us@liftora.example?subject=Feedback%20from%20Liftora&body="));
    // A bare "&" would start a new field of the mailto query, so the text has to carry it as %26.
    EXPECT_NE(browser->opened.find("a%26b"), std::string::npos);
}

TEST(UIManager, TakesItsKeyFromTheSettings)
{
    const TemporaryFolder assets;
    // Works on a copy, so that replacing the settings does not touch the default assets. The
    // folder is declared before the stage and therefore outlives it.
    std::filesystem::copy(DefaultAssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
    const Driver stage = EmptyStage({.assetFolder = assets.Path()});
    // Written after the stage has started: the key has to come from the file as it is when SDKKey
    // is called.
    ReplaceFile(assets.Path() + "/settings.json", R"({"sdkKey": "from the settings"})");
    EXPECT_EQ(UIManager::SDKKey(), "from the settings");
}

} // namespace
} // namespace liftora
