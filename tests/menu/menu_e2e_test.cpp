// The real game under a private X server, driven with real pointer and key input: the menu is
// clicked through a short session and the settings file it writes on closing is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "xvfbserver.h"

extern char** environ;

namespace vx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Environment of the programs started against the private display.
std::vector<std::string> displayEnvironment(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
    env.push_back("DISPLAY=" + display);
    // The music and samples stay silent on a machine without a sound device.
    env.push_back("ALSOFT_DRIVERS=null");
    return env;
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& outputFile = "/dev/null") {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs a program to its end; its output in output, its exit status returned (-1 on failure).
int run(const std::vector<std::string>& args, const std::vector<std::string>& env,
        std::string* output = nullptr) {
    std::string file = (fs::temp_directory_path() / ("vx_e2e_out_" + std::to_string(getpid()))).string();
    pid_t pid = spawn(args, env, file);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        *output = ss.str();
    }
    fs::remove(file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool waitForExit(pid_t pid, std::chrono::milliseconds limit, int& status) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class GameSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/xdotool", X_OK) != 0 || access("/usr/bin/import", X_OK) != 0)
            GTEST_SKIP() << "xdotool and ImageMagick's import are needed";
        server_ = std::make_unique<testing::XvfbServer>(1024, 768);
        ASSERT_TRUE(server_->running());
        env_ = displayEnvironment(server_->display());
        dir_ = fs::temp_directory_path() / ("vx_menu_e2e_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The game finds its files beside its executable: a copy, not a link.
        fs::copy_file(VX_GAME_EXE, dir_ / "vortalix3d");
        fs::permissions(dir_ / "vortalix3d", fs::perms::owner_all, fs::perm_options::add);
        for (const char* sub : {"lang", "doc"})
            fs::copy(fs::path(VX_ASSETS_DIR) / sub, dir_ / sub, fs::copy_options::recursive);
        for (const char* sub : {"layout", "textures"})
            if (fs::exists(fs::path(VX_RUNTIME_DIR) / sub))
                fs::copy(fs::path(VX_RUNTIME_DIR) / sub, dir_ / sub, fs::copy_options::recursive);
    }
    void TearDown() override {
        if (game_ > 0) {
            kill(game_, SIGKILL);
            int status;
            waitpid(game_, &status, 0);
        }
        server_.reset();
        if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_);
    }

    void start() {
        game_ = spawn({(dir_ / "vortalix3d").string()}, env_, (dir_ / "game.log").string());
        ASSERT_GT(game_, 0);
        std::string out;
        for (int i = 0; i < 100 && window_.empty(); ++i) {
            std::this_thread::sleep_for(100ms);
            if (run({"xdotool", "search", "--name", "Vortalix 3D"}, env_, &out) == 0) {
                std::istringstream ids(out);
                ids >> window_;
            }
        }
        ASSERT_FALSE(window_.empty()) << "no game window; log:\n" << readFile(dir_ / "game.log");
        readGeometry();
        // The menu slides in from below; by then the window stands at its place from the
        // settings (it may still have been at its first place when it was found).
        waitForStillMenu();
        readGeometry();
    }

    // A click at a point of the menu's design layout (menu window at (0, 50)); in the menu
    // view the menu window stands centred, its top 58 pixels below the middle height.
    void clickMenu(int x, int y) { click(x + menuLeft(), y + menuTop()); }
    int menuLeft() const { return (width_ - 800) / 2; }
    int menuTop() const { return (height_ - 600) / 2 + 8; }
    void click(int x, int y) {
        ASSERT_EQ(run({"xdotool", "mousemove", "--sync", std::to_string(left_ + x),
                       std::to_string(top_ + y)},
                      env_),
                  0);
        std::this_thread::sleep_for(150ms);
        ASSERT_EQ(run({"xdotool", "click", "1"}, env_), 0);
        std::this_thread::sleep_for(300ms);
    }
    void readGeometry() {
        std::string out;
        ASSERT_EQ(run({"xdotool", "getwindowgeometry", window_}, env_, &out), 0);
        // "Position: 112,84 (screen: 0)"
        auto at = out.find("Position: ");
        ASSERT_NE(at, std::string::npos) << out;
        std::istringstream pos(out.substr(at + 10));
        char comma;
        pos >> left_ >> comma >> top_;
        // "Geometry: 800x600"
        at = out.find("Geometry: ");
        ASSERT_NE(at, std::string::npos) << out;
        std::istringstream size(out.substr(at + 10));
        char times;
        size >> width_ >> times >> height_;
    }

    // Waits until the window has glided to a size.
    void waitForSize(int width, int height) {
        for (int i = 0; i < 150 && (width_ != width || height_ != height); ++i) {
            std::this_thread::sleep_for(100ms);
            readGeometry();
        }
        ASSERT_EQ(width_, width);
        ASSERT_EQ(height_, height);
    }

    // Whether the check box at a point of the design layout shows its tick: the tick is the
    // only near-white part of the box pieces, whose frame lines are cyan.
    bool tickShown(int x, int y) {
        auto px = grab(x + menuLeft(), y + menuTop(), 15, 15);
        for (std::size_t i = 0; i + 2 < px.size(); i += 3)
            if (px[i] > 180 && px[i + 1] > 220 && px[i + 2] > 220) return true;
        return false;
    }

    // Quits with the quit button and returns the settings file the game wrote.
    std::string quitAndReadSettings() {
        clickMenu(90, 495);
        int status = 0;
        bool ended = waitForExit(game_, 10s, status);
        EXPECT_TRUE(ended) << "the game did not close";
        if (!ended) return {};
        game_ = -1;
        window_.clear();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return readFile(dir_ / "vortalix3d.ini");
    }

    // The screen's pixels in a rectangle of the game's window, as RGB bytes.
    std::vector<unsigned char> grab(int x, int y, int w, int h) {
        fs::path raw = dir_ / "grab.rgb";
        std::string geometry = std::to_string(w) + "x" + std::to_string(h) + "+" +
                               std::to_string(left_ + x) + "+" + std::to_string(top_ + y);
        if (run({"import", "-window", "root", "-crop", geometry, "-depth", "8",
                 "rgb:" + raw.string()},
                env_) != 0)
            return {};
        std::string bytes = readFile(raw);
        return {bytes.begin(), bytes.end()};
    }

    // Waits until the menu stands still: two looks at its area 700 ms apart nearly agree.
    // A frame takes at most 50 ms of the menu's slide, so on a slow software renderer the
    // slide lasts many seconds.
    void waitForStillMenu() {
        std::this_thread::sleep_for(1s);
        auto end = std::chrono::steady_clock::now() + 60s;
        auto before = grab(30, 60, 740, 530);
        ASSERT_FALSE(before.empty()) << "cannot read the screen";
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(700ms);
            auto after = grab(30, 60, 740, 530);
            ASSERT_EQ(after.size(), before.size());
            std::size_t changed = 0;
            for (std::size_t i = 0; i + 2 < after.size(); i += 3) {
                int d = 0;
                for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(after[i + c] - before[i + c]));
                if (d > 40) ++changed;
            }
            if (changed < after.size() / 3 / 200) return;
            before = std::move(after);
        }
        FAIL() << "the menu never came to rest";
    }

    // A picture of the screen kept with the session's files (removed when the test passes).
    void shot(const std::string& name) {
        run({"import", "-window", "root", (dir_ / (name + ".png")).string()}, env_);
    }
    void keys(const std::vector<std::string>& names) {
        std::vector<std::string> args{"xdotool", "key", "--delay", "80"};
        args.insert(args.end(), names.begin(), names.end());
        ASSERT_EQ(run(args, env_), 0);
        std::this_thread::sleep_for(300ms);
    }

    std::unique_ptr<testing::XvfbServer> server_;
    std::vector<std::string> env_;
    fs::path dir_;
    pid_t game_ = -1;
    std::string window_;
    int left_ = 0, top_ = 0, width_ = 800, height_ = 600;
};

