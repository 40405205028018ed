// The processor time the whole game takes per second of wall time while nothing is asked of
// it: resting in the menu (soon after start-up, and once it has settled), and showing a
// 100-planet board in the game view with the computer holding its cut. Each run is a private
// copy of the game, with default settings, on a private X server; the figure is the process's
// user and system time (all its threads, the software renderer's included) over a fixed
// stretch of wall time after a warm-up. And the frames per second a player sees in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <system_error>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "playframerate.h"
#include "xvfbserver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using vx::testing::processorSeconds;

// Seconds the game runs before the measure starts, and the length of the measure.
constexpr double warmUpSeconds = 4;
// Long enough for everything of the start-up to end: the camera's flight in (a few seconds)
// and the pointer left where it was, which fades by a tenth a second and is gone from the
// picture after about a minute.
constexpr double settledWarmUpSeconds = 65;
constexpr double measureSeconds = 10;

std::unique_ptr<vx::testing::XvfbServer> xvfb;

// A folder holding a copy of the game (it finds its files beside its own executable) and
// links to the files it reads; no settings file, so the defaults hold (vsync off).
// The private copy's folder, removed when the benchmark ends: each copy is a whole game.
struct PrivateFolder {
    fs::path path;
    ~PrivateFolder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

fs::path privateGame() {
    static PrivateFolder folder;
    fs::path& dir = folder.path;
    if (!dir.empty()) return dir;
    dir = fs::temp_directory_path() / ("vx_bench_cpu_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Another build of the game (an older one, to compare) can be named in VX_BENCH_GAME.
    const char* other = std::getenv("VX_BENCH_GAME");
    fs::path game = other ? other : VX_GAME;
    fs::copy_file(game, dir / "vortalix3d");
    for (const auto& entry : fs::directory_iterator(game.parent_path()))
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    return dir;
}

// Starts the game with args, lets it warm up, and returns its processor seconds per wall
// second over the measure; negative when it did not run.
double processorShare(const std::vector<std::string>& args, double warmUp) {
    if (!std::getenv("DISPLAY")) {
        xvfb = std::make_unique<vx::testing::XvfbServer>(1024, 768);
        setenv("DISPLAY", xvfb->display().c_str(), 1);
    }
    std::string game = (privateGame() / "vortalix3d").string();
    std::vector<std::string> copy = args;
    std::vector<char*> argv{game.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    using clock = std::chrono::steady_clock;
    std::this_thread::sleep_for(std::chrono::duration<double>(warmUp));
    double cpu0 = processorSeconds(pid);
    auto wall0 = clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(measureSeconds));
    double cpu1 = processorSeconds(pid);
    double wall = std::chrono::duration<double>(clock::now() - wall0).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (cpu0 < 0 || cpu1 < 0) return -1;
    return (cpu1 - cpu0) / wall;
}

void report(benchmark::State& state, const std::vector<std::string>& args,
            double warmUp = warmUpSeconds) {
    double share = 0;
    for (auto _ : state) {
        share = processorShare(args, warmUp);
        if (share < 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(measureSeconds);
    }
    state.counters["cpu_per_wall_s"] = share;
}

// Resting in the menu after start-up. The command-line pause keeps the settings untouched.
void BM_ProcessorTimeRestingInMenu(benchmark::State& state) {
    report(state, {"--ia-speed", "100000"});
}
BENCHMARK(BM_ProcessorTimeRestingInMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The first ten seconds of the process, the opening camera flight included.
void BM_ProcessorTimeFirstTenSeconds(benchmark::State& state) {
    report(state, {"--ia-speed", "100000"}, 0);
}
BENCHMARK(BM_ProcessorTimeFirstTenSeconds)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// The menu left alone once everything of the start-up has settled.
void BM_ProcessorTimeRestingInMenuSettled(benchmark::State& state) {
    report(state, {"--ia-speed", "100000"}, settledWarmUpSeconds);
}
BENCHMARK(BM_ProcessorTimeRestingInMenuSettled)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// A 100-planet board in the game view; the computer's pause is longer than the run.
void BM_ProcessorTimeGameView100Planets(benchmark::State& state) {
    report(state, {"--autostart", "--planets", "100", "--ia-speed", "100000"});
}
BENCHMARK(BM_ProcessorTimeGameView100Planets)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// What a player sees in play: the frames per second the game reports in its game view with
// its window at a size (planets, width, height), two persons to move; the middle of 10
// reports after the first 4. Its own X server of that size.
void BM_FramesSeenInPlay(benchmark::State& state) {
    const char* other = std::getenv("VX_BENCH_GAME");
    vx::testing::PlayFrameRates seen;
    for (auto _ : state) {
        seen = vx::testing::measurePlayFrameRates(
            other ? other : VX_GAME, static_cast<int>(state.range(0)),
            static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), 4, 10, 120);
        if (!seen.error.empty()) {
            state.SkipWithError(seen.error.c_str());
            return;
        }
        state.SetIterationTime(static_cast<double>(seen.rates.size()));
    }
    state.counters["fps"] = seen.median();
    state.counters["processor_ms_per_frame"] = seen.processorSecondsPerFrame * 1000;
}
BENCHMARK(BM_FramesSeenInPlay)
    ->Args({20, 800, 600})
    ->Args({100, 1024, 768})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
