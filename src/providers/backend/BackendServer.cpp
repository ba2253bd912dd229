#include "providers/backend/BackendServer.h"

#include "providers/backend/Backend.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/core.h>

#include <sys/resource.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace liftora {

using protocol::Refusal;

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t LongestPath = 64;
constexpr std::size_t LongestHead
    = 16 * 1024; ///< Bytes, with the line that ends it; each of ours needs well under one.
/// Of a chunk's line: its size and its extensions, which we never read.
constexpr std::size_t LongestChunkLine = 1024;
/// Of the fields after a chunked body's last chunk, with the empty line that ends them; we never read them either.
constexpr std::size_t LongestTrailers = 4 * 1024;
/// Read at a time, so that a connection that has sent little holds little.
constexpr std::size_t ReadSize = 4 * 1024;
constexpr std::size_t MostBytesDrained = 1'000'000; ///< Of a refused request, so that its sender can read the refusal.
/// The longest silence in a request or a TLS handshake, in taking an answer, and before a connection's first request.
constexpr std::chrono::seconds LongestSilence{3};
/// The longest that a request may take to come whole from its first byte, however steadily it trickles.
constexpr std::chrono::seconds LongestRequest{10};
/// Before the next connection is taken, when there are no more open files for it.
constexpr std::chrono::milliseconds AcceptPause{100};
constexpr std::string_view InterimContinue = "HTTP/1.1 100 Continue\r\n\r\n";

class Connection;

/// What the threads of every connection share, and the connections that are open, so that a stop can reach each.
struct Shared {
    Backend& backend;
    asio::thread_pool& answering; ///< Runs the requests, which wait for the database.
    asio::thread_pool& hashing; ///< Runs those that hash a password, so that a burst of logins holds up only logins.
    asio::ssl::context* tls; ///< None for a server that speaks in clear.
    std::chrono::seconds longestIdle;

    std::mutex mutex;
    std::condition_variable allClosed;
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> open;
    bool isStopping = false;
};

protocol::Response Refused(Refusal::Code code, const std::string& message, int status = 0)
{
    protocol::Response answer = Refusal(code, message).ToResponse();
    if (status != 0)
        answer.status = status;
    return answer;
}

protocol::Response HeadTooLarge()
{
    return Refused(Refusal::Code::TooLarge, fmt::format("a request's head has at most {} bytes", LongestHead), 431);
}

/// Why the parser stopped, as the answer that it gets before its connection closes.
protocol::Response RefusalOf(const beast::error_code& error)
{
    if (error == http::error::header_limit)
        return HeadTooLarge();
    if (error == http::error::body_limit)
        return Refused(
            Refusal::Code::TooLarge, fmt::format("a request has at most {} bytes", protocol::LargestRequest));
    return Refused(Refusal::Code::InvalidRequest, fmt::format("the request is not well framed: {}", error.message()));
}

/// Whether a line of `lines` goes on from the one before, which the parser would join to it where another reader may
/// not.
bool IsFolded(std::string_view lines)
{
    return lines.find("\n ") != lines.npos || lines.find("\n\t") != lines.npos;
}

/// What is wrong with a head that has come so far, before the parser reads on: too long, or folded. The parser has
/// taken `taken` bytes of it, its first lines, and `pending` starts at the next.
std::optional<protocol::Response> HeadFaultOf(std::string_view pending, std::size_t taken)
{
    const std::size_t end = taken > 0 && pending.starts_with("\r\n") ? 0 : pending.find("\r\n\r\n");
    const std::size_t length = taken + (end == pending.npos ? pending.size() : end == 0 ? 2 : end + 4);
    if (end == pending.npos ? length >= LongestHead : length > LongestHead)
        return HeadTooLarge();
    const std::string_view lines = pending.substr(0, end);
    if (IsFolded(lines) || (taken > 0 && (lines.starts_with(' ') || lines.starts_with('\t'))))
        return Refused(Refusal::Code::InvalidRequest, "a request's header lines are not folded");
    return std::nullopt;
}