TEST_F(GameSession, MenuSessionEndsInTheSettingsFile) {
    start();
    clickMenu(152, 197);           // glp1ia: the computer plays for player 1
    clickMenu(96, 204);            // its level button, shown now: normal steps to expert
    clickMenu(200, 328);           // GLEdit1 takes the focus back from nothing
    keys({"BackSpace", "BackSpace", "1", "2"});
    shot("1-menu");
    clickMenu(155, 407);           // Nouvelle partie
    std::this_thread::sleep_for(2500ms);
    shot("2-game");
    click(400, 580);               // the menu strip along the bottom brings the menu back
    waitForStillMenu();
    shot("3-back");
    clickMenu(387, 423);           // the French flag
    shot("4-french");
    clickMenu(90, 495);            // Quitter
    int status = 0;
    ASSERT_TRUE(waitForExit(game_, 10s, status)) << "the game did not close";
    game_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::string ini = readFile(dir_ / "vortalix3d.ini");
    EXPECT_NE(ini.find("player1human=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("player2human=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("p1_level=expert"), std::string::npos) << ini;
    EXPECT_NE(ini.find("p2_level=normal"), std::string::npos) << ini;
    EXPECT_NE(ini.find("nodes=12"), std::string::npos) << ini;
    EXPECT_NE(ini.find("lang=francais"), std::string::npos) << ini;
    EXPECT_NE(ini.find("window_width=800"), std::string::npos) << ini;
    EXPECT_NE(ini.find("anti_aliasing=default"), std::string::npos) << ini;
}

// Settings changed with the mouse in one run are what the menu shows in the next, and a run
// that changes nothing writes them back unchanged.
TEST_F(GameSession, MenuSettingsSurviveARestart) {
    start();
    clickMenu(152, 232);           // glp2human: player 2 is a human too
    clickMenu(200, 328);           // GLEdit1
    keys({"BackSpace", "BackSpace", "4", "2"});
    clickMenu(457, 327);           // aacb4x
    clickMenu(332, 369);           // Soundcheckbox: effects off
    clickMenu(522, 361);           // volume "+" twice: 0.625
    clickMenu(522, 361);
    clickMenu(387, 423);           // the French flag
    clickMenu(477, 192);           // 1024 x 768: the whole screen here
    waitForSize(1024, 768);
    waitForStillMenu();
    shot("1-changed");
    std::string first = quitAndReadSettings();
    for (const char* line : {"window_width=1024", "window_height=768", "anti_aliasing=4x",
                             "player1human=1", "player2human=1", "nodes=42", "lang=francais",
                             "effects=0", "music=1", "volume=0.625"})
        EXPECT_NE(first.find(line), std::string::npos) << line << " in\n" << first;

    start();
    EXPECT_EQ(width_, 1024);
    EXPECT_EQ(height_, 768);
    shot("2-restarted");
    EXPECT_TRUE(tickShown(145, 225)) << "glp2human";
    EXPECT_FALSE(tickShown(145, 245)) << "glp2ia";
    EXPECT_TRUE(tickShown(450, 320)) << "aacb4x";
    EXPECT_FALSE(tickShown(450, 260)) << "aacbdefault";
    EXPECT_FALSE(tickShown(325, 362)) << "Soundcheckbox";
    EXPECT_TRUE(tickShown(400, 362)) << "Musiccheckbox";
    std::string second = quitAndReadSettings();
    EXPECT_EQ(second, first);
}

} // namespace
} // namespace vx
