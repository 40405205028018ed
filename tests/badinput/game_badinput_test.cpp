// Damaged and unusual files met by the real game, as a table. Each case prepares a private copy
// of the game, runs it for a few frames on a private X server (it then closes as a player's
// Quit does, saving the settings), and checks what a player would see: the exit status, one
// clear line on standard error naming the file and the fault, nothing on standard output, and
// the settings file afterwards. Cases about file permissions run the game as an unprivileged
// user, since root reads and writes any file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/stat.h>

#include "gamesession.h"
#include "menu/languages.h"
#include "runprogram.h"
#include "xvfbserver.h"

namespace vx::badinput {
namespace {

const fs::path runtimeDir = VX_RUNTIME_DIR;
const char* const settingsName = "vortalix3d.ini";

std::string seededBytes(std::size_t size, unsigned seed) {
    std::mt19937 draw(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(draw() & 0xff);
    return bytes;
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The first bytes of a file: a file cut short by a crash or a full disk.
void truncateTo(const fs::path& p, std::size_t bytes) {
    fs::resize_file(p, std::min<std::uintmax_t>(bytes, fs::file_size(p)));
}

// Turns a stretch of a file near its start into seeded noise, keeping its first bytes (a
// damaged download): the decoder meets it in the first second of play.
void spoilEarly(const fs::path& p, unsigned seed) {
    std::string bytes = slurp(p);
    std::string noise = seededBytes(bytes.size() / 3, seed);
    bytes.replace(4096, noise.size(), noise);
    writeFile(p, bytes);
}

// A font configuration that offers only the fonts in the copy's own folder "fonts".
void fontsOnlyFromTheCopy(const fs::path& d) {
    fs::create_directories(d / "fonts");
    writeFile(d / "fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                "\"fonts.dtd\">\n<fontconfig><dir>" +
                                    (d / "fonts").string() + "</dir><cachedir>" +
                                    (d / "fontcache").string() + "</cachedir></fontconfig>\n");
}

// A copy of a font with its glyph table overwritten: its names and letter map still read, so
// the font is found and opened, but no letter's outline loads.
void damageGlyphTable(const fs::path& from, const fs::path& to) {
    std::string font = slurp(from);
    ASSERT_GT(font.size(), 12u) << from << " is missing";
    auto number = [&font](std::size_t at, int bytes) {
        std::size_t v = 0;
        for (int k = 0; k < bytes; ++k)
            v = v << 8 | static_cast<unsigned char>(font.at(at + static_cast<std::size_t>(k)));
        return v;
    };
    const std::size_t tables = number(4, 2);
    bool found = false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t record = 12 + 16 * t;
        if (font.compare(record, 4, "glyf") != 0)
            continue;
        const std::size_t offset = number(record + 8, 4), length = number(record + 12, 4);
        ASSERT_LE(offset + length, font.size());
        font.replace(offset, length, std::string(length, '\xff'));
        found = true;
    }
    ASSERT_TRUE(found) << from << " has no glyph table";
    writeFile(to, font);
}

// Processes still running the given executable: a child the game forked and left behind.
std::vector<pid_t> processesRunning(const fs::path& exe) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code gone;
        if (fs::read_symlink(entry.path() / "exe", gone) == exe)
            found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

const std::string playerSettings = "[game]\nnodes=33\nlang=english\n\n[mine]\nnote=my own key\n";

// Everything that says whether a file was touched.
struct FileState {
    bool exists = false;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};
    std::string head;
};

FileState stateOf(const fs::path& p) {
    FileState s;
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0)
        return s;
    s.exists = true;
    s.mode = info.st_mode;
    s.size = info.st_size;
    s.modified = info.st_mtim;
    if (S_ISREG(info.st_mode)) {
        std::ifstream in(p, std::ios::binary);
        s.head.resize(1 << 16);
        in.read(s.head.data(), static_cast<std::streamsize>(s.head.size()));
        s.head.resize(static_cast<std::size_t>(in.gcount()));
    }
    return s;
}

bool sameState(const FileState& a, const FileState& b) {
    return a.exists == b.exists && a.mode == b.mode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.head == b.head;
}

enum class SettingsAfter {
    // Left exactly as it was: bytes, type, permissions and time.
    untouched,
    // Replaced by a whole settings file the game can read again.
    rewritten,
};

struct Expected {
    // One line holds all of these (a file name and a fault, say).
    std::vector<std::string> parts;
};

struct GameCase {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;
    int status = 0;
    std::vector<Expected> lines;
    SettingsAfter settings = SettingsAfter::rewritten;
    bool asNobody = false;
    std::vector<std::string> environment;
    // Anything else to check in the copy afterwards.
    std::function<void(const fs::path& dir)> check;
};

GameCase makeCase(const char* name, std::function<void(const fs::path&)> prepare, int status,
                  std::vector<Expected> lines, SettingsAfter settings = SettingsAfter::rewritten,
                  bool asNobody = false, std::vector<std::string> environment = {},
                  std::function<void(const fs::path&)> check = {}) {
    return GameCase{name,     std::move(prepare),     status,          std::move(lines), settings,
                    asNobody, std::move(environment), std::move(check)};
}

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

class GameBadInput : public ::testing::TestWithParam<GameCase> {
  protected:
    static void SetUpTestSuite() { xvfb_ = new testing::XvfbServer(1024, 768); }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(xvfb_ && xvfb_->running()) << "Xvfb did not start";
        char pattern[] = "/tmp/vx_badinput_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The game finds its files beside its executable: a copy, not a link.
        fs::copy_file(VX_GAME, dir_ / "vortalix3d");
        for (const char* sub :
             {"lang", "doc", "layout", "meshes", "music", "samples", "textures"}) {
            ASSERT_TRUE(fs::exists(runtimeDir / sub)) << "missing " << runtimeDir / sub;
            fs::copy(runtimeDir / sub, dir_ / sub, fs::copy_options::recursive);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        ::chmod(dir_.c_str(), 0755);
        fs::remove_all(dir_, ignored);
    }

