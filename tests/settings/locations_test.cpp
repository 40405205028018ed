// Where the game looks for its data and keeps the player's settings: beside the executable in a
// build folder or portable copy, share/vortalix3d and the player's home for an installed game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/exedir.h"
#include "tempdir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs what with the rights of an ordinary player: root may write anywhere, so as root it runs
// in a child process that has become "nobody". Returns what gave, or "<failed>".
std::string asOrdinaryUser(const std::function<std::string()>& what) {
    if (::geteuid() != 0)
        return what();
    int fds[2];
    if (::pipe(fds) != 0)
        return "<failed>";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        std::string out = what();
        ssize_t written = ::write(fds[1], out.data(), out.size());
        ::_exit(written == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "<failed>";
}

// A prefix like an install's: prefix/bin for the executable, prefix/share/vortalix3d for data.
struct Prefix {
    test::TempDir root;
    std::string bin = root.path() + "/bin";
    std::string share = root.path() + "/share/vortalix3d";
    Prefix() {
        fs::create_directories(bin);
        fs::create_directories(share);
        // Everybody may look inside, as in a real install; the test decides who may write.
        for (const std::string& dir : {root.path(), root.path() + "/share", share, bin})
            fs::permissions(dir, fs::perms(0755));
    }
    void addData(const std::string& dir) { fs::create_directories(dir + "/lang"); }
};

TEST(DataDirectory, BesideTheExecutableFirstThenTheSharedFolder) {
    struct Case {
        const char* name;
        bool besideExe, inShare;
        const char* expected; // "bin", "share" or "" (none)
    };
    for (const Case& c :
         {Case{"build folder", true, false, "bin"}, Case{"installed", false, true, "share"},
          Case{"both: the executable's own wins", true, true, "bin"},
          Case{"neither", false, false, ""}}) {
        SCOPED_TRACE(c.name);
        Prefix p;
        if (c.besideExe)
            p.addData(p.bin);
        if (c.inShare)
            p.addData(p.share);
        std::string expected = c.expected == std::string("bin")     ? p.bin
                               : c.expected == std::string("share") ? p.share
                                                                    : std::string();
        EXPECT_EQ(findDataDirectory(p.bin), expected);
    }
}

TEST(DataDirectory, AFileNamedLikeTheDataFolderIsNotData) {
    Prefix p;
    p.root.write("bin/lang", "not a folder");
    p.addData(p.share);
    EXPECT_EQ(findDataDirectory(p.bin), p.share);
}

// The installed tree can be moved: the shared folder is found from the executable's folder.
TEST(DataDirectory, CandidatesFollowTheExecutable) {
    for (const char* prefix : {"/usr", "/opt/games/vortalix3d", "/home/ann/.local"}) {
        std::vector<std::string> dirs = dataDirectoryCandidates(std::string(prefix) + "/bin");
        ASSERT_EQ(dirs.size(), 2u);
        EXPECT_EQ(dirs[0], std::string(prefix) + "/bin");
        EXPECT_EQ(dirs[1], std::string(prefix) + "/share/vortalix3d");
    }
    EXPECT_EQ(dataDirectoryCandidates("/bin")[1], "/share/vortalix3d");
}

TEST(DataDirectory, MissingDataMessageIsOneLineNamingBothFolders) {
    std::string text = missingDataMessage("/opt/vx/bin");
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_NE(text.find("/opt/vx/bin"), std::string::npos) << text;
    EXPECT_NE(text.find("/opt/vx/share/vortalix3d"), std::string::npos) << text;
}

TEST(UserSettingsDirectory, FollowsXdgConfigHomeElseHomeConfig) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        const char* expected;
    };
    ScopedEnv home("HOME", "/home/ann");
    for (const Case& c : {Case{"set", "/tmp/cfg", "/tmp/cfg/vortalix3d"},
                          Case{"unset", std::nullopt, "/home/ann/.config/vortalix3d"},
                          Case{"empty", "", "/home/ann/.config/vortalix3d"},
                          Case{"relative: ignored", "cfg", "/home/ann/.config/vortalix3d"}}) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(userSettingsDirectory(), c.expected);
    }
}

