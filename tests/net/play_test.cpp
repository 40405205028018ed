// The real server and headless clients over ENet on 127.0.0.1: whole matches, a client killed
// mid-match that rejoins, and a server fed random and malformed messages that keeps its other
// match. Every wait is for a line the programs print, with a deadline.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <random>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

#include "childprocess.h"
#include "net/enettransport.h"
#include "net/protocol.h"

namespace vx::net {
namespace {

using vx::testing::ChildProcess;

constexpr double kDeadlineSeconds = 60;

// Reads lines until one matches; the line, or empty at the deadline.
std::string waitFor(ChildProcess& p, const std::string& pattern,
                    std::vector<std::string>* seen = nullptr) {
    const std::regex re(pattern);
    std::string line;
    while (p.readLine(line, kDeadlineSeconds)) {
        if (seen)
            seen->push_back(line);
        if (std::regex_search(line, re))
            return line;
    }
    return {};
}

std::string field(const std::string& line, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(line, m, std::regex(pattern)) ? m[1].str() : std::string();
}

// The server on a free port of 127.0.0.1.
struct Server {
    Server() : process(VX_SERVER_PATH, {"--port", "0", "--bind", "127.0.0.1"}, {}) {
        port = field(waitFor(process, "^listening "), "port=([0-9]+)");
    }
    std::string address() const { return "127.0.0.1:" + port; }
    ChildProcess process;
    std::string port;
};

std::unique_ptr<ChildProcess> client(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"play", "--connect"};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<ChildProcess>(VX_CLI_PATH, args, std::vector<std::string>{});
}

TEST(OnlinePlay, HeadlessClientsPlayWholeMatchesAgainstTheServer) {
    Server server;
    ASSERT_FALSE(server.port.empty());
    for (const char* planets : {"12", "60"}) {
        auto host = client({server.address(), "--as", "normal", "--planets", planets});
        const std::string code = field(waitFor(*host, "^hosted "), "^hosted (\\S+)");
        ASSERT_FALSE(code.empty());
        auto join = client({server.address(), "--as", "expert", "--code", code});
        const std::string hostEnd = waitFor(*host, "^game over: ");
        const std::string joinEnd = waitFor(*join, "^game over: ");
        ASSERT_FALSE(hostEnd.empty());
        EXPECT_EQ(hostEnd, joinEnd);
        EXPECT_EQ(host->wait(kDeadlineSeconds), 0);
        EXPECT_EQ(join->wait(kDeadlineSeconds), 0);
        EXPECT_FALSE(waitFor(server.process, "^over match=" + code + " ending=finished").empty());
    }
}

TEST(OnlinePlay, AClientKilledMidMatchRejoinsAndTheMatchEndsNormally) {
    Server server;
    auto host = client({server.address(), "--as", "normal", "--planets", "60"});
    const std::string code = field(waitFor(*host, "^hosted "), "^hosted (\\S+)");
    ASSERT_FALSE(code.empty());
    // The joiner plays slowly enough to be killed mid-match: expert's search, many planets.
    auto join = client({server.address(), "--as", "normal", "--code", code});
    const std::string token = field(waitFor(*join, "^match "), " token ([0-9]+)");
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(waitFor(*join, "^cut 4 ").empty());
    ::kill(join->pid(), SIGKILL);
    join->wait(kDeadlineSeconds);
    auto back = client({server.address(), "--as", "normal", "--code", code, "--rejoin", token});
    std::vector<std::string> backLines;
    const std::string backEnd = waitFor(*back, "^game over: ", &backLines);
    const std::string hostEnd = waitFor(*host, "^game over: ");
    ASSERT_FALSE(backEnd.empty());
    EXPECT_EQ(backEnd, hostEnd);
    EXPECT_EQ(field(backLines.at(0), " seat ([0-9])"), "1");
    EXPECT_EQ(back->wait(kDeadlineSeconds), 0);
    EXPECT_EQ(host->wait(kDeadlineSeconds), 0);
    EXPECT_FALSE(waitFor(server.process, "^rejoin match=" + code + " seat=1").empty());
    EXPECT_FALSE(waitFor(server.process, "^over match=" + code + " ending=finished").empty());
}

// Sends random bytes over an ENet connection once greeted or not: the malformed messages.
class Garbage final : public Conversation {
  public:
    Garbage(std::uint32_t seed, bool greet) : draw_(seed), greet_(greet) {}
    void connected() override {
        if (greet_) {
            Message hello;
            hello.kind = MessageKind::hello;
            hello.version = kProtocolVersion;
            hello.text = "noise";
            outgoing.push_back(encode(hello));
        }
        std::vector<std::uint8_t> bytes(1 + draw_() % 64);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(draw_());
        // Now and then a real kind with fields out of range, the rest pure noise.
        if (draw_() % 2)
            bytes[0] = static_cast<std::uint8_t>(1 + draw_() % 30);
        outgoing.push_back(bytes);
    }
    void received(const std::uint8_t* data, std::size_t size) override {
        if (size > 0 && data[0] == static_cast<std::uint8_t>(MessageKind::refused))
            refused = true;
    }
    void disconnected() override { gone = true; }
    bool refused = false;
    bool gone = false;