/// What is wrong with the next chunk's line of a chunked body, which `pending` starts with, before the parser reads it;
/// and after the last chunk, with the trailers.
std::optional<protocol::Response> ChunkFaultOf(std::string_view pending)
{
    if (pending.starts_with("\r\n")) // What ends the chunk before.
        pending.remove_prefix(2);
    const std::size_t lineEnd = pending.find("\r\n");
    if (lineEnd == pending.npos ? pending.size() > LongestChunkLine + 1 : lineEnd > LongestChunkLine)
        return Refused(Refusal::Code::InvalidRequest,
            fmt::format("a chunk's line, with its extensions, has at most {} bytes", LongestChunkLine));
    const std::size_t digits = pending.find_first_not_of("0123456789abcdefABCDEF");
    const bool isLast = digits != 0 && pending.substr(0, digits).find_first_not_of('0') == pending.npos;
    if (lineEnd == pending.npos || !isLast)
        return std::nullopt;
    const std::string_view trailers = pending.substr(lineEnd + 2);
    const std::size_t fieldsEnd = trailers.starts_with("\r\n") ? 0 : trailers.find("\r\n\r\n");
    const std::size_t length = fieldsEnd == 0 ? 2 : fieldsEnd + 4;
    if (fieldsEnd == trailers.npos ? trailers.size() >= LongestTrailers : length > LongestTrailers)
        return Refused(
            Refusal::Code::TooLarge, fmt::format("a request's trailers have at most {} bytes", LongestTrailers), 431);
    if (IsFolded(trailers.substr(0, fieldsEnd)))
        return Refused(Refusal::Code::InvalidRequest, "a request's trailer lines are not folded");
    return std::nullopt;
}

/// What the parser lets pass but leaves the body's length in doubt: a length given twice, even the same, or an encoding
/// of the body other than a lone chunked.
std::optional<protocol::Response> FramingFaultOf(const http::request<http::string_body>& head)
{
    const auto lengths = head.equal_range(http::field::content_length);
    const bool isLengthRepeated = std::distance(lengths.first, lengths.second) > 1
        || (lengths.first != lengths.second && lengths.first->value().find(',') != beast::string_view::npos);
    if (isLengthRepeated)
        return Refused(Refusal::Code::InvalidRequest, "a request gives its Content-Length once");
    const auto codings = head.equal_range(http::field::transfer_encoding);
    const std::ptrdiff_t codingCount = std::distance(codings.first, codings.second);
    if (codingCount > 1 || (codingCount == 1 && !beast::iequals(codings.first->value(), "chunked")))
        return Refused(Refusal::Code::InvalidRequest, "a request's body is sent as it is or chunked");
    return std::nullopt;
}

/// The path of a request's target, which a proxy may send in absolute form, with its scheme and host.
std::string_view PathOf(std::string_view target)
{
    for (const std::string_view scheme : {"http://", "https://"})
        if (target.size() > scheme.size() && beast::iequals(target.substr(0, scheme.size()), scheme)) {
            const std::size_t path = target.find_first_of("/?", scheme.size());
            target = path == target.npos ? std::string_view() : target.substr(path);
        }
    return target.substr(0, target.find('?'));
}

/// Turns away whatever is not shaped like one of our requests; it needs only the request's head.
std::optional<protocol::Response> ScreenOf(const http::request<http::string_body>& request)
{
    const std::string_view path = PathOf(request.target());
    if (request.method() != http::verb::post || !path.starts_with(protocol::PathPrefix) || path.size() > LongestPath)
        return Refused(Refusal::Code::NotFound, "requests are POST /v1/<operation>");
    const std::string_view type = request[http::field::content_type];
    if (type.find("multipart/form-data") != type.npos || request.count(http::field::content_encoding) > 0)
        return Refused(Refusal::Code::InvalidRequest, "the body must be plain JSON");
    return std::nullopt;
}