    ProgramRun runGame(const GameCase& c) {
        ProgramSpec job;
        if (c.asNobody) {
            // A private copy the unprivileged user owns, as a player's own install would be.
            std::string own = "chown -R nobody:nogroup '" + dir_.string() + "'";
            EXPECT_EQ(std::system(own.c_str()), 0);
            job.args = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        }
        job.args.push_back((dir_ / "vortalix3d").string());
        job.args.insert(job.args.end(), {"--frames", "20"});
        job.environment = {"DISPLAY=" + xvfb_->display(), "ALSOFT_DRIVERS=null"};
        for (std::string entry : c.environment) {
            // "{dir}" stands for the private copy.
            for (auto at = entry.find("{dir}"); at != std::string::npos; at = entry.find("{dir}"))
                entry.replace(at, 5, dir_.string());
            job.environment.push_back(entry);
        }
        job.deadlineSeconds = 120;
        job.checkLeaks = false;
        return runProgram(job);
    }

    static testing::XvfbServer* xvfb_;
    fs::path dir_;
};

testing::XvfbServer* GameBadInput::xvfb_ = nullptr;

TEST_P(GameBadInput, OneClearLineAndNothingLost) {
    const GameCase& c = GetParam();
    fs::path settings = dir_ / settingsName;
    writeFile(settings, playerSettings);
    if (c.prepare)
        c.prepare(dir_);
    if (c.asNobody && ::access("/usr/bin/setpriv", X_OK) != 0)
        FAIL() << "setpriv (util-linux) is needed to run the game as an unprivileged user";
    FileState before = stateOf(settings);

    ProgramRun r = runGame(c);
    // Nothing of the game outlives it: no child keeps a window or a box on the screen.
    std::vector<pid_t> left = processesRunning(dir_ / "vortalix3d");
    for (pid_t pid : left)
        ::kill(pid, SIGKILL);
    EXPECT_TRUE(left.empty()) << left.size() << " processes of the game left behind";
    ASSERT_FALSE(r.hung) << "the game did not end; it said:\n" << r.err.substr(0, 2000);
    EXPECT_EQ(r.status, c.status) << r.err.substr(0, 2000);
    // Standard output carries only what --autostart reports.
    EXPECT_EQ(r.out, "");

    auto lines = linesOf(r.err);
    EXPECT_EQ(lines.size(), c.lines.size()) << r.err.substr(0, 2000);
    for (const std::string& line : lines) {
        EXPECT_TRUE(printableLine(line)) << line.substr(0, 300);
        EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
    }
    for (const Expected& e : c.lines) {
        bool found = false;
        for (const std::string& line : lines) {
            bool all = true;
            for (const std::string& part : e.parts)
                all = all && line.find(part) != std::string::npos;
            found = found || all;
        }
        std::string wanted;
        for (const std::string& part : e.parts)
            wanted += "[" + part + "] ";
        EXPECT_TRUE(found) << "no line with " << wanted << "in:\n" << r.err.substr(0, 2000);
    }

    FileState after = stateOf(settings);
    if (c.settings == SettingsAfter::untouched) {
        EXPECT_TRUE(sameState(before, after)) << "the settings file was changed";
    } else {
        ASSERT_TRUE(after.exists && S_ISREG(after.mode)) << "no settings file after the close";
        // A section first, or the player's own comment kept where it was.
        EXPECT_TRUE(after.head.rfind("[", 0) == 0 || after.head.rfind(";", 0) == 0)
            << after.head.substr(0, 200);
        EXPECT_NE(after.head.find("[game]\n"), std::string::npos) << after.head.substr(0, 400);
    }
    // A save never leaves its scratch file behind.
    EXPECT_FALSE(fs::exists(dir_ / (std::string(settingsName) + ".new")));
    if (c.check)
        c.check(dir_);
}

std::string settingsText(const fs::path& dir) {
    return slurp(dir / settingsName);
}

// The player's own keys survive every rewrite.
void keepsPlayersKeys(const fs::path& dir) {
    std::string text = settingsText(dir);
    EXPECT_NE(text.find("note=my own key\n"), std::string::npos) << text;
    EXPECT_NE(text.find("nodes=33\n"), std::string::npos) << text;
}

const std::string ini = settingsName;

INSTANTIATE_TEST_SUITE_P(
    Settings, GameBadInput,
    ::testing::Values(
        makeCase("goodFilesSayNothing", nullptr, 0, {}, SettingsAfter::rewritten, false, {},
                 keepsPlayersKeys),
        makeCase("garbageText",
                 [](const fs::path& d) { writeFile(d / ini, "hello\nthis is no settings\n"); }, 0,
                 {{{ini, "unreadable settings, defaults used"}}}),
        makeCase("binaryBytes", [](const fs::path& d) { writeFile(d / ini, seededBytes(3000, 1)); },
                 0, {{{ini, "unreadable settings, defaults used"}}}),
        // A line with a control byte is named and kept; the rest of the file is read.
        makeCase(
            "binaryInsideGoodLines",
            [](const fs::path& d) {
                writeFile(d / ini, playerSettings + std::string("x=\0\x01\n", 5));
            },
            0, {{{ini, "line 7 holds a control byte", "kept as it is"}}}, SettingsAfter::rewritten,
            false, {}, keepsPlayersKeys),
        makeCase(
            "strayEscapeInAComment",
            [](const fs::path& d) {
                writeFile(d / ini, "[game]\nnodes=33\nplayer1human=0\nlang=francais\n"
                                   "; my note \033\n[mine]\nk=v\n");
            },
            0, {{{ini, "line 5 holds a control byte"}}}, SettingsAfter::rewritten, false, {},
            [](const fs::path& d) {
                std::string text = settingsText(d);
                for (const char* kept : {"nodes=33\n", "player1human=0\n", "lang=francais\n",
                                         "; my note \033\n", "[mine]\nk=v\n"})
                    EXPECT_NE(text.find(kept), std::string::npos) << kept << " lost:\n" << text;
            }),
        makeCase(
            "commentsAreKept",
            [](const fs::path& d) {
                writeFile(d / ini, "; my settings\n[game]\n; more planets\nnodes=33\n\n"
                                   "; mine\n[mine]\nnote=my own key\n");
            },
            0, {}, SettingsAfter::rewritten, false, {},
            [](const fs::path& d) {
                std::string text = settingsText(d);
                EXPECT_EQ(text.rfind("; my settings\n[game]\n; more planets\nnodes=33\n", 0), 0u)
                    << text;
                EXPECT_NE(text.find("\n; mine\n[mine]\nnote=my own key\n"), std::string::npos)
                    << text;
            }),
        makeCase("emptyFile", [](const fs::path& d) { writeFile(d / ini, ""); }, 0,
                 {{{ini, "empty settings file, defaults used"}}}),
        makeCase(
            "hundredMegabytes",
            [](const fs::path& d) {
                writeFile(d / ini, playerSettings);
                fs::resize_file(d / ini, 100u << 20);
            },
            0, {{{ini, "larger than 1 MiB", "left as it is"}}, {{ini, "not saved"}}},
            SettingsAfter::untouched),
        makeCase(
            "fifoDoesNotBlock",
            [](const fs::path& d) {
                fs::remove(d / ini);
                ASSERT_EQ(::mkfifo((d / ini).c_str(), 0644), 0);
            },
            0, {{{ini, "not a regular file", "left as it is"}}, {{ini, "not saved"}}},
            SettingsAfter::untouched),
        makeCase(
            "folderInItsPlace",
            [](const fs::path& d) {
                fs::remove(d / ini);
                fs::create_directory(d / ini);
            },
            0, {{{ini, "a folder, not a file"}}, {{ini, "not saved"}}}, SettingsAfter::untouched),
        makeCase(
            "unreadableByThePlayer",
            [](const fs::path& d) { fs::permissions(d / ini, fs::perms::none); }, 0,
            {{{ini, "permission denied", "left as it is"}}, {{ini, "not saved"}}},
            SettingsAfter::untouched, true),
        makeCase(
            "readOnlyFile", [](const fs::path& d) { ::chmod((d / ini).c_str(), 0444); }, 0,
            {{{ini, "read-only", "not saved"}}}, SettingsAfter::untouched, true),
        // Root could write it, but a file without write permission is the player's wish.
        makeCase(
            "readOnlyFileForRoot", [](const fs::path& d) { ::chmod((d / ini).c_str(), 0444); }, 0,
            {{{ini, "read-only", "not saved"}}}, SettingsAfter::untouched, false),
        // A copy in a folder the player cannot write keeps its file as it is, reads it, and
        // saves in the player's own settings folder instead.
        makeCase(
            "readOnlyFolder",
            [](const fs::path& d) {
                fs::create_directory(d / "home");
                ASSERT_EQ(::chmod(d.c_str(), 0555), 0);
            },
            0, {}, SettingsAfter::untouched, true, {"XDG_CONFIG_HOME={dir}/home"},
            [](const fs::path& d) {
                std::string text = slurp(d / "home/vortalix3d" / settingsName);
                EXPECT_NE(text.find("note=my own key\n"), std::string::npos) << text;
                EXPECT_NE(text.find("nodes=33\n"), std::string::npos) << text;
            }),
        // Nowhere to save: the file beside the game is read, left as it is, and the close says
        // so in one line.
        makeCase(
            "readOnlyFolderAndSettingsFolder",
            [](const fs::path& d) {
                fs::create_directory(d / "home");
                ASSERT_EQ(::chmod((d / "home").c_str(), 0555), 0);
                ASSERT_EQ(::chmod(d.c_str(), 0555), 0);
            },
            0, {{{ini, "is read-only", "not saved"}}}, SettingsAfter::untouched, true,
            {"XDG_CONFIG_HOME={dir}/home"},
            [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "home/vortalix3d")); }),
        // No settings file and none can be made: one line, and the game ends at once.
        makeCase("settingsCannotBeSaved",
                 [](const fs::path& d) {
                     fs::remove(d / ini);
                     fs::create_directory(d / "home");
                     ASSERT_EQ(::chmod((d / "home").c_str(), 0555), 0);
                     ASSERT_EQ(::chmod(d.c_str(), 0555), 0);
                 },
                 0, {{{"Cannot create the folder", "home/vortalix3d", "Permission denied"}}},
                 SettingsAfter::untouched, true, {"XDG_CONFIG_HOME={dir}/home"}),
        makeCase(
            "staleNewFileFromAKilledSave",
            [](const fs::path& d) { writeFile(d / (ini + ".new"), "[game]\nnodes="); }, 0, {},
            SettingsAfter::rewritten, false, {}, keepsPlayersKeys),
        makeCase(
            "unknownLanguageIsKept",
            [](const fs::path& d) { writeFile(d / ini, "[game]\nlang=klingon\n"); }, 0,
            {{{"language \"klingon\" not found"}}}, SettingsAfter::rewritten, false, {},
            [](const fs::path& d) {
                EXPECT_NE(settingsText(d).find("lang=klingon\n"), std::string::npos);
            }),
        // The folder stays (it tells where the game's data is); its files are gone.
        makeCase(
            "noLanguageFiles",
            [](const fs::path& d) {
                for (const char* name : {"english", "francais"})
                    fs::remove(d / "lang" / name);
            },
            0, {{{"language \"english\" not found"}}}, SettingsAfter::rewritten, false, {},
            [](const fs::path& d) {
                EXPECT_NE(settingsText(d).find("lang=english\n"), std::string::npos);
            })),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Assets, GameBadInput,
    ::testing::Values(
        makeCase("fifoInLanguages",
                 [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "lang/zz").c_str(), 0644), 0); },
                 0, {{{"lang/zz", "not a regular file", "skipped"}}}),
        makeCase("randomBytesLanguage",
                 [](const fs::path& d) { writeFile(d / "lang/random", seededBytes(500, 2)); }, 0,
                 {{{"lang/random", "not a language file"}}}),
        makeCase("truncatedLanguage", [](const fs::path& d) { truncateTo(d / "lang/english", 30); },
                 0, {{{"lang/english", "of " + std::to_string(languageLineCount) + " lines"}}}),
        makeCase("randomBytesTexture",
                 [](const fs::path& d) {
                     writeFile(d / "textures/star1.png", seededBytes(900, 3));
                 },
                 0, {{{"textures/star1.png", "not a PNG image"}}}),
        // A picture of another format under a PNG's name is refused like any other non-PNG,
        // however well formed: the game decodes PNG only.
        makeCase("jpegTexture",
                 [](const fs::path& d) {
                     const std::string make =
                         "convert -size 8x8 xc:red jpeg:" + (d / "textures/star1.png").string();
                     ASSERT_EQ(std::system(make.c_str()), 0);
                 },
                 0, {{{"textures/star1.png", "not a PNG image"}}}),
        makeCase("truncatedTexture",
                 [](const fs::path& d) { truncateTo(d / "textures/star1.png", 200); }, 0,
                 {{{"textures/star1.png", "damaged PNG image"}}}),
        // A FIFO in place of any asset is refused at once: no reader waits for a writer.
        makeCase("fifoTexture",
                 [](const fs::path& d) {
                     fs::remove(d / "textures/star1.png");
                     ASSERT_EQ(::mkfifo((d / "textures/star1.png").c_str(), 0644), 0);
                 },
                 0, {{{"textures/star1.png", "not a regular file"}}}),
        makeCase("fifoMusic",
                 [](const fs::path& d) {
                     fs::remove(d / "music/space.mp3");
                     ASSERT_EQ(::mkfifo((d / "music/space.mp3").c_str(), 0644), 0);
                 },
                 0, {{{"music/space.mp3", "Unable to load music", "not a regular file"}}}),
        makeCase("fifoSample",
                 [](const fs::path& d) {
                     fs::remove(d / "samples/select.mp3");
                     ASSERT_EQ(::mkfifo((d / "samples/select.mp3").c_str(), 0644), 0);
                 },
                 0, {{{"samples/select.mp3", "could not be read", "not a regular file"}}}),
        makeCase("fifoShellMesh",
                 [](const fs::path& d) {
                     fs::remove(d / "meshes/planet.obj");
                     ASSERT_EQ(::mkfifo((d / "meshes/planet.obj").c_str(), 0644), 0);
                 },
                 0, {{{"meshes/planet.obj", "not a regular file"}}}),
        makeCase("missingTexture", [](const fs::path& d) { fs::remove(d / "textures/star1.png"); },
                 0, {{{"textures/star1.png", "not found"}}}),
        makeCase("randomBytesShellMesh",
                 [](const fs::path& d) {
                     writeFile(d / "meshes/planet.obj", seededBytes(4000, 4));
                 },
                 0, {{{"meshes/planet.obj", "not a readable mesh"}}}),
        makeCase("missingAsteroidFolder",
                 [](const fs::path& d) { fs::remove_all(d / "meshes/asteroids"); }, 0,
                 {{{"meshes/asteroids", "no asteroid meshes", "not found"}}}),
        // Cut at a line's end, the file still reads: the hole it leaves is what tells.
        makeCase("shellMeshCutInHalf",
                 [](const fs::path& d) {
                     std::string text = slurp(d / "meshes/planet.obj");
                     writeFile(d / "meshes/planet.obj",
                               text.substr(0, text.find('\n', text.size() / 2) + 1));
                 },
                 0, {{{"meshes/planet.obj", "shell mesh has holes"}}}),
        makeCase("randomBytesAsteroidMesh",
                 [](const fs::path& d) {
                     writeFile(d / "meshes/asteroids/zz.3ds", seededBytes(4000, 5));
                 },
                 0, {{{"meshes/asteroids/zz.3ds", "not a readable mesh", "skipped"}}}),
        makeCase("randomBytesSample",
                 [](const fs::path& d) {
                     writeFile(d / "samples/select.mp3", seededBytes(4000, 6));
                 },
                 0, {{{"samples/select.mp3", "could not be read", "not a sound file"}}}),
        makeCase("missingMusic", [](const fs::path& d) { fs::remove(d / "music/space.mp3"); }, 0,
                 {{{"music/space.mp3", "Unable to load music", "not found"}}}),
        makeCase("missingMusicFolder", [](const fs::path& d) { fs::remove_all(d / "music"); }, 0,
                 {{{"music/space.mp3", "Unable to load music", "not found"}}}),
        makeCase("randomBytesMusic",
                 [](const fs::path& d) { writeFile(d / "music/space.mp3", seededBytes(6000, 7)); },
                 0, {{{"music/space.mp3", "Unable to load music"}}}),
        makeCase("damagedMusicDataIsOneLine",
                 [](const fs::path& d) { spoilEarly(d / "music/space.mp3", 8); }, 0,
                 {{{"music/space.mp3", "damaged sound data"}}}),
        makeCase("truncatedLayout",
                 [](const fs::path& d) {
                     std::string text = slurp(d / "layout/default.layout");
                     writeFile(d / "layout/default.layout", text.substr(0, text.rfind("button_")));
                 },
                 0, {{{"layout/default.layout", "cut short", "button_down"}}}),
        makeCase("binaryLayout",
                 [](const fs::path& d) {
                     writeFile(d / "layout/default.layout", "form " + seededBytes(3000, 9));
                 },
                 0, {{{"layout/default.layout", "not a piece"}}}),
        makeCase("noFontAtAll", fontsOnlyFromTheCopy, 1,
                 {{{"no font found for DejaVu Sans", "fonts-dejavu-core", "fonts-dejavu-extra"}}},
                 SettingsAfter::untouched, false, {"FONTCONFIG_FILE={dir}/fonts.conf"}),
        makeCase("randomBytesFont",
                 [](const fs::path& d) {
                     fontsOnlyFromTheCopy(d);
                     writeFile(d / "fonts/DejaVuSans.ttf", seededBytes(20000, 10));
                 },
                 1, {{{"no font found for DejaVu Sans", "fonts-dejavu-core"}}},
                 SettingsAfter::untouched, false, {"FONTCONFIG_FILE={dir}/fonts.conf"}),
        // FreeType opens the font but cannot load its letters: said once, and the game goes on.
        makeCase("damagedGlyphTable",
                 [](const fs::path& d) {
                     fontsOnlyFromTheCopy(d);
                     damageGlyphTable("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      d / "fonts/DejaVuSans-Bold.ttf");
                 },
                 0, {{{"fonts/DejaVuSans-Bold.ttf", "damaged glyph data (FreeType: "}}},
                 SettingsAfter::rewritten, false, {"FONTCONFIG_FILE={dir}/fonts.conf"}),
        makeCase("truncatedFont",
                 [](const fs::path& d) {
                     fontsOnlyFromTheCopy(d);
                     std::string font = slurp("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
                     ASSERT_FALSE(font.empty()) << "fonts-dejavu-core is not installed";
                     writeFile(d / "fonts/DejaVuSans.ttf", font.substr(0, 20000));
                 },
                 1, {{{"no font found for DejaVu Sans", "fonts-dejavu-core"}}},
                 SettingsAfter::untouched, false, {"FONTCONFIG_FILE={dir}/fonts.conf"})),
    [](const auto& info) { return std::string(info.param.name); });

