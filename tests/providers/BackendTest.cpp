#include "providers/backend/Backend.h"

#include "engine/storage/Files.h"
#include "providers/backend/BackendServer.h"
#include "providers/online/HttpTransport.h"
#include "providers/online/LocalTransport.h"
#include "support/Testing.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace liftora {
namespace {

struct SetClock : Clock {
    DateTime Utc() const override { return now; }
    TimeSpan ZoneOffset(DateTime) const override { return {}; }

    DateTime now{2026, 3, 4, 12, 0, 0}; // A Wednesday.
};

/// Writes a certificate for 127.0.0.1 that signs itself, and its key, both PEM.
void MakeCertificate(const std::string& certificateFile, const std::string& keyFile)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* const self = certificate.get();
    X509_set_version(self, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(self), 1);
    X509_gmtime_adj(X509_getm_notBefore(self), -60);
    X509_gmtime_adj(X509_getm_notAfter(self), 3600);
    X509_set_pubkey(self, key.get());
    X509_NAME* name = X509_get_subject_name(self);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(self, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, self, self, nullptr, nullptr, 0);
    for (const auto& [kind, value] :
        {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
        X509_add_ext(self, extension, -1);
        X509_EXTENSION_free(extension);
    }
    ASSERT_GT(X509_sign(self, key.get(), EVP_sha256()), 0);

    const auto write = [](const std::string& file, const auto& put) {
        BIO* out = BIO_new_file(file.c_str(), "w");
        ASSERT_TRUE(out);
        EXPECT_EQ(put(out), 1);
        BIO_free(out);
    };
    write(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, self); });
    write(keyFile,
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

int PortOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// How many connections the socket of this process that listens on `port` holds before it drops them.
int ListenQueueOf(int port)
{
    DIR* folder = opendir("/proc/self/fd");
    int queue = -1;
    while (const dirent* entry = folder ? readdir(folder) : nullptr) {
        const int descriptor = std::atoi(entry->d_name);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listens = 0;
        socklen_t flagSize = sizeof listens;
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

/// A client that opens a connection and sends its request a byte at a time, never ending it.
struct Trickler {
    Trickler(int port, std::string_view start)
        : start(start)
    {
        descriptor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Trickler() { close(descriptor); }
    Trickler(const Trickler&) = delete;
    Trickler& operator=(const Trickler&) = delete;

    void SendAnotherByte()
    {
        const char byte = sent < start.size() ? start[sent] : 'x';
        ++sent;
        send(descriptor, &byte, 1, MSG_NOSIGNAL);
    }

    std::string_view start;
    int descriptor;
    std::size_t sent = 0;
};

struct BackendTest : testing::Test {
    struct Account {
        std::string id, token;
    };

    JsonField Ask(const Account& account, const char* operation, const std::string& body, int status = 200)
    {
        const protocol::Response response = backend.Handle({operation, account.token, body});
        EXPECT_EQ(response.status, status) << operation << ' ' << body.substr(0, 80) << " gave " << response.body;
        return JsonField::Parse(response.body, "answer");
    }

    Account LogIn(const std::string& device)
    {
        const JsonField login
            = Ask({}, "login-with-id", fmt::format(R"({{"customId":"device-{}","create":true}})", device));
        return {login["accountId"].Text(), login["token"].Text()};
    }

    static std::string OnBoard(const std::string& fields)
    {
        return R"({"statistic":"WEEKLY CASH EARN",)" + fields + '}';
    }
    void Score(const Account& account, int value)
    {
        Ask(account, "set-statistic", OnBoard(fmt::format(R"("value":{})", value)));
    }
    JsonField Page(const Account& account) { return Ask(account, "get-board", OnBoard(R"("start":0,"count":100)")); }

    /// "position:value" for each entry.
    static std::string Rows(const JsonField& board)
    {
        std::string rows;
        for (const JsonField& entry : board["entries"].Items())
            rows += fmt::format("{}:{} ", entry["position"].Int(), entry["value"].Int());
        return rows;
    }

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
        Score(players.back(), 99);
        Score(players.back(), value);
    }
    const Account idle = LogIn("idle");
    const auto around = [&](const Account& account) {
        return Rows(Ask(idle, "get-board-around", OnBoard(fmt::format(R"("accountId":"{}","count":3)", account.id))));
    };
    EXPECT_EQ(Rows(Page(idle)), "0:2147483647 1:50 2:30 3:30 4:10 5:5 6:0 ");
    EXPECT_EQ(Rows(Ask(idle, "get-board", OnBoard(R"("start":5,"count":9)"))), "5:5 6:0 ");
    EXPECT_EQ(around(players[1]), "0:2147483647 1:50 2:30 ");
    EXPECT_EQ(around(players[3]), "2:30 3:30 4:10 ");
    EXPECT_EQ(around(players[5]), "4:10 5:5 6:0 ");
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
    RandomStream random(5);
    for (int index = 0; index < 400; ++index) {
        Player& player = players.emplace_back(Player{LogIn(std::to_string(index))});
        for (int score = 0; score <= index % 2; ++score) {
            player.value = index % 7 == 0 ? 7 : random.Range(-1000, 1000) * (1 << random.Range(0, 21));
            Score(player.account, player.value);
        }
    }
    std::vector<Player> board = players;
    std::ranges::stable_sort(board, std::greater(), &Player::value);

    const auto ids = [](const JsonField& page) {
        std::string ids;
        for (const JsonField& entry : page["entries"].Items())
            ids += fmt::format("{}:{} ", entry["position"].Int(), entry["accountId"].Text());
        return ids;
    };
    constexpr int Count = 9;
    for (int start = 0; start <= int(board.size()) + 1; ++start) {
        std::string expected;
        for (int position = start; position < std::min(start + Count, int(board.size())); ++position)
            expected += fmt::format("{}:{} ", position, board[std::size_t(position)].account.id);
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
    clock.now = {2026, 3, 8, 23, 59, 59};
    const int version = Page(player)["version"].Int();
    EXPECT_EQ(Page(player)["nextReset"].Text(), "2026-03-09T00:00:00Z");
    EXPECT_EQ(Rows(Page(player)), "0:7 ");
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
    EXPECT_EQ(Page(player).Dump(), before);

    clock.now = clock.now + TimeSpan::FromDays(91);
    Ask(player, "set-display-name", R"({"name":"late"})", 401);
}

TEST_F(BackendTest, KeepsSecretsHashedAndPrivateRecordsPrivate)
{
    const Account owner = LogIn("secret"), other = LogIn("other");
    EXPECT_EQ(LogIn("secret").id, owner.id);
    Ask({}, "register", R"({"email":"a@b.c","password":"hunter22","userName":"ann"})");
    Ask({}, "login-with-email", R"({"email":"a@b.c","password":"hunter22"})");
    Ask(owner, "set-record", R"({"key":"shown","value":"1","public":true})");
    Ask(owner, "set-record", R"({"key":"diary","value":"2","public":false})");
    const std::string ownersId = fmt::format(R"({{"accountId":"{}")", owner.id);
    Ask(other, "set-record", ownersId + R"(,"key":"shown","value":"forged","public":true})");
    EXPECT_EQ(Ask(owner, "get-records", ownersId + '}')["records"].Items().size(), 2u);
    EXPECT_EQ(Ask(other, "get-records", ownersId + '}')["records"].Dump(), R"([{"key":"shown","value":"1"}])");

    const std::string stored = ReadFile(file).value() + ReadFile(file + "-wal").value();
    ASSERT_NE(stored.find("a@b.c"), stored.npos);
    for (const std::string& secret : {owner.token, std::string("device-secret"), std::string("hunter22")})
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
}

TEST_F(BackendTest, AnswersTheSameOverHttp)
{
    const Account player = LogIn("a");
    std::optional<BackendServer> server(std::in_place, backend, BackendServer::Options());
    const auto http = MakeHttpTransport(server->Url() + '/');
    EXPECT_EQ(http->Send({"set-statistic", player.token, OnBoard(R"("value":4)")}).status, 200);
    EXPECT_EQ(http->Send({"set-statistic", "", OnBoard(R"("value":5)")}).status, 401);
    EXPECT_EQ(
        http->Send({"set-statistic", player.token, OnBoard(R"("value":6)") + std::string(90'000, ' ')}).status, 413);
    EXPECT_EQ(Rows(Page(player)), "0:4 ");
    server.reset();
    EXPECT_THROW(http->Send({"get-board", player.token, "{}"}), std::runtime_error);
    EXPECT_THROW(MakeHttpTransport("ftp://host"), std::invalid_argument);
}

TEST_F(BackendTest, SpeaksTlsWithACertificateToThoseWhoTrustIt)
{
    BackendServer::Options options;
    options.certificateFile = folder.Path() + "/certificate.pem";
    options.keyFile = folder.Path() + "/key.pem";
    MakeCertificate(options.certificateFile, options.keyFile);
    const Account player = LogIn("a");
    const BackendServer server(backend, options);
    ASSERT_TRUE(server.Url().starts_with("https://")) << server.Url();

    // A client reads the certificates that it trusts when it first connects.
    setenv("SSL_CERT_FILE", (folder.Path() + "/nothing.pem").c_str(), 1);
    EXPECT_THROW(MakeHttpTransport(server.Url())->Send({"set-statistic", player.token, OnBoard(R"("value":3)")}),
        std::runtime_error);
    setenv("SSL_CERT_FILE", options.certificateFile.c_str(), 1);
    EXPECT_EQ(
        MakeHttpTransport(server.Url())->Send({"set-statistic", player.token, OnBoard(R"("value":4)")}).status, 200);
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(Rows(Page(player)), "0:4 ");

    options.keyFile = options.certificateFile;
    EXPECT_THROW(const BackendServer refused(backend, options), std::runtime_error);
}

TEST_F(BackendTest, QueuesABurstOfConnections)
{
    const BackendServer server(backend, BackendServer::Options());
    EXPECT_GE(ListenQueueOf(PortOf(server.Url())), 128);
}

TEST_F(BackendTest, AnswersWhileACrowdOfClientsSendsTheirRequestsByteByByte)
{
    constexpr int CrowdSize = 300; // More than the server has workers.
    const std::string_view starts[]
        = {"POST /v1/get-board HTTP/1.1\r\nX-Slow: ", "POST /v1/get-board HTTP/1.1\r\nContent-Length: 100000\r\n\r\n{"};
    const Account player = LogIn("a");
    const BackendServer server(backend, BackendServer::Options());
    std::vector<std::unique_ptr<Trickler>> crowd;
    for (int client = 0; client < CrowdSize; ++client)
        crowd.push_back(std::make_unique<Trickler>(PortOf(server.Url()), starts[client % std::size(starts)]));
    std::atomic<bool> done = false;
    std::thread trickling([&] {
        while (!done) {
            for (const auto& client : crowd)
                client->SendAnotherByte();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // Until every slow client has been let in.
    // Its own patience ends long before the crowd stops.
    const auto http = MakeHttpTransport(server.Url() + '/');
    EXPECT_NO_THROW(EXPECT_EQ(http->Send({"set-statistic", player.token, OnBoard(R"("value":4)")}).status, 200));
    done = true;
    trickling.join();
}

TEST_F(BackendTest, InsideTheGameADamagedFileIsMovedAside)
{
    const std::string damaged = folder.Path() + "/damaged.db";
    ReplaceFile(damaged, std::string(4096, 'x'));
    EXPECT_EQ(
        LocalTransport(damaged, clock).Send({"login-with-id", "", R"({"customId":"device","create":true})"}).status,
        200);
    EXPECT_TRUE(WasLogged("damaged.db.damaged-"));
}

} // namespace
} // namespace liftora