/// One client's connection: it waits for the client's first bytes (and only then makes its TLS state), reads each
/// request whole, a little at a time as it comes, runs it on a pool, writes its answer and waits for the next, until
/// the client closes it, asks to, falls silent or sends what is not HTTP, or the server stops.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, Shared& shared)
        : strand(socket.get_executor())
        , plain(std::move(socket))
        , shared(shared)
    {
        parserHeard = [this](std::uint64_t size, beast::string_view, beast::error_code&) { chunkLeft = size; };
    }

    ~Connection()
    {
        const std::lock_guard lock(shared.mutex);
        shared.open.erase(this);
        if (shared.open.empty())
            shared.allClosed.notify_all();
    }

    void Start()
    {
        asio::dispatch(Executor(), [self = shared_from_this()] { self->Await(LongestSilence); });
    }

    /// Ends the connection as soon as it has answered the request that it holds, or that has come for it unread; at
    /// once when it holds none, or only a TLS greeting.
    void Stop()
    {
        isStopping = true;
        beast::error_code ignored;
        const bool hasRequestCome = (!shared.tls || secure) && Socket().socket().available(ignored) > 0;
        if ((phase == Phase::Waiting && !hasRequestCome) || phase == Phase::Handshaking)
            Socket().cancel();
    }

    /// Of every step of the connection, whichever thread starts it.
    const asio::any_io_executor& Executor() const { return strand; }

