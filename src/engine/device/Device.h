#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

enum class Platform { Desktop, Android, IOS };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The machine that the game runs on. As it stands it is a plain headless one; the desktop keeps its fields up to
/// date and overrides the two operations that reach outside.
class Device {
public:
    virtual ~Device() = default;

    // What the machine reports.
    glm::ivec2 screenSize{720, 1280}; ///< Pixels.
    Box cutOutFreeArea; ///< Pixels from the lower left; empty means the whole screen.
    Platform platform = Platform::Desktop;
    bool isOnline = true;
    int systemMemoryMb = 4096;
    int graphicsMemoryMb = 1024;
    std::string model = "Headless";
    std::string graphicsName, graphicsVendor, graphicsVersion;
    std::string language = "en"; ///< ISO 639-1.

    // What the game asks for.
    int targetFrameRate = 60;
    int qualityLevel = 2;
    float resolutionScale = 1; ///< Of the rendering, on high-density screens.
    bool wantsQuit = false; ///< The program ends the run after this frame.
    bool allowsLandscape = false;
    bool allowsMultiTouch = true;

    /// Pixels from the lower left.
    Box SafeArea() const { return cutOutFreeArea.IsEmpty() ? Box{{0, 0}, Vec2(screenSize)} : cutOutFreeArea; }
    /// Width over height.
    float Aspect() const { return float(screenSize.x) / float(screenSize.y); }
    ScreenOrientation Orientation() const
    {
        return screenSize.x > screenSize.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    /// Opens an http, https, mailto or market link. Throws for any other, and when the machine cannot open it.
    void OpenUrl(std::string_view url);
    virtual void Vibrate() { }

private:
    virtual void OpenCheckedUrl(const std::string& /*url*/) { }
};

/// The provided `Device`.
Device& ThisDevice();

} // namespace engine
