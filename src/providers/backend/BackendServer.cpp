#include "providers/backend/BackendServer.h"

#include "providers/backend/Backend.h"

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

#include <thread>

namespace liftora {

using protocol::Refusal;

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t LongestPath = 64;
constexpr std::size_t LongestHead = 16 * 1024; ///< Bytes; each of our requests needs well under one.
/// Read from the socket ahead of the parser: a whole head and some more, so that a pipelining client is read in a few
/// reads but never holds more than this beside its one request and its one answer.
constexpr std::size_t MostBuffered = 64 * 1024;
/// Read at a time, so that a connection that has sent little holds little.
constexpr std::size_t ReadSize = 4 * 1024;
constexpr std::size_t MostBytesDrained = 1'000'000; ///< Of a refused request, so that its sender can read the refusal.
/// The longest silence in a request or a TLS handshake, in taking an answer, and between requests.
constexpr std::chrono::seconds LongestSilence{3};
/// The longest that a request may take to come whole, however steadily it trickles.
constexpr std::chrono::seconds LongestRequest{10};
/// Connections waiting to be taken; a short queue drops a burst's connections, which then retry a second later.
constexpr int ListenQueue = 512;
/// Before the next connection is taken, when there are no more open files for it.
constexpr std::chrono::milliseconds AcceptPause{100};

/// What the threads of every connection share.
struct Shared {
    Backend& backend;
    asio::thread_pool& answering; ///< Runs the requests, which wait for the database.
    asio::thread_pool& hashing; ///< Runs those that hash a password, so that a burst of logins holds up only logins.
};

protocol::Response Refused(Refusal::Code code, const std::string& message, int status = 0)
{
    protocol::Response answer = Refusal(code, message).ToResponse();
    if (status != 0)
        answer.status = status;
    return answer;
}

/// Why the parser stopped, as the answer that it gets before its connection closes.
protocol::Response RefusalOf(const beast::error_code& error)
{
    if (error == http::error::header_limit)
        return Refused(Refusal::Code::TooLarge, fmt::format("a request's head has at most {} bytes", LongestHead), 431);
    if (error == http::error::body_limit)
        return Refused(
            Refusal::Code::TooLarge, fmt::format("a request has at most {} bytes", protocol::LargestRequest));
    return Refused(Refusal::Code::InvalidRequest, fmt::format("the request is not well framed: {}", error.message()));
}

/// What the parser lets pass but leaves the body's length in doubt: a length given twice, even the same, or an encoding
/// of the body other than chunked.
std::optional<protocol::Response> FramingFaultOf(const http::request<http::string_body>& head)
{
    const auto lengths = head.equal_range(http::field::content_length);
    const bool isLengthRepeated = std::distance(lengths.first, lengths.second) > 1
        || (lengths.first != lengths.second && lengths.first->value().find(',') != beast::string_view::npos);
    if (isLengthRepeated)
        return Refused(Refusal::Code::InvalidRequest, "a request gives its Content-Length once");
    if (head.count(http::field::transfer_encoding) > 0 && !head.chunked())
        return Refused(Refusal::Code::InvalidRequest, "a request's body is sent as it is or chunked");
    return std::nullopt;
}

/// Turns away whatever is not shaped like one of our requests.
std::optional<protocol::Response> ScreenOf(const http::request<http::string_body>& request, std::string_view path)
{
    if (request.method() != http::verb::post || !path.starts_with(protocol::PathPrefix) || path.size() > LongestPath)
        return Refused(Refusal::Code::NotFound, "requests are POST /v1/<operation>");
    const std::string_view type = request[http::field::content_type];
    if (type.find("multipart/form-data") != type.npos || request.count(http::field::content_encoding) > 0)
        return Refused(Refusal::Code::InvalidRequest, "the body must be plain JSON");
    return std::nullopt;
}

/// One client's connection: it reads each request whole, a little at a time as it comes, runs it on a pool, writes its
/// answer and reads the next, until the client closes it, asks to, falls silent or sends what is not HTTP.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, const Shared& shared)
        : stream(std::move(stream))
        , shared(shared)
    {
    }

