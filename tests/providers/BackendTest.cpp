/*
 * Tests the leaderboard backend, first by calling it directly and then through a real server on
 * loopback. The fixture owns one backend on a temporary database and a clock that tests move by
 * hand; servers started by a test share that backend, so a request sent over the wire can be
 * checked by asking the backend itself. The later tests write raw bytes to cover framing,
 * connection reuse, time limits and stopping. Many first set a score of 1, so that a request that
 * ran can be told from one that was refused.
 */
#include "providers/backend/Backend.h"

#include "driver/ClientHello.h"
#include "driver/SelfSignedCertificate.h"
#include "driver/WireClient.h"
#include "engine/storage/Files.h"
#include "providers/backend/BackendServer.h"
#include "providers/online/HttpTransport.h"
#include "providers/online/LocalTransport.h"
#include "support/Testing.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace liftora {
namespace {

// Time stands still until a test sets `now`, so seasons end and logins expire when a test says so.
// The offset is zero, which makes local time the same as UTC.
struct SetClock : Clock {
    DateTime Utc() const override { return now; }
    TimeSpan ZoneOffset(DateTime) const override { return {}; }

    DateTime now{2026, 3, 4, 12, 0, 0}; // A Wednesday.
};

int PortOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// How many connections the socket of this process that listens on `port` holds before it drops them.
int ListenQueueOf(int port)
{
    DIR* folder = opendir("/proc/self/fd");
    // Stays -1 when no listening socket has the port, which no real limit can equal.
    int queue = -1;
    while (const dirent* entry = folder ? readdir(folder) : nullptr) {
        const int descriptor = std::atoi(entry->d_name);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listens = 0;
        socklen_t flagSize = sizeof listens;
        // Connections that the server has accepted have the same local port as its listener, so
        // the port alone is not enough: SO_ACCEPTCONN picks out the socket that listens.
        // Descriptors that are not IPv4 sockets drop out at the earlier checks.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET
            || ntohs(address.sin_port) != port
            || getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listens, &flagSize) != 0 || !listens)
            continue;
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        // Of a listening socket, Linux tells the queue's length in this field.
        if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0)
            queue = int(info.tcpi_sacked);
    }
    if (folder)
        closedir(folder);
    return queue;
}

/// How many connections to `port` on loopback were opened lately (and closed less than a minute ago): each has a
/// client's port of its own, on one end or the other.
std::size_t ConnectionsTo(int port)
{
    std::ifstream table("/proc/net/tcp");
    std::string line;
    // The first line of the table holds the column titles.
    std::getline(table, line);
    // The table writes ports as four hexadecimal digits, so port 8080 is looked for as
    // 0100007F:1F90.
    const std::string ours = fmt::format("0100007F:{:04X}", port); // 127.0.0.1, as the table writes it.
    // Both ends of a loopback connection are in the table. Either way the client's address is what
    // is stored, so the set counts the connection once.
    std::set<std::string> clients;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote;
        fields >> slot >> local >> remote;
        // A remote port of 0 marks the listening socket itself, which is no connection.
        if (remote == ours)
            clients.insert(local);
        else if (local == ours && !remote.ends_with(":0000"))
            clients.insert(remote);
    }
    return clients.size();
}

struct BackendTest : testing::Test {
    // A default one has an empty token and stands for a caller who has not logged in.
    struct Account {
        std::string id, token;
    };

    // Calls the backend without a server in between. The body is parsed whatever the status, so
    // refusals must be JSON as well. A wrong status is reported but does not stop the test.
    JsonField Ask(const Account& account, const char* operation, const std::string& body, int status = 200)
    {
        const protocol::Response response = backend.Handle({operation, account.token, body});
        EXPECT_EQ(response.status, status) << operation << ' ' << body.substr(0, 80) << " gave " << response.body;
        return JsonField::Parse(response.body, "answer");
    }

    // Creates the account at the first call for a device and finds the same one later. The stored
    // custom id has the prefix device-, so LogIn("a") uses device-a.
    Account LogIn(const std::string& device)
    {
        const JsonField login
            = Ask({}, "login-with-id", fmt::format(R"({{"customId":"device-{}","create":true}})", device));
        return {login["accountId"].Text(), login["token"].Text()};
    }

    // Takes the fields without braces: "value":4 becomes {"statistic":"WEEKLY CASH
    // EARN","value":4}.
    static std::string OnBoard(const std::string& fields)
    {
        return R"({"statistic":"WEEKLY CASH EARN",)" + fields + '}';
    }
    void Score(const Account& account, int value)
    {
        Ask(account, "set-statistic", OnBoard(fmt::format(R"("value":{})", value)));
    }
    // A count of 100 is the most that the backend grants; 101 is refused with 400.
    JsonField Page(const Account& account) { return Ask(account, "get-board", OnBoard(R"("start":0,"count":100)")); }

    /// Options for a server that speaks TLS, with a certificate of its own that signs itself.
    BackendServer::Options WithCertificate()
    {
        // The files go to the fixture's folder under fixed names, so a second call in one test
        // writes to the same paths.
        BackendServer::Options options;
        options.certificateFile = folder.Path() + "/certificate.pem";
        options.keyFile = folder.Path() + "/key.pem";
        SelfSignedCertificate::Write(options.certificateFile, options.keyFile);
        return options;
    }

    /// "position:value" for each entry.
    static std::string Rows(const JsonField& board)
    {
        // Each row ends with a space, the last one too, so expected texts need it as well. A board
        // with no entries gives an empty text.
        std::string rows;
        for (const JsonField& entry : board["entries"].Items())
            rows += fmt::format("{}:{} ", entry["position"].Int(), entry["value"].Int());
        return rows;
    }

    // The order of these members matters: the path is made from the folder, and the backend is
    // built from the path and the clock. It is destroyed first, before the clock that it was given
    // and the folder with its file.
    TemporaryFolder folder;
    std::string file = folder.Path() + "/backend.db";
    SetClock clock;
    Backend backend{file, clock, secrets::Cost::Cheap};
};

