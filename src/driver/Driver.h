#pragma once

#include "engine/device/Device.h"
#include "game/Engine.h"
#include "providers/Providers.h"

#include <optional>

namespace liftora {

struct DriverOptions {
    std::string dataFolder; ///< Empty makes a temporary one, which lives as long as the driver.
    std::string assetFolder; ///< Empty is the game's own.
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{720, 1280};
    DateTime now{2026, 3, 2, 9, 0, 0}; ///< The local wall clock at launch.
    TimeSpan zoneOffset; ///< Local time less UTC.
    std::map<std::string, Preferences::Value> prefs; ///< Written into the store before the first launch.
    std::string remoteJson; ///< Remote values as text, in place of `providers.remoteFile`.
    ProviderOptions providers;
    bool threaded = false; ///< A real worker thread, at the price of repeatability.
    /// Runs before each launch, once the providers are installed: the place to replace a service.
    std::function<void(Application&)> prepare;
    /// Starts something other than the game.
    std::function<void(Application&)> launch;
};

/// Whether a command worked, and if not, why.
struct Outcome {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// The real game with no window, on a virtual 60 Hz clock, played through real touches. Only one runs at a time.
///
/// A target is steps joined by "/", each a descendant, at any depth, of the one before. A step matches an active
/// object by its name or by the class of one of its components; "[n]" takes the n-th match in tree order.
/// Screen positions are pixels from the top left.
class Driver {
public:
    /// A text or button that is on the screen.
    struct Seen {
        std::string target;
        Box rect; ///< Its top-left corner and its size.
        std::string text; ///< Of a text.
        bool reachable = false; ///< Of a button: whether `Tap` would succeed.
    };

    /// Launches; no frame has run yet.
    explicit Driver(DriverOptions options = {});
    Driver(Driver&&) noexcept;
    /// A kill: the game gets no pause and no quit.
    ~Driver();

    // Time

    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until `done` holds; false when it has not within the time.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 30);
    /// Waits until `Tap` would succeed.
    bool WaitFor(std::string_view target, double seconds = 30);
    bool WaitForScene(std::string_view scene, double seconds = 30);
    /// Pauses, lets the time pass, and resumes.
    void Away(double seconds);
    /// Moves the wall clock alone, either way.
    void ShiftClock(double seconds);

    // Input

    Outcome Tap(std::string_view target) { return Hold(target, 0); }
    Outcome Hold(std::string_view target, double seconds);
    void Touch(Vec2 pixels);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Replaces the focused field's text.
    Outcome Type(std::string_view text);
    /// The keyboard's Done key.
    Outcome Submit();
    void Back();

    // Runs

    /// False when the progress could not be stored.
    bool Quit();
    void Kill();
    /// Quits, unless the run has ended already, and launches again over the same data after `secondsAway`.
    void Relaunch(double secondsAway = 0);

    // Looking

    Object* Find(std::string_view target) const;
    /// How many objects the target's last step matches.
    int Count(std::string_view target) const;
    bool CanTap(std::string_view target) const;
    /// Of that label or the first one inside it; none when it is missing or hidden.
    std::optional<std::string> Text(std::string_view target) const;
    std::vector<Seen> Texts() const;
    std::vector<Seen> Buttons() const;
    const std::string& Scene() const;
    /// The balance; 0 until the save is loaded.
    double Coin() const;
    /// The classes of the open popups, bottom first.
    std::vector<std::string> Popups() const;
    /// The format of the full-screen ad that is showing; empty when none is.
    std::string Ad() const;
    Preferences& Prefs() const;
    const std::string& DataFolder() const;
    /// The analytics events since the last call, over all launches; given a name, only those that have it are taken.
    std::vector<AnalyticsEvent> TakeEvents(std::optional<std::string_view> name = {});
    /// Over all of this driver's launches.
    int Faults() const;

private:
    struct State;

    void Launch();

    std::unique_ptr<State> state;
};

/// The runtime and the providers with one empty scene and none of the game: for testing components by themselves.
Driver EmptyStage(DriverOptions options = {});

} // namespace liftora
