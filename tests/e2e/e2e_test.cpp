// The real game under a private virtual X server: what it shows and how it closes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "childprocess.h"
#include "engine/render/image.h"
#include "gamesession.h"
#include "playframerate.h"
#include "xvfbserver.h"

namespace vx {
namespace {

using testing::GameProcess;
using testing::measurePlayFrameRates;
using testing::PlayFrameRates;
using testing::PrivateGame;
using testing::restLinePattern;
using testing::restLineWindow;
using testing::runCommand;
using testing::WindowRect;
using testing::XvfbServer;

const std::string game = VX_GAME;
const std::string runtimeDir = VX_RUNTIME_DIR;
// Generous: a loaded machine with a software renderer starts the game slowly.
constexpr double startSeconds = 120;

bool screenshot(const std::string& display, const std::string& path, Image& image) {
    runCommand("DISPLAY=" + display + " import -window root " + path + " 2>/dev/null");
    return loadImage(path, image);
}

// What a picture of the sky looks like, in numbers.
struct SkyStats {
    double meanBrightness = 0;
    double brightFraction = 0;
    // Small separate bright spots: stars.
    int points = 0;
};

double luminance(const std::uint8_t* p) {
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

SkyStats measure(const Image& img, const WindowRect& r) {
    SkyStats s;
    const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    const int x1 = std::min(img.width, r.x + r.width), y1 = std::min(img.height, r.y + r.height);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0)
        return s;
    std::vector<double> lum(static_cast<std::size_t>(w) * h);
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sum += lum[y * w + x] = luminance(img.pixel(x0 + x, y0 + y));
    s.meanBrightness = sum / lum.size();
    const double threshold = std::max(s.meanBrightness + 60, 100.0);
    // Flood-fill the bright pixels and count the small blobs.
    std::vector<char> seen(lum.size(), 0);
    int bright = 0;
    for (int i = 0; i < w * h; ++i) {
        if (lum[i] < threshold)
            continue;
        ++bright;
        if (seen[i])
            continue;
        int size = 0;
        std::vector<int> stack{i};
        seen[i] = 1;
        while (!stack.empty()) {
            int j = stack.back();
            stack.pop_back();
            ++size;
            int jx = j % w, jy = j / w;
            const int nx[4] = {jx - 1, jx + 1, jx, jx}, ny[4] = {jy, jy, jy - 1, jy + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                    continue;
                int n = ny[k] * w + nx[k];
                if (!seen[n] && lum[n] >= threshold) {
                    seen[n] = 1;
                    stack.push_back(n);
                }
            }
        }
        if (size <= 200)
            ++s.points;
    }
    s.brightFraction = static_cast<double>(bright) / lum.size();
    return s;
}

bool texturesPresent() {
    std::ifstream sky(runtimeDir + "/textures/stars.png");
    std::ifstream star(runtimeDir + "/textures/star1.png");
    return sky.good() && star.good();
}

class GameUnderXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
        copy = std::make_unique<PrivateGame>(game);
        ASSERT_TRUE(copy->ready()) << "no private copy of " << game;
    }
    void TearDown() override {
        if (HasFailure()) copy->keep();
    }
    std::unique_ptr<GameProcess> start(const std::vector<std::string>& args) {
        return std::make_unique<GameProcess>(*copy, xvfb->display(), args);
    }
    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<PrivateGame> copy;
};

