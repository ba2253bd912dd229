/*
 * Hosts the game in process and plays the part of the device and its user. The heap-held State
 * keeps options, clock, events and earlier faults across launches, while the application comes and
 * goes. Input is queued and handled in the frames that follow, each of which moves the clock and
 * the game by one sixtieth of a second. One obstacle check over a snapshot of the placed objects
 * decides whether a tap succeeds, whether waiting for a target can end and whether a button is
 * reachable.
 */
#include "driver/Driver.h"

#include "driver/Targets.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "engine/device/Executor.h"
#include "engine/storage/Files.h"
#include "engine/ui/Interface.h"
#include "engine/ui/TextInput.h"
#include "game/data/save/DataManager.h"
#include "game/framework/ui/BaseBox.h"
#include "game/framework/ui/BoxController.h"
#include "providers/ads/HouseAds.h"
#include "scenes/Game.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace liftora {

namespace {

constexpr int FramesPerSecond = 60;
constexpr float FaintestVisible = 0.01f;

class VirtualClock final : public Clock {
public:
    VirtualClock(DateTime local, TimeSpan zone)
        : ticks((local - zone).Ticks())
        , zone(zone)
    {
    }

    DateTime Utc() const override { return DateTime::FromTicks(ticks); }
    TimeSpan ZoneOffset(DateTime) const override { return zone; }
    void Advance(double seconds) { ticks = (Utc() + TimeSpan::FromSeconds(seconds)).Ticks(); }

private:
    // Atomic, so that another thread can read the time while Advance stores it. Advance itself is
    // a read followed by a store, so only one thread may move the clock.
    std::atomic<std::int64_t> ticks;
    TimeSpan zone;
};

// Rounds to the nearest frame: 0.5 s is 30 frames, while 0.005 s is 0.3 of one and gives none.
// Callers that need a frame take at least 1.
int FramesIn(double seconds)
{
    return SaturateToInt(std::round(seconds * FramesPerSecond));
}

/// Between y up and y down.
Vec2 Flip(Vec2 pixels)
{
    return {pixels.x, float(ThisDevice().screenSize.y) - pixels.y};
}

bool IsVisible(const PlacedObject& placed)
{
    return placed.alpha > FaintestVisible && !placed.ScreenBox().Intersection(placed.clip).IsEmpty();
}

const PlacedObject* FindVisible(const std::vector<PlacedObject>& screen, const Object* object)
{
    const auto placed = std::ranges::find(screen, object, &PlacedObject::object);
    return placed != screen.end() && IsVisible(*placed) ? &*placed : nullptr;
}

/// Why a touch at the object's centre would not reach it; empty when it would.
std::string Obstacle(const std::vector<PlacedObject>& screen, Object* object)
{
    if (!object)
        return "is missing";
    const PlacedObject* placed = FindVisible(screen, object);
    // Being partly in view is not enough: a list item whose centre is scrolled outside its clip
    // counts as hidden, since the touch goes to the centre.
    if (!placed || !placed->clip.Contains(placed->ScreenBox().Center()))
        return "is hidden";
    Object* hit = Interface::HitTest(screen, placed->ScreenBox().Center());
    if (!hit)
        return "takes no touches";
    // A button's caption or icon is as good as the button.
    const auto* control = hit->FindInParents<Control>();
    if (!hit->IsInside(*object) && !(control && object->IsInside(control->Owner())))
        return fmt::format("is covered by \"{}\" in \"{}\"", hit->Name(), hit->Parent()->Name());
    return control && !control->CanInteract() ? "is disabled" : "";
}

Driver::Seen See(const PlacedObject& placed)
{
    const Box box = placed.ScreenBox();
    // With y up, the top edge is the box's greatest y: on a screen 1280 high, a top at 1200
    // becomes 80 from the top.
    return {TargetOf(*placed.object), {Flip({box.min.x, box.Max().y}), box.size}};
}

} // namespace

// What outlives a single launch, with the application last. Members are destroyed in reverse
// order, so the game goes first, while the event list, the clock and the scratch folder still
// exist.
struct Driver::State {
    DriverOptions options;
    std::optional<TemporaryFolder> scratch;
    std::shared_ptr<VirtualClock> clock;
    int launches = 0;
    int earlierFaults = 0;
    std::vector<AnalyticsEvent> events;
    std::optional<Application> application;

    const std::string& Scratch() { return (scratch ? *scratch : scratch.emplace()).Path(); }

    Application& Running()
    {
        if (!application)
            throw std::logic_error("the game is not running");
        return *application;
    }
};

