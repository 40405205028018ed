// vx_assetgen: writes every generated image, mesh, sample and the music of the game into the
// folder named on the command line, the same bytes on every run.
#include "asset_tasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const bool verbose = std::getenv("VX_ASSETGEN_VERBOSE") != nullptr;
    for (const char* sub : {"textures", "layout", "meshes/asteroids", "samples", "music", "icons"}) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(out) / sub, error);
        if (error) {
            std::fprintf(stderr, "vx_assetgen: cannot create %s/%s: %s\n", out.c_str(), sub,
                         error.message().c_str());
            return 1;
        }
    }

    auto start = std::chrono::steady_clock::now();
    std::vector<vx::assetgen::AssetTask> tasks = vx::assetgen::allTasks();
    // Tasks are independent and each has its own seed, so the order they run in changes
    // nothing in the files; the longest ones are listed first to keep both cores busy.
    std::atomic<size_t> nextTask{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (size_t i; (i = nextTask++) < tasks.size();) {
            auto t0 = std::chrono::steady_clock::now();
            bool ok = tasks[i].run(out);
            if (verbose)
                std::printf(
                    "  %-32s %.3f s\n", tasks[i].name.c_str(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            if (!ok) {
                std::fprintf(stderr, "vx_assetgen: could not write %s\n", tasks[i].name.c_str());
                ++failures;
            }
        }
    };
    unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < cores; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("vx_assetgen: %zu assets in %.2f s\n", tasks.size(), seconds);
    return failures == 0 ? 0 : 1;
}