TEST_F(GameUnderXvfb, MenuViewShowsTheStarSkyAndEscapeCloses) {
    if (!texturesPresent()) {
#if VX_ASSETS_GENERATED
        FAIL() << "the generated textures are missing from " << runtimeDir << "/textures";
#else
        GTEST_SKIP() << "no texture generator in this tree: the sky cannot be judged";
#endif
    }
    auto proc = start({"--report", "--seed", "5"});
    ASSERT_TRUE(proc->started());
    std::vector<std::string> rest;
    ASSERT_TRUE(proc->waitForLine(restLinePattern("menu"), startSeconds, &rest))
        << "the menu never came to rest; " << proc->transcript();
    const WindowRect reported = restLineWindow(rest);
    EXPECT_EQ(reported.width, 800);
    EXPECT_EQ(reported.height, 600);
    WindowRect rect;
    ASSERT_TRUE(proc->waitForGeometry(reported, 30, &rect))
        << "the X server shows the window at " << rect.x << "," << rect.y << " " << rect.width
        << "x" << rect.height;
    Image shot;
    const std::string path = copy->folder().string() + "/menu.png";
    ASSERT_TRUE(screenshot(xvfb->display(), path, shot));
    SkyStats s = measure(shot, rect);
    RecordProperty("mean_brightness", std::to_string(s.meanBrightness));
    RecordProperty("star_points", s.points);
    // A night sky: dark on the whole, not black, with many small bright points.
    EXPECT_GT(s.meanBrightness, 2.0);
    EXPECT_LT(s.meanBrightness, 90.0);
    // About thirty of the 501 star sprites lie in the field of view.
    EXPECT_GT(s.points, 15);
    EXPECT_LT(s.brightFraction, 0.15);

    // The pointer over the window gives it the keys; Escape in the menu with no game asks
    // before quitting, and Return answers yes.
    ASSERT_TRUE(proc->moveTo(rect.x + rect.width / 2, rect.y + rect.height / 2));
    ASSERT_TRUE(proc->keys({"Escape"}));
    ASSERT_TRUE(proc->waitForLine("^focus confirmNoButton$", startSeconds)) << proc->transcript();
    ASSERT_TRUE(proc->keys({"Return"}));
    EXPECT_EQ(proc->waitForExit(startSeconds), 0) << "the game did not close on Escape, Return";
}

// The cuts of a whole computer-against-computer game, and the number of linked planets.
struct PlayedGame {
    std::vector<std::string> cuts;
    int linked = -1, s1 = 0, s2 = 0;
    bool over = false;
};

PlayedGame playComputerGame(GameProcess& proc) {
    PlayedGame played;
    std::vector<std::string> g;
    if (!proc.waitForLine("^game 1: (\\d+) planets, (\\d+) linked$", startSeconds, &g))
        return played;
    played.linked = std::stoi(g[2]);
    std::string line;
    std::smatch m;
    static const std::regex cut("^cut (\\d+) by player ([12]): (\\d+)-(\\d+)$");
    static const std::regex end("^game over: (\\d+)-(\\d+)$");
    // Each cut comes within the computer's pause and a few frames, however busy the machine.
    while (proc.nextLine(line, startSeconds)) {
        if (std::regex_match(line, m, cut)) {
            const int s1 = std::stoi(m[3]), s2 = std::stoi(m[4]);
            EXPECT_GE(s1 + s2, played.s1 + played.s2) << line;
            EXPECT_LE(s1 + s2, played.s1 + played.s2 + 2) << line;
            played.s1 = s1;
            played.s2 = s2;
            played.cuts.push_back(std::string(m[1]) + "/" + std::string(m[2]));
        } else if (std::regex_match(line, m, end)) {
            EXPECT_EQ(std::stoi(m[1]), played.s1);
            EXPECT_EQ(std::stoi(m[2]), played.s2);
            played.over = true;
            break;
        }
    }
    return played;
}

TEST_F(GameUnderXvfb, ComputerAgainstComputerPlaysToTheEnd) {
    auto proc = start({"--autostart", "--ia-speed", "100", "--seed", "11"});
    ASSERT_TRUE(proc->started());
    PlayedGame played = playComputerGame(*proc);
    ASSERT_GE(played.linked, 0) << "no start of game; " << proc->transcript();
    EXPECT_TRUE(played.over) << "no end of game after " << played.cuts.size() << " cuts; "
                             << proc->transcript();
    // Twenty planets by default; every planet with a link is captured by the end.
    EXPECT_LE(played.linked, 20);
    EXPECT_EQ(played.s1 + played.s2, played.linked);
    EXPECT_GE(played.cuts.size(), 10u);
    proc->terminate();
}