Driver::Driver(DriverOptions options)
    : state(std::make_unique<State>())
{
    if (options.dataFolder.empty())
        options.dataFolder = state->Scratch() + "/data";
    if (options.assetFolder.empty())
        options.assetFolder = DefaultAssetFolder();
    if (!options.remoteJson.empty()) {
        options.providers.remoteFile = state->Scratch() + "/remote.json";
        ReplaceFile(options.providers.remoteFile, options.remoteJson);
    }
    // The reference stays good when the Driver is moved, because only the pointer to State moves.
    // It also lets all launches append to one list.
    options.providers.onAnalyticsEvent = [&events = state->events](const auto& event) { events.push_back(event); };
    state->clock = std::make_shared<VirtualClock>(options.now, options.zoneOffset);
    state->options = std::move(options);
    Launch();
}

Driver::Driver(Driver&&) noexcept = default;
Driver::~Driver() = default;

void Driver::Launch()
{
    const DriverOptions& options = state->options;
    // `launches` does not count this launch yet, so with seed 1 the first launch runs on 1 and the
    // second on 2: each has its own seed, in the same sequence for every driver.
    Application& application = state->application.emplace(
        Application::Options{options.dataFolder, options.assetFolder, options.seed + state->launches});
    application.Provide<Device>(std::make_shared<Device>());
    application.Provide<Clock>(state->clock);
    application.Provide<Executor>(std::make_shared<Executor>(options.threaded));
    ThisDevice().screenSize = options.screenSize;

    // Only the first launch writes the given preferences; a later one must find what the game
    // itself stored, not have it overwritten.
    if (state->launches++ == 0) {
        for (const auto& [key, value] : options.prefs)
            Prefs().Set(key, value);
        Prefs().Flush();
    }
    InstallProviders(application, options.providers);
    if (options.prepare)
        options.prepare(application);
    if (options.launch)
        options.launch(application);
    else
        LaunchGame(application);
}

void Driver::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        state->clock->Advance(1.0 / FramesPerSecond);
        state->Running().Frame(Time::Step);
    }
}

void Driver::Wait(double seconds)
{
    Frames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds)
{
    // `done` is asked before the first frame and again after the last: one second allows 60 frames
    // and 61 checks, and zero seconds still gives one check.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0)
            return false;
        Frames(1);
    }
    return true;
}

bool Driver::WaitFor(std::string_view target, double seconds)
{
    // It must also have come to rest, or it could slip from under the finger between press and release.
    std::optional<Vec3> lastCorner;
    const auto isReady = [&] {
        if (!CanTap(target))
            return false;
        Object& object = *Find(target);
        const Vec3 corner = object.ToWorld(Vec3(object.Rect().Bounds().min, 0));
        constexpr float SlowestSlide = 4; ///< Units a frame; more than a button that pulses or floats.
        const auto before = std::exchange(lastCorner, corner);
        // The first check has no earlier corner and fails, so at least one frame passes before
        // success. After that, a move from 100 to 103 counts as rest and one from 100 to 105 does
        // not.
        return before && glm::distance(*before, corner) < SlowestSlide;
    };
    return WaitUntil(isReady, seconds);
}

bool Driver::WaitForScene(std::string_view scene, double seconds)
{
    return WaitUntil([&] { return Scene() == scene; }, seconds);
}

void Driver::Away(double seconds)
{
    Application& application = state->Running();
    application.SetFocused(false);
    application.SetPaused(true);
    // Time passes while the game is paused and no frame runs, so the game meets the whole gap at
    // once when it resumes.
    state->clock->Advance(seconds);
    application.SetPaused(false);
    application.SetFocused(true);
    // One long frame covers the absence: after 60 seconds away, it gets 60 as its step. An absence
    // shorter than a normal step is raised to Time::Step.
    application.Frame(std::max(float(seconds), Time::Step));
}

void Driver::ShiftClock(double seconds)
{
    state->clock->Advance(seconds);
}

Outcome Driver::Hold(std::string_view target, double seconds)
{
    const std::vector<PlacedObject> screen = Interface::Collect();
    Object* object = Find(target);
    if (const std::string obstacle = Obstacle(screen, object); !obstacle.empty())
        return {fmt::format("{} {}", target, obstacle)};

    const Vec2 center = FindVisible(screen, object)->ScreenBox().Center();
    Input::QueuePress(center);
    // Even a tap, with zero seconds, gets a frame between press and release, so that the game sees
    // the finger down.
    Frames(std::max(FramesIn(seconds), 1));
    Input::QueueRelease(center);
    Frames(1);
    return {};
}

void Driver::Touch(Vec2 pixels)
{
    Input::QueuePress(Flip(pixels));
    Input::QueueRelease(Flip(pixels));
    Frames(2);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Input::QueuePress(Flip(from));
    Frames(1);
    // Half a second makes 30 even moves, the last one at `to`; with the frames for press and
    // release the drag takes 32. A drag of zero seconds still makes one move.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Input::QueueMove(Flip(Lerp(from, to, float(step) / float(steps))));
        Frames(1);
    }
    Input::QueueRelease(Flip(to));
    Frames(1);
}

