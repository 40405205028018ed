/*
 * Measures a real game's frame rate. It starts a virtual X server at the window's size and writes
 * a settings file that fills the screen. It then starts a two-human game that reports, waits for
 * the window, and collects "frame rate" lines. Processor time is read from /proc at the last
 * warm-up report and after the last kept one, giving processor time per frame. Each failure
 * returns early with error set, and one wall-clock deadline covers the whole run.
 */
#include "playframerate.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <sstream>
#include <unistd.h>

#include "gamesession.h"
#include "xvfbserver.h"

namespace vx::testing {

double PlayFrameRates::median() const {
    if (rates.empty())
        return 0;
    std::vector<double> sorted = rates;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // For rates 1, 2, 3, 9 the result is the mean of the middle two, 2.5; an odd count gives the
    // middle value.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double PlayFrameRates::framesPerProcessorSecond() const {
    // Zero when no processor time was measured, which also avoids dividing by zero.
    return processorSecondsPerFrame > 0 ? 1 / processorSecondsPerFrame : 0;
}

double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces: the fields are counted from its closing parenthesis.
    const std::size_t close = text.rfind(')');
    // close + 2 skips the parenthesis and the space after it; a missing or truncated file gives
    // -1.
    if (close == std::string::npos || close + 2 > text.size())
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // Fields 3.. follow the name; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    // The times are in clock ticks: 250 ticks at 100 ticks per second give 2.5 seconds.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

PlayFrameRates measurePlayFrameRates(const std::filesystem::path& builtGame, int planets,
                                     int width, int height, int warmUp, int count,
                                     double seconds) {
    PlayFrameRates result;
    XvfbServer xvfb(width, height);
    if (!xvfb.running()) {
        result.error = "Xvfb did not start";
        return result;
    }
    PrivateGame copy(builtGame);
    if (!copy.ready()) {
        result.error = "the game could not be copied";
        return result;
    }
    {
        // The whole screen, from its corner.
        std::ofstream ini(copy.settingsFile());
        // Written before the game starts, so the game reads this size and position on start-up.
        ini << "[graphics]\nwindow_width=" << width << "\nwindow_height=" << height
            << "\nwindow_x=0\nwindow_y=0\n";
    }
    GameProcess game(copy, xvfb.display(),
                     {"--report", "--autostart", "--planets", std::to_string(planets), "--p1", "human",
                      "--p2", "human"});
    if (!game.started()) {
        result.error = "the game did not start";
        return result;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto left = [&] {
        return std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
    };
    // The window opens and then takes the size of its settings.
    WindowRect window;
    // At most 30 seconds, and never a negative wait once the deadline has passed.
    if (!game.waitForGeometry({0, 0, width, height}, std::min(30.0, std::max(0.0, left())),
                              &window)) {
        result.error = "the window is " + std::to_string(window.width) + "x" +
                       std::to_string(window.height) + " at " + std::to_string(window.x) + "," +
                       std::to_string(window.y) + "\n" + game.transcript();
        return result;
    }
    // Each report counts the frames of the second before it: the processor time is read at
    // the last warm-up report and at the last kept one.
    int seen = 0;
    double processorStart = -1;
    while (static_cast<int>(result.rates.size()) < count) {
        std::vector<std::string> groups;
        if (!game.waitForLine("frame rate ([0-9.]+)", std::max(0.0, left()), &groups)) {
            result.error = "no frame rate reported after " + std::to_string(seen) +
                           " reports\n" + game.transcript();
            return result;
        }
        // With warmUp 3 and count 5, reports 1 to 3 are skipped, processor time is read at the
        // third, and reports 4 to 8 are kept. With warmUp 0, processorStart stays -1 and no
        // per-frame time is set.
        if (++seen > warmUp)
            result.rates.push_back(std::stod(groups[1]));
        else if (seen == warmUp)
            processorStart = processorSeconds(game.pid());
    }
    const double processorEnd = processorSeconds(game.pid());
    // Each report counts one second's frames, so the sum of the rates is the number of frames
    // between the two processor readings.
    const double frames = std::accumulate(result.rates.begin(), result.rates.end(), 0.0);
    if (processorStart >= 0 && processorEnd >= 0 && frames > 0)
        result.processorSecondsPerFrame = (processorEnd - processorStart) / frames;
    // On the early returns the game is stopped instead by the ChildProcess destructor, when game
    // goes out of scope.
    game.terminate();
    game.waitForExit(10);
    return result;
}

} // namespace vx::testing