TEST_F(BackendTest, RanksByTheLatestScoreAndFindsEachPlayersNeighbours)
{
    std::vector<Account> players;
    for (const int value : {10, 2147483647, 30, 30, 50, 0, 5}) {
        players.push_back(LogIn(std::to_string(players.size())));
        // Everyone first scores 99, which is more than most of the final values, so a board that
        // kept the best score would show it.
        Score(players.back(), 99);
        Score(players.back(), value);
    }
    const Account idle = LogIn("idle");
    const auto around = [&](const Account& account) {
        // Asked by an account with no score, so the answer depends on the account named in the
        // body and not on who asks.
        return Rows(Ask(idle, "get-board-around", OnBoard(fmt::format(R"("accountId":"{}","count":3)", account.id))));
    };
    // The two scores of 30 keep separate positions, 2 and 3, and the next score takes 4.
    EXPECT_EQ(Rows(Page(idle)), "0:2147483647 1:50 2:30 3:30 4:10 5:5 6:0 ");
    EXPECT_EQ(Rows(Ask(idle, "get-board", OnBoard(R"("start":5,"count":9)"))), "5:5 6:0 ");
    // The window has the player in its middle where it can. At the ends it slides instead of
    // shrinking: the first player sees 0 to 2, the last 4 to 6.
    EXPECT_EQ(around(players[1]), "0:2147483647 1:50 2:30 ");
    EXPECT_EQ(around(players[3]), "2:30 3:30 4:10 ");
    EXPECT_EQ(around(players[5]), "4:10 5:5 6:0 ");
    // A player without a score has no place on the board, and so no neighbours.
    EXPECT_EQ(around(idle), "");

    // Scores that lie close together, and one below zero.
    Score(players[0], 1'000'001);
    Score(players[2], 1'000'002);
    Score(players[3], -3);
    EXPECT_EQ(around(players[0]), "1:1000002 2:1000001 3:50 ");
    EXPECT_EQ(around(players[3]), "4:5 5:0 6:-3 ");
}

TEST_F(BackendTest, GivesEveryPageAtAnyDepthInTheBoardsOrder)
{
    // Scores of every size, below zero and tied, some of them moved to another band by a later score.
    struct Player {
        Account account;
        int value = 0;
    };
    std::vector<Player> players;
    // The fixed seed gives the same board at every run.
    RandomStream random(5);
    for (int index = 0; index < 400; ++index) {
        Player& player = players.emplace_back(Player{LogIn(std::to_string(index))});
        // Players with an odd index score twice, so only their second value may count.
        for (int score = 0; score <= index % 2; ++score) {
            // Every seventh player scores 7, which makes 58 ties among the 400. The shift spreads
            // the others over many sizes, and even 1000 * 2^21 = 2,097,152,000 still fits an int.
            player.value = index % 7 == 0 ? 7 : random.Range(-1000, 1000) * (1 << random.Range(0, 21));
            Score(player.account, player.value);
        }
    }
    std::vector<Player> board = players;
    // A stable sort leaves equal scores in the order of the players, which is also the order in
    // which they joined and scored. The backend must break ties the same way.
    std::ranges::stable_sort(board, std::greater(), &Player::value);

    const auto ids = [](const JsonField& page) {
        std::string ids;
        for (const JsonField& entry : page["entries"].Items())
            ids += fmt::format("{}:{} ", entry["position"].Int(), entry["accountId"].Text());
        return ids;
    };
    constexpr int Count = 9;
    // Goes one past the end on purpose: starts of 400 and 401 must give empty pages, not errors.
    for (int start = 0; start <= int(board.size()) + 1; ++start) {
        std::string expected;
        // The last pages are short: from 395, only the positions 395 to 399 are left.
        for (int position = start; position < std::min(start + Count, int(board.size())); ++position)
            expected += fmt::format("{}:{} ", position, board[std::size_t(position)].account.id);
        // An assertion, so the first wrong page ends the test instead of being followed by
        // hundreds more.
        ASSERT_EQ(
            ids(Ask(board[0].account, "get-board", OnBoard(fmt::format(R"("start":{},"count":{})", start, Count)))),
            expected)
            << "from " << start;
    }
}

TEST_F(BackendTest, ASeasonEndsOnMondayAtMidnightAndNeverComesBack)
{
    const Account player = LogIn("a");
    Score(player, 7);
    // The last second of Sunday still belongs to the season that the score was set in.
    clock.now = {2026, 3, 8, 23, 59, 59};
    const int version = Page(player)["version"].Int();
    EXPECT_EQ(Page(player)["nextReset"].Text(), "2026-03-09T00:00:00Z");
    EXPECT_EQ(Rows(Page(player)), "0:7 ");
    // The second date lies before the season's end. With the clock set back, the version must stay
    // raised and the old score must not return.
    for (const DateTime now : {DateTime(2026, 3, 9), DateTime(2026, 3, 5)}) {
        clock.now = now;
        EXPECT_EQ(Page(player)["version"].Int(), version + 1);
        EXPECT_EQ(Rows(Page(player)), "");
    }
}

