#pragma once

#include <functional>
#include <string>

namespace engine {

/// Messages sent to this installation from outside.
class PushMessaging {
public:
    /// Both are called on a worker thread.
    struct Listener {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const std::string& sender)> onMessage;
    };

    virtual ~PushMessaging() = default;

    virtual void Subscribe(Listener listener) = 0;
};

} // namespace engine