// A person drags the window by the strip along its top: it comes to rest as far from where it
// was as the pointer went, on a bare X server and under a window manager. The pointer goes 80,40
// in steps of 16,8, so that no stop on the way of a drag twice as long lands on the end, and
// towards the room the screen leaves: the game keeps its window on the screen, and a window
// manager may place it anywhere.
TEST_F(GameUnderXvfb, TheWindowFollowsAPointerDragOneToOne) {
    for (bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "with a window manager" : "without a window manager");
        std::unique_ptr<testing::ChildProcess> wm;
        if (manager) {
            wm = std::make_unique<testing::ChildProcess>(
                "/usr/bin/openbox", std::vector<std::string>{},
                std::vector<std::string>{"DISPLAY=" + xvfb->display()});
            ASSERT_TRUE(wm->started()) << "openbox could not be started (scripts/install-deps)";
            // The manager announces itself on the root window once it has taken the display.
            bool up = false;
            const auto deadline = std::chrono::steady_clock::now() +
                                  std::chrono::seconds(static_cast<int>(startSeconds));
            while (!up && wm->running() && std::chrono::steady_clock::now() < deadline) {
                up = runCommand("DISPLAY=" + xvfb->display() +
                                " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                         .find("window id") != std::string::npos;
                if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ASSERT_TRUE(up) << "openbox did not take the display: "
                            << (wm->running() ? "still starting after the deadline"
                                              : "it ended, status " + std::to_string(wm->wait(0)));
        }
        auto proc = start({"--report"});
        ASSERT_TRUE(proc->started());
        std::vector<std::string> rest;
        ASSERT_TRUE(proc->waitForLine(restLinePattern("menu"), startSeconds, &rest))
            << "the menu never came to rest; " << proc->transcript();
        const WindowRect before = restLineWindow(rest);
        // Where the game says the window is, the X server must show it before the press; a
        // window manager puts the game's own area inside its frame, below its title bar, and
        // the frame is where the game said.
        WindowRect seen;
        WindowRect frameOffset;
        if (manager) {
            proc->waitForGeometry(before, 5, &seen);
            frameOffset.x = seen.x - before.x;
            frameOffset.y = seen.y - before.y;
            ASSERT_TRUE(std::abs(frameOffset.x) <= 8 && frameOffset.y >= 0 && frameOffset.y <= 60)
                << "the game put the window at " << before.x << "," << before.y
                << "; the X server shows its area at " << seen.x << "," << seen.y;
        } else {
            ASSERT_TRUE(proc->waitForGeometry(before, startSeconds, &seen))
                << "the game put the window at " << before.x << "," << before.y
                << "; the X server shows it at " << seen.x << "," << seen.y;
        }
        const int sx = before.x + before.width + 80 <= 1024 ? 1 : -1;
        const int sy = before.y + before.height + 40 <= 768 ? 1 : -1;
        ASSERT_TRUE(sx > 0 || before.x >= 80) << "no room for the drag";
        ASSERT_TRUE(sy > 0 || before.y >= 40) << "no room for the drag";
        const std::string drag = std::to_string(80 * sx) + "," + std::to_string(40 * sy);
        // Press on the top strip, move in five steps, release.
        const int x0 = before.x + before.width / 2, y0 = before.y + 25;
        ASSERT_TRUE(proc->moveTo(x0, y0));
        proc->x("xdotool mousedown 1");
        for (int step = 1; step <= 5; ++step)
            ASSERT_TRUE(proc->moveTo(x0 + 16 * sx * step, y0 + 8 * sy * step));
        proc->x("xdotool mouseup 1");
        WindowRect wanted = before;
        wanted.x += 80 * sx;
        wanted.y += 40 * sy;
        // The window may come to rest on the way, between two steps; it ends where the pointer
        // took it, as the game says and as the X server shows.
        std::string stops;
        WindowRect landed;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        do {
            const double left =
                std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0 || !proc->waitForLine(restLinePattern("menu"), left, &rest)) break;
            landed = restLineWindow(rest);
            stops += " " + std::to_string(landed.x - before.x) + "," +
                     std::to_string(landed.y - before.y);
        } while (landed.x != wanted.x || landed.y != wanted.y);
        ASSERT_TRUE(landed.x == wanted.x && landed.y == wanted.y)
            << "a drag of " << drag << " from " << before.x << "," << before.y
            << " left the window at" << stops << "; " << proc->transcript();
        WindowRect shown = wanted;
        shown.x += frameOffset.x;
        shown.y += frameOffset.y;
        EXPECT_TRUE(proc->waitForGeometry(shown, startSeconds, &seen))
            << "the game put the window at " << drag << "; the X server shows it at "
            << seen.x - before.x - frameOffset.x << "," << seen.y - before.y - frameOffset.y;
        proc->terminate();
        if (wm) wm->terminate();
    }
}