private:
    enum class Phase { Waiting, Handshaking, Reading, Running, Writing, Closing };

    beast::tcp_stream& Socket() { return secure ? beast::get_lowest_layer(*secure) : plain; }

    /// Runs `use` on the stream that the connection speaks on.
    template <class Use>
    void OnStream(const Use& use)
    {
        if (secure)
            use(*secure);
        else
            use(plain);
    }

    /// Waits, for as long as `patience`, for the first bytes of the next request, holding no buffer while it waits.
    void Await(std::chrono::seconds patience)
    {
        phase = Phase::Waiting;
        if (isStopping)
            return Close();
        buffer.shrink_to_fit();
        Socket().expires_after(patience);
        OnStream([this](auto& stream) {
            stream.async_read_some(buffer.prepare(ReadSize),
                [self = shared_from_this()](const beast::error_code& error, std::size_t count) {
                    if (error == asio::error::operation_aborted && self->isStopping)
                        return self->Close();
                    if (error)
                        return; // The client has gone, or fallen silent.
                    self->buffer.commit(count);
                    self->Heard();
                });
        });
    }

    /// The first bytes of a request have come; over TLS, the first of the connection start its handshake.
    void Heard()
    {
        if (shared.tls && !secure) {
            phase = Phase::Handshaking;
            secure.emplace(std::move(plain), *shared.tls);
            Socket().expires_after(LongestSilence);
            secure->async_handshake(asio::ssl::stream_base::server, buffer.data(),
                // The second parameter has a default only for the constraint of this version of the stream, which
                // asks a handler of a handshake from given bytes to be one of a handshake without them.
                [self = shared_from_this()](const beast::error_code& error, std::size_t = 0) {
                    self->buffer.clear(); // A client sends nothing of its own before the handshake's end.
                    if (!error)
                        self->Await(LongestSilence);
                });
            return;
        }
        ReadRequest();
    }

    void ReadRequest()
    {
        phase = Phase::Reading;
        parser.emplace();
        parser->header_limit(LongestHead);
        parser->body_limit(protocol::LargestRequest);
        parser->on_chunk_header(parserHeard);
        isHeadChecked = false;
        headTaken = 0;
        chunkLeft = 0;
        requestDeadline = SteadyClock::now() + LongestRequest;
        Parse();
    }

    /// Reads what has come, in a read of its own each time, so that the silence is counted from the last bytes heard.
    void ReadSome()
    {
        Socket().expires_at(std::min(SteadyClock::now() + LongestSilence, requestDeadline));
        OnStream([this](auto& stream) {
            stream.async_read_some(buffer.prepare(ReadSize),
                [self = shared_from_this()](const beast::error_code& error, std::size_t count) {
                    if (error)
                        return; // The client has gone, or fallen silent: it is dropped.
                    self->buffer.commit(count);
                    self->Parse();
                });
        });
    }

    /// What the parser would take but another reader of the same bytes, such as a proxy, might frame otherwise.
    std::optional<protocol::Response> PendingFault() const
    {
        const std::string_view pending(static_cast<const char*>(buffer.data().data()), buffer.size());
        if (!parser->is_header_done())
            return HeadFaultOf(pending, headTaken);
        if (parser->chunked() && chunkLeft == 0)
            return ChunkFaultOf(pending);
        return std::nullopt;
    }

    /// Feeds the parser what has come, a part at a time (a head, a chunk's line, a chunk's bytes), and looks at each.
    void Parse()
    {
        for (;;) {
            if (auto fault = PendingFault())
                return Answer(std::move(*fault), false);
            const bool isInHead = !parser->is_header_done();
            const bool isInChunk = chunkLeft > 0;
            beast::error_code error;
            const std::size_t taken = parser->put(buffer.data(), error);
            buffer.consume(taken);
            if (isInHead)
                headTaken += taken;
            if (isInChunk)
                chunkLeft -= taken;
            if (error == http::error::need_more)
                return ReadSome();
            if (error)
                return Answer(RefusalOf(error), false);
            if (parser->is_header_done() && !isHeadChecked) {
                isHeadChecked = true;
                if (auto fault = FramingFaultOf(parser->get()))
                    return Answer(std::move(*fault), false);
                if (AsksToContinue())
                    return Continue();
            }
            if (parser->is_done())
                return Run(parser->release());
            if (buffer.size() == 0)
                return ReadSome();
        }
    }

    bool AsksToContinue() const
    {
        const http::request<http::string_body>& head = parser->get();
        return head.version() >= 11 && !parser->is_done() && beast::iequals(head[http::field::expect], "100-continue");
    }

    /// Tells a client that waits before it sends its body either to send it or, when the body would be refused
    /// whatever it holds, that it is refused.
    void Continue()
    {
        if (auto refusal = ScreenOf(parser->get()))
            return Answer(std::move(*refusal), false);
        Socket().expires_after(LongestSilence);
        OnStream([this](auto& stream) {
            asio::async_write(stream, asio::buffer(InterimContinue),
                [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                    if (!error)
                        self->Parse();
                });
        });
    }

    void Run(http::request<http::string_body> request)
    {
        phase = Phase::Running;
        const bool keepAlive = request.keep_alive();
        isHead = request.method() == http::verb::head;
        version = request.version();
        if (auto refusal = ScreenOf(request))
            return Answer(std::move(*refusal), keepAlive);

        const std::string_view path = PathOf(request.target());
        protocol::Request call{std::string(path.substr(std::strlen(protocol::PathPrefix)))};
        if (const std::string_view header = request[http::field::authorization];
            header.starts_with(protocol::BearerPrefix))
            call.token = header.substr(std::strlen(protocol::BearerPrefix));
        call.body = std::move(request.body());
        asio::thread_pool& pool = Backend::HashesPassword(call.operation) ? shared.hashing : shared.answering;
        asio::post(pool, [self = shared_from_this(), call = std::move(call), keepAlive]() mutable {
            protocol::Response answer = self->shared.backend.Handle(call);
            asio::post(self->Executor(), [self, answer = std::move(answer), keepAlive]() mutable {
                self->Answer(std::move(answer), keepAlive);
            });
        });
    }

    /// Writes the answer, framed for the request: in full, or only its head to a HEAD; keeping the connection open, in
    /// the words of the client's version, when it asked and the server does not stop.
    void Answer(protocol::Response answer, bool keepAlive)
    {
        phase = Phase::Writing;
        keepAlive = keepAlive && !isStopping;
        response.emplace(http::status(answer.status), 11, std::move(answer.body));
        response->set(http::field::content_type, "application/json");
        response->keep_alive(keepAlive);
        if (keepAlive && version < 11)
            response->set(http::field::connection, "keep-alive");
        response->prepare_payload();
        if (isHead)
            response->body().clear(); // Its length stays, as that of what a POST would have had.
        Socket().expires_after(LongestSilence);
        OnStream([this, keepAlive](auto& stream) {
            http::async_write(
                stream, *response, [self = shared_from_this(), keepAlive](const beast::error_code& error, std::size_t) {
                    self->response.reset();
                    self->isHead = false;
                    self->version = 11;
                    if (error)
                        return;
                    if (!keepAlive)
                        return self->Close();
                    if (self->buffer.size() > 0) // What a pipelining client sent with the request before.
                        return self->ReadRequest();
                    self->Await(self->shared.longestIdle);
                });
        });
    }

    /// Ends the connection in good order. What a refused client still sends is read and dropped, so that closing with
    /// it unread does not reset the connection before the client has read its refusal.
    void Close()
    {
        phase = Phase::Closing;
        Socket().expires_after(LongestSilence);
        if (secure) {
            secure->async_shutdown([self = shared_from_this()](const beast::error_code&) {});
        } else {
            beast::error_code ignored;
            Socket().socket().shutdown(Tcp::socket::shutdown_send, ignored);
            Drain();
        }
    }

    void Drain()
    {
        buffer.clear();
        Socket().async_read_some(buffer.prepare(std::min(ReadSize, MostBytesDrained - drained)),
            [self = shared_from_this()](const beast::error_code& error, std::size_t count) {
                self->drained += count;
                if (!error && self->drained < MostBytesDrained)
                    self->Drain();
            });
    }

    const asio::any_io_executor strand;
    beast::tcp_stream plain; ///< Moved into `secure` once a TLS client's first bytes have come.
    std::optional<beast::ssl_stream<beast::tcp_stream>> secure;
    Shared& shared;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::function<void(std::uint64_t, beast::string_view, beast::error_code&)> parserHeard; ///< Of each chunk's line.
    std::optional<http::response<http::string_body>> response;
    SteadyClock::time_point requestDeadline;
    std::size_t headTaken = 0; ///< Of the head, by the parser, which takes its lines as they come.
    std::uint64_t chunkLeft = 0; ///< Bytes of the chunk that the parser reads, before its next line.
    std::size_t drained = 0;
    Phase phase = Phase::Waiting;
    unsigned version = 11; ///< Of the request answered.
    bool isHead = false;
    bool isHeadChecked = false;
    bool isStopping = false;
};

