/*
 * Gathers HTTP requests on one epoll thread and has worker threads answer them. Admit queues an
 * accepted socket and wakes the thread, which makes it non-blocking and reads it piece by piece as
 * epoll reports it, until the head and the body have come. The connection then leaves the thread's
 * map, its socket turns blocking with timeouts, and a worker reads the gathered bytes from it as a
 * stream and writes the answer. The intake's mutex guards what Admit and the destructor share with
 * the thread; a connection has no lock, as one thread at a time uses it.
 */
#include "providers/backend/RequestIntake.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <deque>
#include <optional>

namespace liftora {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Workers answer whole requests, but a login waits for its turn to hash, and a reader may be slow to take its answer:
/// so many that a burst of either leaves room for the others.
constexpr std::size_t MostWorkers = 256;
constexpr std::size_t LongestHead = 16 * 1024; ///< Bytes; each of our requests needs well under one.
constexpr std::size_t ReadSize = 16 * 1024;
// Events beyond this many stay ready and come with the next wait.
constexpr int MostEventsAtOnce = 256;
constexpr std::chrono::milliseconds SilenceCheck{250}; ///< How often the silent connections are looked for.
constexpr std::string_view HeadEnd = "\r\n\r\n";

/// The connections' workers, started only as the connections need them. A new thread's first pages are faulted in on
/// its first request, and each password hash unmaps its memory, which holds every fault of the process up: so a pool of
/// hundreds that took turns kept the requests beside a burst of logins slow until each worker had run once.
class Workers final : public httplib::TaskQueue {
public:
    // Starts a thread only when the queued jobs outnumber the idle threads: with two idle and a
    // third job queued, one more starts. At MostWorkers the jobs wait in the queue instead. A new
    // thread counts as idle before it runs, so that the next job does not start another on its
    // account.
    void enqueue(std::function<void()> job) override
    {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (idle < jobs.size() && threads.size() < MostWorkers) {
                ++idle;
                threads.emplace_back([this] { Work(); });
            }
        }
        wake.notify_one();
    }

    // A worker leaves only once the queue is empty, so jobs queued before the end are still run,
    // and the joins wait for them.
    void shutdown() override
    {
        {
            const std::lock_guard lock(mutex);
            ending = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    void Work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return !jobs.empty() || ending; });
            if (jobs.empty())
                return;
            // Counted down in the same hold of the lock that takes the job, so that enqueue
            // compares idle threads with jobs that are still untaken.
            --idle;
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // The job runs unlocked, else one slow answer would hold up enqueue and the other
            // workers.
            lock.unlock();
            job();
            lock.lock();
            ++idle;
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    std::size_t idle = 0; ///< Threads waiting for a job, or about to.
    bool ending = false;
};

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
        // The casts keep bytes above 127 from reaching tolower as negative numbers, for which its
        // behaviour is undefined.
        return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
    });
}

/// The value of the header `name` in a head, or none.
std::optional<std::string_view> HeaderOf(std::string_view head, std::string_view name)
{
    // The search begins at the first line break, so that the request line is not taken for a
    // header. The first match wins, and its value keeps the space after the colon.
    for (std::size_t line = head.find("\r\n"); line != head.npos && line + 2 < head.size();) {
        const std::size_t next = head.find("\r\n", line + 2);
        const std::string_view field = head.substr(line + 2, next - line - 2);
        if (StartsWithNoCase(field, name) && field.size() > name.size() && field[name.size()] == ':')
            return field.substr(name.size() + 1);
        line = next;
    }
    return std::nullopt;
}

// When the socket has no address to give, as after a lost connection, the text is empty and the
// port 0.
void Describe(int descriptor, bool remote, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int got = remote ? getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &size)
                           : getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    char text[INET6_ADDRSTRLEN] = "";
    port = 0;
    if (got == 0 && address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
        port = ntohs(inet.sin_port);
    } else if (got == 0 && address.ss_family == AF_INET6) {
        const auto& inet = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet.sin6_addr, text, sizeof text);
        port = ntohs(inet.sin6_port);
    }
    ip = text;
}

} // namespace