// The same seed gives the same board and so the same cuts, turn by turn; other seeds give other
// games; --games plays the next game without being asked.
TEST_F(GameUnderXvfb, TheSeedReplaysTheSameGame) {
    struct Case {
        const char* seed;
        const char* planets;
    };
    for (Case c : {Case{"3", "12"}, Case{"18446744073709551615", "9"}}) {
        SCOPED_TRACE(std::string("seed ") + c.seed);
        std::vector<PlayedGame> runs;
        for (int run = 0; run < 2; ++run) {
            auto proc = start({"--autostart", "--ia-speed", "50", "--planets", c.planets,
                               "--seed", c.seed});
            runs.push_back(playComputerGame(*proc));
            EXPECT_TRUE(runs.back().over) << proc->transcript();
        }
        EXPECT_EQ(runs[0].linked, runs[1].linked);
        EXPECT_EQ(runs[0].cuts, runs[1].cuts);
    }
    // Two games in one run: the second is a board of its own, replayed by the same seed.
    std::vector<std::vector<std::string>> seconds;
    for (const char* seed : {"3", "3", "4"}) {
        auto proc = start({"--autostart", "--ia-speed", "50", "--planets", "12", "--games", "2",
                           "--seed", seed});
        PlayedGame first = playComputerGame(*proc);
        ASSERT_TRUE(first.over) << proc->transcript();
        std::vector<std::string> g;
        ASSERT_TRUE(proc->waitForLine("^game 2: 12 planets, (\\d+) linked$", startSeconds, &g))
            << "no second game; " << proc->transcript();
        std::vector<std::string> cuts;
        std::string line;
        while (proc->nextLine(line, startSeconds) && line.rfind("game over:", 0) != 0)
            if (line.rfind("cut ", 0) == 0) cuts.push_back(line);
        EXPECT_FALSE(cuts.empty()) << proc->transcript();
        seconds.push_back(first.cuts);
        seconds.push_back(cuts);
    }
    EXPECT_EQ(seconds[0], seconds[2]) << "seed 3, first game";
    EXPECT_EQ(seconds[1], seconds[3]) << "seed 3, second game";
    EXPECT_NE(seconds[1], seconds[0]) << "the second game replayed the first board";
    EXPECT_NE(seconds[4], seconds[0]) << "seeds 3 and 4 gave the same game";
}

TEST_F(GameUnderXvfb, HelpAndBadOptionsAnswerWithoutAWindow) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, "--seed S"},
        {{"--seed"}, 2, ""},
        {{"--seed", "-1"}, 2, ""},
        {{"--seed", "18446744073709551616"}, 2, ""},
        {{"--games", "x"}, 2, ""},
        {{"--reprot"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        GameProcess proc(*copy, xvfb->display(), c.args);
        std::string all, line;
        while (proc.nextLine(line, startSeconds)) all += line + "\n";
        EXPECT_EQ(proc.waitForExit(startSeconds), c.status);
        EXPECT_NE(all.find(c.says), std::string::npos) << all;
        if (c.status != 0) {
            EXPECT_EQ(all, "") << "an error goes to the error stream";
        }
    }
}

// Pixels of the window where a link glows: bright cyan, well inside the frame and the bands.
std::vector<std::pair<int, int>> linkPixels(const Image& shot, const WindowRect& r) {
    std::vector<std::pair<int, int>> found;
    for (int y = r.y + 110; y < std::min(shot.height, r.y + r.height - 90); y += 2)
        for (int x = r.x + 60; x < std::min(shot.width, r.x + r.width - 60); x += 2) {
            const std::uint8_t* p = shot.pixel(x, y);
            // Thin links far away come out darker than near ones.
            if (p[2] > 90 && p[1] > 60 && p[0] < 100 && p[2] > p[0] + 50) found.push_back({x, y});
        }
    return found;
}