asio::ssl::context TlsContext(const BackendServer::Options& options)
{
    asio::ssl::context tls(asio::ssl::context::tls_server);
    try {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
            | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls.use_certificate_chain_file(options.certificateFile);
        tls.use_private_key_file(options.keyFile, asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("cannot use that certificate and key");
    }
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("that key is not the certificate's");
    // Our clients never resume a session, so the tickets for it would only cost every handshake their making.
    SSL_CTX_set_num_tickets(tls.native_handle(), 0);
    // A connection that waits for its next request holds no buffers of records.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return tls;
}

unsigned IoThreadCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

/// Connections waiting to be taken: as many as the system lets a socket queue, so that a burst is queued, not dropped
/// to connect again a second later.
int ListenQueue()
{
    std::ifstream file("/proc/sys/net/core/somaxconn");
    int most = 0;
    return file >> most && most > 0 ? most : SOMAXCONN;
}

} // namespace

struct BackendServer::State {
    State(Backend& backend, const Options& options)
        : answering(std::max(4u, IoThreadCount()))
        , hashing(Backend::MostHashesAtOnce)
        , shared{backend, answering, hashing, nullptr, options.longestIdle}
        , io(int(IoThreadCount()))
        , acceptor(asio::make_strand(io))
    {
        if (!options.certificateFile.empty()) {
            tls.emplace(TlsContext(options));
            shared.tls = &*tls;
        }
        // A take for each thread waits at once, so that a burst is taken as fast as the threads can start it.
        for (unsigned take = 0; take < IoThreadCount(); ++take)
            pauses.emplace_back(acceptor.get_executor());
    }

    void Accept(std::size_t take)
    {
        acceptor.async_accept(asio::make_strand(io), [this, take](const beast::error_code& error, Tcp::socket socket) {
            if (!error)
                Take(std::move(socket));
            if (error == asio::error::operation_aborted || !acceptor.is_open())
                return;
            if (error) {
                // Most likely out of open files: the connections held must end before another can be taken.
                pauses[take].expires_after(AcceptPause);
                pauses[take].async_wait([this, take](const beast::error_code& waited) {
                    if (!waited)
                        Accept(take);
                });
                return;
            }
            Accept(take);
        });
    }

