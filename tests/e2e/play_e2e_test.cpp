// Whole games played without the pointer under a private virtual X server: by the keys, sent
// as real key presses, and by a game controller, a virtual one moved through the game's own
// controller events. Every step waits for what the game reports on its standard output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "childprocess.h"
#include "xvfbserver.h"

namespace vx {
namespace {

using testing::ChildProcess;
using testing::runCommand;
using testing::XvfbServer;

const std::string game = VX_GAME;

// What the game has said so far about a game between a person (player 1) and the computer.
struct PlayReport {
    std::string lit;  // the link lit and not cut since, or empty
    // The link the keys or the pad lit last, how many times they lit one, and how many times
    // an arrow found no link that way.
    std::string keyLit;
    int keyLights = 0, noneThatWay = 0;
    std::string hinted;
    std::string lastCut, lastTakeBack, help;
    std::set<std::string> cutEdges;
    int personCuts = 0, computerCuts = 0, s1 = 0, s2 = 0, takeBacks = 0, hints = 0;
    bool over = false, padConnected = false, menuShown = false;
    std::vector<std::string> lines;

    void hear(const std::string& line) {
        static const std::regex selected("^selected (\\d+)( by the keys)?$");
        static const std::regex hint("^hint (\\d+)$");
        static const std::regex cut("^cut (\\d+) by player ([12]): (\\d+)-(\\d+)$");
        static const std::regex restored("^restored (\\d+)$");
        static const std::regex takenBack("^taken back: (\\d+)-(\\d+), player ([12]) to move$");
        static const std::regex end("^game over: (\\d+)-(\\d+)$");
        static const std::regex helpLine("^help: (\\d+) hints, (\\d+) take-backs$");
        lines.push_back(line);
        std::smatch m;
        if (std::regex_match(line, m, selected)) {
            lit = m[1];
            if (m[2].matched) {
                keyLit = m[1];
                ++keyLights;
            }
        } else if (std::regex_match(line, m, hint)) {
            hinted = m[1];
            ++hints;
        } else if (std::regex_match(line, m, cut)) {
            EXPECT_TRUE(cutEdges.insert(m[1]).second) << "edge cut twice: " << line;
            (m[2] == "1" ? personCuts : computerCuts)++;
            s1 = std::stoi(m[3]);
            s2 = std::stoi(m[4]);
            lastCut = m[1];
            lit.clear();
        } else if (std::regex_match(line, m, restored)) {
            EXPECT_EQ(cutEdges.erase(m[1]), 1u) << "restored an edge that was not cut: " << line;
        } else if (std::regex_match(line, m, takenBack)) {
            s1 = std::stoi(m[1]);
            s2 = std::stoi(m[2]);
            EXPECT_EQ(m[3], "1") << "the person gets the turn back";
            lastTakeBack = line;
            lit.clear();
            ++takeBacks;
        } else if (std::regex_match(line, m, end)) {
            EXPECT_EQ(std::stoi(m[1]), s1);
            EXPECT_EQ(std::stoi(m[2]), s2);
            over = true;
        } else if (std::regex_match(line, m, helpLine)) {
            help = line;
        } else if (line == "gamepad connected") {
            padConnected = true;
        } else if (line == "view: menu") {
            menuShown = true;
        } else if (line == "view: game") {
            menuShown = false;
        } else if (line == "no link that way") {
            ++noneThatWay;
        } else if (line == "selection cleared") {
            lit.clear();
        }
    }
    // Takes in what the game says until `enough` holds or `seconds` pass; whether it held.
    bool waitFor(ChildProcess& proc, double seconds, const std::function<bool()>& enough) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        std::string line;
        while (!enough()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (proc.readLine(line, 0.1)) hear(line);
            else if (!proc.running()) return enough();
        }
        return true;
    }
    std::string tail() const {
        std::string t;
        for (std::size_t k = lines.size() > 8 ? lines.size() - 8 : 0; k < lines.size(); ++k)
            t += "\n  " + lines[k];
        return t;
    }
};

// Generous: a loaded machine draws few frames a second.
constexpr double stepSeconds = 60;

class PlayWithoutPointer : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
        xdo = "DISPLAY=" + xvfb->display() + " xdotool ";
    }
    // Waits for the game's window and gives it the keyboard focus.
    bool focusGame(ChildProcess& proc) {
        for (int i = 0; i < 300 && proc.running(); ++i) {
            std::string id = runCommand(xdo + "search --onlyvisible --name Vortalix 2>/dev/null");
            if (!id.empty()) {
                window = id.substr(0, id.find('\n'));
                runCommand(xdo + "windowfocus --sync " + window);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    void key(const std::string& name) { runCommand(xdo + "key " + name); }
    void screenshot(const std::string& name) {
        runCommand("DISPLAY=" + xvfb->display() + " import -window root " +
                   ::testing::TempDir() + name + " 2>/dev/null");
    }
    // The computer answers the person's cut, or the game ends with it.
    void awaitComputer(ChildProcess& proc, PlayReport& r, int computerCutsBefore) {
        ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.over || r.computerCuts > computerCutsBefore; }))
            << "the computer did not answer" << r.tail();
    }
    std::unique_ptr<XvfbServer> xvfb;
    std::string xdo, window;
};

