/*
 * Keeps a static record of the screen's rectangle, shape and orientation, and tells listeners when
 * one of them changes. `LateUpdate` compares the live `uiRect` with the last measurement; on a
 * difference it stores the new one, rescales the listed objects, checks the orientation and only
 * then raises `OnSizeChanged`. The remaining functions build version texts, links and a feedback
 * mail from the fields of `instance`, which `Awake` sets.
 */
#include "game/framework/ui/UIManager.h"

#include "engine/core/Build.h"
#include "engine/device/Device.h"
#include "engine/storage/Assets.h"
#include "game/framework/ui/UIToggle.h"

#include <cctype>

namespace liftora {
namespace {

bool IsNear(Vec2 a, Vec2 b)
{
    // Compares squared lengths, which saves the root: 1e-10 means less than 0.00001 units apart.
    return glm::dot(a - b, a - b) < 1e-10f;
}

void HideAll(const std::vector<Ref<Object>>& objects)
{
    for (const Ref<Object>& object : objects)
        object->SetActive(false);
}

} // namespace

void UIManager::Awake()
{
    instance = this;
    // Landscape stays off until `SupportLandScape` is called with a toggle that is on.
    ThisDevice().allowsLandscape = false;
}

void UIManager::Start()
{
    if (ThisDevice().platform == Platform::Android)
        HideAll(androidList);
    else if (ThisDevice().platform == Platform::IOS)
        HideAll(iOSList);
    for (const Ref<Label>& text : versionBuildTexts) {
        if (text)
            text->SetText(appVerstionDetail());
    }
    if (takeScreenshot)
        takeScreenshot->SetActive(false);

    StartRoutine(MeasureFirstFrame());
    // The orientation is static, so it may already be known when this manager starts. In that case
    // it is only logged and no signal is raised.
    if (*currentOrientation == Orientation::Unknown)
        CheckDeviceOrientation();
    else
        Log::Info("DeviceOrientation_{}", *currentOrientation == Orientation::Portrait ? "Portrait" : "Landscape");
}

Routine UIManager::MeasureFirstFrame()
{
    co_await EndOfFrame();
    UpdateUIScreenRect();
    *firstPass = false;
}

void UIManager::LateUpdate()
{
    const std::optional<Box>& measured = *uiScreenRect;
    // An empty `measured` counts as a change, so the first pass measures and raises the signal
    // too.
    if (measured && IsNear(measured->size, uiRect.size) && IsNear(measured->min, uiRect.min))
        return;
    // The order matters to listeners: when `OnSizeChanged` is raised, the rectangle, the ratio,
    // the scales and the orientation are already up to date.
    UpdateUIScreenRect();
    CheckDeviceOrientation();
    (*OnSizeChanged)();
}

std::string UIManager::SDKKey()
{
    return Setting("sdkKey");
}

Object* UIManager::UIContainer()
{
    if (!instance)
        return nullptr;
    // The search runs only while no container is set, and what it finds is kept for later calls.
    if (const auto* first = instance->uiContainer ? nullptr : Scenes::Find<UIManager>())
        instance->uiContainer = first->Owner();
    return instance->uiContainer.Get();
}

std::string UIManager::appVersion()
{
    return Version();
}

std::string UIManager::appVerstionDetail()
{
    return fmt::format("ver {} build {}", appVersion(), BundleVersion());
}

float UIManager::scaleRatio()
{
    struct Step {
        float upTo;
        float scale;
    };
    // Upper bounds in rising order, of which the first that holds wins. A 1080 by 1920 screen has
    // the ratio 1.778 and gets 1; a 3 by 4 one has 1.333 and gets 1.12. A new step has to go in at
    // its sorted place.
    constexpr std::array<Step, 6> Steps{
        {{1, 1.22f}, {1.34f, 1.12f}, {1.67f, 1.02f}, {1.78f, 1}, {2, 0.96f}, {2.06f, 0.95f}}};
    for (const Step& step : Steps) {
        if (*screenRatio <= step.upTo)
            return step.scale;
    }
    // Reached above 2.06, such as 1080 by 2400 with 2.22, and also for NaN, which fails every
    // comparison.
    return 1;
}

Vec2 UIManager::GetPosition(Object& rectangle, Position position)
{
    return PanelPosition(rectangle, position, *startAnchoredPosition2D, UIContainer);
}

void UIManager::UpdateUIScreenRect()
{
    // A width of 0 has no ratio, so NaN is stored instead of dividing by it, and `scaleRatio`
    // answers that with 1.
    const Box measured = instance->uiRect;
    *uiScreenRect = measured;
    *screenRatio = measured.size.x != 0 ? measured.size.y / measured.size.x : std::nanf("");
    // Has to follow the new `screenRatio`, because `scaleRatio` reads it.
    for (const Ref<Object>& object : instance->scaleRatioTransform)
        object->SetLocalScale(scaleRatio());
}

void UIManager::CheckDeviceOrientation()
{
    const ScreenOrientation screen = ThisDevice().Orientation();
    // Whatever is not one of the two upright values counts as landscape.
    const bool isUpright = screen == ScreenOrientation::Portrait || screen == ScreenOrientation::PortraitUpsideDown;
    ChangeOrientation(isUpright ? Orientation::Portrait : Orientation::Landscape);
}

void UIManager::ChangeOrientation(Orientation value)
{
    // The new value is stored before the signal, so listeners that read `currentOrientation` see
    // it. Setting the same value again raises nothing.
    if (std::exchange(*currentOrientation, value) != value)
        (*OnOrientationChanged)(value);
}

void UIManager::SupportLandScape(const UIToggle& toggle)
{
    ThisDevice().allowsLandscape = toggle.IsOn();
    CheckDeviceOrientation();
}

void UIManager::DebugMode_OnDebugModeChanged(bool isOn)
{
    // Switching debug mode off again leaves the button as it is.
    if (isOn && takeScreenshot)
        takeScreenshot->SetActive(true);
}

void UIManager::OpenUrl(std::string_view url)
{
    try {
        ThisDevice().OpenUrl(url);
    } catch (const std::exception& error) {
        Log::Error("Unable to open URL: {}", error.what());
    }
}

std::string UIManager::escapeURL(std::string_view text)
{
    std::string escaped;
    for (const unsigned char byte : text) {
        // The bytes are unsigned because `std::isalnum` is undefined for negative values, and the
        // test below 128 keeps the locale from letting other letters through. "a b" becomes
        // "a%20b", and a letter of two UTF-8 bytes becomes two escapes.
        if (byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.'))
            escaped += char(byte);
        else
            escaped += fmt::format("%{:02x}", byte);
    }
    return escaped;
}

void UIManager::Feedback(std::string_view data)
{
    const Device& device = ThisDevice();
    const std::string body = fmt::format("Please enter your message here\n\n\n\n\n{}!!! Please DO NOT modify this: \n{}"
                                         "\nDevice Model: {}\nSystem Memory: {}\nGraphics Memory: {}"
                                         "\nGraphics Name: {}\nGraphics Vendor: {}\nGraphics Version: {}",
        data, appVerstionDetail(), device.model, device.systemMemoryMb, device.graphicsMemoryMb, device.graphicsName,
        device.graphicsVendor, device.graphicsVersion);
    // Brings its own "&", so that leaving it out leaves no stray separator before "subject=".
    const std::string copy = instance->emailCC.empty() ? "" : "cc=" + instance->emailCC + "&";
    const std::string subject = "Feedback from " + Setting("productName");
    // Subject and body are escaped because a raw "&" or line break in them would cut the link's
    // query short.
    OpenUrl(fmt::format("mailto:{}?{}subject={}&body={}", instance->email, copy, escapeURL(subject), escapeURL(body)));
}

} // namespace liftora