TEST(SettingsFilePath, BesideAWritablePortableCopyElseInTheHome) {
    struct Case {
        const char* name;
        bool dataBesideExe;  // a build folder or portable copy, else an installed layout
        bool fileBesideExe;  // a settings file already lies beside the executable
        bool exeDirWritable; // for the player
        bool expectBeside;
    };
    for (const Case& c :
         {Case{"portable copy", true, false, true, true},
          Case{"portable copy with its file", true, true, true, true},
          Case{"read-only portable copy", true, true, false, false},
          Case{"installed, read-only", false, false, false, false},
          Case{"installed, writable bin without a file", false, false, true, false},
          Case{"installed, a writable file kept beside", false, true, true, true}}) {
        SCOPED_TRACE(c.name);
        Prefix p;
        std::string dataDir = c.dataBesideExe ? p.bin : p.share;
        p.addData(dataDir);
        if (c.fileBesideExe)
            p.root.write("bin/vortalix3d.ini", "[game]\nnodes=7\n");
        if (c.exeDirWritable)
            fs::permissions(p.bin, fs::perms(0777));
        test::TempDir config;
        fs::permissions(config.path(), fs::perms(0777));
        ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
        std::string got =
            asOrdinaryUser([&] { return settingsFilePath(p.bin, dataDir, "vortalix3d.ini"); });
        EXPECT_EQ(got, c.expectBeside ? p.bin + "/vortalix3d.ini"
                                      : config.path() + "/vortalix3d/vortalix3d.ini");
    }
}

// A read-only copy's own file: copied to where the settings now go, or read in place.
TEST(AdoptSettingsFile, CopiedWhileNoneIsThereElseReadInPlace) {
    const std::string players = "; mine\n[game]\nnodes=33\n";
    struct Case {
        const char* name;
        bool besideThere, targetThere, copy;
        // The target lies below a plain file: no folder can be made for it.
        bool targetBlocked;
        bool usesBeside;
    };
    const Case cases[] = {
        {"copiedOnce", true, false, true, false, false},
        {"aRunThatSavesNothingReadsInPlace", true, false, false, false, true},
        {"theNewFileWinsOnceThere", true, true, true, false, false},
        {"nothingBesideTheGame", false, false, true, false, false},
        {"noFolderForTheCopy", true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string beside = dir.file("vortalix3d.ini");
        if (c.besideThere)
            dir.write("vortalix3d.ini", players);
        if (c.targetBlocked)
            dir.write("plain", "");
        const std::string target = dir.file(c.targetBlocked ? "plain/vortalix3d/vortalix3d.ini"
                                                            : "home/vortalix3d/vortalix3d.ini");
        if (c.targetThere) {
            fs::create_directories(fs::path(target).parent_path());
            dir.write("home/vortalix3d/vortalix3d.ini", "[game]\nnodes=44\n");
        }
        const std::string used = adoptSettingsFile(beside, target, c.copy);
        EXPECT_EQ(used, c.usesBeside ? beside : target);
        if (c.besideThere) {
            EXPECT_EQ(dir.read("vortalix3d.ini"), players) << "the file beside the game changed";
        }
        if (c.besideThere && !c.targetThere && !c.usesBeside) {
            EXPECT_EQ(dir.read("home/vortalix3d/vortalix3d.ini"), players);
        }
        if (c.targetThere) {
            EXPECT_EQ(dir.read("home/vortalix3d/vortalix3d.ini"), "[game]\nnodes=44\n");
        }
        if (!c.copy) {
            EXPECT_FALSE(fs::exists(target));
        }
    }
}

TEST(CreateParentFolder, MakesEveryMissingLevelForTheUserOnly) {
    test::TempDir dir;
    std::string file = dir.path() + "/config/vortalix3d/vortalix3d.ini";
    std::string error;
    ASSERT_TRUE(createParentFolder(file, error)) << error;
    for (const std::string& made : {dir.path() + "/config", dir.path() + "/config/vortalix3d"}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_FALSE(fs::exists(file));
    // A second call over existing folders is fine.
    EXPECT_TRUE(createParentFolder(file, error)) << error;
}

TEST(CreateParentFolder, AFileInTheWayIsReported) {
    test::TempDir dir;
    dir.write("config", "a file, not a folder");
    std::string error;
    EXPECT_FALSE(createParentFolder(dir.path() + "/config/vortalix3d/vortalix3d.ini", error));
    EXPECT_NE(error.find(dir.path() + "/config"), std::string::npos) << error;
}

} // namespace
} // namespace vx
