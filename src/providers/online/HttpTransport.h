#pragma once

#include "providers/online/Protocol.h"

#include <memory>

namespace liftora {

/// Reaches a `liftora-backend` at "http://host:port" or "https://host:port". Throws for any other form.
std::shared_ptr<protocol::Transport> MakeHttpTransport(const std::string& url);

} // namespace liftora
