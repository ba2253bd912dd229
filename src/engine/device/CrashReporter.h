#pragma once

namespace engine {

/// Keeps a record of the faults that a run meets.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// From now on each fault is reported, as one that the game survived. May be called from any thread.
    virtual void ReportFaultsAsNonFatal() = 0;
};

} // namespace engine
