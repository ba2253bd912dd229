/*
 * Hands requests straight to a backend object, opened on first use and again on a fresh file when
 * the old one is damaged.
 */
#include "providers/online/LocalTransport.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace liftora {

protocol::Response LocalTransport::Send(const protocol::Request& request)
{
    try {
        if (!backend)
            backend.emplace(path, clock);
    } catch (const sql::Error& error) {
        const std::string aside = fmt::format("{}.damaged-{:.0f}", path, clock.Utc().UnixSeconds());
        // Any error but damage, or a failed rename, goes to the caller and leaves `backend` empty,
        // so the next request tries again.
        if (!error.isDamage || std::rename(path.c_str(), aside.c_str()) != 0)
            throw;
        engine::Log::Warning("The leaderboard's file was damaged; it is now {}", aside);
        backend.emplace(path, clock);
    }
    return backend->Handle(request);
}

} // namespace liftora