// Pixels of the window where an asteroid lies: dull red-brown rocks on the links, which the
// pointer has to touch to light their link.
std::vector<std::pair<int, int>> asteroidPixels(const Image& shot, const WindowRect& r) {
    std::vector<std::pair<int, int>> found;
    for (int y = r.y + 110; y < std::min(shot.height, r.y + r.height - 90); y += 2)
        for (int x = r.x + 60; x < std::min(shot.width, r.x + r.width - 60); x += 2) {
            const std::uint8_t* p = shot.pixel(x, y);
            if (p[0] > 70 && p[0] < 170 && p[0] > p[1] + 25 && std::abs(p[1] - p[2]) < 15)
                found.push_back({x, y});
        }
    return found;
}

// What the game reports of a game between a person and the computer, line by line.
struct GameReport {
    std::string lit;  // the link the pointer lit up and nothing has cut since, or empty
    std::string lastCut;
    std::string litAtLastCut;  // what the game had lit when the last cut came
    int humanCuts = 0, computerCuts = 0, s1 = 0, s2 = 0;
    bool over = false;
    std::set<std::string> cutEdges;
    // What the game says of the person's still view: the links in view and a point on each,
    // in screen pixels; `aimReady` once the list is whole, until the next cut.
    struct Aim {
        std::string edge;
        int x = 0, y = 0;
    };
    std::vector<Aim> aims;
    int linksInView = -1, aimLeft = 0, aimTop = 0;
    bool aimReady = false;

    void hear(const std::string& line) {
        static const std::regex aimView(
            "^aim view: \\d+ cuts, (\\d+) of \\d+ live links in view, window \\d+x\\d+ at "
            "(-?\\d+),(-?\\d+)$");
        static const std::regex aimPoint("^aim (\\d+) (-?[\\d.]+) (-?[\\d.]+) -?[\\d.]+$");
        static const std::regex selected("^selected (\\d+)$");
        static const std::regex cut("^cut (\\d+) by player ([12]): (\\d+)-(\\d+)$");
        static const std::regex end("^game over: (\\d+)-(\\d+)$");
        std::smatch m;
        if (std::regex_match(line, m, aimView)) {
            aims.clear();
            aimReady = false;
            linksInView = std::stoi(m[1]);
            aimLeft = std::stoi(m[2]);
            aimTop = std::stoi(m[3]);
        } else if (std::regex_match(line, m, aimPoint)) {
            aims.push_back({m[1], aimLeft + static_cast<int>(std::lround(std::stod(m[2]))),
                            aimTop + static_cast<int>(std::lround(std::stod(m[3])))});
        } else if (line == "aim ready") {
            aimReady = true;
        } else if (std::regex_match(line, m, selected)) {
            lit = m[1];
        } else if (std::regex_match(line, m, cut)) {
            EXPECT_TRUE(cutEdges.insert(m[1]).second) << "edge cut twice: " << line;
            (m[2] == "1" ? humanCuts : computerCuts)++;
            EXPECT_GE(std::stoi(m[3]) + std::stoi(m[4]), s1 + s2) << line;
            s1 = std::stoi(m[3]);
            s2 = std::stoi(m[4]);
            lastCut = m[1];
            litAtLastCut = lit;
            lit.clear();
            aims.clear();
            aimReady = false;
            linksInView = -1;
        } else if (std::regex_match(line, m, end)) {
            EXPECT_EQ(std::stoi(m[1]), s1);
            EXPECT_EQ(std::stoi(m[2]), s2);
            over = true;
        } else if (line == "selection cleared") {
            lit.clear();
        }
    }
    // Takes in what the game says for up to `seconds`, or until `enough` holds.
    template <typename Until>
    void listen(GameProcess& proc, double seconds, Until enough) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        while (!over && !enough() && std::chrono::steady_clock::now() < end)
            if (proc.nextLine(line, 0.05)) hear(line);
    }
};

