/*
 * Builds the screens shown while the game loads, along with the message box and the toast.
 * `RegisterStartScenes` registers the builders of the two scenes and the toast, while
 * `AddLoadingPanel` is called directly for a scene that needs the panel. All three loading screens
 * get their picture from `BuildSplash`, which returns its parts so that each caller can wire them
 * to its own loader component. The first scene also creates the long-lived managers and the
 * message box, so it has to come before scenes that count on them.
 */
#include "scenes/start/StartScenes.h"

#include "engine/storage/Assets.h"
#include "game/framework/flow/LoadingScene.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/flow/StartLoading.h"
#include "game/framework/ui/PopupMes.h"
#include "game/framework/ui/ToastManager.h"
#include "game/framework/ui/UILoadGame.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/util/Singleton.h"
#include "game/framework/util/TextCase.h"
#include "scenes/kit/Kit.h"
#include "scenes/start/Managers.h"

namespace liftora {
namespace {

// Orders on the popup layer, above any stack of popups. Ads are on the layer above.
constexpr int ToastOrder = 2000;
// Over the toasts, so that a toast still on show does not cover the loading picture.
constexpr int LoadingOrder = 3000;
// Over the loading panel, so that a question asked during loading can be seen and answered.
constexpr int MessageOrder = 4000;

// The images and the label are references into the objects just built, so a `Splash` is for wiring
// and must not outlive them.
struct Splash {
    Image& background;
    Image& hero;
    Label& status;
    kit::BarParts bar;
};

/// The title picture that all three loading screens share.
Splash BuildSplash(Object& parent, std::string statusName, std::string barName)
{
    Image& background = kit::Icon(parent, "imgSplash", "loading_bg", kit::Fill());
    background.cover = true;
    // Keeps taps from reaching what is behind, which matters where the picture lies over a scene,
    // as in the loading panel.
    background.blocksTouches = true;
    kit::Rays(parent, kit::Center(0, 10, 1500, 1500), colors::White.WithAlpha(0.22f));
    Image& hero = kit::Icon(parent, "imgCharSplash", "char", kit::Center(0, -16, 620, 660));

    const std::string title = ToUpperCase(Setting("productName"));
    Object& logo = kit::Node(parent, "logo", kit::Center(0, 450, 640, 170));
    kit::Text(logo, "shadow", title, kit::Outlined(132, kit::Yellow.lip), kit::Center(0, -10, 640, 170));
    kit::Text(logo, "title", title, kit::Outlined(132, kit::Yellow.face), kit::Size(640, 170));
    kit::Tag(logo, "motto", kit::Red, "TRAIN. FIGHT. WIN.", kit::Center(0, -104, 380, 60));

    Label& status
        = kit::Text(parent, std::move(statusName), "LOADING...", kit::Outlined(34), kit::Center(0, -390, 620, 48));
    const kit::BarParts bar = kit::Bar(parent, std::move(barName), kit::Yellow, kit::Center(0, -444, 560, 50));
    bar.fill.fillAmount = 0;
    return {background, hero, status, bar};
}

void AddMessageBox(Object& root)
{
    Object& screen = kit::ScreenCanvas(root, "MessageBox", SortingLayer::Popup, MessageOrder);
    // The box is made once, in the first scene, and this lets it outlast that scene.
    screen.Add<DontDestroyV2>();
    auto& box = screen.Add<PopupMes>();
    box.anim = kit::Panel(screen, "anim");
    kit::Backdrop(box.anim->Owner());
    Object& card = kit::TitledCard(box.anim->Owner(), "card", "MESSAGE", {600, 440});
    // Reuses the heading the card already has, so this relies on `TitledCard` naming that child
    // "title".
    box.title = card.Find("title")->Require<Label>();
    box.message = kit::Text(card, "message", "", kit::Plain(34).Wrapped(), kit::Fill(40, 70, 40, 160));

    Object& answers = kit::Row(card, "answers", kit::BottomStrip(90, 96), 24);
    const auto cancel = kit::Button(answers, "cancelButton", kit::Grey, "", kit::Size(240, 92));
    const auto confirm = kit::Button(answers, "confirmButton", kit::Green, "", kit::Size(240, 92));
    box.cancelButton = cancel;
    // Both button labels are built empty and handed over, so the words can change with each
    // message.
    box.cancelButtonContent = kit::Named(*cancel.label, "cancelButtonContent");
    box.confirmButton = confirm;
    box.confirmButtonContent = kit::Named(*confirm.label, "confirmButtonContent");
}

void BuildFirstScene(Object& root)
{
    // The managers go in before the loader, so that they come ahead of it in the waking order.
    AddLongLivedManagers(root);
    AddMessageBox(root);

    Object& screen = kit::ScreenCanvas(root, "Canvas");
    const Splash splash = BuildSplash(screen, "txtLoading", "progressBar");
    auto& loader = screen.Add<StartLoading>();
    loader.txtLoading = splash.status;
    loader.progressBar = splash.bar.fill;
}

void BuildSplashScene(Object& root)
{
    AddServiceManagers(root);
    Object& screen = kit::ScreenCanvas(root, "Canvas");
    // The remote values arrive during this scene, and it takes a safe area to answer them with the banner.
    kit::Node(screen, "safeArea").Add<SafeArea>();
    auto& loader = screen.Add<LoadingScene>();
    // The picture stays under the panel, so that nothing flashes as that fades in and out.
    const Splash splash = BuildSplash(screen, "status", "loadingFill");
    loader.imgSplash = splash.background;
    loader.imgCharSplash = splash.hero;
    loader.loadingFill = splash.bar.fill;
    // Added after the pictures, so it is drawn over them. The status and the bar then change
    // parent, because only what hangs on the panel fades with it.
    loader.splashScreen = kit::Panel(screen, "splashScreen");
    Object& panel = loader.splashScreen->Owner();
    splash.status.Owner().SetParent(panel, false);
    splash.bar.object.SetParent(panel, false);

    auto& manager = screen.Add<UIManager>();
    manager.uiRect = {{0, 0}, Canvas::Reference};
    manager.email = Setting("feedbackEmail");
    const kit::TextStyle faint = kit::Plain(22, colors::White.WithAlpha(0.7f));
    manager.versionBuildTexts = {kit::Text(panel, "version", "", faint, kit::Top(0, 30, 500, 30))};
}

void BuildToast(Object& root)
{
    // The template's root is the toast itself: 600 by 96, centred 40 units below the middle.
    kit::Center(0, -40, 600, 96).ApplyTo(kit::Layered(root, SortingLayer::Popup, ToastOrder));
    root.Add<AutoTween>(AutoTween::Kind::Pop, 1.0f, 0.25f);
    auto& toast = root.Add<ToastMess>();
    toast.backing = kit::Shade(root, "backing", kit::Fill(), kit::Ink.WithAlpha(0.92f));
    toast.txtOb = kit::Text(root, "txtOb", "", kit::Plain(34, colors::White).Wrapped(), kit::Fill(24, 10, 24, 10));
}

} // namespace

void RegisterStartScenes()
{
    Scenes::Register(AllSceneName::First, BuildFirstScene);
    Scenes::Register(AllSceneName::Loading, BuildSplashScene);
    // Registered under the manager's own constant, so the two cannot name different paths.
    Template::Register(ToastManager::pathToast, BuildToast);
}

UILoadGame& AddLoadingPanel(Object& root)
{
    Object& screen = kit::ScreenCanvas(root, "LoadingPanel", SortingLayer::Popup, LoadingOrder);
    auto& loading = screen.Add<UILoadGame>();
    loading.anim = kit::Panel(screen, "anim");
    // The way into a fight lasts only a few frames, too few for a fade.
    loading.anim->timeAnimationIn = 0.03f;

    const Splash splash = BuildSplash(loading.anim->Owner(), "statusLabel", "imageTimer");
    loading.imgSplash = splash.background;
    loading.imgCharSplash = splash.hero;
    loading.statusLabel = splash.status;
    loading.imageTimer = splash.bar.fill;
    // Only this screen uses the bar's label; the other two leave it alone.
    loading.percentLabel = kit::Named(splash.bar.label, "percentLabel");
    return loading;
}

} // namespace liftora
