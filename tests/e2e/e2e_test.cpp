// The real game under a private virtual X server: what it shows and how it closes.
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "childprocess.h"
#include "engine/render/image.h"
#include "xvfbserver.h"

namespace vx {
namespace {

using testing::ChildProcess;
using testing::runCommand;
using testing::XvfbServer;

const std::string game = VX_GAME;
const std::string runtimeDir = VX_RUNTIME_DIR;

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Waits for the game's window to be mapped and returns where it is.
bool findWindow(const std::string& display, WindowRect& rect, double timeoutSeconds) {
    for (int i = 0; i < timeoutSeconds * 10; ++i) {
        std::string out = runCommand("DISPLAY=" + display +
                                     " xdotool search --onlyvisible --name 'Vortalix' "
                                     "getwindowgeometry --shell 2>/dev/null");
        std::smatch m;
        std::regex geometry("X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)");
        if (std::regex_search(out, m, geometry)) {
            rect = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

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
    }
    std::unique_ptr<XvfbServer> xvfb;
};

TEST_F(GameUnderXvfb, MenuViewShowsTheStarSkyAndEscapeCloses) {
    if (!texturesPresent()) {
#if VX_ASSETS_GENERATED
        FAIL() << "the generated textures are missing from " << runtimeDir << "/textures";
#else
        GTEST_SKIP() << "no texture generator in this tree: the sky cannot be judged";
#endif
    }
    ChildProcess proc(game, {}, {"DISPLAY=" + xvfb->display()});
    ASSERT_TRUE(proc.started());
    WindowRect rect;
    ASSERT_TRUE(findWindow(xvfb->display(), rect, 30))
        << "no game window appeared; the game " << (proc.running() ? "still runs" : "has ended");
    EXPECT_EQ(rect.width, 800);
    EXPECT_EQ(rect.height, 600);
    // Let the first frames settle.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Image shot;
    const std::string path = ::testing::TempDir() + "vortalix3d_menu.png";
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

    // The pointer over the window gives it the keys; Escape in the menu with no game closes.
    runCommand("DISPLAY=" + xvfb->display() + " xdotool mousemove " +
               std::to_string(rect.x + rect.width / 2) + " " +
               std::to_string(rect.y + rect.height / 2) + " key Escape");
    EXPECT_EQ(proc.wait(15), 0) << "the game did not close on Escape";
}

TEST_F(GameUnderXvfb, ComputerAgainstComputerPlaysToTheEnd) {
    ChildProcess proc(game, {"--autostart", "--ia-speed", "200"}, {"DISPLAY=" + xvfb->display()});
    ASSERT_TRUE(proc.started());
    std::string line;
    int cuts = 0;
    bool over = false;
    std::regex cut("^cut \\d+ by player [12]: (\\d+)-(\\d+)$");
    std::regex end("^game over: (\\d+)-(\\d+)$");
    std::smatch m;
    int last1 = 0, last2 = 0;
    while (proc.readLine(line, 120)) {
        if (std::regex_match(line, m, cut)) {
            int s1 = std::stoi(m[1]), s2 = std::stoi(m[2]);
            EXPECT_GE(s1 + s2, last1 + last2) << line;
            last1 = s1;
            last2 = s2;
            ++cuts;
        } else if (std::regex_match(line, m, end)) {
            EXPECT_EQ(std::stoi(m[1]), last1);
            EXPECT_EQ(std::stoi(m[2]), last2);
            over = true;
            break;
        }
    }
    EXPECT_TRUE(over) << "no end of game after " << cuts << " cuts";
    EXPECT_GT(cuts, 0);
    // Twenty planets by default; one generated without an edge is never captured.
    EXPECT_LE(last1 + last2, 20);
    EXPECT_GE(last1 + last2, 15);
    EXPECT_GE(cuts, 10);
    proc.terminate();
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

// What the game reports of a game between a person and the computer, line by line.
struct GameReport {
    std::string lit;  // the link the pointer lit up and nothing has cut since, or empty
    std::string lastCut;
    int humanCuts = 0, computerCuts = 0, s1 = 0, s2 = 0;
    bool over = false;
    std::set<std::string> cutEdges;

    void hear(const std::string& line) {
        static const std::regex selected("^selected (\\d+)$");
        static const std::regex cut("^cut (\\d+) by player ([12]): (\\d+)-(\\d+)$");
        static const std::regex end("^game over: (\\d+)-(\\d+)$");
        std::smatch m;
        if (std::regex_match(line, m, selected)) {
            lit = m[1];
        } else if (std::regex_match(line, m, cut)) {
            EXPECT_TRUE(cutEdges.insert(m[1]).second) << "edge cut twice: " << line;
            (m[2] == "1" ? humanCuts : computerCuts)++;
            EXPECT_GE(std::stoi(m[3]) + std::stoi(m[4]), s1 + s2) << line;
            s1 = std::stoi(m[3]);
            s2 = std::stoi(m[4]);
            lastCut = m[1];
            lit.clear();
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
    void listen(ChildProcess& proc, double seconds, Until enough) {
        std::string line;
        for (double waited = 0; waited < seconds && !over && !enough(); waited += 0.05)
            if (proc.readLine(line, 0.05)) hear(line);
    }
};

// A person against the computer: look at the screen, put the pointer on a glowing link, wait
// for it to light up, press and release, and so on to the end of the game.
TEST_F(GameUnderXvfb, APersonCutsLinksWithThePointerToTheEndOfAGame) {
    if (!texturesPresent()) GTEST_SKIP() << "no generated textures: links cannot be seen";
    ChildProcess proc(game,
                      {"--autostart", "--p1", "human", "--p2", "computer", "--planets", "6",
                       "--ia-speed", "300"},
                      {"DISPLAY=" + xvfb->display()});
    ASSERT_TRUE(proc.started());
    WindowRect rect;
    ASSERT_TRUE(findWindow(xvfb->display(), rect, 30));
    const std::string xdo = "DISPLAY=" + xvfb->display() + " xdotool ";
    const std::string path = ::testing::TempDir() + "vortalix3d_cut.png";
    GameReport report;
    // Closer, so that the asteroids are larger under the pointer: wheel notches away from the
    // person over the middle of the view.
    runCommand(xdo + "mousemove " + std::to_string(rect.x + rect.width / 2) + " " +
               std::to_string(rect.y + rect.height / 2) + " click --repeat 8 --delay 50 4");
    // A few minutes at most, even on a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(200);
    int fruitless = 0; // looks since the last cut
    for (int look = 0; std::chrono::steady_clock::now() < deadline && !report.over; ++look) {
        // Links thin and hard to catch: come closer, as a person would.
        if (++fruitless % 10 == 0)
            runCommand(xdo + "mousemove " + std::to_string(rect.x + rect.width / 2) + " " +
                       std::to_string(rect.y + rect.height / 2) + " click --repeat 3 --delay 50 4");
        report.listen(proc, 0.05, [] { return false; });
        if (report.over) break;
        if (!report.lit.empty()) {
            // The link under the pointer is lit: cut it.
            const std::string edge = report.lit;
            const int before = report.humanCuts;
            runCommand(xdo + "click 1");
            report.listen(proc, 4, [&] { return report.humanCuts > before; });
            EXPECT_TRUE(report.humanCuts > before || report.over)
                << "the press and release on edge " << edge << " cut nothing";
            if (report.humanCuts > before) {
                EXPECT_EQ(report.lastCut, edge);
                fruitless = 0;
            }
            report.lit.clear();
            continue;
        }
        Image shot;
        ASSERT_TRUE(screenshot(xvfb->display(), path, shot));
        auto pixels = linkPixels(shot, rect);
        if (pixels.empty()) continue;
        // Try a few spots along the links; an asteroid passing under the pointer lights its link.
        for (int i = 0; i < 8 && report.lit.empty() && !report.over; ++i) {
            auto [x, y] = pixels[(static_cast<std::size_t>(look) * 7919 + i * 104729) % pixels.size()];
            runCommand(xdo + "mousemove " + std::to_string(x) + " " + std::to_string(y));
            report.listen(proc, 0.3, [&] { return !report.lit.empty(); });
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

} // namespace
} // namespace vx