// A person against the computer: look at the view, put the pointer on a glowing link, wait
// for it to light up, press and release, and so on to the end of the game. What the person
// sees of a still view is what the game reports of it (its links in view and a clear point on
// each); while the view moves, the person looks at the screen itself.
TEST_F(GameUnderXvfb, APersonCutsLinksWithThePointerToTheEndOfAGame) {
    if (!texturesPresent()) GTEST_SKIP() << "no generated textures: links cannot be seen";
#ifdef __SANITIZE_ADDRESS__
    // The instrumented game draws a few frames a second: the person's looks lag the moving
    // rocks, and such a game took from 5 to over 14 minutes, once not ending at all. The
    // pick, the press and the cut run under the sanitizers in the pointer and match tests,
    // and in the keyboard and pad games.
    GTEST_SKIP() << "a person's pointer game needs the frames of a plain build";
#endif
    auto session = start({"--autostart", "--p1", "human", "--p2", "computer", "--planets", "6",
                          "--ia-speed", "300", "--seed", "6"});
    GameProcess& proc = *session;
    ASSERT_TRUE(proc.started());
    WindowRect rect;
    ASSERT_TRUE(proc.findWindow(rect, startSeconds));
    const std::string xdo = "DISPLAY=" + xvfb->display() + " xdotool ";
    const std::string path = copy->folder().string() + "/cut.png";
    GameReport report;
    // Closer, so that the asteroids are larger under the pointer: wheel notches away from the
    // person over the middle of the view.
    runCommand(xdo + "mousemove " + std::to_string(rect.x + rect.width / 2) + " " +
               std::to_string(rect.y + rect.height / 2) + " click --repeat 8 --delay 50 4");
    // A few minutes at most, even on a loaded machine; a quiet one takes 9 to 21 s.
    constexpr int kPersonGameSeconds = 600;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kPersonGameSeconds);
    int fruitless = 0; // looks since the last cut
    int blank = 0; // looks in a row that found no link on the screen
    int missedPresses = 0; // presses that came after the lit link went out
    int aimMisses = 0; // reported points tried since the last link lit
    // Where the person puts the pointer: never in the band along the window's edges, where a
    // resting pointer scrolls the view away (a person reaching for a link there would see the
    // view slide and take the hand back).
    const int band = 3 * std::max(rect.width, rect.height) * 16 / 800;
    auto pointAt = [&](int x, int y) {
        x = std::clamp(x, rect.x + band, rect.x + rect.width - 1 - band);
        y = std::clamp(y, rect.y + band, rect.y + rect.height - 1 - band);
        return std::to_string(x) + " " + std::to_string(y);
    };
    auto home = [&] {
        runCommand(xdo + "mousemove " + pointAt(rect.x + rect.width / 2, rect.y + rect.height / 2) +
                   " key Home");
    };
    for (int look = 0; std::chrono::steady_clock::now() < deadline && !report.over; ++look) {
        ++fruitless;
        report.listen(proc, 0.05, [] { return false; });
        if (report.over) break;
        if (!report.lit.empty()) {
            aimMisses = 0;
            // The link under the pointer is lit: cut it.
            const std::string edge = report.lit;
            const int before = report.humanCuts;
            runCommand(xdo + "click 1");
            // The cut is reported within a frame or two; a busy machine may take seconds. The
            // view may also have carried the link from under the pointer before the press came:
            // the game then says the link went out, and the person looks again.
            report.listen(proc, 60, [&] { return report.humanCuts > before || report.lit.empty(); });
            if (report.humanCuts == before && report.lit.empty() && !report.over) {
                ++missedPresses;
                ASSERT_LT(missedPresses, 20) << "the lit link went out before every press";
                continue;
            }
            EXPECT_TRUE(report.humanCuts > before || report.over)
                << "the press and release on edge " << edge << " cut nothing";
            if (report.humanCuts > before) {
                // The link cut is the one lit at the press; the view may have lit another
                // in the moment between what the person saw and the press.
                EXPECT_EQ(report.lastCut, report.litAtLastCut) << "lit at the look: " << edge;
                fruitless = 0;
            }
            report.lit.clear();
            continue;
        }
        // The game says what a person sees of a still view: with no link in it, Home frames
        // the board again, as the help tells a person; else the pointer goes to a link.
        if (report.aimReady && report.linksInView == 0) {
            home();
            report.aimReady = false;
            continue;
        }
        if (report.aimReady && !report.aims.empty()) {
            // Every reported point tried and none lit (a link's visible end at the window's
            // edge, under the bars or the band): Home frames the board again.
            if (++aimMisses > static_cast<int>(report.aims.size()) + 1) {
                aimMisses = 0;
                home();
                report.aimReady = false;
                continue;
            }
            const auto& aim = report.aims[static_cast<std::size_t>(look) % report.aims.size()];
            runCommand(xdo + "mousemove " + pointAt(aim.x, aim.y));
            report.listen(proc, 2, [&] { return !report.lit.empty(); });
            continue;
        }
        Image shot;
        ASSERT_TRUE(screenshot(xvfb->display(), path, shot));
        // Asteroids where they are seen, else spots along the links where one may pass.
        auto pixels = asteroidPixels(shot, rect);
        if (pixels.empty() || look % 3 == 2) pixels = linkPixels(shot, rect);
        // Zoomed or turned away from every live link (the backdrop has bluish and reddish
        // specks too, so a look may find pixels and still no link): Home frames the whole board
        // again, as the help tells a person.
        if (pixels.empty() ? ++blank % 3 == 0 : fruitless % 25 == 0) {
            home();
            continue;
        }
        if (pixels.empty()) continue;
        blank = 0;
        if (fruitless % 10 == 0) {
            // Links thin and hard to catch: come closer to one that is seen, as a person would.
            const auto [x, y] = pixels[static_cast<std::size_t>(look) % pixels.size()];
            runCommand(xdo + "mousemove " + pointAt(x, y) + " click --repeat 3 --delay 50 4");
            continue;
        }
        // The game picks on each move of the pointer: a spot and small steps around it, since
        // the rock has moved on a little since the picture on a busy machine.
        for (int i = 0; i < 6 && report.lit.empty() && !report.over; ++i) {
            auto [x, y] = pixels[(static_cast<std::size_t>(look) * 7919 + i * 104729) % pixels.size()];
            for (int dx : {0, 4, -4, 8, -8}) {
                runCommand(xdo + "mousemove " + pointAt(x + dx, y));
                report.listen(proc, 0.3, [&] { return !report.lit.empty(); });
                if (!report.lit.empty() || report.over) break;
            }
        }
    }
    RecordProperty("human_cuts", report.humanCuts);
    RecordProperty("computer_cuts", report.computerCuts);
    EXPECT_TRUE(report.over) << "the game did not end: " << report.humanCuts
                             << " cuts by the person, " << report.computerCuts
                             << " by the computer; the last look is in " << path;
    EXPECT_GT(report.humanCuts, 0);
    EXPECT_LE(report.s1 + report.s2, 6);
    proc.terminate();
}

