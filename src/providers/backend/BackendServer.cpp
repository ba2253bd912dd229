#include "providers/backend/BackendServer.h"

#include "providers/backend/Backend.h"

#include <fmt/core.h>
#include <httplib.h>

namespace liftora {

using protocol::Refusal;

namespace {

constexpr std::size_t LongestPath = 64;
constexpr std::size_t MostBytesDrained = 1'000'000; ///< Of an oversized body, so that its sender can read the refusal.
/// A worker is held for as long as its client takes to send; so many that a crowd of slow clients leaves room.
constexpr std::size_t MostWorkers = 256;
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

/// The connections' workers, started only as the connections need them. A new thread's first pages are faulted in on
/// its first request, and each password hash unmaps its memory, which holds every fault of the process up: so a pool of
/// hundreds that took turns kept the requests beside a burst of logins slow until each worker had run once.
class Workers final : public httplib::TaskQueue {
public:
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
            --idle;
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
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

} // namespace

struct BackendServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::atomic<bool> ended = false;
    std::string url;
};

BackendServer::BackendServer(Backend& backend, const Options& options)
    : state(std::make_unique<State>())
{
    const bool tls = !options.certificateFile.empty();
    state->server = tls ? std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str())
                        : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    if (!server.is_valid())
        throw std::runtime_error("cannot use that certificate and key");

    server.new_task_queue = [] { return std::make_unique<Workers>().release(); };
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t socket) {
        AllowQuickRestart(socket);
        listening = socket;
    });
    server.set_read_timeout(LongestSilence);
    server.set_write_timeout(LongestSilence);
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1); // A body that was left unread must never be taken for the next request.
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
