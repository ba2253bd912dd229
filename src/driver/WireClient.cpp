/*
 * Speaks HTTP/1.1 over a plain loopback socket, with TLS laid over it on request. Construction
 * connects and makes the handshake, `Send` pushes out raw bytes, and `Read` and `IsClosed` both
 * draw on `Receive`, which appends whatever arrives to `pending`. Bytes beyond one answer stay in
 * that buffer for the next `Read`, so answers to several requests sent together come out one by
 * one.
 */
#include "driver/WireClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace liftora {

namespace {

SSL_CTX* ClientContext()
{
    // Made once, and only read after that, by any thread.
    static const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(
        SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    return context.get();
}

} // namespace

WireClient::WireClient(int port, bool tls, std::chrono::milliseconds patience)
    : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Set before connecting, so that the same limits also bound the connect and the TLS handshake.
    SetPatience(patience);
    const int yes = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    isConnected = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (isConnected && tls) {
        this->tls = SSL_new(ClientContext());
        SSL_set_fd(this->tls, descriptor);
        // Both 0 and a negative result mean that the handshake failed. The TLS object is kept even
        // then, and the destructor frees it.
        isConnected = SSL_connect(this->tls) == 1;
    }
}

WireClient::~WireClient()
{
    // Freeing the TLS object does not close a descriptor given by `SSL_set_fd`, so the socket is
    // closed separately, after it.
    if (tls)
        SSL_free(tls);
    close(descriptor);
}

std::string WireClient::Post(
    const std::string& operation, const std::string& token, const std::string& body, const std::string& headers)
{
    return fmt::format("POST /v1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n{}Content-Length: "
                       "{}\r\n\r\n{}",
        operation, token, headers, body.size(), body);
}

void WireClient::SetPatience(std::chrono::milliseconds patience)
{
    // 1500 ms becomes 1 s and 500000 µs, which keeps the microseconds below a million. A patience
    // of zero means waiting without limit to the socket.
    const timeval wait{long(patience.count() / 1000), long(patience.count() % 1000 * 1000)};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

bool WireClient::Send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const int size = int(std::min<std::size_t>(bytes.size(), INT_MAX));
        // Either call may take only part of the bytes, so the loop goes on with the rest. In
        // clear, MSG_NOSIGNAL makes a write to a closed connection return an error, where a
        // SIGPIPE would end the process.
        const ssize_t sent = tls ? SSL_write(tls, bytes.data(), size)
                                 : send(descriptor, bytes.data(), std::size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

std::optional<WireClient::Answer> WireClient::Read(bool hasBody)
{
    std::size_t headEnd;
    while ((headEnd = pending.find("\r\n\r\n")) == pending.npos)
        if (!Receive())
            return std::nullopt;
    Answer answer;
    answer.head = pending.substr(0, headEnd + 4);
    // From "HTTP/1.1 200 OK" the text after the first space is "200 OK", and `atoi` stops at the
    // next space: 200.
    answer.status = std::atoi(answer.head.substr(answer.head.find(' ') + 1).c_str());
    std::string lowered = answer.head;
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The head keeps its closing blank line, so even the last header is followed by CRLF and can
    // match.
    answer.isLast = lowered.find("\r\nconnection: close\r\n") != lowered.npos;
    const std::size_t length = lowered.find("content-length:");
    // The 15 is the length of "content-length:", and `stoul` skips the space that follows. An
    // answer without that header counts as having no body.
    const std::size_t bodyLength = length == lowered.npos || !hasBody ? 0 : std::stoul(lowered.substr(length + 15));
    while (pending.size() < answer.head.size() + bodyLength)
        if (!Receive())
            return std::nullopt;
    answer.body = pending.substr(answer.head.size(), bodyLength);
    // Only this answer is taken out. When `Read` gives up earlier, `pending` is left whole and a
    // later call can go on from it.
    pending.erase(0, answer.head.size() + bodyLength);
    return answer;
}

bool WireClient::IsClosed()
{
    // Bytes already buffered mean that the server did send more. After that, a failed `Receive`
    // counts as an end only if it was not mere silence.
    return pending.empty() && !Receive() && pending.empty() && !isSilent;
}

bool WireClient::Receive()
{
    char chunk[16 * 1024];
    const ssize_t count = tls ? SSL_read(tls, chunk, int(sizeof chunk)) : recv(descriptor, chunk, sizeof chunk, 0);
    // Worked out at once, before another call can change `errno`. A wait that ran out shows as
    // EAGAIN in clear and as WANT_READ over TLS; a count of 0 is an end, not silence.
    isSilent = tls ? count < 0 && SSL_get_error(tls, int(count)) == SSL_ERROR_WANT_READ
                   : count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    if (count <= 0)
        return false;
    pending.append(chunk, std::size_t(count));
    return true;
}

} // namespace liftora
