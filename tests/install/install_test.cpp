// The game as a player gets it: installed with the install target into a scratch folder
// (DESTDIR, prefix /usr), its files where the desktop looks for them, and the installed copy
// started from its menu entry's command by a player who may not write to the install.
//
// Sections: helpers; the scratch install (Installed); its files, icons, desktop entry,
// AppStream file, manual pages and the game without its data; the installed game played
// (InstalledGame).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "childprocess.h"
#include "core/version.h"
#include "engine/render/image.h"
#include "xvfbserver.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::runCommand;

// The account an ordinary player's game runs under when the tests run as root.
constexpr uid_t kPlayerUid = 65534;

std::string shellQuoted(const std::string& text) {
    std::string q = "'";
    for (char c : text)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// ----- helpers -----

// Runs a shell command; its exit status, and its output and errors in output.
int shell(const std::string& command, std::string* output = nullptr) {
    std::string out = runCommand("(" + command + ") 2>&1; echo \"[status $?]\"");
    std::smatch m;
    static const std::regex status(R"(\[status (\d+)\]\n?$)");
    if (!std::regex_search(out, m, status))
        return -1;
    if (output)
        *output = out.substr(0, out.size() - m.length(0));
    return std::stoi(m[1]);
}

// Every file and folder under a tree, with its size and change time: what a run may not alter.
std::map<std::string, std::string> treeState(const fs::path& root) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        state[entry.path().string()] = std::to_string(st.st_size) + " " +
                                       std::to_string(st.st_mtim.tv_sec) + "." +
                                       std::to_string(st.st_mtim.tv_nsec);
    }
    return state;
}

// ----- the scratch install -----

// One install for all the tests of a run: DESTDIR=<scratch>/root, prefix /usr. With
// VX_INSTALLED_PREFIX set (scripts/check-package, after installing the Debian package), the
// same checks look at that installed prefix instead.
class Installed : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "vxinstallXXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        // The player's game must be able to reach the installed files.
        fs::permissions(scratch_, fs::perms(0755));
        if (const char* given = std::getenv("VX_INSTALLED_PREFIX"); given && *given) {
            prefix_ = given;
            external_ = true;
            return;
        }
        std::string out;
        int status = shell("DESTDIR=" + shellQuoted((scratch_ / "root").string()) + " " + VX_CMAKE +
                               " --install " + shellQuoted(VX_BUILD_DIR) + " --prefix /usr",
                           &out);
        ASSERT_EQ(status, 0) << out;
        prefix_ = scratch_ / "root/usr";
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        // A non-root run made the install read-only; it has to be writable to be removed.
        shell("chmod -R u+w " + shellQuoted(scratch_.string()));
        fs::remove_all(scratch_, ignored);
    }

    // What a run of the game may not change: the whole scratch install, or the package's own
    // files in a system prefix.
    static std::map<std::string, std::string> installState() {
        if (!external_)
            return treeState(scratch_ / "root");
        auto state = treeState(prefix_ / "share/vortalix3d");
        for (const auto& entry : fs::directory_iterator(binDir()))
            if (entry.path().filename().string().rfind("vortalix3d", 0) == 0)
                state[entry.path().string()] = std::to_string(entry.file_size());
        return state;
    }

    // The programs' folder: bin, or games in a Debian package.
    static fs::path binDir() {
        return external_ && fs::exists(prefix_ / "games/vortalix3d") ? prefix_ / "games"
                                                                     : prefix_ / "bin";
    }

    static fs::path scratch_, prefix_;
    static bool external_;
};
fs::path Installed::scratch_, Installed::prefix_;
bool Installed::external_ = false;

// ----- the installed files -----

