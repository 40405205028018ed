// The rules every reader of an outside file follows, and the settings file's save under faults:
// bad tokens quoted short and escaped; only regular files opened, never blocking; permissions
// respected; a killed save leaving the old file or the new one, whole.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/quote.h"
#include "engine/io/inifile.h"
#include "engine/io/safefile.h"
#include "faketarget.h"
#include "menu/settings.h"
#include "runprogram.h"
#include "tempdir.h"

namespace vx::badinput {
namespace {

using test::FakeTarget;
using test::TempDir;

// ----- quoting -----

TEST(QuoteToken, ShortPrintableAndEscaped) {
    struct Case {
        std::string token;
        std::string shown;
    };
    // Expected forms: the token in double quotes, with quote and backslash escaped by a backslash,
    // tab, CR and LF as \t \r \n, and other bytes below 0x20 or from 0x7f up as lowercase \xNN; 60
    // bytes are shown whole, while 61 are cut to 60 with "..." after the closing quote.
    const Case cases[] = {
        {"planets", "\"planets\""},
        {"", "\"\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"\t\r\n\x1b[2J", "\"\\t\\r\\n\\x1b[2J\""},
        {"\x7f\x80\xff", "\"\\x7f\\x80\\xff\""},
        {std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
        {std::string(61, 'x'), "\"" + std::string(60, 'x') + "\"..."},
        {std::string(10 << 20, 'y'), "\"" + std::string(60, 'y') + "\"..."},
        // The cut counts bytes of the token, not of its escapes.
        {std::string(100, '\x01'), "\"" +
                                       [] {
                                           // Builds 60 copies of \x01: the cut is taken before
                                           // escaping, so 60 bytes show as 240 bytes of escapes.
                                           std::string s;
                                           for (int i = 0; i < 60; ++i)
                                               s += "\\x01";
                                           return s;
                                       }() +
                                       "\"..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoteToken(c.token), c.shown) << c.shown;
        EXPECT_TRUE(printableLine(quoteToken(c.token)));
    }
    // printablePath escapes the newline but leaves the double quotes as they are and adds none
    // around the path.
    EXPECT_EQ(printablePath("/home/me/\"odd\"\n.ini"), "/home/me/\"odd\"\\n.ini");
}

// ----- opening outside files -----

// Runs f on another thread and fails instead of hanging when it does not return in time.
template <typename F> bool returnsPromptly(F f) {
    // The flag lives in a shared_ptr so a detached thread that finishes later still writes to live
    // memory, not to this returned frame.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread t([f, done] {
        f();
        *done = true;
    });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls every 10 ms for up to 30 s.
    while (!*done && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!*done) {
        // A thread still blocked is detached: joining would hang the test, and destroying a
        // joinable std::thread calls std::terminate.
        t.detach();
        return false;
    }
    t.join();
    return true;
}

// Runs f with the effective user and group of "nobody", so file modes apply as for a player.
template <typename F> void asNobody(F f) {
    // Group before user: once the effective user is no longer root, the group can no longer be
    // changed; the restore runs in reverse for the same reason.
    ASSERT_EQ(::setegid(65534), 0);
    ASSERT_EQ(::seteuid(65534), 0);
    f();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

TEST(SafeFile, OnlyRegularFilesWithinTheLimitAreRead) {
    // Taking on another user's ids needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to take on another user's permissions";
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    dir.write("good", "text\n");
    // 2000 bytes is over the 1000-byte limit passed to the reader below.
    dir.write("big", std::string(2000, 'b'));
    // Opening a FIFO for reading blocks until a writer appears; the case checks that the reader
    // refuses it without blocking.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0666), 0);
    dir.write("secret", "hidden\n");
    ::chmod(dir.file("secret").c_str(), 0);
    struct Case {
        std::string path;
        FileFault fault;
        std::string reason;
        bool asPlayer;
    };
    const Case cases[] = {
        {dir.file("good"), FileFault::none, "", false},
        {dir.file("absent"), FileFault::missing, "not found", false},
        {dir.file("good/below"), FileFault::missing, "not found", false},
        {dir.path(), FileFault::notRegular, "a folder, not a file", false},
        {dir.file("fifo"), FileFault::notRegular, "not a regular file", false},
        {"/dev/zero", FileFault::notRegular, "not a regular file", false},
        {dir.file("big"), FileFault::tooLarge, "larger than 1000 bytes", false},
        {dir.file("secret"), FileFault::denied, "permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts as "stale" so the final check shows that a failed read empties it.
        std::string content = "stale";
        FileProblem problem;
        bool read = false;
        auto attempt = [&] {
            ASSERT_TRUE(returnsPromptly([&] {
                read = readRegularFile(c.path, content, 1000, problem);
            })) << "the read blocked";
        };
        if (c.asPlayer)
            asNobody(attempt);
        else
            attempt();
        // Only the good file reads, and content then holds its text exactly.
        EXPECT_EQ(read, c.fault == FileFault::none);
        EXPECT_EQ(problem.fault, c.fault);
        EXPECT_EQ(problem.reason, c.reason);
        EXPECT_EQ(content, read ? "text\n" : "");
    }
}

TEST(SafeFile, BinaryBytesAreTold) {
    EXPECT_FALSE(hasBinaryBytes("[game]\r\nlang=fran\xc3\xa7"
                                "ais\t\f\v\n"));
    EXPECT_TRUE(hasBinaryBytes(std::string("a\0b", 3)));
    EXPECT_TRUE(hasBinaryBytes("\x1b[2J"));
    EXPECT_TRUE(hasBinaryBytes("\x7f"));
}

// ----- the settings file -----

struct LoadCase {
    const char* name;
    std::string content;
    // Part of the one message, empty for none.
    std::string says;
    // The planet count read: 20 is the default.
    int planets = 20;
    // Text the close's rewrite keeps from the file.
    std::vector<std::string> kept = {};
};

TEST(SettingsFile, WhatWasWrongIsOneLineNamingTheFile) {
    const std::string strayEscape =
        "[game]\nnodes=33\nplayer1human=0\nlang=francais\n; my note \033\n[mine]\nk=v\n";
    // planets defaults to 20 and kept lists text the rewrite must still hold. In manyBadLines the
    // bad lines are 2, 4, 5, 6 and 7: the message names three and counts two more.
    const LoadCase cases[] = {
        {"good", "[game]\nnodes=33\n", "", 33},
        {"commentsOnly",
         "; nothing yet\n",
         "empty settings file, defaults used",
         20,
         {"; nothing yet\n"}},
        {"empty", "", "empty settings file, defaults used"},
        {"blank", " \n\r\n\t\n", "empty settings file, defaults used"},
        {"garbage", "hello\nworld\n", "unreadable settings, defaults used"},
        {"onlyControlBytes", "\x1b[2J\n\x01\x02\n", "unreadable settings, defaults used"},
        // One bad line spoils that line only: it is named, kept, and the rest is read.
        {"nul",
         std::string("[game]\nnodes=3\0\n", 16),
         "line 2 holds a control byte: not read, and kept as it is",
         20,
         {std::string("nodes=3\0\n", 9)}},
        {"escape", "[game]\n\x1b[2J\nnodes=33\n", "line 2 holds a control byte", 33, {"\x1b[2J\n"}},
        {"strayEscapeInAComment",
         strayEscape,
         "line 5 holds a control byte",
         33,
         {"; my note \033\n", "[mine]\nk=v\n", "lang=francais\n", "player1human=0\n"}},
        {"manyBadLines",
         "[game]\na\x01\nnodes=33\nb\x01\nc\x01\nd\x01\ne\x01\n",
         "lines 2, 4, 5 and 2 more hold control bytes",
         33,
         {"e\x01\n"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        FakeTarget target;
        // dir.write returns the path of the file it wrote, which load reads.
        SettingsFileState state = loadSettings(dir.write(settingsFileName, c.content), target);
        // Each of these files was read, so none is marked to be left alone at close.
        EXPECT_FALSE(state.keepFile);
        EXPECT_EQ(target.s.match.planetCount, c.planets);
        if (c.says.empty()) {
            EXPECT_TRUE(state.messages.empty());
            continue;
        }
        ASSERT_EQ(state.messages.size(), 1u);
        // A prefix check: the message starts with the program name, the file's path, then the
        // expected text.
        EXPECT_EQ(
            state.messages[0].rfind("vortalix3d: " + dir.file(settingsFileName) + ": " + c.says, 0),
            0u)
            << state.messages[0];
        // The close writes a whole settings file, with what the player wrote kept.
        std::string message;
        // Saves with the loaded state, then reads the file back to check it parses undamaged and
        // holds the planet count.
        EXPECT_EQ(writeSettings(dir.file(settingsFileName), target, state, message),
                  SettingsSave::saved)
            << message;
        IniFile again(dir.file(settingsFileName));
        EXPECT_FALSE(again.damaged());
        EXPECT_EQ(again.readInteger("game", "nodes", 0), c.planets);
        const std::string text = dir.read(settingsFileName);
        for (const std::string& part : c.kept)
            EXPECT_NE(text.find(part), std::string::npos) << "lost " << part << " from:\n" << text;
    }
}

// A file that was there but could not be read is never written over; a read-only one neither.
TEST(SettingsFile, UnreadableOrReadOnlyFilesAreLeftAsTheyWere) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to take on another user's permissions";
    const std::string text = "[game]\nnodes=33\n[mine]\nnote=keep\n";
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
        bool asPlayer;
        bool keepFile;
        std::string says;
    };
    // keepFile is true only when the file could not be read at start; every case ends with the
    // file left as it was.
    const Case cases[] = {
        {"unreadable", 0000, 0777, true, true, "was not read at start"},
        {"writeOnly", 0200, 0777, true, true, "was not read at start"},
        {"readOnly", 0444, 0777, true, false, "read-only: the settings of this session"},
        {"readOnlyForRootToo", 0444, 0777, false, false, "read-only"},
        {"readOnlyFolder", 0644, 0555, true, false, "is read-only: the settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write(settingsFileName, text);
        // The player's own file in the player's own folder.
        ASSERT_EQ(::chown(dir.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ::chmod(path.c_str(), c.fileMode);
        ::chmod(dir.path().c_str(), c.folderMode);
        FakeTarget target;
        SettingsFileState state;
        std::string message;
        SettingsSave saved = SettingsSave::saved;
        auto session = [&] {
            state = loadSettings(path, target);
            // The planet count changes, so any write would alter the text the test later compares.
            target.s.match.planetCount = 44;
            saved = writeSettings(path, target, state, message);
        };
        if (c.asPlayer)
            asNobody(session);
        else
            session();
        EXPECT_EQ(state.keepFile, c.keepFile);
        EXPECT_EQ(saved, SettingsSave::leftAsItWas);
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        ::chmod(dir.path().c_str(), 0755);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        EXPECT_EQ(info.st_mode & 07777, c.fileMode);
        EXPECT_EQ(dir.read(settingsFileName), text);
        EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    }
}

// Whatever a killed save left at the scratch name is removed, and never followed.
TEST(SettingsFile, TheNextSaveRemovesWhatAKilledSaveLeft) {
    struct Case {
        const char* name;
        // leave gets the scratch path (the settings path plus ".new") and another file's path, and
        // places leftovers there before the save.
        std::function<void(const std::string& fresh, const std::string& other)> leave;
    };
    const Case cases[] = {
        {"halfWrittenFile", [](const std::string& fresh,
                               const std::string&) { std::ofstream(fresh) << "[game]\nno"; }},
        {"readOnlyFile",
         [](const std::string& fresh, const std::string&) {
             std::ofstream(fresh) << "x";
             ::chmod(fresh.c_str(), 0444);
         }},
        {"linkToAnotherFile",
         [](const std::string& fresh, const std::string& other) {
             // A link at the scratch name pointing at "other"; the unchanged text of "other" shows
             // the save did not write through it.
             ASSERT_EQ(::symlink(other.c_str(), fresh.c_str()), 0);
         }},
        {"fifo", [](const std::string& fresh,
                    const std::string&) { ASSERT_EQ(::mkfifo(fresh.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write(settingsFileName, "[game]\nnodes=33\n");
        std::string other = dir.write("other", "not the settings\n");
        c.leave(path + ".new", other);
        FakeTarget target;
        loadSettings(path, target);
        std::string error;
        ASSERT_TRUE(
            returnsPromptly([&] { EXPECT_TRUE(saveSettings(path, target, error)) << error; }));
        // symlink_status sees a link itself, even one whose target is gone.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".new")));
        EXPECT_EQ(dir.read("other"), "not the settings\n");
        EXPECT_EQ(IniFile(path).readInteger("game", "nodes", 0), 33);
    }
}

TEST(SettingsFile, TheRewriteKeepsTheFilesPermissions) {
    for (mode_t mode : {0600u, 0640u, 0664u}) {
        TempDir dir;
        std::string path = dir.write(settingsFileName, "[game]\nnodes=33\n");
        ::chmod(path.c_str(), mode);
        FakeTarget target;
        loadSettings(path, target);
        std::string error;
        ASSERT_TRUE(saveSettings(path, target, error)) << error;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The rewritten file keeps exactly the mode set before.
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
}

// A level that is no level is said, and the seat plays at the normal level.
TEST(SettingsFile, AnUnknownComputerLevelIsSaid) {
    TempDir dir;
    std::string path =
        dir.write(settingsFileName, "[game]\np1_level=hard\np2_level=expert\n");
    FakeTarget target;
    SettingsFileState state = loadSettings(path, target);
    ASSERT_EQ(state.messages.size(), 1u);
    EXPECT_EQ(state.messages[0],
              "vortalix3d: p1_level \"hard\" is no computer level; the normal one is used");
    EXPECT_EQ(target.s.match.seats[0].level, ComputerLevel::normal);
    EXPECT_EQ(target.s.match.seats[1].level, ComputerLevel::expert);
}

// A language the file names but the game lacks stays the player's choice.
TEST(SettingsFile, AMissingLanguageIsSaidAndKept) {
    TempDir dir;
    std::string path = dir.write(settingsFileName, "[game]\nlang=klingon\n");
    FakeTarget target;
    SettingsFileState state = loadSettings(path, target);
    ASSERT_EQ(state.messages.size(), 1u);
    EXPECT_EQ(state.messages[0],
              "vortalix3d: language \"klingon\" not found; the built-in captions are used");
    std::string message;
    ASSERT_EQ(writeSettings(path, target, state, message), SettingsSave::saved) << message;
    // The save keeps "klingon" though the game lacks it.
    EXPECT_EQ(IniFile(path).readString("game", "lang", ""), "klingon");
    // A language the player then picks wins.
    target.s.language = "francais";
    ASSERT_EQ(writeSettings(path, target, state, message), SettingsSave::saved) << message;
    EXPECT_EQ(IniFile(path).readString("game", "lang", ""), "francais");
}

// ----- a save killed at random moments -----

// The program's standard output as a pipe, and its pid, for a kill at a chosen moment.
struct Saver {
    // -1 in either field marks a start that failed; the tests require pid > 0.
    pid_t pid = -1;
    int out = -1;
};

Saver startSaver(const std::string& path, const std::string& saves = "") {
    Saver s;
    int fds[2];
    if (::pipe(fds) != 0)
        return s;
    s.pid = ::fork();
    // In the child, standard output goes into the pipe's write end, then both original descriptors
    // close so the parent holds the only read end.
    if (s.pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // Without a save count the saver gets only the path; the alternation check passes a count.
        if (saves.empty())
            ::execl(VX_SETTINGS_SAVER, VX_SETTINGS_SAVER, path.c_str(), nullptr);
        else
            ::execl(VX_SETTINGS_SAVER, VX_SETTINGS_SAVER, path.c_str(), saves.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
    s.out = fds[0];
    return s;
}

// Waits (with a deadline) for the saver to say its first save is done.
bool waitForFirstSave(const Saver& s) {
    std::string got;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Text is gathered across reads because "saved\n" may arrive split.
    while (got.find("saved\n") == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        end - std::chrono::steady_clock::now())
                        .count();
        // The remaining time is recomputed each pass, so the deadline holds across poll wake-ups.
        if (left <= 0)
            return false;
        pollfd p{s.out, POLLIN, 0};
        // A timeout or interrupted poll loops back to recheck the deadline.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buf[64];
        ssize_t n = ::read(s.out, buf, sizeof buf);
        // Zero means the saver closed its output before saying it saved; an error also fails.
        if (n <= 0)
            return false;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

int finish(Saver& s) {
    int status = 0;
    ::waitpid(s.pid, &status, 0);
    ::close(s.out);
    return status;
}

TEST(SettingsFile, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
    // A comment, a hand-written section and nodes=5, so each save must carry over text it did not
    // write.
    const std::string start = "; by hand\n[mine]\nnote=kept through every save\n[game]\nnodes=5\n";
    // The two files the saver alternates between, as whole saves make them.
    std::string afterOne, afterTwo;
    // Runs of 1, 2 and 3 saves record the two whole files; the third must equal the first, so
    // every whole file is one of two texts.
    for (int saves : {1, 2, 3}) {
        TempDir dir;
        std::string path = dir.write(settingsFileName, start);
        Saver s = startSaver(path, std::to_string(saves));
        ASSERT_GT(s.pid, 0);
        int status = finish(s);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::string text = dir.read(settingsFileName);
        if (saves == 1)
            afterOne = text;
        else if (saves == 2)
            afterTwo = text;
        else
            ASSERT_EQ(text, afterOne) << "the saves do not alternate between two files";
    }
    ASSERT_NE(afterOne, afterTwo);
    ASSERT_NE(afterOne.find("note=kept through every save"), std::string::npos);

    // A fixed seed makes the kill moments repeat from run to run.
    std::mt19937 draw(14);
    std::uniform_int_distribution<int> microseconds(0, 30000);
    int staleLeft = 0;
    const int tries = 240;
    for (int i = 0; i < tries; ++i) {
        SCOPED_TRACE("try " + std::to_string(i));
        TempDir dir;
        std::string path = dir.write(settingsFileName, start);
        Saver s = startSaver(path);
        ASSERT_GT(s.pid, 0);
        // Waiting for the first save means the kill falls after one complete save, somewhere in
        // the ones that follow.
        ASSERT_TRUE(waitForFirstSave(s)) << "the saver never saved";
        // The moment of the kill is what is random here, not a wait for anything.
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(draw)));
        ::kill(s.pid, SIGKILL);
        int status = finish(s);
        // WIFSIGNALED shows the saver was still running when the kill arrived.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended on its own";
        std::string text = dir.read(settingsFileName);
        // At any kill moment the file equals one of the two whole texts.
        ASSERT_TRUE(text == afterOne || text == afterTwo) << "a damaged file:\n" << text;
        // A leftover scratch file is allowed, but loading must report nothing about it and the
        // next save must remove it.
        if (std::filesystem::exists(path + ".new")) {
            ++staleLeft;
            // The next save clears it.
            FakeTarget target;
            SettingsFileState state = loadSettings(path, target);
            EXPECT_TRUE(state.messages.empty());
            std::string error;
            ASSERT_TRUE(saveSettings(path, target, error)) << error;
            EXPECT_FALSE(std::filesystem::exists(path + ".new"));
        }
    }
    // RecordProperty adds the count to the gtest XML report.
    RecordProperty("killsLeavingAScratchFile", staleLeft);
    std::printf("%d of %d kills left a scratch file, each removed by the next save\n", staleLeft,
                tries);
}

} // namespace
} // namespace vx::badinput