    void Start()
    {
        if constexpr (IsTls) {
            Socket().expires_after(LongestSilence);
            stream.async_handshake(
                asio::ssl::stream_base::server, [self = this->shared_from_this()](const beast::error_code& error) {
                    if (!error)
                        self->ReadRequest();
                });
        } else {
            ReadRequest();
        }
    }

private:
    static constexpr bool IsTls = !std::is_same_v<Stream, beast::tcp_stream>;

    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream); }

    void ReadRequest()
    {
        parser.emplace();
        parser->header_limit(LongestHead);
        parser->body_limit(protocol::LargestRequest);
        isHeadChecked = false;
        requestDeadline = SteadyClock::now() + LongestRequest;
        if (buffer.size() > 0) // What a pipelining client sent with the request before.
            Parse();
        else
            ReadSome();
    }

    /// Reads what has come, in a read of its own each time, so that the silence is counted from the last bytes heard.
    void ReadSome()
    {
        if (buffer.size() >= MostBuffered)
            return Answer(RefusalOf(http::error::header_limit), false);
        Socket().expires_at(std::min(SteadyClock::now() + LongestSilence, requestDeadline));
        stream.async_read_some(buffer.prepare(std::min(ReadSize, MostBuffered - buffer.size())),
            [self = this->shared_from_this()](const beast::error_code& error, std::size_t count) {
                if (error)
                    return; // The client has gone, or fallen silent: it is dropped.
                self->buffer.commit(count);
                self->Parse();
            });
    }

    void Parse()
    {
        for (;;) {
            beast::error_code error;
            buffer.consume(parser->put(buffer.data(), error));
            if (error == http::error::need_more)
                return ReadSome();
            if (error)
                return Answer(RefusalOf(error), false);
            if (parser->is_header_done() && !isHeadChecked) {
                isHeadChecked = true;
                if (auto fault = FramingFaultOf(parser->get()))
                    return Answer(std::move(*fault), false);
            }
            if (parser->is_done())
                return Run(parser->release());
            if (buffer.size() == 0)
                return ReadSome();
        }
    }

    void Run(http::request<http::string_body> request)
    {
        const bool keepAlive = request.keep_alive();
        const std::string_view target = request.target();
        const std::string_view path = target.substr(0, target.find('?'));
        if (auto refusal = ScreenOf(request, path))
            return Answer(std::move(*refusal), keepAlive);

        protocol::Request call{std::string(path.substr(std::strlen(protocol::PathPrefix)))};
        if (const std::string_view header = request[http::field::authorization];
            header.starts_with(protocol::BearerPrefix))
            call.token = header.substr(std::strlen(protocol::BearerPrefix));
        call.body = std::move(request.body());
        asio::thread_pool& pool = Backend::HashesPassword(call.operation) ? shared.hashing : shared.answering;
        asio::post(pool, [self = this->shared_from_this(), call = std::move(call), keepAlive]() mutable {
            protocol::Response answer = self->shared.backend.Handle(call);
            asio::post(self->stream.get_executor(), [self, answer = std::move(answer), keepAlive]() mutable {
                self->Answer(std::move(answer), keepAlive);
            });
        });
    }

    void Answer(protocol::Response answer, bool keepAlive)
    {
        response.emplace(http::status(answer.status), 11, std::move(answer.body));
        response->set(http::field::content_type, "application/json");
        response->keep_alive(keepAlive);
        response->prepare_payload();
        Socket().expires_after(LongestSilence);
        http::async_write(stream, *response,
            [self = this->shared_from_this(), keepAlive](const beast::error_code& error, std::size_t) {
                self->response.reset();
                if (error)
                    return;
                if (keepAlive)
                    self->ReadRequest();
                else
                    self->Close();
            });
    }

    /// Ends the connection in good order. What a refused client still sends is read and dropped, so that closing with
    /// it unread does not reset the connection before the client has read its refusal.
    void Close()
    {
        Socket().expires_after(LongestSilence);
        if constexpr (IsTls) {
            stream.async_shutdown([self = this->shared_from_this()](const beast::error_code&) {});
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
            [self = this->shared_from_this()](const beast::error_code& error, std::size_t count) {
                self->drained += count;
                if (!error && self->drained < MostBytesDrained)
                    self->Drain();
            });
    }

    Stream stream;
    const Shared& shared;
    beast::flat_buffer buffer{MostBuffered};
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> response;
    SteadyClock::time_point requestDeadline;
    std::size_t drained = 0;
    bool isHeadChecked = false;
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
    return tls;
}

unsigned IoThreadCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

struct BackendServer::State {
    State(Backend& backend, const Options& options)
        : io(int(IoThreadCount()))
        , acceptor(asio::make_strand(io))
        , pause(acceptor.get_executor())
        , answering(std::max(4u, IoThreadCount()))
        , hashing(Backend::MostHashesAtOnce)
        , shared{backend, answering, hashing}
    {
        if (!options.certificateFile.empty())
            tls.emplace(TlsContext(options));
    }

    void Accept()
    {
        acceptor.async_accept(asio::make_strand(io), [this](const beast::error_code& error, Tcp::socket socket) {
            if (error == asio::error::operation_aborted)
                return;
            if (error) {
                // Most likely out of open files: the connections held must end before another can be taken.
                pause.expires_after(AcceptPause);
                pause.async_wait([this](const beast::error_code& waited) {
                    if (!waited)
                        Accept();
                });
                return;
            }
            beast::error_code ignored;
            socket.set_option(Tcp::no_delay(true), ignored);
            if (tls)
                std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(
                    beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls), shared)
                    ->Start();
            else
                std::make_shared<Connection<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), shared)->Start();
            Accept();
        });
    }

    std::optional<asio::ssl::context> tls; ///< Outlives the connections, which end with `io`.
    asio::io_context io;
    Tcp::acceptor acceptor;
    asio::steady_timer pause;
    asio::thread_pool answering;
    asio::thread_pool hashing;
    const Shared shared;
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
        acceptor.listen(ListenQueue);
        state->url
            = fmt::format("{}://{}:{}", state->tls ? "https" : "http", options.host, acceptor.local_endpoint().port());
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
    }
    state->Accept();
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
