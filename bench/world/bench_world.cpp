// Speed of the board's views on a 100-planet board: the per-frame step of every planet, edge
// line and asteroid without drawing, picking an edge, and drawing the game view while planets
// burn and shells burst.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/mainform.h"
#include "board/graphe.h"
#include "core/random.h"
#include "engine/platform/memorywindowframe.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "xvfbserver.h"

namespace {

std::string assetDirectory = ".";

struct WorldScene {
    std::unique_ptr<vx::TForm1> form;
    vx::Tgraphe board;
    vx::Tplayer player;
    double t = 10;
    WorldScene(vx::WindowFrame& frame, int planets, int burning) {
        vx::FormOptions options;
        options.frameSleep = false;
        options.assetDirectory = assetDirectory;
        form = std::make_unique<vx::TForm1>(frame, options);
        vx::seedRandom(99);
        form->matchLink.boardCreated(board);
        board.generate(planets);
        form->cameraRig.camera().position = {60, 40, 60};
        form->setView(true);
        for (int i = 0; i < 300; ++i) tick();
        // Cut edges in order until that many captured planets burn while measuring.
        for (const auto& e : board.listAretes) {
            if (static_cast<int>(form->world.fireManager().fires().size()) >= burning)
                break;
            board.selectArete(e.get());
            board.removeSelectedArete(player);
        }
        for (int i = 0; i < 30; ++i) tick();
    }
    ~WorldScene() { form->matchLink.boardDiscarded(board); }
    void tick() {
        form->tick(1.0 / 60, t);
        t += 1.0 / 60;
    }
};

// The board view's own step: planets, lines, asteroids.
void BM_BoardViewStep(benchmark::State& state) {
    vx::MemoryWindowFrame frame(1024, 768, {112, 84, 800, 600});
    WorldScene world(frame, static_cast<int>(state.range(0)), 0);
    double t = 20;
    for (auto _ : state) {
        world.form->matchLink.board()->progress(1.0 / 60, t);
        t += 1.0 / 60;
    }
    state.counters["asteroids"] = static_cast<double>(6 * world.board.listAretes.size());
}
BENCHMARK(BM_BoardViewStep)->Arg(100)->Unit(benchmark::kMicrosecond);

// The whole tick with fires burning (scene step and fire manager).
void BM_TickWhileBurning(benchmark::State& state) {
    vx::MemoryWindowFrame frame(1024, 768, {112, 84, 800, 600});
    WorldScene world(frame, 100, static_cast<int>(state.range(0)));
    state.counters["fires"] = static_cast<double>(world.form->world.fireManager().fires().size());
    for (auto _ : state) world.tick();
}
// A fire lasts as long as its planet takes to shrink, some 600 frames: stay within them.
BENCHMARK(BM_TickWhileBurning)->Arg(0)->Arg(20)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_PickArete(benchmark::State& state) {
    vx::MemoryWindowFrame frame(1024, 768, {112, 84, 800, 600});
    WorldScene world(frame, 100, 0);
    for (auto _ : state)
        world.form->matchLink.board()->pickArete({0, 0, 50}, {0.01f, 0.02f, -1});
}
BENCHMARK(BM_PickArete)->Unit(benchmark::kMicrosecond);

// Frames per second of the game view at 800 x 600, after some captures.
void BM_DrawBurningBoard(benchmark::State& state) {
    std::unique_ptr<vx::testing::XvfbServer> xvfb;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        xvfb = std::make_unique<vx::testing::XvfbServer>(1024, 768);
        setenv("DISPLAY", xvfb->display().c_str(), 1);
    }
    std::string error;
    auto window = vx::Window::open("bench", {112, 84, 800, 600}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    vx::Renderer renderer;
    WorldScene world(*window, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        world.tick();
        renderer.draw(world.form->world.scene(), 800, 600);
        window->swap();
    }
    glFinish();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Arguments: planets, burning planets. Two planets show what the rest of the scene costs.
// One case per run: a second window in one process is refused by the video layer.
BENCHMARK(BM_DrawBurningBoard)->Args({100, 0})->Args({100, 20})->Args({2, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // --assets DIR is where textures/ and meshes/ are.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--assets") == 0) assetDirectory = argv[i + 1];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
