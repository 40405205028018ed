// How long the build spends making each kind of asset, and all of them in one pass on one
// thread (the generator itself spreads the tasks over the cores).
#include "asset_tasks.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch output folder with the generator's sub-folders, removed at exit.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("vx_assets_bench_" + std::to_string(getpid()));
    Scratch() {
        for (const char* sub : {"textures", "layout", "meshes/asteroids", "samples", "music"})
            fs::create_directories(root / sub);
    }
    ~Scratch() { fs::remove_all(root); }
};

const Scratch& scratch() {
    static Scratch s;
    return s;
}

// Runs every task whose name starts with `prefix`.
void runTasks(benchmark::State& state, const std::string& prefix) {
    std::vector<vx::assetgen::AssetTask> tasks = vx::assetgen::allTasks();
    for (auto _ : state) {
        int written = 0;
        for (const auto& t : tasks)
            if (t.name.rfind(prefix, 0) == 0)
                written += t.run(scratch().root.string());
        if (written == 0)
            state.SkipWithError("no task matched");
        benchmark::DoNotOptimize(written);
    }
}

void BM_Music(benchmark::State& s) {
    runTasks(s, "music/");
}
void BM_Samples(benchmark::State& s) {
    runTasks(s, "samples/");
}
void BM_Textures(benchmark::State& s) {
    runTasks(s, "textures/");
}
void BM_Meshes(benchmark::State& s) {
    runTasks(s, "meshes/");
}
void BM_EverythingOnOneThread(benchmark::State& s) {
    runTasks(s, "");
}

BENCHMARK(BM_Music)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Samples)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Textures)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Meshes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EverythingOnOneThread)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
