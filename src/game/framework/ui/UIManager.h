#pragma once

#include "game/framework/ui/UIAnimation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace liftora {

class UIToggle;

enum class Orientation { Landscape, Portrait, Unknown };

/// Watches the screen's rectangle and orientation, rescales some objects by its shape and shows the version. It also
/// opens links and feedback mails for buttons to be bound to.
class UIManager : public Component {
public:
    using Position = MovePosition;
    using UIScreenRect = Box;

    static inline Ref<UIManager> instance;
    static inline PerRun<Signal<>> OnSizeChanged;
    static inline PerRun<Signal<Orientation>> OnOrientationChanged;
    static inline PerRun<Vec2> startAnchoredPosition2D{Vec2(0)};
    static inline PerRun<bool> firstPass{true}; ///< Until the first measurement.
    static inline PerRun<float> screenRatio{1.78f}; ///< Height over width.
    static inline PerRun<Orientation> currentOrientation{Orientation::Unknown};

    Ref<Object> uiContainer;
    std::vector<Ref<Label>> versionBuildTexts;
    Ref<Button> takeScreenshot; ///< Optional; only shown in debug mode.
    std::vector<Ref<Object>> androidList; ///< Hidden on Android.
    std::vector<Ref<Object>> iOSList; ///< Hidden on iOS.
    std::vector<Ref<Object>> scaleRatioTransform;
    Box uiRect; ///< What is measured as the screen.
    int bundleVersion = 100000;
    std::string email;
    std::string emailCC;

    static std::string SDKKey();
    static Object* UIContainer();
    static void SetUIContainer(Object& container) { instance->uiContainer = container; }
    static int BundleVersion() { return instance->bundleVersion; }
    static std::string appVersion();
    static std::string appVerstionDetail();
    static float scaleRatio();

    static Vec2 GetPosition(Object& rectangle, Position position);
    static void UpdateUIScreenRect();
    static void CheckDeviceOrientation();
    static void ChangeOrientation(Orientation value);
    static Task DoStartCoroutine(Routine routine)
    {
        return instance ? instance->StartRoutine(std::move(routine)) : Task();
    }
    static void DoStopCoroutine(Task routine) { routine.Stop(); }

    static std::string escapeURL(std::string_view text);
    /// Opens a mail to the makers, with `data` and a description of the device.
    static void Feedback(std::string_view data);
    /// A link that cannot or may not be opened is logged.
    static void OpenUrl(std::string_view url);

    void SupportLandScape(const UIToggle& toggle);
    void DebugMode_OnDebugModeChanged(bool isOn);

private:
    static Routine MeasureFirstFrame();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static inline PerRun<std::optional<Box>> uiScreenRect;
};

} // namespace liftora
