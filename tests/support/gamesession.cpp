/*
 * Gives each end-to-end test a throwaway folder holding the game and links to its data, then runs
 * the game from there as a ChildProcess on a given X display. nextLine is the only reader of the
 * game's output. It records every line and the latest report per name, so waitForLine, reported
 * and transcript share one history. Window lookup, geometry and input run xdotool through x(), a
 * shell command with DISPLAY set to the game's display.
 */
#include "gamesession.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace vx::testing {

namespace fs = std::filesystem;

namespace {

// Wraps s in single quotes for the shell, turning each quote inside into '\'' (close, escaped
// quote, reopen): it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Steps of a wait for something the test looks at again and again (the X server's idea of a
// window): a short pause between looks, the deadline set by the caller.
void pauseBetweenLooks() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

} // namespace

PrivateGame::PrivateGame(const fs::path& builtGame, bool dataOnly) {
    // mkdtemp replaces the X's in place with a unique new folder name; on failure folder_ stays
    // empty and ready_ stays false.
    std::string pattern = (fs::temp_directory_path() / "vx_game.XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return;
    folder_ = pattern;
    std::error_code ec;
    // With dataOnly the data folders are read from builtGame itself; otherwise from the folder
    // that holds the executable.
    const fs::path data = dataOnly ? builtGame : builtGame.parent_path();
    if (!dataOnly) {
        // A copy, not a link: the game finds its data and keeps its settings beside the file
        // it runs from.
        fs::copy_file(builtGame, folder_ / "vortalix3d", ec);
        if (ec)
            return;
        executable_ = (folder_ / "vortalix3d").string();
    }
    // Only subfolders are linked, each under its own name; files lying beside the executable are
    // not.
    for (const auto& entry : fs::directory_iterator(data, ec))
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), folder_ / entry.path().filename(), ec);
    if (ec)
        return;
    fs::create_directories(folder_ / "config", ec);
    // ready_ is set only when this point is reached, and then from whether the config folder was
    // made.
    ready_ = !ec;
}

PrivateGame::~PrivateGame() {
    // An empty folder_ means mkdtemp failed and there is nothing to remove.
    if (!folder_.empty() && !keep_) {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
}

fs::path PrivateGame::settingsFile() const { return folder_ / "vortalix3d.ini"; }

std::vector<std::string> PrivateGame::environment() const {
    // HOME and XDG_CONFIG_HOME both point inside the folder, so per-user files the game writes
    // land there and go with it.
    return {"XDG_CONFIG_HOME=" + (folder_ / "config").string(),
            "HOME=" + folder_.string()};
}

GameProcess::GameProcess(const PrivateGame& copy, const std::string& display,
                         const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment)
    : display_(display) {
    std::vector<std::string> env = copy.environment();
    env.push_back("DISPLAY=" + display);
    // Silent on a machine without a sound device, unless the test asks for another driver.
    env.push_back("ALSOFT_DRIVERS=null");
    // The extra entries come last and ChildProcess applies them in order, so a test's own DISPLAY
    // or ALSOFT_DRIVERS replaces the ones above.
    env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
    process_ = std::make_unique<ChildProcess>(copy.executable(), args, env);
}

bool GameProcess::nextLine(std::string& line, double seconds) {
    if (!process_->readLine(line, seconds))
        return false;
    lines_.push_back(line);
    // A report line is either "control NAME STATE", keyed by NAME, or "focus", "language" or
    // "volume" followed by STATE, keyed by that word. A later report replaces an earlier one:
    // "control fullscreen ticked" stores "ticked" under "fullscreen".
    static const std::regex state("^(?:control (\\S+)|(focus|language|volume)) (.*)$");
    std::smatch m;
    if (std::regex_match(line, m, state))
        reported_[m[1].matched ? m[1].str() : m[2].str()] = m[3];
    return true;
}

std::string GameProcess::reported(const std::string& name) const {
    auto it = reported_.find(name);
    return it == reported_.end() ? std::string() : it->second;
}

bool GameProcess::waitForLine(const std::string& pattern, double seconds,
                              std::vector<std::string>* groups) {
    // regex_match needs the whole line to match, so a pattern for part of a line must add .*
    // itself.
    const std::regex re(pattern);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    std::string line;
    std::smatch m;
    while (true) {
        double left =
            std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        // The time left is recomputed for every line, so a stream of non-matching lines cannot
        // stretch the wait past the deadline. Skipped lines still go into lines_ and reported_.
        if (left <= 0 || !nextLine(line, left))
            return false;
        if (std::regex_match(line, m, re)) {
            // groups[0] is the whole line, and the captures follow from groups[1].
            if (groups) groups->assign(m.begin(), m.end());
            return true;
        }
    }
}

std::string GameProcess::transcript(std::size_t lastLines) const {
    std::ostringstream out;
    // Starts lastLines from the end, or at the first line when there are fewer.
    std::size_t from = lines_.size() > lastLines ? lines_.size() - lastLines : 0;
    out << "the game's last lines:\n";
    for (std::size_t i = from; i < lines_.size(); ++i) out << "  " << lines_[i] << "\n";
    return out.str();
}

int GameProcess::waitForExit(double seconds) { return process_->wait(seconds); }

std::string GameProcess::x(const std::string& command) const {
    // The command's text is parsed by popen's shell, with DISPLAY set for that one command only.
    return runCommand("DISPLAY=" + display_ + " " + command);
}

bool GameProcess::findWindow(WindowRect& rect, double seconds) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
        // Takes the first visible window whose name matches. Errors go to /dev/null, so empty
        // output means no window yet.
        std::istringstream ids(x("xdotool search --onlyvisible --name 'Vortalix' 2>/dev/null"));
        std::string id;
        if (ids >> id) {
            windowId_ = id;
            std::smatch m;
            std::string out = x("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
            static const std::regex geometry(
                "X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)");
            // Output that does not parse counts as not found, and the search goes on.
            if (std::regex_search(out, m, geometry)) {
                rect = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
                return true;
            }
        }
        // A game that has exited will never show a window, so the search stops instead of waiting
        // out the deadline.
        if (!process_->running())
            return false;
        pauseBetweenLooks();
    }
    return false;
}

