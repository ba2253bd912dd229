#pragma once

#include <string>

namespace liftora {

/// The first message of a TLS client, as a real one sends it: what a client that starts a handshake and falls silent
/// has sent.
class ClientHello {
public:
    /// Its bytes. Throws when the TLS library cannot make them.
    static std::string Bytes();
};

} // namespace liftora
