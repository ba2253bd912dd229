#include "providers/backend/BackendServer.h"

#include "providers/backend/Backend.h"
#include "providers/backend/RequestIntake.h"

#include <fmt/core.h>

namespace liftora {

using protocol::Refusal;

namespace {

constexpr std::size_t LongestPath = 64;
constexpr std::size_t MostBytesDrained = 1'000'000; ///< Of an oversized body, so that its sender can read the refusal.
/// The longest silence in a request's headers or body, and in taking the answer, before the connection is dropped.
constexpr std::chrono::seconds LongestSilence{3};
/// Connections waiting to be taken; the library's own queue of 5 drops a burst's connections, which then retry a second
/// later.
constexpr int ListenQueue = 512;

void Answer(httplib::Response& response, const protocol::Response& answer)
{
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

/// Turns away, before any body is read, whatever is not shaped like one of our requests.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response)
{
    const bool isOperation = request.path.starts_with(protocol::PathPrefix) && request.path.size() <= LongestPath;
    if (request.method != "POST" || !isOperation)
        Answer(response, Refusal(Refusal::Code::NotFound, "requests are POST /v1/<operation>").ToResponse());
    else if (request.is_multipart_form_data() || request.has_header("Content-Encoding"))
        Answer(response, Refusal(Refusal::Code::InvalidRequest, "the body must be plain JSON").ToResponse());
    else
        return httplib::Server::HandlerResponse::Unhandled;
    return httplib::Server::HandlerResponse::Handled;
}

protocol::Request Read(const httplib::Request& http, const httplib::ContentReader& reader)
{
    protocol::Request request{http.path.substr(std::strlen(protocol::PathPrefix))};
    if (const std::string header = http.get_header_value("Authorization"); header.starts_with(protocol::BearerPrefix))
        request.token = header.substr(std::strlen(protocol::BearerPrefix));
    reader([&request](const char* data, std::size_t size) {
        request.body.append(data, size);
        return request.body.size() <= MostBytesDrained;
    });
    return request;
}

/// The library's own options would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Listening again on a socket that listens only changes its queue.
void WidenListenQueue(socket_t socket)
{
    if (socket == INVALID_SOCKET || ::listen(socket, ListenQueue) != 0)
        throw std::runtime_error("cannot widen the listen queue");
}

/// Runs each job at once, on the thread that accepts the connections: the intake takes it from there.
class OnListener final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override { }
};

/// A server of the library's that answers the requests that the intake has read whole, where the library would give
/// each connection a worker that waits for it to send.
template <class Base>
class WholeRequestServer final : public Base {
public:
    using Base::Base;

    void TakeFrom(RequestIntake& source) { intake = &source; }
    void Answer(httplib::Stream& connection)
    {
        bool isClosed = false;
        // One request to a connection: a body that was left unread must never be taken for the next request.
        this->process_request(connection, true, isClosed, [](httplib::Request&) {});
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        intake->Admit(socket);
        return true;
    }

    RequestIntake* intake = nullptr;
};

/// A server whose requests `intake` reads.
template <class Base, class... Arguments>
std::unique_ptr<httplib::Server> WithIntake(std::unique_ptr<RequestIntake>& intake, const Arguments&... arguments)
{
    auto server = std::make_unique<WholeRequestServer<Base>>(arguments...);
    if (!server->is_valid())
        throw std::runtime_error("cannot use that certificate and key");
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_same_v<Base, httplib::SSLServer>)
        tls = server->ssl_context();
    intake = std::make_unique<RequestIntake>(tls,
        RequestIntake::Limits{LongestSilence, protocol::LargestRequest, MostBytesDrained},
        [answering = server.get()](httplib::Stream& connection) { answering->Answer(connection); });
    server->TakeFrom(*intake);
    return server;
}

} // namespace

struct BackendServer::State {
    std::unique_ptr<httplib::Server> server;
    std::unique_ptr<RequestIntake> intake; ///< Ends before the server, whose answers it waits for.
    std::thread listener;
    std::atomic<bool> ended = false;
    std::string url;
};

BackendServer::BackendServer(Backend& backend, const Options& options)
    : state(std::make_unique<State>())
{
    const bool tls = !options.certificateFile.empty();
    state->server = tls
        ? WithIntake<httplib::SSLServer>(state->intake, options.certificateFile.c_str(), options.keyFile.c_str())
        : WithIntake<httplib::Server>(state->intake);
    httplib::Server& server = *state->server;
    server.new_task_queue = [] { return std::make_unique<OnListener>().release(); };
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t socket) {
        AllowQuickRestart(socket);
        listening = socket;
    });
    server.set_pre_routing_handler(Screen);
    server.Post(R"([\s\S]*)",
        [&backend](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
            Answer(response, backend.Handle(Read(request, reader)));
        });

    const int port = options.port == 0                    ? server.bind_to_any_port(options.host)
        : server.bind_to_port(options.host, options.port) ? options.port
                                                          : -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
    WidenListenQueue(listening);
    server.set_socket_options(AllowQuickRestart);
    state->url = fmt::format("{}://{}:{}", tls ? "https" : "http", options.host, port);
    state->listener = std::thread([this] {
        state->server->listen_after_bind();
        state->ended = true;
    });
    // It cannot be stopped before it runs.
    while (!server.is_running() && !state->ended)
        std::this_thread::yield();
}

BackendServer::~BackendServer()
{
    state->server->stop();
    state->listener.join();
}

const std::string& BackendServer::Url() const
{
    return state->url;
}

} // namespace liftora
