// Online play between two real games under a private X server, on the loopback only: one hosts
// the match inside itself, the other joins it; they reach the same end. A joiner killed in the
// middle starts again, takes its seat back and the match ends as usual. A join where nobody
// listens is one line in the window, and the game goes on.
#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamesession.h"
#include "xvfbserver.h"

namespace vx {
namespace {

using testing::GameProcess;
using testing::PrivateGame;
using testing::XvfbServer;

const std::string game = VX_GAME;
// Generous: a loaded machine with a software renderer starts the game slowly.
constexpr double kStartSeconds = 120;
constexpr double kMatchSeconds = 300;

// The cuts a game reported, in order, as "LINK by player SEAT: A-B".
std::vector<std::string> cutsOf(const GameProcess& process) {
    static const std::regex cut("^cut (\\d+ by player [12]: \\d+-\\d+)$");
    std::vector<std::string> cuts;
    std::smatch m;
    for (const std::string& line : process.lines())
        if (std::regex_match(line, m, cut))
            cuts.push_back(m[1]);
    return cuts;
}

class OnlineUnderXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
        hostCopy = std::make_unique<PrivateGame>(game);
        joinCopy = std::make_unique<PrivateGame>(game);
        ASSERT_TRUE(hostCopy->ready() && joinCopy->ready()) << "no private copy of " << game;
    }
    void TearDown() override {
        if (HasFailure()) {
            hostCopy->keep();
            joinCopy->keep();
        }
    }
    std::vector<std::string> dataFolder(const PrivateGame& copy) const {
        return {"--data-folder", (copy.folder() / "data").string()};
    }
    // Starts the host on a free port; its port and the match's code once it listens.
    std::unique_ptr<GameProcess> startHost(const std::vector<std::string>& extra) {
        // A seeded board, the same in every run: one drawn afresh may leave a planet without a
        // link from the start, which nobody captures.
        std::vector<std::string> args = {"--report", "--host", "0", "--planets", "16", "--seed", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        const std::vector<std::string> data = dataFolder(*hostCopy);
        args.insert(args.end(), data.begin(), data.end());
        auto host = std::make_unique<GameProcess>(*hostCopy, xvfb->display(), args);
        std::vector<std::string> g;
        if (!host->started() ||
            !host->waitForLine("online hosting (\\S+) (\\d+) ([0-9A-Z]+)", kStartSeconds, &g)) {
            ADD_FAILURE() << "the host did not listen:\n" << host->transcript();
            return host;
        }
        port = g[2];
        code = g[3];
        return host;
    }
    // Joins the host's match; without its code, as a friend may, the one match there is joined.
    std::unique_ptr<GameProcess> startJoiner(const std::vector<std::string>& extra,
                                             bool withCode = true) {
        std::vector<std::string> args = {"--report", "--join", "127.0.0.1:" + port};
        if (withCode)
            args.insert(args.end(), {"--code", code});
        args.insert(args.end(), extra.begin(), extra.end());
        const std::vector<std::string> data = dataFolder(*joinCopy);
        args.insert(args.end(), data.begin(), data.end());
        return std::make_unique<GameProcess>(*joinCopy, xvfb->display(), args);
    }

    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<PrivateGame> hostCopy, joinCopy;
    std::string port, code;
};

// The joiner gives no code: a friend's game holds one match, and that one is joined.
TEST_F(OnlineUnderXvfb, HostAndJoinerPlayAWholeMatchToTheSameResult) {
    auto host = startHost({"--as", "expert"});
    ASSERT_FALSE(code.empty());
    auto joiner = startJoiner({"--as", "normal"}, false);
    ASSERT_TRUE(joiner->started());
    ASSERT_TRUE(joiner->waitForLine("online match " + code + " seat 2", kStartSeconds))
        << joiner->transcript();
    ASSERT_TRUE(host->waitForLine("online match " + code + " seat 1", kStartSeconds))
        << host->transcript();

    std::vector<std::string> hostEnd, joinerEnd;
    const std::string over = "online over: finished (\\d+)-(\\d+)";
    ASSERT_TRUE(host->waitForLine(over, kMatchSeconds, &hostEnd)) << host->transcript();
    ASSERT_TRUE(joiner->waitForLine(over, kMatchSeconds, &joinerEnd)) << joiner->transcript();
    EXPECT_EQ(hostEnd[0], joinerEnd[0]);
    // Sixteen planets, every one captured by somebody.
    EXPECT_EQ(std::stoi(hostEnd[1]) + std::stoi(hostEnd[2]), 16);
    // Each screen showed the same cuts, in the same order, with the same scores, and ended the
    // game there.
    const std::vector<std::string> cuts = cutsOf(*host);
    EXPECT_GT(cuts.size(), 15u);
    EXPECT_EQ(cuts, cutsOf(*joiner));
    const std::string gameOver = "game over: " + hostEnd[1] + "-" + hostEnd[2];
    EXPECT_EQ(std::count(host->lines().begin(), host->lines().end(), gameOver), 1)
        << host->transcript();
    EXPECT_EQ(std::count(joiner->lines().begin(), joiner->lines().end(), gameOver), 1)
        << joiner->transcript();
}

TEST_F(OnlineUnderXvfb, AJoinerKilledMidMatchRejoinsAndTheMatchEndsNormally) {
    auto host = startHost({"--as", "normal"});
    ASSERT_FALSE(code.empty());
    // A person plays the joiner's seat: after the host's first cut the match waits for it.
    auto joiner = startJoiner({});
    ASSERT_TRUE(joiner->started());
    ASSERT_TRUE(joiner->waitForLine("online match " + code + " seat 2", kStartSeconds))
        << joiner->transcript();
    ASSERT_TRUE(joiner->waitForLine("cut \\d+ by player 1: \\d+-\\d+", kStartSeconds))
        << joiner->transcript();
    const std::vector<std::string> before = cutsOf(*joiner);
    ASSERT_EQ(before.size(), 1u);

    joiner->killNow();
    ASSERT_TRUE(host->waitForLine("online paused: player 2 away, \\d+ s to rejoin", kStartSeconds))
        << host->transcript();

    // The same command again: the game finds its seat in its data folder and takes it back,
    // now playing at a computer level.
    auto again = startJoiner({"--as", "easy"});
    ASSERT_TRUE(again->started());
    ASSERT_TRUE(again->waitForLine("online match " + code + " seat 2", kStartSeconds))
        << again->transcript();
    ASSERT_TRUE(host->waitForLine("online resumed", kStartSeconds)) << host->transcript();

    std::vector<std::string> hostEnd, joinerEnd;
    const std::string over = "online over: finished (\\d+)-(\\d+)";
    ASSERT_TRUE(host->waitForLine(over, kMatchSeconds, &hostEnd)) << host->transcript();
    ASSERT_TRUE(again->waitForLine(over, kMatchSeconds, &joinerEnd)) << again->transcript();
    EXPECT_EQ(hostEnd[0], joinerEnd[0]);
    EXPECT_EQ(std::stoi(hostEnd[1]) + std::stoi(hostEnd[2]), 16);
    // The host's cuts are the first game's one cut, then the rejoined game's.
    std::vector<std::string> joined = before;
    const std::vector<std::string> after = cutsOf(*again);
    joined.insert(joined.end(), after.begin(), after.end());
    EXPECT_EQ(cutsOf(*host), joined);
}

TEST_F(OnlineUnderXvfb, AJoinWhereNobodyListensIsOneLineAndTheGameGoesOn) {
    // A port taken by a host that is then closed: nobody listens there any more.
    {
        auto host = startHost({"--as", "normal"});
        ASSERT_FALSE(code.empty());
        host->terminate();
        ASSERT_GE(host->waitForExit(kStartSeconds), 0);
    }
    auto joiner = startJoiner({});
    ASSERT_TRUE(joiner->started());
    std::vector<std::string> g;
    ASSERT_TRUE(joiner->waitForLine("online error: (.*)", kMatchSeconds, &g)) << joiner->transcript();
    EXPECT_EQ(g[1], "Nobody answers at 127.0.0.1:" + port);
    // The frame loop still runs: asked to close, the game closes cleanly.
    ASSERT_TRUE(joiner->running());
    joiner->terminate();
    EXPECT_EQ(joiner->waitForExit(kStartSeconds), 0) << joiner->transcript();
}

// A join the host refuses: the reason comes from the host in English and is shown in the
// joining game's language, with the code it names; a join without a code where the only match
// has begun finds none waiting.
TEST_F(OnlineUnderXvfb, AReasonForARefusalIsSaidInTheGamesLanguage) {
    {
        std::ofstream settings(joinCopy->settingsFile(), std::ios::app);
        settings << "[game]\nlang=francais\n";
    }
    auto host = startHost({"--as", "normal"});
    ASSERT_FALSE(code.empty());
    const struct {
        bool withCode;
        std::string line;
    } cases[] = {{true, "Refusé : aucune partie n'attend avec le code ZZZZ"},
                 {false, "Aucune partie n'attend à 127.0.0.1:" + port}};
    const std::string hostCode = code;
    // The host's match begins with a first joiner; afterwards none waits there.
    auto first = startJoiner({"--as", "normal"});
    ASSERT_TRUE(first->waitForLine("online match " + hostCode + " seat 2", kStartSeconds))
        << first->transcript();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        code = "ZZZZ";
        auto joiner = startJoiner({}, c.withCode);
        std::vector<std::string> g;
        ASSERT_TRUE(joiner->waitForLine("online error: (.*)", kMatchSeconds, &g))
            << joiner->transcript();
        EXPECT_EQ(g[1], c.line);
        joiner->terminate();
        EXPECT_EQ(joiner->waitForExit(kStartSeconds), 0) << joiner->transcript();
    }
}

} // namespace
} // namespace vx
