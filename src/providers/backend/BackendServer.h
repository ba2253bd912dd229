#pragma once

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
    };

    /// Throws when it cannot listen.
    BackendServer(Backend& backend, const Options& options);
    ~BackendServer();

    const std::string& Url() const;

    /// Lets this process open as many files as it may: each connection held is one.
    static void RaiseOpenFileLimit();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace liftora