TEST_F(Installed, FilesLieWhereTheDesktopLooksForThem) {
    for (const char* program : {"vortalix3d", "vortalix3d-cli", "vortalix3d-server"}) {
        EXPECT_TRUE(fs::is_regular_file(binDir() / program)) << program;
        EXPECT_EQ(::access((binDir() / program).c_str(), X_OK), 0) << program;
    }
    for (const char* file :
         {"share/vortalix3d/textures/gui.png", "share/vortalix3d/textures/stars.png",
          "share/vortalix3d/meshes/planet.obj", "share/vortalix3d/meshes/asteroids/asteroid1.3ds",
          "share/vortalix3d/layout/default.layout", "share/vortalix3d/samples/select.mp3",
          "share/vortalix3d/music/space.mp3", "share/vortalix3d/lang/english",
          "share/vortalix3d/lang/francais", "share/vortalix3d/doc/help_english.html",
          "share/vortalix3d/doc/help_francais.html", "share/applications/vortalix3d.desktop",
          "share/icons/hicolor/scalable/apps/vortalix3d.svg",
          "share/metainfo/vortalix3d.metainfo.xml", "share/man/man6/vortalix3d.6.gz",
          "share/man/man6/vortalix3d-cli.6.gz", "share/man/man6/vortalix3d-server.6.gz",
          "lib/systemd/system/vortalix3d-server.service", "share/doc/vortalix3d/copyright",
          "share/doc/vortalix3d/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    // Nothing of the build that is not the game's: no settings file, no test programs.
    EXPECT_FALSE(fs::exists(binDir() / "vortalix3d.ini"));
    EXPECT_FALSE(fs::exists(prefix_ / "share/vortalix3d/vortalix3d.ini"));
    if (!external_) {
        std::size_t programs = std::distance(fs::directory_iterator(binDir()), {});
        EXPECT_EQ(programs, 3u);
    }
}

TEST_F(Installed, BitmapIconsHaveTheSizeTheirFolderNames) {
    for (int size : {48, 128, 256}) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        Image icon;
        ASSERT_TRUE(loadImage(
            (prefix_ / "share/icons/hicolor" / folder / "apps/vortalix3d.png").string(), icon))
            << folder;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        // A rounded tile: clear corners, an opaque middle.
        EXPECT_EQ(icon.pixel(0, 0)[3], 0) << folder;
        EXPECT_EQ(icon.pixel(size / 2, size / 2)[3], 255) << folder;
    }
    std::string svg = readFile(prefix_ / "share/icons/hicolor/scalable/apps/vortalix3d.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(Installed, DesktopEntryAndAppStreamFileValidate) {
    if (::access("/usr/bin/desktop-file-validate", X_OK) != 0 ||
        ::access("/usr/bin/appstreamcli", X_OK) != 0)
        GTEST_SKIP() << "desktop-file-utils and appstream are needed (scripts/install-deps)";
    std::string out;
    EXPECT_EQ(shell("desktop-file-validate " +
                        shellQuoted((prefix_ / "share/applications/vortalix3d.desktop").string()),
                    &out),
              0)
        << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(shell("appstreamcli validate --no-net " +
                        shellQuoted((prefix_ / "share/metainfo/vortalix3d.metainfo.xml").string()),
                    &out),
              0)
        << out;
    std::string entry = readFile(prefix_ / "share/applications/vortalix3d.desktop");
    for (const char* line : {"Exec=vortalix3d\n", "Icon=vortalix3d\n",
                             "Categories=Game;BoardGame;\n", "GenericName[fr]=", "Comment[fr]="})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    std::string metainfo = readFile(prefix_ / "share/metainfo/vortalix3d.metainfo.xml");
    EXPECT_NE(metainfo.find(std::string("<release version=\"") + gameVersion + "\""),
              std::string::npos);
}

TEST_F(Installed, ManualPagesAndVersionsAreThePrograms) {
    for (const char* program : {"vortalix3d", "vortalix3d-cli", "vortalix3d-server"}) {
        std::string out;
        ASSERT_EQ(shell(shellQuoted((binDir() / program).string()) + " --version", &out), 0) << out;
        EXPECT_EQ(out, std::string(program) + " " + gameVersion + "\n");
        std::string page = (prefix_ / "share/man/man6" / (std::string(program) + ".6.gz")).string();
        ASSERT_EQ(shell("MANWIDTH=80 man --warnings -l " + shellQuoted(page), &out), 0) << out;
        EXPECT_NE(out.find(gameVersion), std::string::npos) << out;
        EXPECT_EQ(out.find("warning"), std::string::npos) << out;
    }
}

// The service runs the installed server without privileges of any account.
TEST_F(Installed, TheServersServiceRunsItAsAnUnprivilegedUser) {
    std::string unit = readFile(prefix_ / "lib/systemd/system/vortalix3d-server.service");
    EXPECT_NE(unit.find("\nExecStart=/usr/games/vortalix3d-server --port "), std::string::npos);
    EXPECT_NE(unit.find("\nDynamicUser=yes\n"), std::string::npos);
    EXPECT_NE(unit.find("\nCapabilityBoundingSet=\n"), std::string::npos);
    EXPECT_EQ(unit.find("\nUser="), std::string::npos);
    if (::access("/usr/bin/systemd-analyze", X_OK) == 0) {
        std::string out;
        shell("systemd-analyze verify " +
                  shellQuoted((prefix_ / "lib/systemd/system/vortalix3d-server.service").string()),
              &out);
        EXPECT_EQ(out.find("Unknown key"), std::string::npos) << out;
    }
}

// A copy of the executable without its data refuses to start, naming where it looked.
TEST_F(Installed, WithoutItsDataTheGameNamesTheFoldersItSearched) {
    fs::path lonely = scratch_ / "lonely";
    fs::create_directories(lonely / "bin");
    fs::copy_file(binDir() / "vortalix3d", lonely / "bin/vortalix3d");
    std::string out;
    EXPECT_EQ(shell("env -u DISPLAY " + shellQuoted((lonely / "bin/vortalix3d").string()), &out),
              1);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find((lonely / "bin").string()), std::string::npos) << out;
    EXPECT_NE(out.find((lonely / "share/vortalix3d").string()), std::string::npos) << out;
}

// ----- the installed game played -----

// The installed game, started by its menu entry's command as a player who cannot write to the
// install: it reaches its menu, saves a changed setting in the player's configuration folder,
// shows it at the next start, and leaves the install as it was.
class InstalledGame : public Installed {
  protected:
    void SetUp() override {
        fs::remove_all(scratch_ / "home");
        if (::access("/usr/bin/xdotool", X_OK) != 0 || ::access("/usr/bin/import", X_OK) != 0)
            GTEST_SKIP() << "xdotool and ImageMagick's import are needed";
        home_ = scratch_ / "home";
        fs::create_directories(home_);
        if (::geteuid() == 0) {
            // Root writes anywhere: the player is an ordinary account.
            ASSERT_EQ(::chown(home_.c_str(), kPlayerUid, kPlayerUid), 0);
        } else if (external_) {
            GTEST_SKIP() << "a system install is played as another account, which needs root";
        } else {
            ASSERT_EQ(shell("chmod -R a-w " + shellQuoted((scratch_ / "root").string())), 0);
        }
        server_ = std::make_unique<testing::XvfbServer>(1024, 768);
        ASSERT_TRUE(server_->running());
        display_ = server_->display();
        std::string entry = readFile(prefix_ / "share/applications/vortalix3d.desktop");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(entry, m, std::regex("\nExec=([^\n%]+)\n"))) << entry;
        exec_ = m[1];
    }
    void TearDown() override {
        stop();
        server_.reset();
    }

    // Starts the entry's command with the installed bin folder first on the PATH, as a player.
    void start() {
        std::vector<std::string> args;
        if (::geteuid() == 0)
            args = {"setpriv", "--reuid=" + std::to_string(kPlayerUid),
                    "--regid=" + std::to_string(kPlayerUid), "--clear-groups"};
        args.insert(args.end(),
                    {"env", "-i", "PATH=" + binDir().string() + ":/usr/bin:/bin",
                     "HOME=" + home_.string(), "DISPLAY=" + display_, "ALSOFT_DRIVERS=null"});
        // The package's check plays it as a player's session without XDG_CONFIG_HOME does.
        if (!external_)
            args.push_back("XDG_CONFIG_HOME=" + (home_ / "config").string());
        std::istringstream words(exec_);
        for (std::string w; words >> w;)
            args.push_back(w);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string log = (scratch_ / "game.log").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        ASSERT_EQ(posix_spawnp(&game_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        auto end = std::chrono::steady_clock::now() + 30s;
        while (window_.empty() && std::chrono::steady_clock::now() < end) {
            std::string out;
            if (xdotool("search --onlyvisible --name 'Vortalix 3D'", &out) == 0)
                window_ = out.substr(0, out.find('\n'));
            else
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_FALSE(window_.empty()) << "no game window; log:\n" << readFile(log);
        waitForStillMenu();
    }
    void stop() {
        if (game_ <= 0)
            return;
        ::kill(game_, SIGKILL);
        int status;
        ::waitpid(game_, &status, 0);
        game_ = -1;
    }
    int xdotool(const std::string& args, std::string* out = nullptr) {
        return shell("DISPLAY=" + display_ + " xdotool " + args, out);
    }
    void readGeometry() {
        std::string out;
        ASSERT_EQ(xdotool("getwindowgeometry --shell " + window_, &out), 0) << out;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            out, m, std::regex(R"(X=(-?\d+)\s+Y=(-?\d+)\s+WIDTH=(\d+)\s+HEIGHT=(\d+))")))
            << out;
        left_ = std::stoi(m[1]), top_ = std::stoi(m[2]);
        width_ = std::stoi(m[3]), height_ = std::stoi(m[4]);
    }
    // The screen's pixels in a rectangle of the window, as RGB bytes.
    std::vector<unsigned char> grab(int x, int y, int w, int h) {
        fs::path raw = scratch_ / "grab.rgb";
        std::string geometry = std::to_string(w) + "x" + std::to_string(h) + "+" +
                               std::to_string(left_ + x) + "+" + std::to_string(top_ + y);
        if (shell("DISPLAY=" + display_ + " import -window root -crop " + geometry +
                  " -depth 8 rgb:" + shellQuoted(raw.string())) != 0)
            return {};
        std::string bytes = readFile(raw);
        return {bytes.begin(), bytes.end()};
    }
    // The menu has reached its place: two looks at its area 700 ms apart nearly agree.
    void waitForStillMenu() {
        auto end = std::chrono::steady_clock::now() + 60s;
        readGeometry();
        auto before = grab(30, 60, 740, 530);
        ASSERT_FALSE(before.empty()) << "cannot read the screen";
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(700ms);
            readGeometry();
            auto after = grab(30, 60, 740, 530);
            ASSERT_EQ(after.size(), before.size());
            std::size_t changed = 0, lit = 0;
            for (std::size_t i = 0; i + 2 < after.size(); i += 3) {
                int d = 0;
                for (int c = 0; c < 3; ++c)
                    d = std::max(d, std::abs(after[i + c] - before[i + c]));
                if (d > 40)
                    ++changed;
                if (after[i] + after[i + 1] + after[i + 2] > 60)
                    ++lit;
            }
            // A still black screen is no menu: its panels must be drawn.
            if (changed < after.size() / 3 / 200 && lit > after.size() / 3 / 10)
                return;
            before = std::move(after);
        }
        FAIL() << "the menu never came to rest";
    }
    // A point of the menu's design layout (800 × 600, the menu window centred in the view).
    void clickMenu(int x, int y) {
        int sx = left_ + x + (width_ - 800) / 2, sy = top_ + y + (height_ - 600) / 2 + 8;
        ASSERT_EQ(xdotool("mousemove --sync " + std::to_string(sx) + " " + std::to_string(sy)), 0);
        std::this_thread::sleep_for(150ms);
        ASSERT_EQ(xdotool("click 1"), 0);
    }
    // Whether the check box at a point of the design layout shows its near-white tick.
    bool tickShown(int x, int y) {
        auto px = grab(x + (width_ - 800) / 2, y + (height_ - 600) / 2 + 8, 15, 15);
        for (std::size_t i = 0; i + 2 < px.size(); i += 3)
            if (px[i] > 180 && px[i + 1] > 220 && px[i + 2] > 220)
                return true;
        return false;
    }
    bool waitForTick(int x, int y, bool shown) {
        auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end) {
            if (tickShown(x, y) == shown)
                return true;
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }
    // Waits until player 2's two boxes show these ticks in every look for 1.5 s. A menu still
    // gliding in carries ticks past these points, and a game that stalls for a moment (the
    // first frames' shaders, under a sanitizer on a busy machine) can pass the still-menu
    // check mid-glide.
    bool waitForPlayer2Ticks(bool person, bool computer) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        std::optional<std::chrono::steady_clock::time_point> heldSince;
        while (std::chrono::steady_clock::now() < end) {
            const auto now = std::chrono::steady_clock::now();
            if (tickShown(145, 225) != person || tickShown(145, 245) != computer)
                heldSince.reset();
            else if (!heldSince)
                heldSince = now;
            else if (now - *heldSince >= 1500ms)
                return true;
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }
    // Quits with the menu's quit button and waits for the game to end.
    void quit() {
        clickMenu(90, 495);
        auto end = std::chrono::steady_clock::now() + 20s;
        int status = 0;
        while (std::chrono::steady_clock::now() < end && ::waitpid(game_, &status, WNOHANG) == 0)
            std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(WIFEXITED(status)) << "the game did not close";
        EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(scratch_ / "game.log");
        game_ = -1;
        window_.clear();
    }

    std::unique_ptr<testing::XvfbServer> server_;
    std::string display_, exec_, window_;
    fs::path home_;
    pid_t game_ = -1;
    int left_ = 0, top_ = 0, width_ = 800, height_ = 600;
};

