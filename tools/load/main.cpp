// Puts a backend on loopback under the loads that it must bear, and prints how long its answers took.

#include "driver/ClientHello.h"
#include "driver/SelfSignedCertificate.h"
#include "driver/TemporaryFolder.h"
#include "driver/WireClient.h"
#include "engine/core/Build.h"
#include "providers/backend/Backend.h"
#include "providers/backend/BackendServer.h"
#include "providers/backend/GeneratedPlayers.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace liftora {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int MostLoginAttempts = 3;
constexpr std::chrono::milliseconds TrickleInterval{100}; ///< Between the bytes of a slow client.
constexpr std::chrono::seconds Patience{4}; ///< Of a client, for each answer, as the game's own.
constexpr int PageLength = 100;
constexpr int HighestGeneratedScore = 2'000'000'000;
constexpr int Pipelined = 3; ///< Requests that a pipelining client sends at once.

/// The machine's load over the last minute, which the figures beside it depend on.
std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string minute;
    file >> minute;
    return minute;
}

/// How long each request took, in milliseconds, sorted.
class Latencies {
public:
    void Add(Milliseconds taken) { all.push_back(taken.count()); }
    void Take(Latencies& other) { all.insert(all.end(), other.all.begin(), other.all.end()); }
    std::size_t Count() const { return all.size(); }

    double At(double fraction)
    {
        std::sort(all.begin(), all.end());
        return all.empty() ? 0 : all[std::min(all.size() - 1, std::size_t(fraction * double(all.size())))];
    }
    std::string Report(const char* what = "requests")
    {
        return fmt::format(
            "{} {}: median {:.2f} ms, p99 {:.2f} ms, p99.9 {:.2f} ms, slowest {:.2f} ms (load average {})", all.size(),
            what, At(0.5), At(0.99), At(0.999), At(1), LoadAverage());
    }

private:
    std::vector<double> all;
};

/// Where the backend listens, and how.
struct Server {
    int port;
    bool tls;
};

struct Player {
    std::string token;
    std::string accountId;
};

/// One client of the backend. One that keeps its connection sends every request on it, and connects again only when
/// the server has closed it; the others make a connection for each request, as the game does.
class Client {
public:
    Client(const Server& server, bool keepsAlive)
        : server(server)
        , keepsAlive(keepsAlive)
    {
    }

    /// The answers, in turn, to requests sent all at once; each of status 0 when none came within the patience.
    std::vector<protocol::Response> SendAll(
        const std::vector<protocol::Request>& requests, Latencies* latencies = nullptr, const std::string& headers = "")
    {
        const Clock::time_point start = Clock::now();
        std::vector<protocol::Response> answers;
        if (!connection || !keepsAlive) {
            connection = std::make_unique<WireClient>(server.port, server.tls, Patience);
            connects.Add(Clock::now() - start);
        }
        const Clock::time_point connected = Clock::now();
        std::string bytes;
        for (const protocol::Request& request : requests)
            bytes += WireClient::Post(request.operation, request.token, request.body,
                keepsAlive ? headers : headers + "Connection: close\r\n");
        bool isOpen = connection->IsConnected() && connection->Send(bytes);
        for (std::size_t index = 0; index < requests.size(); ++index) {
            std::optional<WireClient::Answer> answer;
            if (isOpen)
                answer = connection->Read();
            if (latencies)
                latencies->Add(Clock::now() - start);
            answerTimes.Add(Clock::now() - connected);
            if (!answer) {
                ++unanswered;
                answers.push_back({0, ""});
                isOpen = false;
                continue;
            }
            answers.push_back({answer->status, std::move(answer->body)});
            isOpen = !answer->isLast;
        }
        if (!isOpen)
            connection.reset();
        return answers;
    }

