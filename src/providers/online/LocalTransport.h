#pragma once

#include "providers/backend/Backend.h"

namespace liftora {

/// A backend inside the game. Its file is opened by the first request, and so on the worker; one that is damaged is
/// moved aside. An empty path keeps everything in memory.
class LocalTransport final : public protocol::Transport {
public:
    LocalTransport(std::string path, const engine::Clock& clock)
        : path(std::move(path))
        , clock(clock)
    {
    }

    protocol::Response Send(const protocol::Request& request) override;

private:
    std::string path;
    const engine::Clock& clock;
    std::optional<Backend> backend;
};

} // namespace liftora