    /// Starts a connection that has been accepted; one accepted as the server stops is stopped in its turn, so that
    /// a request that has come on it is answered.
    void Take(Tcp::socket socket)
    {
        beast::error_code ignored;
        socket.set_option(Tcp::no_delay(true), ignored);
        const auto connection = std::make_shared<Connection>(std::move(socket), shared);
        bool isStopping = false;
        {
            const std::lock_guard lock(shared.mutex);
            shared.open.emplace(connection.get(), connection);
            isStopping = shared.isStopping;
        }
        connection->Start();
        if (isStopping)
            asio::post(connection->Executor(), [connection] { connection->Stop(); });
    }

    /// Takes the connections that the system has queued, whose requests may have come, and then no more.
    void StopAccepting()
    {
        beast::error_code error;
        acceptor.non_blocking(true, error);
        while (!error) {
            Tcp::socket socket(asio::make_strand(io));
            acceptor.accept(socket, error);
            if (!error)
                Take(std::move(socket));
        }
        acceptor.close(error);
        for (asio::steady_timer& pause : pauses)
            pause.cancel();
    }

    // Those before `io` outlive the connections, which end with it.
    std::optional<asio::ssl::context> tls;
    asio::thread_pool answering;
    asio::thread_pool hashing;
    Shared shared;
    asio::io_context io;
    /// Keeps the threads of `io` running while every connection waits for a pool, the acceptor closed by a stop.
    asio::executor_work_guard<asio::io_context::executor_type> working{io.get_executor()};
    Tcp::acceptor acceptor;
    std::vector<asio::steady_timer> pauses; ///< One for each take.
    std::vector<std::thread> threads;
    std::string url;
};

BackendServer::BackendServer(Backend& backend, const Options& options)
    : state(std::make_unique<State>(backend, options))
{
    try {
        Tcp::resolver resolver(state->io);
        const Tcp::endpoint endpoint
            = resolver.resolve(options.host, std::to_string(options.port), Tcp::resolver::numeric_service)
                  .begin()
                  ->endpoint();
        Tcp::acceptor& acceptor = state->acceptor;
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true)); // To start again at once on the same port.
        acceptor.bind(endpoint);
        acceptor.listen(ListenQueue());
        state->url
            = fmt::format("{}://{}:{}", state->tls ? "https" : "http", options.host, acceptor.local_endpoint().port());
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
    }
    for (std::size_t take = 0; take < state->pauses.size(); ++take)
        state->Accept(take);
    for (unsigned thread = 0; thread < IoThreadCount(); ++thread)
        state->threads.emplace_back([this] { state->io.run(); });
}

BackendServer::~BackendServer()
{
    state->io.stop();
    for (std::thread& thread : state->threads)
        thread.join();
    // What they still run posts its answer to the stopped threads, which drop it with its connection.
    state->answering.join();
    state->hashing.join();
}

void BackendServer::Stop(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::promise<void> closed;
    asio::post(state->acceptor.get_executor(), [this, &closed] {
        state->StopAccepting();
        closed.set_value();
    });
    closed.get_future().wait();
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(state->shared.mutex);
        state->shared.isStopping = true;
        for (const auto& [address, connection] : state->shared.open)
            if (std::shared_ptr<Connection> held = connection.lock())
                open.push_back(std::move(held));
    }
    // Let go of here, each ends when it has done: the last to end may be any of them.
    for (std::shared_ptr<Connection>& connection : open) {
        const asio::any_io_executor executor = connection->Executor();
        asio::post(executor, [connection = std::move(connection)] { connection->Stop(); });
    }
    std::unique_lock lock(state->shared.mutex);
    state->shared.allClosed.wait_until(lock, deadline, [this] { return state->shared.open.empty(); });
}

const std::string& BackendServer::Url() const
{
    return state->url;
}

void BackendServer::RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace liftora