// Lights a link by the keys or the pad: `push` sends the way (0 to 3) and the next way is
// tried when the game says there is no link that way. Whether the game ended meanwhile, or the
// link the keys lit in `edge`. The pointer rests where it was, over the board.
void lightByTheKeys(ChildProcess& proc, PlayReport& r, const std::function<void(int)>& push,
                    int firstWay, std::string& edge) {
    edge.clear();
    for (int tried = 0; tried < 4; ++tried) {
        const int lights = r.keyLights, none = r.noneThatWay;
        push((firstWay + tried) % 4);
        // The computer's last cut may have ended the game, said right after that cut.
        ASSERT_TRUE(r.waitFor(proc, stepSeconds,
                              [&] { return r.keyLights > lights || r.noneThatWay > none || r.over; }))
            << "the game said nothing of the way pushed" << r.tail();
        if (r.over) return;
        if (r.keyLights > lights) {
            edge = r.keyLit;
            return;
        }
    }
    FAIL() << "no way lit a link" << r.tail();
}

// One of the person's turns by the keys: light a link with an arrow, cut it with Return.
void keyboardTurn(PlayWithoutPointer& t, ChildProcess& proc, PlayReport& r,
                  const std::function<void(const std::string&)>& key) {
    const int cutsBefore = r.personCuts;
    static const char* const arrows[] = {"Right", "Down", "Left", "Up"};
    std::string edge;
    lightByTheKeys(proc, r, [&](int way) { key(arrows[way]); }, 0, edge);
    if (r.over || edge.empty()) return;
    // The pointer resting over the board must not take the keys' link away before Return.
    key("Return");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.personCuts > cutsBefore; }))
        << "Return cut nothing" << r.tail();
    EXPECT_EQ(r.lastCut, edge) << "Return cut another link than the lit one";
    (void)t;
}

TEST_F(PlayWithoutPointer, AWholeGameByTheKeysWithAHintAndTakeBacks) {
    ChildProcess proc(game,
                      {"--autostart", "--p1", "human", "--p2", "computer", "--planets", "8",
                       "--ia-speed", "100"},
                      {"DISPLAY=" + xvfb->display()});
    ASSERT_TRUE(proc.started());
    ASSERT_TRUE(focusGame(proc)) << "no game window appeared";
    auto press = [this](const std::string& k) { key(k); };
    PlayReport r;
    // Closer, then back out a little: the zoom keys.
    key("plus plus minus");
    // The first turn, then the computer's answer.
    keyboardTurn(*this, proc, r, press);
    ASSERT_FALSE(HasFailure());
    awaitComputer(proc, r, 0);
    ASSERT_FALSE(r.over) << "too short a game";
    const int s1 = r.s1, s2 = r.s2;
    const std::size_t cutCount = r.cutEdges.size();
    // A hint lights a live link; Return cuts it.
    key("h");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return !r.hinted.empty() && r.lit == r.hinted; }))
        << "H lit no link" << r.tail();
    EXPECT_EQ(r.cutEdges.count(r.hinted), 0u) << "the hint lit a cut link";
    const int personCuts = r.personCuts, computerCuts = r.computerCuts;
    key("Return");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.personCuts > personCuts; }));
    EXPECT_EQ(r.lastCut, r.hinted);
    awaitComputer(proc, r, computerCuts);
    ASSERT_FALSE(r.over) << "too short a game";
    // Backspace takes back the hinted cut and the computer's answer: the scores and the links
    // of the turn before.
    key("BackSpace");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.takeBacks == 1; })) << r.tail();
    EXPECT_EQ(r.s1, s1);
    EXPECT_EQ(r.s2, s2);
    EXPECT_EQ(r.cutEdges.size(), cutCount);
    screenshot("vortalix3d_keys_takeback.png");
    // Ctrl+Z takes back the first turn: the start of the game.
    key("ctrl+z");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.takeBacks == 2; })) << r.tail();
    EXPECT_EQ(r.s1, 0);
    EXPECT_EQ(r.s2, 0);
    EXPECT_TRUE(r.cutEdges.empty());
    // Nothing of the person's is left to take back: Backspace does nothing, and the game goes on.
    key("BackSpace");
    for (int turn = 0; !r.over && turn < 60; ++turn) {
        keyboardTurn(*this, proc, r, press);
        ASSERT_FALSE(HasFailure());
        if (!r.over) awaitComputer(proc, r, r.computerCuts);
        ASSERT_FALSE(HasFailure());
    }
    ASSERT_TRUE(r.over) << r.tail();
    EXPECT_EQ(r.takeBacks, 2) << "a take-back at the start of the game";
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return !r.help.empty(); })) << r.tail();
    EXPECT_EQ(r.help, "help: 1 hints, 2 take-backs");
    EXPECT_LE(r.s1 + r.s2, 8);
    EXPECT_GE(r.s1 + r.s2, 6);
    screenshot("vortalix3d_keys_result.png");
    RecordProperty("person_cuts", r.personCuts);
    proc.terminate();
}

