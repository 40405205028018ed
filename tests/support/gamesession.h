#pragma once
// The real game as the end-to-end tests run it: a private copy in a temporary folder (so its
// settings file is the test's alone), started on a private X server with --report, its lines
// read with a deadline, its window found and clicked with xdotool.
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "childprocess.h"

namespace vx::testing {

// The game's executable copied into a fresh temporary folder beside links to the data folders
// of the built game; removed with the object unless keep() was called.
class PrivateGame {
  public:
    // `builtGame`: the executable in the build's folder, its data folders beside it. With
    // dataOnly, `builtGame` is the folder of the data and nothing is copied: for a test that
    // runs the game's window object in its own process.
    explicit PrivateGame(const std::filesystem::path& builtGame, bool dataOnly = false);
    ~PrivateGame();
    PrivateGame(const PrivateGame&) = delete;
    PrivateGame& operator=(const PrivateGame&) = delete;

    bool ready() const { return ready_; }
    const std::filesystem::path& folder() const { return folder_; }
    const std::string& executable() const { return executable_; }
    // Where this copy keeps its settings.
    std::filesystem::path settingsFile() const;
    // Environment entries that point the copy's per-user files into the folder too.
    std::vector<std::string> environment() const;
    // Leaves the folder in place (to look at after a failure).
    void keep() { keep_ = true; }

  private:
    std::filesystem::path folder_;
    std::string executable_;
    bool keep_ = false;
    bool ready_ = false;
};

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A running game and everything it has said so far.
class GameProcess {
  public:
    GameProcess(const PrivateGame& copy, const std::string& display,
                const std::vector<std::string>& args,
                const std::vector<std::string>& extraEnvironment = {});

    bool started() const { return process_->started(); }
    pid_t pid() const { return process_->pid(); }
    // Reads lines until one matches `pattern` (whole line), up to `seconds`; the whole line
    // and the pattern's groups in `groups` (0: the line).
    bool waitForLine(const std::string& pattern, double seconds,
                     std::vector<std::string>* groups = nullptr);
    // The next line, whatever it says, up to `seconds`.
    bool nextLine(std::string& line, double seconds);
    // The last state the game reported of a control ("ticked", "unticked", "text \"12\""),
    // or of "focus", "volume" or "language"; empty before any report.
    std::string reported(const std::string& name) const;
    // Every line read so far, for failure messages.
    std::string transcript(std::size_t lastLines = 40) const;
    // The lines read so far, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    // Waits up to `seconds` for the end; the exit status, or -1 while still running.
    int waitForExit(double seconds);
    bool running() { return process_->running(); }
    void terminate() { process_->terminate(); }
    // Ends the game at once with SIGKILL, as a crash would.
    void killNow() { process_->killNow(); }
    const std::string& display() const { return display_; }

    // The game's visible window, waited for up to `seconds`; its id in windowId().
    bool findWindow(WindowRect& rect, double seconds);
    const std::string& windowId() const { return windowId_; }
    // Waits until the X server puts the window at that place and size.
    bool waitForGeometry(const WindowRect& wanted, double seconds, WindowRect* seen = nullptr);
    // Real input through the X server, in screen pixels.
    bool moveTo(int x, int y);
    bool click(int x, int y, int button = 1);
    bool keys(const std::vector<std::string>& names);
    // A shell command with DISPLAY set to the game's; its standard output.
    std::string x(const std::string& command) const;

  private:
    std::string display_;
    std::string windowId_;
    std::vector<std::string> lines_;
    std::map<std::string, std::string> reported_;
    std::unique_ptr<ChildProcess> process_;
};

// The window as the game reports it in "menu at rest: ... view, window WxH at L,T", from the
// groups of restLinePattern.
WindowRect restLineWindow(const std::vector<std::string>& groups);
// The pattern of that line for a view ("menu" or "game"); groups 1..4: width, height, left, top.
std::string restLinePattern(const std::string& view);

} // namespace vx::testing
