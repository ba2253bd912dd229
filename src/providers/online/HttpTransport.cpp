#include "providers/online/HttpTransport.h"

#include <httplib.h>

#include <csignal>

namespace liftora {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds Patience{4};

class HttpTransport final : public protocol::Transport {
public:
    explicit HttpTransport(const std::string& origin)
        : client(origin)
    {
        std::signal(SIGPIPE, SIG_IGN); // A server that hangs up is an error, not the end of the game.
        client.set_connection_timeout(Patience);
        client.set_read_timeout(Patience);
        client.set_write_timeout(Patience);
        client.set_decompress(false);
        client.set_tcp_nodelay(true);
        // One connection for every request, so that a TLS handshake is made once; when the server has closed it
        // while it waited, the next request opens another.
        client.set_keep_alive(true);
    }

    protocol::Response Send(const protocol::Request& request) override
    {
        const SteadyClock::time_point start = SteadyClock::now();
        if (start < restUntil)
            throw std::runtime_error("the backend is not answering");

        std::string body;
        httplib::Request post;
        post.method = "POST";
        post.path = protocol::PathPrefix + request.operation;
        post.body = request.body;
        post.set_header("Content-Type", "application/json");
        if (!request.token.empty())
            post.set_header("Authorization", protocol::BearerPrefix + request.token);
        post.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            body.append(data, size);
            return body.size() <= protocol::LargestResponse && SteadyClock::now() < start + 2 * Patience;
        };
        if (const httplib::Result result = client.send(post))
            return {result->status, std::move(body)};

        // What has queued up behind a backend that hangs fails at once, where each request would wait in its turn.
        if (SteadyClock::now() - start > Patience / 2)
            restUntil = SteadyClock::now() + Patience;
        throw std::runtime_error("the backend cannot be reached");
    }

    void Abort() override { client.stop(); }

private:
    httplib::Client client;
    SteadyClock::time_point restUntil;
};

} // namespace

std::shared_ptr<protocol::Transport> MakeHttpTransport(const std::string& url)
{
    static const std::regex form(R"((https?://([\w.-]{1,253}|\[[\da-fA-F:]{2,45}\])(:\d{1,5})?)/?)");
    std::smatch match;
    if (!std::regex_match(url, match, form))
        throw std::invalid_argument("the backend's address must be http://host:port or https://host:port");
    return std::make_shared<HttpTransport>(match[1]);
}

} // namespace liftora
