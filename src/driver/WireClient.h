#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct ssl_st;

namespace liftora {

/// A connection to a server on loopback that sends exactly the bytes that it is given, in clear or over TLS, and reads
/// the answers as they come: for the tests and the loads that must say what goes on the wire.
class WireClient {
public:
    struct Answer {
        int status = 0;
        std::string head, body;
        bool isLast = false; ///< The server closes the connection after it.
    };

    /// Connects, and with `tls` makes the handshake, trusting whatever certificate the server shows. Each wait for the
    /// server ends after `patience`.
    explicit WireClient(int port, bool tls = false, std::chrono::milliseconds patience = std::chrono::seconds(6));
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    /// A POST of one of the backend's operations, with `headers` (each ending in CRLF) among its own.
    static std::string Post(const std::string& operation, const std::string& token, const std::string& body,
        const std::string& headers = "");

    /// Whether the connection (and its handshake) was made.
    bool IsConnected() const { return isConnected; }
    /// False when not all of it could be sent.
    bool Send(std::string_view bytes);
    /// The next answer, or none when the connection ends, or stays silent, before it is whole. Without `hasBody`, as
    /// of an answer to a HEAD, its head alone, whatever length it gives.
    std::optional<Answer> Read(bool hasBody = true);
    /// Whether the server ends the connection, having sent nothing more, before the patience runs out.
    bool IsClosed();
    /// Reads what comes within the patience; false when the connection has ended or stayed silent.
    bool Receive();
    bool IsSilent() const { return isSilent; }
    void SetPatience(std::chrono::milliseconds patience);
    int Descriptor() const { return descriptor; }

private:
    int descriptor;
    ssl_st* tls = nullptr;
    std::string pending;
    bool isConnected = false;
    bool isSilent = false;
};

} // namespace liftora