  private:
    std::mt19937 draw_;
    bool greet_;
};

TEST(OnlinePlay, AServerFedRandomAndMalformedMessagesKeepsItsOtherMatch) {
    Server server;
    auto host = client({server.address(), "--as", "normal", "--planets", "100"});
    const std::string code = field(waitFor(*host, "^hosted "), "^hosted (\\S+)");
    ASSERT_FALSE(code.empty());
    auto join = client({server.address(), "--as", "normal", "--code", code});
    ASSERT_FALSE(waitFor(*join, "^cut 1 ").empty());

    // Raw datagrams that are not ENet at all.
    int sock = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.port)));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::mt19937 draw(26);
    for (int k = 0; k < 500; ++k) {
        std::uint8_t bytes[512];
        const std::size_t size = 1 + draw() % sizeof bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(draw());
        ::sendto(sock, bytes, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    ::close(sock);

    // ENet connections that send malformed messages.
    EnetClientPool pool(64);
    std::vector<std::unique_ptr<Garbage>> noise;
    std::string error;
    for (std::uint32_t k = 0; k < 40; ++k) {
        noise.push_back(std::make_unique<Garbage>(k, k % 2 == 0));
        ASSERT_TRUE(pool.connect("127.0.0.1", static_cast<std::uint16_t>(std::stoi(server.port)),
                                 *noise.back(), error))
            << error;
    }
    const std::int64_t deadline = steadyMilliseconds() + 30'000;
    auto allClosed = [&] {
        for (const auto& g : noise)
            if (!g->gone)
                return false;
        return true;
    };
    while (!allClosed() && steadyMilliseconds() < deadline)
        pool.service(20);
    int refused = 0;
    for (const auto& g : noise)
        refused += g->refused;
    EXPECT_TRUE(allClosed()) << "a malformed connection was kept";
    EXPECT_GE(refused, 30) << "the server closed without giving its reason";

    // The match under way goes on to its end, and the server takes a new one.
    const std::string hostEnd = waitFor(*host, "^game over: ");
    ASSERT_FALSE(hostEnd.empty());
    EXPECT_EQ(hostEnd, waitFor(*join, "^game over: "));
    EXPECT_TRUE(server.process.running());
    auto again = client({server.address(), "--as", "easy", "--planets", "8"});
    const std::string code2 = field(waitFor(*again, "^hosted "), "^hosted (\\S+)");
    auto other = client({server.address(), "--as", "easy", "--code", code2});
    EXPECT_FALSE(waitFor(*again, "^game over: ").empty());
    EXPECT_EQ(other->wait(kDeadlineSeconds), 0);
}

// Many players on one client pool against a server in this process, as the load run plays:
// each names its cut when its turn comes and sends it later, between two services of the pool.
// Such a cut must leave at the next service, and a finished player's connection must close and
// be let go, though the pool looks only at the conversations that have something to do.
TEST(OnlinePlay, PlayersWhoCutBetweenServicesOfOnePoolFinishTheirMatches) {
    std::string error;
    auto serverHost = EnetServerHost::open("127.0.0.1", 0, 64, error);
    ASSERT_NE(serverHost, nullptr) << error;
    ServerOptions options;
    options.seed = 26;
    MatchServer server(*serverHost, options, nullptr);

    struct Player final : ClientEvents {
        std::unique_ptr<ClientSession> session;
        std::string code;
        int cuts = 0;
        void hosted(const std::string& c) override { code = c; }
        void cutMade(int, int, int, const std::int32_t*) override { ++cuts; }
    };
    constexpr int kMatches = 6;
    EnetClientPool pool(4 * kMatches);
    ASSERT_TRUE(pool.ok());
    std::vector<std::unique_ptr<Player>> players;
    auto add = [&](ClientGoal goal, const std::string& code) {
        auto p = std::make_unique<Player>();
        ClientOptions o;
        o.goal = goal;
        o.code = code;
        o.planets = 12;
        o.level = ComputerLevel::easy;
        o.cutAtOnce = false;
        o.layOutBoard = false;
        p->session = std::make_unique<ClientSession>(o, *p);
        std::string why;
        EXPECT_TRUE(pool.connect("127.0.0.1", serverHost->port(), *p->session, why)) << why;
        players.push_back(std::move(p));
    };
    for (int k = 0; k < kMatches; ++k)
        add(ClientGoal::host, {});
    // The joiner of each host's match, by its place among the players.
    std::vector<std::size_t> joiner(kMatches, 0);
    auto allLetGo = [&] {
        for (const auto& p : players)
            if (!p->session->released)
                return false;
        return players.size() == 2 * kMatches;
    };
    const std::int64_t deadline = steadyMilliseconds() + 30'000;
    while (!allLetGo() && steadyMilliseconds() < deadline) {
        serverHost->service(server, 1);
        pool.service(1);
        for (int k = 0; k < kMatches; ++k)
            if (joiner[k] == 0 && !players[k]->code.empty()) {
                joiner[k] = players.size();
                add(ClientGoal::join, players[k]->code);
            }
        // The cut leaves here, outside every callback of the pool.
        for (const auto& p : players)
            if (p->session->cutWaiting())
                p->session->cutNow();
    }
    ASSERT_EQ(players.size(), 2u * kMatches);
    for (std::size_t k = 0; k < players.size(); ++k) {
        const ClientSession& s = *players[k]->session;
        SCOPED_TRACE("player " + std::to_string(k));
        EXPECT_EQ(s.state(), ClientSession::State::over) << s.failure();
        EXPECT_EQ(s.ending(), Ending::finished);
        EXPECT_GT(players[k]->cuts, 0);
        EXPECT_TRUE(s.released) << "the pool still holds a finished player";
    }
    // Both players of a match saw the same cuts.
    for (int k = 0; k < kMatches; ++k)
        EXPECT_EQ(players[k]->cuts, players[joiner[k]]->cuts);
    EXPECT_EQ(pool.connectionCount(), 0u);
}

// Bad command lines of the client and the server: status 2 and one line naming the fault, before
// anything is sent or listened to.
TEST(OnlinePlay, BadCommandLinesAreNamedAndNothingIsSent) {
    struct Case {
        const char* program;
        std::vector<std::string> args;
        const char* line;
    };
    const Case cases[] = {
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1"}, "is not HOST:PORT"},
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1:70000"}, "no port 1..65535"},
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1:9", "--as", "wizard"}, "is not a level"},
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1:9", "--code", "abcd"}, "not a match code"},
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1:9", "--rejoin", "5"}, "need --code"},
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1:9", "--name", "a\nb"}, "control bytes"},
        {VX_CLI_PATH, {"play", "--connect", "127.0.0.1:9", "--planets", "101"}, "1..100"},
        {VX_SERVER_PATH, {"--max-matches", "2001", "--port", "0"}, "1..2000"},
        {VX_SERVER_PATH, {"--port", "x"}, "is not a port"},
        {VX_SERVER_PATH, {"--code-prefix", "../etc", "--port", "0"}, "A-Z, 0-9 and -"},
        {VX_SERVER_PATH, {}, "--port P is needed"},
    };
    for (const Case& c : cases) {
        std::string command = std::string(c.program);
        for (const auto& a : c.args)
            command += " '" + a + "'";
        SCOPED_TRACE(command);
        std::string out = vx::testing::runCommand(command + " 2>&1; echo status=$?");
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_NE(out.find("status=2"), std::string::npos) << out;
    }
}

TEST(OnlinePlay, SigtermTellsTheClientsAndEndsTheServerCleanly) {
    auto server = std::make_unique<Server>();
    auto host = client({server->address(), "--as", "normal", "--planets", "10"});
    ASSERT_FALSE(waitFor(*host, "^hosted ").empty());
    ::kill(server->process.pid(), SIGTERM);
    EXPECT_FALSE(waitFor(server->process, "^stopped$").empty());
    EXPECT_EQ(server->process.wait(kDeadlineSeconds), 0);
    EXPECT_EQ(host->wait(kDeadlineSeconds), 1);
}

} // namespace
} // namespace vx::net
