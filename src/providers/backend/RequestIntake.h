#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace liftora {

/// Holds each new connection's request in memory, on one thread, until it is whole, and only then gives it to a
/// worker: so a client that sends slowly costs the server a buffer and a socket, never a worker, however many there
/// are. A connection that stays silent too long, or whose head is longer than any request needs, is dropped.
class RequestIntake {
public:
    /// Reads a whole request from the stream, and writes its answer.
    using Answer = std::function<void(httplib::Stream&)>;

    struct Limits {
        std::chrono::milliseconds longestSilence; ///< In the request, and in taking the answer.
        std::size_t longestBody; ///< Kept of a body; the rest of a longer one is read and dropped...
        std::size_t mostBytesDrained; ///< ... up to this much, so that its sender can read the refusal.
    };

    /// `tls` makes it speak TLS with that context's certificate; `answer` runs on the workers.
    RequestIntake(SSL_CTX* tls, const Limits& limits, Answer answer);
    /// Drops the connections that it holds and waits for the answers that are being given.
    ~RequestIntake();
    RequestIntake(const RequestIntake&) = delete;
    RequestIntake& operator=(const RequestIntake&) = delete;

    /// Takes a connection just accepted; any thread.
    void Admit(socket_t socket);

private:
    class Connection;

    void Run();
    void TakeAdmitted();
    /// Reads what has come; true when the connection is done with here, handed on or dropped.
    bool Advance(Connection& connection);
    void DropSilent();

    SSL_CTX* const tls;
    const Limits limits;
    const Answer answer;
    const int events; ///< The epoll instance.
    const int wake; ///< An eventfd that ends each wait early.
    std::mutex mutex;
    std::vector<socket_t> admitted; ///< Under `mutex`.
    bool ending = false; ///< Under `mutex`.
    std::unordered_map<socket_t, std::unique_ptr<Connection>> held; ///< Only on the intake's thread.
    std::unique_ptr<httplib::TaskQueue> workers;
    std::thread thread;
};

} // namespace liftora