// Owns a socket and its TLS session, in two phases: the intake's thread fills `bytes` through
// Gather, then a worker drains them through read, and goes on to the socket itself if the request
// was handed on before its end. Destroying the connection closes the socket.
class RequestIntake::Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, SSL_CTX* tls)
        : socket_(socket)
        , tls(tls ? SSL_new(tls) : nullptr, SSL_free)
    {
        if (this->tls)
            SSL_set_fd(this->tls.get(), socket);
    }
    ~Connection() override
    {
        // Only a connection that has written an answer sends TLS's closing message; one dropped
        // during its handshake or request is just closed. The session must go before the socket
        // that it writes to.
        if (tls && isAnswered)
            SSL_shutdown(tls.get());
        tls.reset();
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool is_readable() const override { return taken < bytes.size() || !isWhole; }
    bool is_writable() const override
    {
        // Waits for room to send, for at most `silence`, which TakeAdmitted sets; a timeout or a
        // failed poll gives false.
        pollfd writable{socket_, POLLOUT, 0};
        return poll(&writable, 1, int(silence.count())) > 0;
    }

    /// What is held, then, of a request that was handed on before its end, what comes after.
    ssize_t read(char* to, std::size_t size) override
    {
        if (taken < bytes.size()) {
            const std::size_t count = std::min(size, bytes.size() - taken);
            std::copy_n(bytes.data() + taken, count, to);
            taken += count;
            return ssize_t(count);
        }
        // Ends the stream rather than ask the socket, where a client that waits for its answer
        // would send nothing until the timeout.
        if (isWhole)
            return 0;
        return tls ? SSL_read(tls.get(), to, int(std::min<std::size_t>(size, INT_MAX))) : recv(socket_, to, size, 0);
    }

    ssize_t write(const char* from, std::size_t size) override
    {
        isAnswered = true;
        // MSG_NOSIGNAL makes a send to a client that has gone return an error; otherwise SIGPIPE
        // would by default end the process.
        return tls ? SSL_write(tls.get(), from, int(std::min<std::size_t>(size, INT_MAX)))
                   : send(socket_, from, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(socket_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(socket_, false, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    friend class RequestIntake;

    // Waiting keeps the connection with the intake, Whole hands it to a worker, even with a
    // chunked body still to come, and Dropped closes it.
    enum class Progress { Waiting, Whole, Dropped };

    /// Reads what the socket has, without waiting.
    Progress Gather(const Limits& limits)
    {
        wantsToWrite = false;
        if (tls && !isShaken) {
            // Taken up again at each event until it returns 1. The handshake does not renew
            // lastHeard, so it and the first bytes of the request must come within one
            // longestSilence.
            const int shaken = SSL_accept(tls.get());
            if (shaken != 1)
                return Wants(SSL_get_error(tls.get(), shaken));
            isShaken = true;
        }
        char chunk[ReadSize];
        // Reads on until nothing is left or the request is decided. TLS needs this: bytes that the
        // session has already taken from the socket would raise no further event.
        for (;;) {
            const ssize_t count
                = tls ? SSL_read(tls.get(), chunk, int(sizeof chunk)) : recv(socket_, chunk, sizeof chunk, 0);
            // On a plain socket a count of 0 means that the client has ended its side, and the
            // connection is dropped as for an error.
            if (count <= 0)
                return tls                                             ? Wants(SSL_get_error(tls.get(), int(count)))
                    : count < 0 && (errno == EAGAIN || errno == EINTR) ? Progress::Waiting
                                                                       : Progress::Dropped;
            lastHeard = SteadyClock::now();
            if (const Progress progress = Take({chunk, std::size_t(count)}, limits); progress != Progress::Waiting)
                return progress;
        }
    }

    Progress Wants(int error)
    {
        // Kept for Advance, which picks the events to wait for by it.
        wantsToWrite = error == SSL_ERROR_WANT_WRITE;
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? Progress::Waiting : Progress::Dropped;
    }

    Progress Take(std::string_view chunk, const Limits& limits)
    {
        if (headLength > 0)
            return TakeBody(chunk, limits);
        // The end mark may be split between two chunks, so the search goes back over the last
        // three bytes held: with 10 held, it starts at 7. What lies before has been searched
        // already, so a head that trickles in is not scanned afresh each time.
        const std::size_t searchFrom = bytes.size() < HeadEnd.size() ? 0 : bytes.size() - HeadEnd.size() + 1;
        bytes.append(chunk);
        const std::size_t end = bytes.find(HeadEnd, searchFrom);
        if (end == bytes.npos)
            return bytes.size() > LongestHead ? Progress::Dropped : Progress::Waiting;
        headLength = end + HeadEnd.size();
        // One chunk can bring both the excess and the end: 16000 bytes held and 1000 more that
        // finish the head make 17000, above the 16384 allowed.
        if (headLength > LongestHead)
            return Progress::Dropped;
        const std::string_view head(bytes.data(), headLength);
        // A chunked body's end is not looked for here: its worker reads it, each part bounded only by the silence.
        if (HeaderOf(head, "Transfer-Encoding"))
            return Progress::Whole;
        // Without this header bodyLength stays 0, and the request is whole as soon as its head is.
        if (const auto length = HeaderOf(head, "Content-Length")) {
            const std::string text(*length);
            char* parsed = nullptr;
            bodyLength = std::strtoull(text.c_str(), &parsed, 10);
            if (parsed == text.c_str()) { // Not a length: the request's parser refuses it.
                isWhole = true;
                return Progress::Whole;
            }
        }
        // The part of the body that came with the head goes through TakeBody like any later chunk,
        // so that it is counted and limited too.
        const std::string body = bytes.substr(headLength);
        bytes.resize(headLength);
        return TakeBody(body, limits);
    }

    /// Keeps the start of the body that its reader takes, and counts the rest.
    Progress TakeBody(std::string_view chunk, const Limits& limits)
    {
        bodyReceived += chunk.size();
        // Room is for one byte above the limit, so that a body that is too long still looks so to
        // its reader. With longestBody 100 and 90 bytes kept, 11 more fit: a chunk of 50 adds 11
        // to `bytes`, but 50 to bodyReceived.
        const std::size_t room = limits.longestBody + 1 - std::min(bytes.size() - headLength, limits.longestBody + 1);
        bytes.append(chunk.substr(0, std::min(chunk.size(), room)));
        // A body longer than mostBytesDrained is taken for whole at that point, and the intake
        // reads no more of it.
        isWhole = bodyReceived >= std::min<std::uint64_t>(bodyLength, limits.mostBytesDrained);
        return isWhole ? Progress::Whole : Progress::Waiting;
    }

    const socket_t socket_;
    // Null for plain HTTP, and also when SSL_new fails, in which case TakeAdmitted does not hold
    // the connection.
    std::unique_ptr<SSL, decltype(&SSL_free)> tls;
    std::chrono::milliseconds silence{};
    SteadyClock::time_point lastHeard = SteadyClock::now();
    std::string bytes; ///< The head, and what is kept of the body.
    std::size_t headLength = 0; ///< 0 until the head has come.
    std::uint64_t bodyLength = 0;
    std::uint64_t bodyReceived = 0;
    std::size_t taken = 0; ///< Of `bytes`, by the worker.
    bool isShaken = false; ///< Its TLS handshake is done.
    bool wantsToWrite = false; ///< Its TLS handshake waits to send.
    bool isWhole = false; ///< Nothing more is to be read; else the worker reads the rest from the socket.
    bool isAnswered = false;
};

RequestIntake::RequestIntake(SSL_CTX* tls, const Limits& limits, Answer answer)
    : tls(tls)
    , limits(limits)
    , answer(std::move(answer))
    , events(epoll_create1(EPOLL_CLOEXEC))
    , wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , workers(std::make_unique<Workers>())
{
    if (events < 0 || wake < 0)
        throw std::runtime_error("cannot wait for connections");
    epoll_event event{EPOLLIN, {.fd = wake}};
    epoll_ctl(events, EPOLL_CTL_ADD, wake, &event);
    // Started last, since Run uses the members set up before it.
    thread = std::thread([this] { Run(); });
}

// The order matters. The intake's thread ends first, which leaves `held` and `admitted` to this
// one; then unfinished connections are closed; then the workers give the answers already queued.
// Admit must not be called any more, as `admitted` is read here without the lock.
RequestIntake::~RequestIntake()
{
    {
        const std::lock_guard lock(mutex);
        ending = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    thread.join();
    held.clear();
    for (const socket_t socket : admitted)
        close(socket);
    workers->shutdown();
    close(wake);
    close(events);
}

// Hands the socket over: from here on the intake closes it. An eventfd adds its writes up, so
// several admissions may cause a single wake, and TakeAdmitted therefore takes all that are
// queued.
void RequestIntake::Admit(socket_t socket)
{
    {
        const std::lock_guard lock(mutex);
        admitted.push_back(socket);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
}

void RequestIntake::Run()
{
    epoll_event ready[MostEventsAtOnce];
    SteadyClock::time_point nextCheck = SteadyClock::now() + SilenceCheck;
    for (;;) {
        // The timeout lets the silent be dropped even when no event comes, roughly a quarter of a
        // second late at worst on a quiet server.
        const int count = epoll_wait(events, ready, MostEventsAtOnce, int(SilenceCheck.count()));
        for (int index = 0; index < count; ++index) {
            const socket_t socket = ready[index].data.fd;
            if (socket == wake) {
                std::uint64_t wakes = 0;
                // Sets the eventfd back to zero; unread, it would stay ready and end each later
                // wait at once.
                [[maybe_unused]] const ssize_t got = ::read(wake, &wakes, sizeof wakes);
                {
                    const std::lock_guard lock(mutex);
                    if (ending)
                        return;
                }
                TakeAdmitted();
            } else if (const auto found = held.find(socket); found != held.end() && Advance(*found->second)) {
                // Destroys a dropped connection, which closes its socket; for one handed on, only
                // an emptied pointer is left to erase.
                held.erase(found);
            }
        }
        if (SteadyClock::now() >= nextCheck) {
            DropSilent();
            nextCheck = SteadyClock::now() + SilenceCheck;
        }
    }
}

void RequestIntake::TakeAdmitted()
{
    std::vector<socket_t> taken;
    {
        const std::lock_guard lock(mutex);
        // Swapped out under the lock, so that Admit does not wait for the system calls below.
        taken.swap(admitted);
    }
    for (const socket_t socket : taken) {
        // A read that blocked would stop every other connection on this thread.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto connection = std::make_unique<Connection>(socket, tls);
        connection->silence = limits.longestSilence;
        epoll_event event{EPOLLIN | EPOLLRDHUP, {.fd = socket}};
        // If the TLS session or the registration has failed, the connection is not held, and its
        // destructor closes the socket.
        if ((connection->tls || !tls) && epoll_ctl(events, EPOLL_CTL_ADD, socket, &event) == 0)
            held.emplace(socket, std::move(connection));
    }
}

bool RequestIntake::Advance(Connection& connection)
{
    const Connection::Progress progress = connection.Gather(limits);
    if (progress == Connection::Progress::Waiting) {
        // A handshake that has to send would stall if it waited for input. Waiting for output at
        // other times would end each wait at once, as a socket can nearly always be written to.
        epoll_event event{
            std::uint32_t(connection.wantsToWrite ? EPOLLOUT : EPOLLIN | EPOLLRDHUP), {.fd = connection.socket_}};
        epoll_ctl(events, EPOLL_CTL_MOD, connection.socket_, &event);
        return false;
    }
    // Done before the worker gets the socket, else this thread would be woken for bytes that are
    // the worker's to read.
    epoll_ctl(events, EPOLL_CTL_DEL, connection.socket_, nullptr);
    if (progress == Connection::Progress::Whole) {
        // From here the worker waits on the socket, each time no longer than the silence allows.
        const int socket = connection.socket_;
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
        // Split into seconds and microseconds: 1500 ms become 1 and 500000.
        const timeval patience{
            long(limits.longestSilence.count() / 1000), long(limits.longestSilence.count() % 1000 * 1000)};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // Shared, because std::function needs a callable that can be copied. The connection lives
        // until the job is destroyed, after its answer.
        std::shared_ptr<Connection> handed = std::move(held.at(socket));
        workers->enqueue([this, handed] { answer(*handed); });
    }
    return true;
}

// Sees only connections still being gathered, since those handed on have left the map. Each read
// renews lastHeard, so a slow sender may stay as long as its bytes keep coming.
void RequestIntake::DropSilent()
{
    const SteadyClock::time_point now = SteadyClock::now();
    std::erase_if(held, [&](const auto& entry) {
        const bool isSilent = now - entry.second->lastHeard > limits.longestSilence;
        if (isSilent)
            epoll_ctl(events, EPOLL_CTL_DEL, entry.first, nullptr);
        return isSilent;
    });
}

} // namespace liftora