TEST_F(InstalledGame, PlayerSettingsAreKeptInTheHomeAndTheInstallIsLeftAlone) {
    auto installed = installState();
    fs::path folder = home_ / (external_ ? ".config/vortalix3d" : "config/vortalix3d");
    fs::path settings = folder / "vortalix3d.ini";
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(fs::exists(settings)) << "written before any save";
    // Player 2 becomes a human: a setting the default file does not have. A screen that stood
    // still for a moment may still be the start's (a busy machine stalls the game too): the
    // default ticks are waited for until they hold.
    ASSERT_TRUE(waitForPlayer2Ticks(false, true)) << "player 2 is not the computer at the start";
    clickMenu(152, 232);
    ASSERT_TRUE(waitForTick(145, 225, true)) << "the click on player2PersonBox did not tick it";
    ASSERT_NO_FATAL_FAILURE(quit());
    std::string first = readFile(settings);
    EXPECT_NE(first.find("player2human=1"), std::string::npos) << first;
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The next start reads it back: the box is ticked from the start.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(waitForPlayer2Ticks(true, false)) << "player 2 is not a person at the next start";
    ASSERT_NO_FATAL_FAILURE(quit());
    EXPECT_EQ(readFile(settings), first);

    EXPECT_EQ(installState(), installed) << "the game wrote under the install";
}

} // namespace
} // namespace vx