Outcome Driver::Type(std::string_view text)
{
    if (!TextInput::Focused())
        return {"no field has the focus"};
    Guard("typing", [text] { TextInput::Focused()->SetText(text); });
    Frames(1);
    return {};
}

Outcome Driver::Submit()
{
    if (!TextInput::Focused())
        return {"no field has the focus"};
    Guard("typing", [] { TextInput::Focused()->PressDone(); });
    Frames(1);
    return {};
}

void Driver::Back()
{
    Input::QueueBack();
    Frames(1);
}

bool Driver::Quit()
{
    const bool stored = state->Running().Quit();
    Kill();
    return stored;
}

void Driver::Kill()
{
    // Must come before the reset: Faults adds the running game's count only while the application
    // exists. A second Kill adds nothing.
    state->earlierFaults = Faults();
    state->application.reset();
}

void Driver::Relaunch(double secondsAway)
{
    if (state->application)
        Quit();
    state->clock->Advance(secondsAway);
    Launch();
}

Object* Driver::Find(std::string_view target) const
{
    // Called for its exception alone: looking for objects while no game runs throws instead of
    // finding nothing.
    state->Running();
    const std::vector<Object*> matches = MatchTarget(target);
    return matches.empty() ? nullptr : matches.front();
}

int Driver::Count(std::string_view target) const
{
    state->Running();
    return int(MatchTarget(target).size());
}

bool Driver::CanTap(std::string_view target) const
{
    Object* object = Find(target);
    return object && Obstacle(Interface::Collect(), object).empty();
}

std::optional<std::string> Driver::Text(std::string_view target) const
{
    const Object* object = Find(target);
    if (!object)
        return std::nullopt;
    const std::vector<PlacedObject> screen = Interface::Collect();
    // Hidden or stopped labels are passed over, so the answer is the first one that can be read,
    // not the first in the tree.
    for (const Label* label : object->AllInChildren<Label>()) {
        if (label->IsRunning() && FindVisible(screen, &label->Owner()))
            return label->PlainText();
    }
    return std::nullopt;
}

std::vector<Driver::Seen> Driver::Texts() const
{
    std::vector<Seen> texts;
    for (const PlacedObject& placed : Interface::Collect()) {
        const auto* label = placed.object->Get<Label>();
        if (label && label->IsRunning() && !label->Text().empty() && IsVisible(placed))
            texts.emplace_back(See(placed)).text = label->PlainText();
    }
    return texts;
}

std::vector<Driver::Seen> Driver::Buttons() const
{
    const std::vector<PlacedObject> screen = Interface::Collect();
    std::vector<Seen> buttons;
    for (const PlacedObject& placed : screen) {
        const auto* control = placed.object->Get<Control>();
        // A control that takes no input and is no Button only shows something and is left out. A
        // Button is listed even when it is not interactable.
        const bool isOnlyDisplay = control && !control->interactable && !dynamic_cast<const Button*>(control);
        if (control && control->IsRunning() && !isOnlyDisplay && IsVisible(placed))
            buttons.emplace_back(See(placed)).reachable = Obstacle(screen, placed.object).empty();
    }
    return buttons;
}

const std::string& Driver::Scene() const
{
    state->Running();
    return Scenes::ActiveName();
}

double Driver::Coin() const
{
    return DataManager::UserData() ? DataManager::UserData()->coin : 0;
}

std::vector<std::string> Driver::Popups() const
{
    std::vector<std::string> classes;
    if (BoxController::Instance) {
        for (const Ref<BaseBox>& popup : BoxController::Instance->BoxStack())
            classes.push_back(popup->ClassName());
    }
    return classes;
}

std::string Driver::Ad() const
{
    const auto* ads = dynamic_cast<HouseAds*>(FindService<AdMediation>());
    return ads ? ads->Showing() : std::string();
}

Preferences& Driver::Prefs() const
{
    return engine::Prefs();
}

const std::string& Driver::DataFolder() const
{
    return state->options.dataFolder;
}

std::vector<AnalyticsEvent> Driver::TakeEvents(std::optional<std::string_view> name)
{
    std::vector<AnalyticsEvent> taken;
    // The exchange empties the list before the loop, so events of other names can be put back as
    // it runs, in their old order. From a, b, a, asking for a returns two and keeps b.
    for (AnalyticsEvent& event : std::exchange(state->events, {}))
        (!name || event.name == *name ? taken : state->events).push_back(std::move(event));
    return taken;
}

int Driver::Faults() const
{
    return state->earlierFaults + (state->application ? Log::FaultCount() : 0);
}

Driver EmptyStage(DriverOptions options)
{
    // Replaces any launch function that the caller set; the other options, `prepare` among them,
    // still apply.
    options.launch = [](Application& application) {
        Scenes::Register("Empty", [](Object&) {});
        application.Launch("Empty");
    };
    return Driver(std::move(options));
}

} // namespace liftora