TEST_F(BackendTest, RefusesBadRequestsAndChangesNothing)
{
    const Account player = LogIn("a");
    Score(player, 7);
    Ask({}, "register", R"({"email":"a@b.c","password":"hunter22","userName":"ann"})");
    const std::string before = Page(player).Dump();

    for (const char* operation : {"set-display-name", "set-avatar-url", "set-statistic", "set-record", "get-records",
             "get-board", "get-board-around"}) {
        // The first call has no token, the second a well-formed one that was never given out. Both
        // must get 401 before their bodies are looked at, as many of these lack fields.
        Ask({}, operation, OnBoard(R"("value":1,"name":"x")"), 401);
        Ask({"", std::string(64, '0')}, operation, "{}", 401);
    }
    const std::tuple<const char*, std::string, int> cases[] = {
        {"drop-tables", "{}", 404},
        {"set-statistic", "{", 400},
        {"set-statistic", std::string(9000, '['), 400},
        {"set-statistic", OnBoard(R"("value":"1")"), 400},
        {"set-statistic", OnBoard(R"("value":1.5)"), 400},
        {"set-statistic", OnBoard(R"("value":3000000000)"), 400},
        {"set-statistic", R"({"statistic":"' OR 1=1 --","value":1})", 404},
        {"get-board", OnBoard(R"("start":0,"count":101)"), 400},
        {"set-display-name", R"({"name":"a\nb"})", 400},
        {"set-display-name", R"({"name":")" + std::string(65, 'x') + "\"}", 400},
        {"set-display-name", R"({"name":"x"})" + std::string(40'000, ' '), 413},
        {"login-with-id", R"({"customId":"stranger","create":false})", 401},
        {"login-with-email", R"({"email":"a@b.c","password":"hunter23"})", 401},
        {"login-with-email", R"({"email":"x@b.c","password":"hunter22"})", 401},
        {"register", R"({"email":"A@B.C","password":"hunter22","userName":"bob"})", 409},
        {"register", R"({"email":"nowhere","password":"hunter22","userName":"bob"})", 400},
    };
    for (const auto& [operation, body, status] : cases)
        EXPECT_NE(Ask(player, operation, body, status)["message"].Text(), "");
    // Compares the whole page and not the rows alone, so a changed name, version or reset time
    // would show too.
    EXPECT_EQ(Page(player).Dump(), before);

    // The token that got past the login check above is refused after 91 days.
    clock.now = clock.now + TimeSpan::FromDays(91);
    Ask(player, "set-display-name", R"({"name":"late"})", 401);
}

TEST_F(BackendTest, KeepsSecretsHashedAndPrivateRecordsPrivate)
{
    const Account owner = LogIn("secret"), other = LogIn("other");
    // A second login from the same device must lead to the same account.
    EXPECT_EQ(LogIn("secret").id, owner.id);
    Ask({}, "register", R"({"email":"a@b.c","password":"hunter22","userName":"ann"})");
    Ask({}, "login-with-email", R"({"email":"a@b.c","password":"hunter22"})");
    Ask(owner, "set-record", R"({"key":"shown","value":"1","public":true})");
    Ask(owner, "set-record", R"({"key":"diary","value":"2","public":false})");
    const std::string ownersId = fmt::format(R"({{"accountId":"{}")", owner.id);
    // The body names the owner, but the token belongs to the other account. The call succeeds, and
    // the checks below show that the owner's record keeps its value 1: the token decides whose
    // record is written.
    Ask(other, "set-record", ownersId + R"(,"key":"shown","value":"forged","public":true})");
    EXPECT_EQ(Ask(owner, "get-records", ownersId + '}')["records"].Items().size(), 2u);
    // The whole list is compared, so the private record's key must not show either.
    EXPECT_EQ(Ask(other, "get-records", ownersId + '}')["records"].Dump(), R"([{"key":"shown","value":"1"}])");

    // While the database is open, recent writes may still be in the write-ahead log next to it, so
    // both files are searched.
    const std::string stored = ReadFile(file).value() + ReadFile(file + "-wal").value();
    // The address is stored as it is. Finding it shows that the search reaches the stored data,
    // without which the missing secrets would prove nothing.
    ASSERT_NE(stored.find("a@b.c"), stored.npos);
    for (const std::string& secret : {owner.token, std::string("device-secret"), std::string("hunter22")})
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
}

TEST_F(BackendTest, AnswersTheSameOverHttp)
{
    const Account player = LogIn("a");
    // Held in an optional so that the test can end the server and send once more.
    std::optional<BackendServer> server(std::in_place, backend, BackendServer::Options());
    const auto http = MakeHttpTransport(server->Url() + '/');
    EXPECT_EQ(http->Send({"set-statistic", player.token, OnBoard(R"("value":4)")}).status, 200);
    EXPECT_EQ(http->Send({"set-statistic", "", OnBoard(R"("value":5)")}).status, 401);
    // The JSON itself is valid and carries a good token; the 90,000 spaces alone make it too
    // large.
    EXPECT_EQ(
        http->Send({"set-statistic", player.token, OnBoard(R"("value":6)") + std::string(90'000, ' ')}).status, 413);
    // Of the three scores sent, the 4 alone was accepted.
    EXPECT_EQ(Rows(Page(player)), "0:4 ");
    server.reset();
    // With no server there is no status to return, so the transport throws. A refusal from a
    // running server comes back as a response instead.
    EXPECT_THROW(http->Send({"get-board", player.token, "{}"}), std::runtime_error);
    EXPECT_THROW(MakeHttpTransport("ftp://host"), std::invalid_argument);
}

TEST_F(BackendTest, TheGameKeepsOneConnectionAndOpensAnotherWhenTheServerHasClosedIt)
{
    const Account player = LogIn("a");
    BackendServer::Options options = WithCertificate();
    options.longestIdle = std::chrono::seconds(1);
    const BackendServer server(backend, options);
    // The client has to trust the test's own certificate, and reads this variable when it first
    // connects, so it must be set before the first request.
    setenv("SSL_CERT_FILE", options.certificateFile.c_str(), 1);
    const auto http = MakeHttpTransport(server.Url());
    struct Step {
        std::chrono::milliseconds before; ///< The wait before the request.
        std::size_t connections; ///< Made once it is answered.
    };
    // The limit is 1 second of idling. A wait of 500 ms stays on the first connection; 1600 ms is
    // past the limit, so the next request needs a second one. The closed one is still in the
    // system's table, which is why the count grows to 2.
    const Step steps[]
        = {{{}, 1}, {{}, 1}, {std::chrono::milliseconds(500), 1}, {std::chrono::milliseconds(1600), 2}, {{}, 2}};
    int value = 0;
    for (const Step& step : steps) {
        std::this_thread::sleep_for(step.before);
        EXPECT_EQ(
            http->Send({"set-statistic", player.token, OnBoard(fmt::format(R"("value":{})", ++value))}).status, 200)
            << value;
        EXPECT_EQ(ConnectionsTo(PortOf(server.Url())), step.connections) << value;
    }
    unsetenv("SSL_CERT_FILE");
    // The last value sent is on the board, so the request that found its connection closed was not
    // lost.
    EXPECT_EQ(Rows(Page(player)), fmt::format("0:{} ", value));
}

TEST_F(BackendTest, SpeaksTlsWithACertificateToThoseWhoTrustIt)
{
    BackendServer::Options options = WithCertificate();
    const Account player = LogIn("a");
    const BackendServer server(backend, options);
    ASSERT_TRUE(server.Url().starts_with("https://")) << server.Url();

    // A client reads the certificates that it trusts when it first connects.
    setenv("SSL_CERT_FILE", (folder.Path() + "/nothing.pem").c_str(), 1);
    // The file named does not exist, so the server's certificate has nobody to vouch for it. A new
    // transport is made for each attempt, since one that has connected would keep the certificates
    // it read.
    EXPECT_THROW(MakeHttpTransport(server.Url())->Send({"set-statistic", player.token, OnBoard(R"("value":3)")}),
        std::runtime_error);
    setenv("SSL_CERT_FILE", options.certificateFile.c_str(), 1);
    EXPECT_EQ(
        MakeHttpTransport(server.Url())->Send({"set-statistic", player.token, OnBoard(R"("value":4)")}).status, 200);
    unsetenv("SSL_CERT_FILE");
    // The 3 that was sent without trust never arrived; the board holds the 4.
    EXPECT_EQ(Rows(Page(player)), "0:4 ");

    // A certificate in place of the key must stop the server from being built, not fail later at a
    // client's handshake.
    options.keyFile = options.certificateFile;
    EXPECT_THROW(const BackendServer refused(backend, options), std::runtime_error);
}

TEST_F(BackendTest, QueuesABurstOfConnections)
{
    const BackendServer server(backend, BackendServer::Options());
    std::ifstream systemsLimit("/proc/sys/net/core/somaxconn");
    int most = 0;
    systemsLimit >> most;
    // Linux cuts the length asked for in listen to somaxconn, so reaching that number means that
    // the server asked for at least as much.
    EXPECT_EQ(ListenQueueOf(PortOf(server.Url())), most);
}

TEST_F(BackendTest, AnswersWhileACrowdOfClientsSendsTheirRequestsByteByByte)
{
    constexpr int CrowdSize = 300; // More connections than the server has threads.
    // The three starts stop at different points: inside a header, inside a body of known length,
    // and inside a chunk of 0x4000 = 16,384 bytes.
    const std::string_view starts[]
        = {"POST /v1/get-board HTTP/1.1\r\nX-Slow: ", "POST /v1/get-board HTTP/1.1\r\nContent-Length: 20000\r\n\r\n{",
            "POST /v1/get-board HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4000\r\n{"};
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    for (const std::string_view start : starts) {
        // Each sends the start of its request at once, then a byte at a time, never ending it.
        std::vector<std::unique_ptr<WireClient>> crowd;
        for (int client = 0; client < CrowdSize; ++client) {
            crowd.push_back(std::make_unique<WireClient>(PortOf(server.Url())));
            crowd.back()->Send(start);
        }
        std::atomic<bool> done = false;
        std::thread trickling([&] {
            while (!done) {
                // MSG_NOSIGNAL turns a write to a connection that the server has closed into an
                // error that is ignored here; otherwise SIGPIPE would end the test program.
                for (const auto& client : crowd)
                    send(client->Descriptor(), "x", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // Until every slow client has been let in.
        // Its own patience ends long before the crowd stops.
        const auto http = MakeHttpTransport(server.Url() + '/');
        // An exception must not leave the loop here: the thread below has to be told to stop and
        // joined, and destroying it while it runs would end the program. The macro turns the
        // exception into a failure.
        EXPECT_NO_THROW(EXPECT_EQ(http->Send({"set-statistic", player.token, OnBoard(R"("value":4)")}).status, 200))
            << start;
        done = true;
        // The thread uses the crowd's sockets, so it must be over before the crowd is destroyed at
        // the end of the round.
        trickling.join();
    }
}

TEST_F(BackendTest, AnswersEachRequestInFullWhateverItsHeadersAsk)
{
    const Account player = LogIn("a");
    // Twenty scores make the page longer than 1000 bytes, enough for a range or a compressed
    // answer to differ from the whole.
    for (int other = 0; other < 20; ++other)
        Score(LogIn(std::to_string(other)), other);
    const BackendServer server(backend, BackendServer::Options());
    const std::string page = WireClient::Post("get-board", player.token, OnBoard(R"("start":0,"count":100)"));
    WireClient plain(PortOf(server.Url()));
    plain.Send(page);
    const std::string whole = plain.Read().value().body;
    ASSERT_GT(whole.size(), 1000u);

    // Builds bytes=0-0,3-4,6-7 and so on up to 2997-2998: a thousand ranges that do not touch, so
    // they cannot be merged.
    std::string thousandRanges = "Range: bytes=0-0";
    for (int range = 1; range < 1000; ++range)
        thousandRanges += fmt::format(",{}-{}", range * 3, range * 3 + 1);
    for (const std::string& headers : {std::string("Range: bytes=0-1\r\n"), thousandRanges + "\r\n",
             std::string("Range: bytes=-5\r\nIf-Range: \"x\"\r\n"), std::string("Accept-Encoding: gzip\r\n"),
             std::string("Accept: text/html\r\nTE: trailers\r\n")}) {
        WireClient client(PortOf(server.Url()));
        client.Send(WireClient::Post("get-board", player.token, OnBoard(R"("start":0,"count":100)"), headers));
        const auto answer = client.Read();
        ASSERT_TRUE(answer) << headers.substr(0, 40);
        // The status must be 200 and not 206, and the body the same bytes that a plain request
        // got.
        EXPECT_EQ(answer->status, 200) << headers.substr(0, 40);
        EXPECT_EQ(answer->body, whole) << headers.substr(0, 40);
    }
}

TEST_F(BackendTest, ReadsABodyWholeHoweverItComesBeforeTheRequestRuns)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    const std::string head = fmt::format(
        "POST /v1/set-statistic HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n", player.token);
    // Writes each part as a chunk with its length in hexadecimal, so 20 bytes begin with 14. The
    // chunk of length 0 at the end closes the body.
    const auto chunked = [&head](const std::vector<std::string>& parts) {
        std::vector<std::string> pieces{head + "Transfer-Encoding: chunked\r\n\r\n"};
        for (const std::string& part : parts)
            pieces.push_back(fmt::format("{:x}\r\n{}\r\n", part.size(), part));
        pieces.push_back("0\r\n\r\n");
        return pieces;
    };
    const std::string body = OnBoard(R"("value":77)");
    std::vector<std::string> bytes;
    for (const char byte : body)
        bytes.emplace_back(1, byte);
    struct Case {
        const char* name;
        std::vector<std::string> pieces; ///< Sent apart, a while after each other.
        int status;
    };
    // In the last case neither chunk is larger than 20,000 bytes. They go over the limit together,
    // so the server must add up what has come.
    const Case cases[] = {
        {"in pieces",
            {head + fmt::format("Content-Length: {}\r\n\r\n", body.size()), body.substr(0, 9), body.substr(9)}, 200},
        {"chunked", chunked({body.substr(0, 1), body.substr(1, 20), body.substr(21)}), 200},
        {"chunked, a byte at a time", chunked(bytes), 200},
        {"chunked, over the largest", chunked({std::string(20'000, ' '), std::string(20'000, ' ')}), 413},
    };
    for (const Case& each : cases) {
        // Puts the score back to 1, so that the 77 of an earlier case cannot pass for this one's.
        Score(player, 1);
        WireClient client(PortOf(server.Url()));
        for (const std::string& piece : each.pieces) {
            client.Send(piece);
            // The body has 43 bytes, so sending it byte by byte takes 45 pieces: 0.9 seconds at 20
            // ms. At 300 ms it would be 13.5 seconds, longer than a trickling body is allowed to
            // take.
            std::this_thread::sleep_for(std::chrono::milliseconds(each.pieces.size() > 10 ? 20 : 300));
        }
        const auto answer = client.Read();
        ASSERT_TRUE(answer) << each.name;
        EXPECT_EQ(answer->status, each.status) << each.name << ": " << answer->body;
        EXPECT_EQ(Rows(Page(player)), each.status == 200 ? "0:77 " : "0:1 ") << each.name;
    }
}

TEST_F(BackendTest, AnswersEveryRequestOfAConnectionInTurnAndKeepsItOpen)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    const std::string score = WireClient::Post("set-statistic", player.token, OnBoard(R"("value":42)"));
    const std::string page = WireClient::Post("get-board", player.token, OnBoard(R"("start":0,"count":100)"));
    const std::string nothing = WireClient::Post("nothing", player.token, "{}");
    const std::string lastPage
        = WireClient::Post("get-board", player.token, OnBoard(R"("start":0,"count":100)"), "Connection: close\r\n");
    // An HTTP/1.0 request that does not ask to keep the connection must be its last.
    std::string oldPage = page;
    oldPage.replace(oldPage.find("HTTP/1.1"), 8, "HTTP/1.0");
    struct Packet {
        std::string bytes;
        std::size_t answers; ///< That have come whole once it is sent.
    };
    struct Case {
        const char* name;
        std::vector<Packet> packets; ///< Each sent once the answers to those before have come.
        std::vector<int> statuses;
        bool isClosed;
    };
    // In the split case the first answer is expected while the second request is still incomplete,
    // so the server may not wait for more bytes before it answers.
    const Case cases[] = {
        {"two in one packet", {{score + page, 2}}, {200, 200}, false},
        {"three in one packet, the last asking to close", {{score + nothing + lastPage, 3}}, {200, 404, 200}, true},
        {"one after another", {{score, 1}, {page, 1}, {nothing, 1}}, {200, 200, 404}, false},
        {"the second split between packets", {{score + page.substr(0, 30), 1}, {page.substr(30), 1}}, {200, 200},
            false},
        {"HTTP/1.0", {{score + oldPage, 2}}, {200, 200}, true},
    };
    for (const Case& each : cases) {
        Score(player, 1);
        WireClient client(PortOf(server.Url()));
        std::vector<int> statuses;
        std::string pages;
        for (const Packet& packet : each.packets) {
            client.Send(packet.bytes);
            for (std::size_t answer = 0; answer < packet.answers; ++answer) {
                const auto answered = client.Read();
                // A missing answer leaves the list of statuses short, and the comparison below
                // reports it.
                if (!answered)
                    break;
                statuses.push_back(answered->status);
                if (answered->body.find("entries") != answered->body.npos)
                    pages += Rows(JsonField::Parse(answered->body, "page"));
            }
        }
        EXPECT_EQ(statuses, each.statuses) << each.name;
        // Each page was made after the score before it had been set.
        EXPECT_EQ(pages.find("0:1 "), pages.npos) << each.name << ": " << pages;
        if (each.isClosed) {
            EXPECT_TRUE(client.IsClosed()) << each.name;
        } else {
            // A request with a known answer shows that the connection is still usable, and that no
            // stray bytes are left on it.
            client.Send(nothing);
            const auto answer = client.Read();
            EXPECT_TRUE(answer && answer->status == 404) << each.name;
        }
    }
}

TEST_F(BackendTest, RefusesBadFramingAtOnceAndCloses)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    const std::string start
        = "POST /v1/set-statistic HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + player.token;
    const std::string body = OnBoard(R"("value":9)");
    const std::string length = fmt::format("\r\nContent-Length: {}", body.size());
    // The bad lengths include 2^64 + 5, which would wrap round to 5 in 64 bits. A repeated length
    // is refused even if both agree, and so is a length next to a chunked coding, in either order.
    // The last request has no login, yet must get 400 and not 401: framing is judged first.
    const std::pair<std::string, int> cases[] = {
        {start + "\r\nContent-Length: -1\r\n\r\n" + body, 400},
        {start + "\r\nContent-Length: 18446744073709551621\r\n\r\n" + body, 400},
        {start + "\r\nContent-Length: 57abc\r\n\r\n" + body, 400},
        {start + length + "\r\nContent-Length: 3\r\n\r\n" + body, 400},
        {start + length + length + "\r\n\r\n" + body, 400},
        {start + length + "," + std::to_string(body.size()) + "\r\n\r\n" + body, 400},
        {start + length + "\r\nTransfer-Encoding: chunked\r\n\r\n" + body, 400},
        {start + "\r\nTransfer-Encoding: chunked" + length + "\r\n\r\n" + body, 400},
        {start + "\r\nTransfer-Encoding: gzip\r\n\r\n" + body, 400},
        {start + "\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + body + "\r\n0\r\n\r\n", 400},
        {start + "\r\nX-Long: " + std::string(17 * 1024, 'x') + length + "\r\n\r\n" + body, 431},
        {start + length + "\n\n" + body, 400},
        {"POST /v1/set-statistic HTTP/1.1\nHost: 127.0.0.1" + length + "\r\n\r\n" + body, 400},
    };
    for (const auto& [request, status] : cases) {
        WireClient client(PortOf(server.Url()));
        // What comes after a request that is framed wrong is never taken for one.
        client.Send(request + WireClient::Post("set-statistic", player.token, body));
        const auto answer = client.Read();
        EXPECT_EQ(answer ? answer->status : 0, status) << request.substr(start.size(), 60);
        EXPECT_TRUE(client.IsClosed()) << request.substr(start.size(), 60);
    }
    // The player never had a score, so an empty board shows that neither the bad requests nor
    // those behind them ran.
    EXPECT_EQ(Rows(Page(player)), "");
}

TEST_F(BackendTest, FramesEachRequestAsAProxyInFrontOfItWould)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    const std::string start
        = "POST /v1/set-statistic HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + player.token;
    const std::string head = start + "\r\n";
    const std::string body = OnBoard(R"("value":9)");
    const std::string length = fmt::format("Content-Length: {}\r\n\r\n", body.size());
    // A head of `size` bytes, padded with a header of its own.
    const auto headOf = [&](std::size_t size) {
        // The 9 is for "X-Pad: " and its line end. The head counted here includes the blank line
        // that closes it, but not the body.
        return head + "X-Pad: " + std::string(size - head.size() - length.size() - 9, 'x') + "\r\n" + length + body;
    };
    // The body in one chunk, whose line has `line` bytes, and `trailers` of their own size after the last.
    const std::string size = fmt::format("{:x}", body.size());
    const auto chunked = [&](std::size_t line, std::size_t trailers, const std::string& codings = "chunked") {
        // The body has 42 bytes, so the size is written as 2a. For a line of 1024 bytes that
        // leaves 1024 - 2 - 3 = 1019 for the extension's value, after its ;e= of 3. The line end
        // is not counted.
        const std::string extension = line > size.size() ? ";e=" + std::string(line - size.size() - 3, 'x') : "";
        // The count includes "X-T: ", its line end and the blank line after it, 9 bytes in all, so
        // 4096 gives 4087 letters. A count of 2 means the blank line alone, without a trailer.
        const std::string trailer = trailers > 2 ? "X-T: " + std::string(trailers - 9, 'y') + "\r\n" : "";
        return head + "Transfer-Encoding: " + codings + "\r\n\r\n" + size + extension + "\r\n" + body + "\r\n0\r\n"
            + trailer + "\r\n";
    };
    struct Case {
        const char* name;
        std::string request;
        int status;
        const char* says; ///< In the refusal's message.
    };
    // Limits come in pairs, the largest size that passes and one byte more. An empty text in
    // `says` is found in any answer, so it asks for nothing. The absolute targets show that
    // scheme, host, port and query do not matter, as the path alone picks the operation.
    const Case cases[] = {
        {"a head of 16 KiB", headOf(16 * 1024), 200, ""},
        {"a head of a byte more", headOf(16 * 1024 + 1), 431, "head"},
        {"a folded header", head + "X-Folded: a\r\n b\r\n" + length + body, 400, "folded"},
        {"a header folded with a tab", head + "X-Folded: a\r\n\tb\r\n" + length + body, 400, "folded"},
        {"a coding before chunked", chunked(size.size(), 2, "gzip, chunked"), 400, "chunked"},
        {"chunked twice", chunked(size.size(), 2, "chunked\r\nTransfer-Encoding: chunked"), 400, ""},
        {"a chunk's line of 1 KiB", chunked(1024, 2), 200, ""},
        {"a chunk's line of a byte more", chunked(1025, 2), 400, "extensions"},
        {"trailers of 4 KiB", chunked(size.size(), 4096), 200, ""},
        {"trailers of a byte more", chunked(size.size(), 4097), 431, "trailers"},
        {"a folded trailer",
            head + "Transfer-Encoding: chunked\r\n\r\n" + size + "\r\n" + body + "\r\n0\r\nX-T: a\r\n b\r\n\r\n", 400,
            "folded"},
        {"bytes after the JSON", head + fmt::format("Content-Length: {}\r\n\r\n", body.size() + 1) + body + "x", 400,
            ""},
        {"an absolute target",
            "POST http://127.0.0.1/v1/set-statistic" + head.substr(head.find(" HTTP/")) + length + body, 200, ""},
        {"an absolute target with a port and a query",
            "POST HTTPS://[::1]:9/v1/set-statistic?x=1" + head.substr(head.find(" HTTP/")) + length + body, 200, ""},
    };
    for (const Case& each : cases) {
        Score(player, 1);
        WireClient client(PortOf(server.Url()));
        client.Send(each.request);
        const auto answer = client.Read();
        ASSERT_TRUE(answer) << each.name;
        EXPECT_EQ(answer->status, each.status) << each.name << ": " << answer->body;
        EXPECT_NE(answer->body.find(each.says), answer->body.npos) << each.name << ": " << answer->body;
        EXPECT_EQ(Rows(Page(player)), each.status == 200 ? "0:9 " : "0:1 ") << each.name;
    }
}

TEST_F(BackendTest, AnswersAHeadWithAHeadAloneAndTheRequestAfterItInTurn)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    const std::string score = WireClient::Post("set-statistic", player.token, OnBoard(R"("value":5)"));
    // Even the path of a real operation gives 404, since operations are reached by POST.
    for (const std::string target : {"/v1/get-board", "/v1/nothing", "/", "http://127.0.0.1/v1/get-board"}) {
        WireClient client(PortOf(server.Url()));
        client.Send("HEAD " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" + score);
        // The answer to HEAD has no body, which the client must know to read it. If the server
        // sent one, its bytes would be taken for the start of the next answer, and the checks
        // below would fail.
        const auto head = client.Read(false);
        ASSERT_TRUE(head) << target;
        EXPECT_EQ(head->status, 404) << target;
        const auto next = client.Read();
        ASSERT_TRUE(next) << target;
        EXPECT_EQ(next->status, 200) << target << ": " << next->head;
        EXPECT_EQ(next->body, R"({"ok":true})") << target;
    }
}

TEST_F(BackendTest, TellsAClientThatWaitsWhetherToSendItsBody)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    const std::string body = OnBoard(R"("value":8)");
    const auto head = [&](const std::string& start, std::size_t size, const char* version) {
        return fmt::format("{} HTTP/{}\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\nExpect: 100-continue\r\n"
                           "Content-Length: {}\r\n\r\n",
            start, version, player.token, size);
    };
    struct Case {
        const char* name;
        std::string head;
        int beforeBody; ///< The status of what comes before the body is sent; 0 for nothing.
        int afterBody; ///< 0 when the connection closes instead.
    };
    // A request that is bound to fail must be refused on its head alone, with the final status in
    // place of 100, and the connection closed, since the body may or may not follow. HTTP/1.0 has
    // no interim answers, so there the client hears nothing until it has sent the body.
    const Case cases[] = {
        {"an operation", head("POST /v1/set-statistic", body.size(), "1.1"), 100, 200},
        {"no operation", head("POST /v2/set-statistic", body.size(), "1.1"), 404, 0},
        {"not a POST", head("PUT /v1/set-statistic", body.size(), "1.1"), 404, 0},
        {"a body over the largest", head("POST /v1/set-statistic", 100'000, "1.1"), 413, 0},
        {"HTTP/1.0, which has no interim answers", head("POST /v1/set-statistic", body.size(), "1.0"), 0, 200},
    };
    for (const Case& each : cases) {
        Score(player, 1);
        // The patience of 1 second bounds the wait in the HTTP/1.0 case, where silence is the
        // right result.
        WireClient client(PortOf(server.Url()), false, std::chrono::milliseconds(1000));
        client.Send(each.head);
        const auto first = client.Read();
        EXPECT_EQ(first ? first->status : 0, each.beforeBody) << each.name;
        if (each.afterBody == 0) {
            EXPECT_TRUE(client.IsClosed()) << each.name;
            continue;
        }
        client.Send(body);
        const auto last = client.Read();
        EXPECT_EQ(last ? last->status : 0, each.afterBody) << each.name;
        EXPECT_EQ(Rows(Page(player)), "0:8 ") << each.name;
    }
}

TEST_F(BackendTest, KeepsAConnectionOpenInTheWordsOfTheClientsVersion)
{
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    struct Case {
        const char* version;
        const char* headers;
        const char* says; ///< The answer's Connection header; empty for none.
        bool isKept;
    };
    // Each version has its own default, and the header appears when the answer departs from it or
    // the connection ends: 1.0 must be told that it is kept, 1.1 that it is closed. The client's
    // word counts in any case of letters.
    const Case cases[] = {
        {"1.0", "Connection: keep-alive\r\n", "keep-alive", true},
        {"1.0", "Connection: Keep-Alive\r\n", "keep-alive", true},
        {"1.0", "", "close", false},
        {"1.1", "", "", true},
        {"1.1", "Connection: keep-alive\r\n", "", true},
        {"1.1", "Connection: close\r\n", "close", false},
    };
    for (const Case& each : cases) {
        std::string request = WireClient::Post("set-statistic", player.token, OnBoard(R"("value":3)"), each.headers);
        request.replace(request.find("HTTP/1.1"), 8, std::string("HTTP/") + each.version);
        const std::string name = fmt::format("HTTP/{} {}", each.version, each.headers);
        WireClient client(PortOf(server.Url()), false, std::chrono::milliseconds(1000));
        // The second turn sends on the same connection, which proves that it was kept and not
        // merely said to be.
        for (int turn = 0; turn < 2; ++turn) {
            client.Send(request);
            const auto answer = client.Read();
            ASSERT_TRUE(answer) << name << turn;
            std::string said;
            if (const std::size_t at = answer->head.find("\r\nConnection: "); at != std::string::npos)
                said = answer->head.substr(at + 14, answer->head.find("\r\n", at + 2) - at - 14);
            EXPECT_EQ(said, each.says) << name;
            if (!each.isKept) {
                EXPECT_TRUE(client.IsClosed()) << name;
                break;
            }
        }
    }
}

TEST_F(BackendTest, KeepsAConnectionForItsIdleLimitBetweenRequestsAndNoLonger)
{
    const Account player = LogIn("a");
    BackendServer::Options options;
    options.longestIdle = std::chrono::seconds(1);
    const BackendServer server(backend, options);
    const std::string score = WireClient::Post("set-statistic", player.token, OnBoard(R"("value":3)"));
    WireClient client(PortOf(server.Url()));
    for (int turn = 0; turn < 3; ++turn) {
        client.Send(score);
        const auto answer = client.Read();
        ASSERT_TRUE(answer && answer->status == 200) << turn;
        // Three gaps of 700 ms add up to 2.1 seconds, more than the limit of 1, so the limit must
        // start afresh with each request.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    // The client has been idle for 700 ms by now. Another 1500 make 2.2 seconds, well past the
    // limit.
    client.SetPatience(std::chrono::milliseconds(1500));
    EXPECT_TRUE(client.IsClosed());
}

TEST_F(BackendTest, StopsOnlyOnceItHasAnsweredEveryRequestThatItHasBegunToTake)
{
    const Account player = LogIn("a");
    std::optional<BackendServer> server(std::in_place, backend, BackendServer::Options());
    const int port = PortOf(server->Url());
    const std::string body = OnBoard(R"("value":6)");
    const std::string score = WireClient::Post("set-statistic", player.token, body);
    constexpr int Halves = 20;
    std::vector<std::unique_ptr<WireClient>> halves, idle;
    for (int client = 0; client < Halves; ++client) {
        // Each has sent its head and half its body.
        halves.push_back(std::make_unique<WireClient>(port));
        // Keeps back the last 21 of the body's 42 bytes, so the server has begun this request and
        // cannot finish it.
        halves.back()->Send(score.substr(0, score.size() - body.size() / 2));
        // Each has been answered and waits to send more.
        idle.push_back(std::make_unique<WireClient>(port));
        idle.back()->Send(score);
        ASSERT_TRUE(idle.back()->Read());
    }
    // Connected, but without a byte sent, so there is nothing that the server would owe it.
    WireClient silent(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Each sends a whole request as the stop begins, which may not have been taken, nor read, when it does.
    std::vector<std::unique_ptr<WireClient>> late;
    for (int client = 0; client < Halves; ++client) {
        late.push_back(std::make_unique<WireClient>(port));
        late.back()->Send(score);
    }

    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> isStopped = false;
    // Stop runs on its own thread because it must not return before the half-sent requests are
    // complete, and those are completed from here.
    std::thread stopping([&] {
        server->Stop();
        isStopped = true;
    });
    // The idle connections are checked first: once they are closed the stop has surely begun, so a
    // new connection must be refused.
    for (const auto& waiting : idle)
        EXPECT_TRUE(waiting->IsClosed());
    EXPECT_TRUE(silent.IsClosed());
    EXPECT_FALSE(WireClient(port).IsConnected());
    // Holds as long as the halves are unfinished, so it must stay before the loop that completes
    // them.
    EXPECT_FALSE(isStopped);
    for (const auto& half : halves) {
        half->Send(score.substr(score.size() - body.size() / 2));
        const auto answer = half->Read();
        // Besides being answered, each is told that this answer is the last on its connection.
        EXPECT_TRUE(answer && answer->status == 200 && answer->isLast);
    }
    for (const auto& client : late) {
        const auto answer = client->Read();
        EXPECT_EQ(answer ? answer->status : 0, 200);
    }
    stopping.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // A request that never comes whole holds the stop no longer than its bound.
    server.emplace(backend, BackendServer::Options());
    WireClient trickling(PortOf(server->Url()));
    trickling.Send(score.substr(0, 20));
    const auto bounded = std::chrono::steady_clock::now();
    server->Stop(std::chrono::milliseconds(500));
    EXPECT_LT(std::chrono::steady_clock::now() - bounded, std::chrono::seconds(2));
}

TEST_F(BackendTest, DropsWhatDoesNotComeWholeInTime)
{
    const Account player = LogIn("a");
    BackendServer::Options options;
    options.longestIdle = std::chrono::seconds(5); // Longer than the silence that a request may keep.
    const BackendServer server(backend, options);
    const BackendServer tlsServer(backend, WithCertificate());
    using Seconds = std::chrono::duration<double>;
    struct Case {
        const char* name;
        bool isTls;
        std::string start;
        bool trickles; ///< Then it sends another byte twice a second, else nothing more.
        Seconds earliest, latest; ///< When the server must drop it.
    };
    const std::string head = "POST /v1/get-board HTTP/1.1\r\nAuthorization: Bearer " + player.token + "\r\n";
    // Three limits show in the times: about 3 seconds of silence within a request or a handshake,
    // 5 of idling after an answer, and 10 for a request as a whole, however steadily it trickles.
    // Once a byte of the next request has come, the limit for silence applies again and not the
    // longer one for idling.
    const Case cases[] = {
        {"silent in its head", false, head, false, Seconds(2.9), Seconds(5)},
        {"silent after an answer", false,
            WireClient::Post("get-board", player.token, OnBoard(R"("start":0,"count":1)")), false, Seconds(4.9),
            Seconds(7)},
        {"silent in the head of a request after an answer", false,
            WireClient::Post("get-board", player.token, OnBoard(R"("start":0,"count":1)")) + head, false, Seconds(2.9),
            Seconds(5)},
        {"a head that trickles on", false, head + "X-Slow: ", true, Seconds(9.9), Seconds(12)},
        {"a body that trickles on", false, head + "Content-Length: 1000\r\n\r\n{", true, Seconds(9.9), Seconds(12)},
        {"a chunked body that trickles on", false, head + "Transfer-Encoding: chunked\r\n\r\n3e8\r\n{", true,
            Seconds(9.9), Seconds(12)},
        {"a handshake that has not begun", true, "", false, Seconds(2.9), Seconds(5)},
        {"a handshake that falls silent", true, ClientHello::Bytes(), false, Seconds(2.9), Seconds(5)},
    };
    // Has its full size before the threads start. Each writes only its own element and the results
    // are read after the joins, so no lock is needed.
    std::vector<Seconds> dropped(std::size(cases));
    std::vector<std::thread> clients;
    for (std::size_t index = 0; index < std::size(cases); ++index)
        clients.emplace_back([&, index] {
            const Case& each = cases[index];
            WireClient client(PortOf((each.isTls ? tlsServer : server).Url()));
            // A silent read gives up after half a second, which is also what paces the trickling
            // to two bytes a second.
            client.SetPatience(std::chrono::milliseconds(500));
            const auto start = std::chrono::steady_clock::now();
            if (!each.start.empty())
                client.Send(each.start);
            // The bound is above the latest time of any case, 12 seconds, so a connection that is
            // never dropped ends the loop at 14 and fails the check.
            while (std::chrono::steady_clock::now() - start < Seconds(14)) {
                // An answer is read and the wait goes on; the end of the connection ends it.
                if (!client.Receive() && !client.IsSilent())
                    break;
                if (each.trickles && client.IsSilent())
                    send(client.Descriptor(), "x", 1, MSG_NOSIGNAL);
            }
            dropped[index] = std::chrono::steady_clock::now() - start;
        });
    for (std::thread& client : clients)
        client.join();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_GE(dropped[index], cases[index].earliest) << cases[index].name;
        EXPECT_LE(dropped[index], cases[index].latest) << cases[index].name;
    }
}

TEST_F(BackendTest, InsideTheGameADamagedFileIsMovedAside)
{
    const std::string damaged = folder.Path() + "/damaged.db";
    // A file of 4096 letters is no database, yet the login on it must succeed and create its
    // account.
    ReplaceFile(damaged, std::string(4096, 'x'));
    EXPECT_EQ(
        LocalTransport(damaged, clock).Send({"login-with-id", "", R"({"customId":"device","create":true})"}).status,
        200);
    // The log names the place that the old file was moved to, its own name with a suffix.
    EXPECT_TRUE(WasLogged("damaged.db.damaged-"));
}

} // namespace
} // namespace liftora