// Settings that cannot be saved never hold the game at its close: a SIGTERM then ends it at
// once, and nothing of it is left on the screen or in the process list.
TEST(GameSignals, ATermSignalEndsTheGameWhenItsSettingsCannotBeSaved) {
    testing::XvfbServer xvfb(1024, 768);
    ASSERT_TRUE(xvfb.running()) << "Xvfb did not start";
    testing::PrivateGame copy(VX_GAME);
    ASSERT_TRUE(copy.ready());
    // A folder where the save's scratch file goes: the save fails, even for root.
    fs::create_directories(copy.folder() / (std::string(settingsName) + ".new") / "in the way");
    testing::GameProcess game(copy, xvfb.display(), {"--report"});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.waitForLine(testing::restLinePattern("menu"), 60)) << game.transcript();
    const std::vector<pid_t> running = processesRunning(copy.executable());
    ASSERT_EQ(running.size(), 1u);
    ::kill(running[0], SIGTERM);
    const int status = game.waitForExit(30);
    std::vector<pid_t> left = processesRunning(copy.executable());
    for (pid_t pid : left)
        ::kill(pid, SIGKILL);
    EXPECT_EQ(status, 0) << "the game did not end on SIGTERM";
    EXPECT_TRUE(left.empty()) << left.size() << " processes of the game left behind";
}

