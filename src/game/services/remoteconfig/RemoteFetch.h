#pragma once

/// The one fetch of a launch, which refreshes `FirebaseManager`'s cached remote values.
namespace liftora::remote_fetch {

inline constexpr float DefaultDeltaOffline = 4;

/// Restores the values that are held in memory from the cache. Main thread only.
void initDefault();
/// Hands the service its defaults and fetches. The work goes on on the worker thread, which passes every write of a
/// preference to the main thread.
void Begin();

} // namespace liftora::remote_fetch
