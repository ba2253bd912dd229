#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace liftora {

class Backend;

/// Serves a backend over HTTP, on threads of its own, for as long as it lives: a thread for each core reads the
/// requests and writes the answers, and pools beside them run the requests.
class BackendServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0; ///< 0 takes any that is free.
        std::string certificateFile; ///< With a certificate and its key, both PEM, it speaks TLS.
        std::string keyFile;
        /// How long a connection kept open may wait, silent, for its next request. A proxy that keeps connections
        /// open to the server must give them up sooner, lest it send a request on one that the server has just closed.
        std::chrono::seconds longestIdle{75};
    };

    /// The longest that a stop takes.
    static constexpr std::chrono::seconds LongestStop{10};

    /// Throws when it cannot listen.
    BackendServer(Backend& backend, const Options& options);
    ~BackendServer();

    const std::string& Url() const;

    /// Takes no more connections, closes those that wait for a request, and answers each request that it holds before
    /// it closes that one too: returns when every connection has closed, or after `bound`. It then serves no more.
    void Stop(std::chrono::milliseconds bound = LongestStop);

    /// Lets this process open as many files as it may: each connection held is one.
    static void RaiseOpenFileLimit();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace liftora