bool GameProcess::waitForGeometry(const WindowRect& wanted, double seconds, WindowRect* seen) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    WindowRect r;
    do {
        // Each look may itself wait up to five seconds, so the deadline can be overrun by about
        // that much. Only an exact match of all four values counts.
        if (findWindow(r, 5) && r.x == wanted.x && r.y == wanted.y && r.width == wanted.width &&
            r.height == wanted.height) {
            if (seen) *seen = r;
            return true;
        }
        pauseBetweenLooks();
    } while (std::chrono::steady_clock::now() < end);
    // seen gets the last geometry read, or zeros if no window was ever found, for the failure
    // message.
    if (seen) *seen = r;
    return false;
}

bool GameProcess::moveTo(int px, int py) {
    // --sync returns once the pointer is there, so the press that follows lands there.
    std::string out = x("xdotool mousemove --sync " + std::to_string(px) + " " +
                        std::to_string(py) + " && echo moved");
    return out.find("moved") != std::string::npos;
}

bool GameProcess::click(int px, int py, int button) {
    if (!moveTo(px, py))
        return false;
    // The echo runs only when xdotool exits with status zero, so the word in the output is how
    // success is told.
    std::string out = x("xdotool click " + std::to_string(button) + " && echo clicked");
    return out.find("clicked") != std::string::npos;
}

bool GameProcess::keys(const std::vector<std::string>& names) {
    std::string command = "xdotool key";
    for (const auto& n : names) command += " " + quoted(n);
    return x(command + " && echo typed").find("typed") != std::string::npos;
}

std::string restLinePattern(const std::string& view) {
    // The captures follow the line's order: width and height first, then left and top.
    return "^menu at rest: " + view + " view, window (\\d+)x(\\d+) at (-?\\d+),(-?\\d+)$";
}

WindowRect restLineWindow(const std::vector<std::string>& groups) {
    // Fewer than five groups (the whole line plus four captures) gives an all-zero rect.
    if (groups.size() < 5)
        return {};
    // Reordered into x, y, width, height: groups 3 and 4 hold left and top, groups 1 and 2 hold
    // width and height.
    return {std::stoi(groups[3]), std::stoi(groups[4]), std::stoi(groups[1]),
            std::stoi(groups[2])};
}

} // namespace vx::testing