    protocol::Response Send(
        const protocol::Request& request, Latencies* latencies = nullptr, const std::string& headers = "")
    {
        return SendAll({request}, latencies, headers).front();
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
    Latencies connects; ///< Of each connection made, with its handshake.
    Latencies answerTimes; ///< Of each answer, from when its connection was made.

private:
    const Server server;
    const bool keepsAlive;
    std::unique_ptr<WireClient> connection;
};

std::string OnBoard(const std::string& fields)
{
    return fmt::format(R"({{"statistic":"{}",{}}})", Backend::Statistic, fields);
}

protocol::Request Scoring(const Player& player, int turn)
{
    return {"set-statistic", player.token, OnBoard(fmt::format(R"("value":{})", turn))};
}

protocol::Request Around(const Player& player)
{
    return {"get-board-around", player.token, OnBoard(fmt::format(R"("accountId":"{}","count":5)", player.accountId))};
}

/// A score, then the page around it: what a game sends at the end of a session.
void PlayOnce(Client& client, const Player& player, int turn, Latencies& latencies)
{
    client.Send(Scoring(player, turn), &latencies);
    client.Send(Around(player), &latencies);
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

/// A game's requests, made while `count` attackers run `attack`, after they have had `settle` to start.
template <class Attack>
void Beside(const Server& server, const std::string& what, int count, int requests, std::chrono::milliseconds settle,
    const Attack& attack)
{
    Client client(server, false);
    const Player player = client.LogIn(fmt::format("beside-{}-{}", count, what));
    Latencies latencies;
    WhileLoaded(count, attack, [&] {
        std::this_thread::sleep_for(settle);
        for (int turn = 0; turn < requests / 2; ++turn)
            PlayOnce(client, player, turn, latencies);
    });
    fmt::print("While {} clients {}: {}, {} not answered\n  connects: {}\n  answers once connected: {}\n", count, what,
        latencies.Report(), client.unanswered, client.connects.Report("connections"), client.answerTimes.Report());
}

/// Measures the other requests until the guessers have made `guessCount` guesses, and at most `most` of them.
void WrongPasswords(const Server& server, int guessers, int guessCount, int most)
{
    Client setUp(server, false);
    setUp.Send({"register", "", R"({"email":"load@example.org","password":"right-password","userName":"Load"})"});
    const Player player = setUp.LogIn("while-guessing");
    std::atomic<int> guesses = 0;
    Latencies latencies;
    Client client(server, false);
    WhileLoaded(
        guessers,
        [&](const std::atomic<bool>& done) {
            Client guesser(server, false);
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

/// Connects, over TLS when the server speaks it, sends `atOnce`, then `byteByByte` a byte at a time and after it 'x'
/// for ever; or, with no interval, falls silent. Connects again whenever it is dropped or answered.
void Trickle(const Server& server, const std::string& atOnce, const std::string& byteByByte,
    std::chrono::milliseconds interval, const std::atomic<bool>& done)
{
    constexpr std::chrono::milliseconds Wait{100}; ///< Between looks at whether it is done.
    while (!done) {
        // A full listen queue leaves a connection waiting, and the load would then wait for it to give up.
        WireClient client(server.port, server.tls, std::chrono::seconds(1));
        bool isHeld = client.IsConnected() && client.Send(atOnce);
        Clock::time_point next = Clock::now();
        for (std::size_t sent = 0; isHeld && !done;) {
            if (interval.count() > 0 && Clock::now() >= next) {
                const char byte = sent < byteByByte.size() ? byteByByte[sent] : 'x';
                isHeld = client.Send({&byte, 1});
                ++sent;
                next += interval;
            }
            pollfd readable{client.Descriptor(), POLLIN, 0};
            const auto wait = interval.count() > 0 ? std::min(Wait, interval) : Wait;
            // The end of the connection ends it, and so does an answer to a trickle; a silent client waits on.
            if (poll(&readable, 1, int(wait.count())) > 0) {
                const bool isAnswered = client.Receive();
                isHeld = isAnswered ? interval.count() == 0 : client.IsSilent();
            }
        }
        if (!client.IsConnected())
            std::this_thread::sleep_for(TrickleInterval);
    }
}

void SlowHeads(const Server& server, int slow, int requests)
{
    Beside(server, "send their headers byte by byte", slow, requests, std::chrono::milliseconds(500 + slow),
        [&server](const std::atomic<bool>& done) {
            Trickle(server, "", "POST /v1/get-board HTTP/1.1\r\nX-Slow: ", TrickleInterval, done);
        });
}

void SlowChunkedBodies(const Server& server, int slow, int requests)
{
    Beside(server, "send chunked bodies byte by byte", slow, requests, std::chrono::milliseconds(500 + slow),
        [&server](const std::atomic<bool>& done) {
            Trickle(server, "POST /v1/get-board HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "7000\r\n{",
                TrickleInterval, done);
        });
}

void SilentHandshakes(const Server& server, int silent, int requests)
{
    const std::string hello = ClientHello::Bytes();
    Beside(server, "start a TLS handshake and fall silent", silent, requests, std::chrono::milliseconds(500 + silent),
        // In clear: the greeting is its own.
        [&](const std::atomic<bool>& done) {
            Trickle({server.port, false}, hello, "", std::chrono::milliseconds(0), done);
        });
}

/// The memory that this process holds now, in bytes.
long ResidentBytes()
{
    std::ifstream file("/proc/self/statm");
    long pages = 0, resident = 0;
    file >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The memory that the backend holds for each of `count` connections that have sent nothing yet, over TLS when it
/// speaks TLS: the clients' side holds a socket each and no more.
void Silent(const Server& server, int count)
{
    const long before = ResidentBytes();
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int client = 0; client < count; ++client)
        clients.push_back(std::make_unique<WireClient>(server.port));
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // Until the backend has taken each.
    const long grown = ResidentBytes() - before;
    fmt::print("{} connections that have sent nothing{}: {:.1f} MB more, {:.1f} KB each\n", count,
        server.tls ? " to a backend that speaks TLS" : "", double(grown) / 1e6, double(grown) / 1e3 / count);
}

/// Clients that ask for pages in a thousand little ranges, beside the game's requests; and the memory that it took.
std::string PageFrom(int start)
{
    return OnBoard(fmt::format(R"("start":{},"count":{})", start, PageLength));
}

/// Clients that ask for the first page in a thousand little ranges, beside the game's requests; and what the answers
/// and the memory of this process came to.
void Ranged(const Server& server, int clients, int requests)
{
    std::string ranges = "Range: bytes=0-0";
    for (int range = 1; range < 1000; ++range)
        ranges += fmt::format(",{}-{}", range * 3, range * 3 + 1);
    ranges += "\r\n";
    Client setUp(server, false);
    const Player asking = setUp.LogIn("ranged");
    const protocol::Request page{"get-board", asking.token, PageFrom(0)};
    const std::size_t whole = setUp.Send(page).body.size();
    std::atomic<int> cut = 0;
    std::atomic<int> longer = 0;
    Beside(server, "ask for pages in a thousand ranges", clients, requests, std::chrono::milliseconds(200),
        [&](const std::atomic<bool>& done) {
            Client ranged(server, true);
            while (!done) {
                const std::size_t size = ranged.Send(page, nullptr, ranges).body.size();
                cut += size < whole;
                longer += size > whole;
            }
        });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("  Of their answers, {} were shorter than the page of {} bytes and {} longer; the most memory that this "
               "process held was {} MB\n",
        cut.load(), whole, longer.load(), usage.ru_maxrss / 1024);
}

/// The time of a page at each depth alone, then that of the other requests while readers ask for the last page.
void DeepPages(const Server& server, int boardSize, int readers, int requests)
{
    Client client(server, false);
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
            Client reader(server, false);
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

/// `clients` at once, each sending `requests`: each on a connection of its own, or all on one kept open, or on one
/// kept open and `Pipelined` at a time.
void Crowd(const Server& server, int clients, int requests, bool keepsAlive, bool pipelines)
{
    std::vector<Latencies> each(static_cast<std::size_t>(clients));
    std::atomic<int> unanswered = 0;
    std::atomic<int> ready = 0;
    Clock::time_point start;
    OnThreads(clients, [&](int index) {
        Client client(server, keepsAlive);
        const Player player = client.LogIn(fmt::format("crowd-{}", index));
        // Timed from when every client has logged in.
        if (++ready == clients)
            start = Clock::now();
        while (ready < clients)
            std::this_thread::yield();
        Latencies& latencies = each[std::size_t(index)];
        if (pipelines) {
            for (int sent = 0; sent < requests; sent += Pipelined) {
                std::vector<protocol::Request> batch;
                for (int next = sent; next < std::min(sent + Pipelined, requests); ++next)
                    batch.push_back(next % 2 == 0 ? Scoring(player, next) : Around(player));
                client.SendAll(batch, &latencies);
            }
        } else {
            for (int turn = 0; turn < requests / 2; ++turn)
                PlayOnce(client, player, turn, latencies);
        }
        unanswered += client.unanswered;
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Latencies all;
    for (Latencies& latencies : each)
        all.Take(latencies);
    const int sent = int(all.Count());
    fmt::print("{} clients {}{}, {} requests each, {:.0f} requests a second: {}, {} not answered\n", clients,
        pipelines        ? "pipelining on one connection"
            : keepsAlive ? "on one connection each"
                         : "with a connection for each request",
        server.tls ? " over TLS" : "", sent / clients, double(sent) / seconds, all.Report(), unanswered.load());
}

} // namespace
} // namespace liftora

int main(int argc, char** argv)
{
    using namespace liftora;
    int scale = 100, port = 0, boardSize = 0, manySlow = 1000, slowChunked = 300, handshakes = 1000, silent = 2000;
    bool tls = false;
    const std::vector<std::string> known{"passwords", "slow", "many-slow", "slow-chunked", "handshakes", "silent",
        "ranged", "crowd", "crowd-kept", "pipelined", "deep"};
    std::vector<std::string> loads{"passwords", "slow", "crowd"};
    CLI::App app("Loads a backend of its own on loopback: wrong passwords, slow heads and bodies, silent handshakes, "
                 "silent connections, ranged requests, crowds that keep their connections or not, and readers of deep "
                 "pages, and prints "
                 "how long the other requests took.");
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
    for (const auto& [option, count, help] :
        {std::tuple{"--many-slow", &manySlow, "The slow clients of the load many-slow"},
            std::tuple{"--slow-chunked", &slowChunked, "The slow clients of the load slow-chunked"},
            std::tuple{"--handshakes", &handshakes, "The silent clients of the load handshakes, which needs --tls"},
            std::tuple{"--silent", &silent, "The connections of the load silent, which tells the memory of each"}})
        app.add_option(option, *count, help)->check(CLI::Range(1, 10'000))->capture_default_str();
    app.add_flag("--tls", tls, "Speak TLS, with a certificate made for the run");
    CLI11_PARSE(app, argc, argv);
    const auto runs = [&loads](const char* load) { return std::ranges::find(loads, load) != loads.end(); };

    try {
        if (runs("handshakes") && !tls)
            throw std::invalid_argument("the load handshakes needs --tls");
        // A socket for each slow client, and another for each on the backend's side.
        BackendServer::RaiseOpenFileLimit();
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
        if (tls) {
            options.certificateFile = folder.Path() + "/certificate.pem";
            options.keyFile = folder.Path() + "/key.pem";
            SelfSignedCertificate::Write(options.certificateFile, options.keyFile);
        }
        const BackendServer backendServer(backend, options);
        const std::string& url = backendServer.Url();
        const Server server{std::stoi(url.substr(url.rfind(':') + 1)), tls};
        const int requests = std::max(20, 200 * scale / 100);
        const int crowdRequests = std::max(20, 2000 * scale / 100);
        if (runs("passwords"))
            WrongPasswords(server, 8, std::max(8, 80 * scale / 100), 1'000'000);
        if (runs("slow"))
            SlowHeads(server, 64, requests);
        if (runs("many-slow"))
            SlowHeads(server, manySlow, requests);
        if (runs("slow-chunked"))
            SlowChunkedBodies(server, slowChunked, requests);
        if (runs("handshakes"))
            SilentHandshakes(server, handshakes, requests);
        if (runs("silent"))
            Silent(server, silent);
        if (runs("ranged"))
            Ranged(server, 200, requests);
        if (runs("crowd"))
            Crowd(server, 50, crowdRequests, false, false);
        if (runs("crowd-kept"))
            Crowd(server, 50, crowdRequests, true, false);
        if (runs("pipelined"))
            Crowd(server, 50, crowdRequests, true, true);
        if (runs("deep"))
            DeepPages(server, boardSize, 8, std::max(20, 400 * scale / 100));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "liftora-load: {}\n", error.what());
        return 1;
    }
}