// A player sees at least half the frames the game is built for (60 a second) in a 100-planet
// game on the whole 1024x768 screen. Half, so that a busy machine does not fail it while a
// frame that became twice as slow does; and on a machine so busy that the frames seen drop
// below it, the game's own processor time per frame (as if it had a single processor) still
// shows whether the frame became slower. The sanitizer build's frames say nothing of the game's speed.
TEST(FrameRateInPlay, AHundredPlanetGameOnTheWholeScreenHoldsHalfItsFrameBudget) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "an instrumented build is slow by design";
#endif
    constexpr double kFrameBudget = 60;
    const PlayFrameRates seen = measurePlayFrameRates(game, 100, 1024, 768, 4, 9, startSeconds);
    ASSERT_TRUE(seen.error.empty()) << seen.error;
    std::ostringstream rates;
    for (double r : seen.rates)
        rates << r << " ";
    EXPECT_TRUE(seen.median() >= kFrameBudget / 2 ||
                seen.framesPerProcessorSecond() >= kFrameBudget / 2)
        << "frame rates seen: " << rates.str() << "; processor time per frame "
        << seen.processorSecondsPerFrame * 1000 << " ms, "
        << seen.framesPerProcessorSecond() << " frames per processor second";
}

} // namespace
} // namespace vx
