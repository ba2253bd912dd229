// Puts a backend on loopback under the loads that it must bear, and prints how long its answers took.

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "providers/backend/Backend.h"
#include "providers/backend/BackendServer.h"
#include "providers/backend/GeneratedPlayers.h"
#include "providers/online/HttpTransport.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace liftora {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int MostLoginAttempts = 3;
constexpr std::chrono::milliseconds TrickleInterval{100}; ///< Between the bytes of a slow client.
constexpr int PageLength = 100;
constexpr int HighestGeneratedScore = 2'000'000'000;

/// How long each request took, in milliseconds, sorted.
class Latencies {
public:
    void Add(Milliseconds taken) { all.push_back(taken.count()); }
    void Take(Latencies& other) { all.insert(all.end(), other.all.begin(), other.all.end()); }

    double At(double fraction)
    {
        std::sort(all.begin(), all.end());
        return all.empty() ? 0 : all[std::min(all.size() - 1, std::size_t(fraction * double(all.size())))];
    }
    std::string Report()
    {
        return fmt::format("{} requests: median {:.2f} ms, p99 {:.2f} ms, p99.9 {:.2f} ms, slowest {:.2f} ms",
            all.size(), At(0.5), At(0.99), At(0.999), At(1));
    }

private:
    std::vector<double> all;
};

struct Player {
    std::string token;
    std::string accountId;
};

/// One client of the backend: each request is a connection of its own, as the server keeps none open.
class Client {
public:
    explicit Client(const std::string& url)
        : transport(MakeHttpTransport(url + '/'))
    {
    }

    /// The answer, or one of status 0 when none came within the transport's patience.
    protocol::Response Send(const protocol::Request& request, Latencies* latencies = nullptr)
    {
        const Clock::time_point start = Clock::now();
        protocol::Response answer{0, ""};
        try {
            answer = transport->Send(request);
        } catch (const std::runtime_error&) {
            ++unanswered;
        }
        if (latencies)
            latencies->Add(Clock::now() - start);
        return answer;
    }

    Player LogIn(const std::string& device)
    {
        protocol::Response answer{0, ""};
        for (int attempt = 0; attempt < MostLoginAttempts && answer.status == 0; ++attempt)
            answer
                = Send({"login-with-id", "", fmt::format(R"({{"customId":"load-device-{}","create":true}})", device)});
        if (answer.status != protocol::Ok)
            throw std::runtime_error(fmt::format("the login of {} failed: {}", device, answer.body));
        const auto body = engine::JsonField::Parse(answer.body, "login");
        return {body["token"].Text(), body["accountId"].Text()};
    }

    int unanswered = 0;

private:
    std::shared_ptr<protocol::Transport> transport;
};

std::string OnBoard(const std::string& fields)
{
    return fmt::format(R"({{"statistic":"{}",{}}})", Backend::Statistic, fields);
}

/// A score, then the page around it: what a game sends at the end of a session.
void PlayOnce(Client& client, const Player& player, int turn, Latencies& latencies)
{
    client.Send({"set-statistic", player.token, OnBoard(fmt::format(R"("value":{})", turn))}, &latencies);
    client.Send(
        {"get-board-around", player.token, OnBoard(fmt::format(R"("accountId":"{}","count":5)", player.accountId))},
        &latencies);
}

/// Runs `body(client)` on `count` threads at once and waits for them.
template <class Body>
void OnThreads(int count, const Body& body)
{
    std::vector<std::thread> threads;
    for (int client = 0; client < count; ++client)
        threads.emplace_back([&body, client] { body(client); });
    for (std::thread& thread : threads)
        thread.join();
}

/// Runs `load` on `count` threads, each until it is told that `measure` has returned.
template <class Load, class Measure>
void WhileLoaded(int count, const Load& load, const Measure& measure)
{
    std::atomic<bool> done = false;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < count; ++thread)
        threads.emplace_back([&load, &done] { load(done); });
    measure();
    done = true;
    for (std::thread& thread : threads)
        thread.join();
}

/// Measures the other requests until the guessers have made `guessCount` guesses, and at most `most` of them.
void WrongPasswords(const std::string& url, int guessers, int guessCount, int most)
{
    Client setUp(url);
    setUp.Send({"register", "", R"({"email":"load@example.org","password":"right-password","userName":"Load"})"});
    const Player player = setUp.LogIn("while-guessing");
    std::atomic<int> guesses = 0;
    Latencies latencies;
    Client client(url);
    WhileLoaded(
        guessers,
        [&](const std::atomic<bool>& done) {
            Client guesser(url);
            while (!done) {
                guesser.Send({"login-with-email", "", R"({"email":"load@example.org","password":"wrong-password"})"});
                ++guesses;
            }
        },
        [&] {
            for (int turn = 0; turn < most / 2 && guesses < guessCount; ++turn)
                PlayOnce(client, player, turn, latencies);
        });
    fmt::print("While {} clients send wrong passwords ({} guesses): {}, {} not answered\n", guessers, guesses.load(),
        latencies.Report(), client.unanswered);
}

/// Connects and sends its headers a byte at a time, never ending them; connects again whenever it is dropped.
void Trickle(int port, const std::atomic<bool>& done)
{
    // A full listen queue leaves a connection waiting, and the load would then wait for it to give up.
    const timeval connectPatience{1, 0};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    while (!done) {
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &connectPatience, sizeof connectPatience);
        if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const std::string start = "POST /v1/get-board HTTP/1.1\r\nX-Slow: ";
            for (std::size_t sent = 0; !done; ++sent) {
                const char byte = sent < start.size() ? start[sent] : 'x';
                if (send(descriptor, &byte, 1, MSG_NOSIGNAL) != 1)
                    break;
                std::this_thread::sleep_for(TrickleInterval);
            }
        } else {
            std::this_thread::sleep_for(TrickleInterval);
        }
        close(descriptor);
    }
}