// The game's own options: a bad one is one short, escaped line and status 2, before any window.
// A bad value is named with its option and the values the option takes.
TEST(GameCommandLine, ABadOptionIsOneQuotedLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--planets", "999999"}, "--planets: \"999999\" is not a whole number in 1..100"},
        {{"--planets", "99999999999999999999"},
         "--planets: \"99999999999999999999\" is not a whole number in 1..100"},
        {{"--planets"}, "--planets needs a value (a whole number in 1..100)"},
        // Past the largest delay the timer takes: refused, never wrapped round.
        {{"--ia-speed", "4294967296"},
         "--ia-speed: \"4294967296\" is not a whole number of milliseconds in 0..2147483647"},
        {{"--frames", "-1"}, "--frames: \"-1\" is not a whole number in 0..2147483647"},
        {{"--seed", "x"}, "--seed: \"x\" is not a whole number in 0..18446744073709551615"},
        {{"--p2", "alien"}, "--p2: \"alien\" is not human or computer"},
        {{"--planets", std::string(100000, '9')},
         "--planets: \"" + std::string(60, '9') + "\"... is not a whole number in 1..100"},
        {{"--no-such-option"}, "unknown or incomplete option: \"--no-such-option\""},
        // A plain word is a record to replay, and must name a file.
        {{std::string(100000, 'x')},
         "unknown option or no such record file: \"" + std::string(60, 'x') + "\"..."},
        {{"\x01\xff\x1b[2J"}, "unknown option or no such record file: \"\\x01\\xff\\x1b[2J\""},
        {{"/no/such/game.txt"}, "unknown option or no such record file: \"/no/such/game.txt\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ProgramSpec job;
        job.args = {VX_GAME};
        job.args.insert(job.args.end(), c.args.begin(), c.args.end());
        // No display is needed to refuse a command line.
        job.environment = {"DISPLAY=:9999"};
        ProgramRun r = runProgram(job);
        ASSERT_FALSE(r.hung);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "vortalix3d: " + c.says + "\n");
    }
}

} // namespace
} // namespace vx::badinput
