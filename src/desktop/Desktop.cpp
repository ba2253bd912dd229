/*
 * Runs the game in an SDL window: it supplies the application with the machine's services, feeds
 * it input and steps its frames. Equip comes before Run, which loops until the window or the game
 * asks to quit. Each turn handles the waiting events, lets the pacer decide how many frames are
 * due, steps them and draws once. FitScreen keeps the game's part of the window in `corner` and
 * the device's screen size, and both the pointer and the drawing depend on it.
 */
#include "desktop/Desktop.h"

#include "desktop/DesktopDevice.h"
#include "desktop/FramePacer.h"
#include "desktop/LibraryChatter.h"
#include "desktop/audio/Speaker.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Executor.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextInput.h"

#include <ctime>

namespace engine {

namespace {

constexpr float WidestAspect = 0.75f;
/// A plain sleep, since SDL's own wait for events may poll every millisecond.
constexpr int PausedWakeMs = 100;
constexpr double SlowFrame = 1.0 / 40; ///< Seconds.
// A frame slower than 25 ms adds one to the count and a quicker one takes one off, so only a
// lasting slowdown reaches 45. Counting stops there, which leaves smooth edges off for the rest of
// the run.
constexpr int SlowFramesBorne = 45;

/// Seconds that never step back, and that run on while the machine sleeps.
double Uptime()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void HandleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    if (event.type == SDL_KEYUP) {
        // Back acts on release, while the editing keys act on the press, so holding Backspace
        // keeps deleting as the key repeats.
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
            Input::QueueBack();
    } else if (TextInput* field = TextInput::Focused()) {
        if (key == SDLK_BACKSPACE)
            field->Backspace();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            field->PressDone();
    }
}

/// The keyboard only composes text while a field wants it.
void FollowTextFocus()
{
    const bool wanted = TextInput::Focused() != nullptr;
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

// The renderer takes a reference to the typeface, so `typeface` must stay declared before it.
Desktop::Desktop(const std::string& title)
    : window(GlWindow::Kind::OnScreen, title)
    , typeface(std::make_shared<Typeface>())
    , renderer(*typeface)
{
}

void Desktop::Equip(Application& application)
{
    application.Provide<Device>(std::make_shared<DesktopDevice>());
    application.Provide<Clock>(std::make_shared<SystemClock>());
    application.Provide<Executor>(std::make_shared<Executor>(true));
    application.Provide<FontMetrics>(typeface);
    LibraryChatter chatter("sound");
    try {
        speaker = std::make_shared<Speaker>();
        application.Provide<AudioOutput>(speaker);
    } catch (const std::runtime_error& error) {
        // Ended before the warning is logged; on this path the call below is the second one.
        chatter.End();
        Log::Warning("{}. Playing on in silence.", error.what());
    }
    chatter.End();
    // Gives the device a screen size before the first frame asks for it.
    FitScreen();
}

bool Desktop::Run(Application& application)
{
    FramePacer pacer;
    double last = Uptime();
    while (!closing) {
        SDL_Event event;
        // While paused, each turn sleeps 100 ms and handles events but steps and draws nothing.
        // `last` stays as it was, so the first Advance afterwards is handed the whole time away.
        if (application.IsPaused())
            SDL_Delay(PausedWakeMs);
        while (SDL_PollEvent(&event))
            Guard("Input", [&] { Handle(event, application); });
        if (closing || application.IsPaused())
            continue;

        FitScreen();
        const double now = Uptime();
        // The exchange stores `now` for the next turn and returns the earlier time, so no time
        // between turns is lost.
        const FramePacer::Frames frames = pacer.Advance(now - std::exchange(last, now));
        for (int frame = 0; frame < frames.count && !closing; ++frame) {
            application.Frame(frames.seconds);
            // A frame may ask to quit, and the loop condition then drops the frames still due.
            closing = ThisDevice().wantsQuit;
        }
        // Runs after the frames, since they may have moved the focus.
        FollowTextFocus();
        if (frames.count > 0)
            Present();
        else
            SDL_Delay(Uint32(pacer.SecondsToNextFrame() * 1000));
    }
    return application.Quit();
}

void Desktop::Handle(const SDL_Event& event, Application& application)
{
    // Window coordinates become pixels, then are counted from the corner of the game's screen. In
    // a window 1600 by 900 pixels that corner is at x 462, so a press at pixel 500 reaches the
    // game as 38.
    const auto pixels = [this](int x, int y) { return window.ToPixels(x, y) - Vec2(corner); };
    switch (event.type) {
    case SDL_QUIT:
        closing = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window, application);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueuePress(pixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueueRelease(pixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        Input::QueueMove(pixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueScroll(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        if (TextInput* field = TextInput::Focused())
            field->Type(event.text.text);
        break;
    default:
        break;
    }
}

void Desktop::HandleWindow(const SDL_WindowEvent& event, Application& application)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        application.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    // Read from the window's present flags and not from the event, so whichever window event
    // arrives brings the pause up to date.
    const bool away = (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (away == application.IsPaused())
        return;
    // Reached only when the state changes, so the application and the speaker are told once for
    // each change.
    application.SetPaused(away);
    if (speaker)
        speaker->Suspend(away);
}

void Desktop::FitScreen()
{
    const glm::ivec2 whole = window.PixelSize();
    // The width is at most three quarters of the height: 1600 by 900 gives 675 by 900, with the
    // rest split between the sides. A window of 600 by 900 is narrower than that and is used
    // whole.
    const glm::ivec2 size{std::clamp(int(float(whole.y) * WidestAspect), 1, whole.x), whole.y};
    ThisDevice().screenSize = size;
    corner = (whole - size) / 2;
}

void Desktop::Present()
{
    // The time measured includes the swap as well as the drawing.
    const double start = Uptime();
    renderer.antiAliased = ThisDevice().qualityLevel > 0 && slowFrames < SlowFramesBorne;
    Guard("Drawing", [this] { renderer.Draw(0, corner); });
    SDL_GL_SwapWindow(window.Handle());
    // A machine that keeps falling behind gives up smooth edges for smooth motion.
    if (slowFrames < SlowFramesBorne)
        slowFrames = Uptime() - start > SlowFrame ? slowFrames + 1 : std::max(0, slowFrames - 1);
}

} // namespace engine