void SlowClients(const std::string& url, int slow, int requests)
{
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    Client client(url);
    const Player player = client.LogIn(fmt::format("among-{}-slow-clients", slow));
    Latencies latencies;
    WhileLoaded(
        slow, [port](const std::atomic<bool>& done) { Trickle(port, done); },
        [&] {
            // Until every slow client has connected and sent a few bytes.
            std::this_thread::sleep_for(std::chrono::milliseconds(500 + slow));
            for (int turn = 0; turn < requests / 2; ++turn)
                PlayOnce(client, player, turn, latencies);
        });
    fmt::print("While {} clients send their headers byte by byte: {}, {} not answered\n", slow, latencies.Report(),
        client.unanswered);
}

std::string PageFrom(int start)
{
    return OnBoard(fmt::format(R"("start":{},"count":{})", start, PageLength));
}

/// The time of a page at each depth alone, then that of the other requests while readers ask for the last page.
void DeepPages(const std::string& url, int boardSize, int readers, int requests)
{
    Client client(url);
    const Player player = client.LogIn("beside-deep-pages");
    const int last = std::max(0, boardSize - PageLength);
    for (const int start : {0, boardSize / 2, last}) {
        Latencies latencies;
        for (int turn = 0; turn < std::max(5, requests / 20); ++turn)
            client.Send({"get-board", player.token, PageFrom(start)}, &latencies);
        fmt::print("A page of {} from {} of {}: {}\n", PageLength, start, boardSize, latencies.Report());
    }
    Latencies latencies;
    WhileLoaded(
        readers,
        [&](const std::atomic<bool>& done) {
            Client reader(url);
            const Player asking = reader.LogIn("deep-reader");
            while (!done)
                reader.Send({"get-board", asking.token, PageFrom(last)});
        },
        [&] {
            for (int turn = 0; turn < requests / 2; ++turn)
                PlayOnce(client, player, turn, latencies);
        });
    fmt::print("While {} clients ask for the page from {} of {}: {}, {} not answered\n", readers, last, boardSize,
        latencies.Report(), client.unanswered);
}

void Crowd(const std::string& url, int clients, int requests)
{
    std::vector<Latencies> each(static_cast<std::size_t>(clients));
    std::atomic<int> unanswered = 0;
    const Clock::time_point start = Clock::now();
    OnThreads(clients, [&](int index) {
        Client client(url);
        const Player player = client.LogIn(fmt::format("crowd-{}", index));
        for (int turn = 0; turn < requests / 2; ++turn)
            PlayOnce(client, player, turn, each[std::size_t(index)]);
        unanswered += client.unanswered;
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Latencies all;
    for (Latencies& latencies : each)
        all.Take(latencies);
    fmt::print("{} clients of {} requests each, {:.0f} requests a second: {}, {} not answered\n", clients, requests,
        double(clients) * requests / seconds, all.Report(), unanswered.load());
}

} // namespace
} // namespace liftora

int main(int argc, char** argv)
{
    using namespace liftora;
    int scale = 100, port = 0, boardSize = 0, manySlow = 1000;
    const std::vector<std::string> known{"passwords", "slow", "many-slow", "crowd", "deep"};
    std::vector<std::string> loads{"passwords", "slow", "crowd"};
    CLI::App app(
        "Loads a backend of its own on loopback: wrong passwords, slow clients, a crowd and readers of deep pages, and "
        "prints how long the other requests took.");
    app.set_version_flag("--version", "liftora-load " + engine::Version());
    app.add_option("--scale", scale, "Percent of the full load: 50 clients of 2,000 requests")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option("--loads", loads, "Which loads to run, in turn")->check(CLI::IsMember(known))->capture_default_str();
    app.add_option("--port", port, "Where the backend listens; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--board", boardSize, "Players written into the board before the backend starts")
        ->check(CLI::Range(0, 10'000'000))
        ->capture_default_str();
    app.add_option("--many-slow", manySlow, "The slow clients of the load many-slow")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    const auto runs = [&loads](const char* load) { return std::ranges::find(loads, load) != loads.end(); };

    try {
        const TemporaryFolder folder;
        const std::string file = folder.Path() + "/board.db";
        const engine::SystemClock clock;
        if (boardSize > 0) {
            sql::Database database(file);
            engine::RandomStream random;
            const Clock::time_point start = Clock::now();
            GeneratedPlayers::Add(database, clock, boardSize, HighestGeneratedScore, random);
            fmt::print("{} players written in {:.1f} s\n", boardSize,
                std::chrono::duration<double>(Clock::now() - start).count());
        }
        Backend backend(file, clock);
        BackendServer::Options options;
        options.port = port;
        const BackendServer server(backend, options);
        if (runs("passwords"))
            WrongPasswords(server.Url(), 8, std::max(8, 80 * scale / 100), 1'000'000);
        if (runs("slow"))
            SlowClients(server.Url(), 64, std::max(20, 200 * scale / 100));
        if (runs("many-slow"))
            SlowClients(server.Url(), manySlow, std::max(20, 200 * scale / 100));
        if (runs("crowd"))
            Crowd(server.Url(), 50, std::max(20, 2000 * scale / 100));
        if (runs("deep"))
            DeepPages(server.Url(), boardSize, 8, std::max(20, 400 * scale / 100));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "liftora-load: {}\n", error.what());
        return 1;
    }
}
