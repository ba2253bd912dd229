/*
 * Sends each line to the sink or to standard error, and counts faults and passes them on to a
 * listener. One mutex guards all the shared state and is held while the sink and the listener run,
 * so lines from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Recursive, because a fault listener may log.
std::recursive_mutex mutex;
Log::Sink sink;
std::function<void(std::string_view)> faultListener;
int faults = 0;
bool tellingListener = false;

} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    const std::lock_guard lock(mutex);
    if (sink) {
        sink(level, line);
    } else {
        // The names must keep the order of `LogLevel`, which indexes them.
        static constexpr const char* Names[] = {"info", "warning", "error", "FAULT"};
        std::fprintf(stderr, "[%s] %.*s\n", Names[int(level)], int(line.size()), line.data());
    }
    if (level != LogLevel::Fault)
        return;

    ++faults;
    // A fault logged by the listener itself is written and counted but not told to it again, which
    // would recurse without end.
    if (faultListener && !std::exchange(tellingListener, true)) {
        Guard("fault listener", [line] { faultListener(line); });
        tellingListener = false;
    }
}

int Log::FaultCount()
{
    const std::lock_guard lock(mutex);
    return faults;
}

void Log::SetSink(Sink value)
{
    const std::lock_guard lock(mutex);
    sink = std::move(value);
}

void Log::SetFaultListener(std::function<void(std::string_view)> listener)
{
    const std::lock_guard lock(mutex);
    faultListener = std::move(listener);
}

void Log::Reset()
{
    const std::lock_guard lock(mutex);
    // The sink is left in place, so one set before the application starts stays in use.
    faults = 0;
    faultListener = nullptr;
}

} // namespace engine