// Writes pad commands into the pipe the game reads them from.
class PadScript {
  public:
    explicit PadScript(const std::string& path) : path_(path) {
        ::unlink(path.c_str());
        made_ = ::mkfifo(path.c_str(), 0600) == 0;
    }
    ~PadScript() {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
    }
    bool made() const { return made_; }
    // Opens the pipe once the game reads it; false when it never does within the time.
    bool connect(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd_ >= 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    void send(const std::string& command) {
        const std::string line = command + "\n";
        ASSERT_EQ(::write(fd_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }

  private:
    std::string path_;
    int fd_ = -1;
    bool made_ = false;
};

TEST_F(PlayWithoutPointer, AWholeGameWithAGameController) {
    PadScript pad(::testing::TempDir() + "vortalix3d_pad_" + std::to_string(::getpid()));
    ASSERT_TRUE(pad.made());
    ChildProcess proc(game,
                      {"--autostart", "--p1", "human", "--p2", "computer", "--planets", "7",
                       "--ia-speed", "100", "--virtual-pad",
                       ::testing::TempDir() + "vortalix3d_pad_" + std::to_string(::getpid())},
                      {"DISPLAY=" + xvfb->display()});
    ASSERT_TRUE(proc.started());
    ASSERT_TRUE(pad.connect(stepSeconds)) << "the game never read its pad script";
    PlayReport r;
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.padConnected; }))
        << "the virtual pad was not seen as a game controller" << r.tail();
    auto tap = [&](const std::string& button) {
        pad.send("press " + button);
        pad.send("release " + button);
    };
    // Start opens the menu and brings the game back.
    tap("start");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.menuShown; })) << r.tail();
    tap("start");
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return !r.menuShown; })) << r.tail();
    // The right stick turns the view during the first turn.
    pad.send("axis rightx 1");
    bool hinted = false, tookBack = false;
    for (int turn = 0; !r.over && turn < 60; ++turn) {
        const int cutsBefore = r.personCuts, computerBefore = r.computerCuts;
        // The pad's cross on even turns, the left stick on odd ones.
        std::string edge;
        lightByTheKeys(
            proc, r,
            [&](int way) {
                static const char* const cross[] = {"right", "down", "left", "up"};
                static const char* const stick[] = {"axis leftx 1", "axis lefty 1",
                                                    "axis leftx -1", "axis lefty -1"};
                if (turn % 2 == 0) {
                    tap(cross[way]);
                } else {
                    pad.send(stick[way]);
                    pad.send(way % 2 == 0 ? "axis leftx 0" : "axis lefty 0");
                }
            },
            turn % 2 == 0 ? 0 : 3, edge);
        ASSERT_FALSE(HasFailure()) << "turn " << turn;
        if (r.over) break;
        if (turn == 1 && !hinted) {
            // Y: a hint, lit in place of the link the stick lit.
            tap("y");
            ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.hints == 1 && r.lit == r.hinted; }))
                << r.tail();
            hinted = true;
            edge = r.hinted;
        }
        tap("a");
        ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.personCuts > cutsBefore; }))
            << "A cut nothing" << r.tail();
        EXPECT_EQ(r.lastCut, edge);
        if (turn == 0) pad.send("axis rightx 0");
        if (r.over) break;
        awaitComputer(proc, r, computerBefore);
        ASSERT_FALSE(HasFailure());
        if (turn == 2 && !tookBack && !r.over) {
            // B takes back this turn and the computer's answer.
            tap("b");
            ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return r.takeBacks == 1; })) << r.tail();
            tookBack = true;
        }
    }
    ASSERT_TRUE(r.over) << r.tail();
    EXPECT_TRUE(hinted);
    EXPECT_TRUE(tookBack);
    ASSERT_TRUE(r.waitFor(proc, stepSeconds, [&] { return !r.help.empty(); })) << r.tail();
    EXPECT_EQ(r.help, "help: 1 hints, 1 take-backs");
    EXPECT_LE(r.s1 + r.s2, 7);
    screenshot("vortalix3d_pad_result.png");
    proc.terminate();
}

} // namespace
} // namespace vx
