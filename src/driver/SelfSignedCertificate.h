#pragma once

#include <string>

namespace liftora {

/// A certificate for 127.0.0.1 that signs itself, and its key, so that a backend on loopback can speak TLS to clients
/// that are told to trust it.
class SelfSignedCertificate {
public:
    /// Writes both, PEM, into the files. Throws when it cannot.
    static void Write(const std::string& certificateFile, const std::string& keyFile);
};

} // namespace liftora
