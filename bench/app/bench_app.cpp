// The whole game as a player starts it: time to the first drawn frame, and the memory the
// menu and a 100-planet game hold. Each run is a fresh process on a private X server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "xvfbserver.h"

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double seconds = 0;
    long maxResidentKb = 0;
};

// Runs the program (the game unless named) with the arguments to its end; its output goes
// nowhere.
Run runGame(const std::vector<std::string>& args, std::string game = VX_GAME) {
    std::vector<char*> argv;
    argv.push_back(game.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int rc = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxResidentKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::unique_ptr<vx::testing::XvfbServer> xvfb;

void ensureDisplay() {
    if (std::getenv("DISPLAY")) return;
    xvfb = std::make_unique<vx::testing::XvfbServer>(1024, 768);
    setenv("DISPLAY", xvfb->display().c_str(), 1);
}

// From the start of the process to its first frame on screen, then straight out. The pause
// given on the command line keeps the player's settings file untouched.
void BM_StartToFirstFrame(benchmark::State& state) {
    ensureDisplay();
    for (auto _ : state) {
        Run run = runGame({"--ia-speed", "4000", "--frames", "1"});
        if (!run.ok) {
            state.SkipWithError("the game did not start and close cleanly");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same for a program that only opens a window and draws one triangle: what the platform
// takes before the game does anything of its own.
void BM_StartToFirstFrameEmptyWindow(benchmark::State& state) {
    ensureDisplay();
    for (auto _ : state) {
        Run run = runGame({"--frames", "1"}, VX_EMPTY_WINDOW);
        if (!run.ok) {
            state.SkipWithError("the empty window did not start and close cleanly");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_StartToFirstFrameEmptyWindow)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peak resident memory of the game run with those arguments, over two runs.
void peakResident(benchmark::State& state, const std::vector<std::string>& args,
                  const std::string& program = VX_GAME) {
    ensureDisplay();
    long peak = 0;
    for (auto _ : state) {
        Run run = runGame(args, program);
        if (!run.ok) {
            state.SkipWithError("the game did not run cleanly");
            return;
        }
        peak = std::max(peak, run.maxResidentKb);
        state.SetIterationTime(run.seconds);
    }
    state.counters["max_resident_MB"] = static_cast<double>(peak) / 1024.0;
}

// A 100-planet game shown for 300 frames.
void BM_ResidentMemory100Planets(benchmark::State& state) {
    peakResident(state, {"--autostart", "--planets", "100", "--ia-speed", "100000", "--frames",
                         "300"});
}
BENCHMARK(BM_ResidentMemory100Planets)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The menu shown for 300 frames, as a player first meets it.
void BM_ResidentMemoryMenu(benchmark::State& state) {
    peakResident(state, {"--ia-speed", "100000", "--frames", "300"});
}
BENCHMARK(BM_ResidentMemoryMenu)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The empty window's 300 frames: the platform's own share of the figures above.
void BM_ResidentMemoryEmptyWindow(benchmark::State& state) {
    peakResident(state, {"--frames", "300"}, VX_EMPTY_WINDOW);
}
BENCHMARK(BM_ResidentMemoryEmptyWindow)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
