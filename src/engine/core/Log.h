#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };

/// The log and the count of faults. Safe to use from any thread.
///
/// A fault is a defect of the program: an exception that reached the runtime, or a missing resource. The frame goes
/// on, but tests fail on it. A line logged with `Error` is not a fault.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Faults since the application started.
    static int FaultCount();
    /// Replaces where lines go; an empty sink restores standard error.
    static void SetSink(Sink sink);
    /// Also tells `listener` of each fault, on the thread that had it, until the application ends.
    static void SetFaultListener(std::function<void(std::string_view)> listener);
    /// Forgets the count of faults and their listener.
    static void Reset();
};

/// Runs `function`; an exception that leaves it becomes a fault that names `where`.
template <class Function>
void Guard(const char* where, Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", where, error.what());
    }
}

} // namespace engine
