// Speed of the game's frame: the whole scene step without drawing, and frames drawn per second
// in the game view, both with a 100-planet board.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/mainform.h"
#include "board/graphe.h"
#include "engine/platform/memorywindowframe.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "xvfbserver.h"

namespace {

std::string screenshotPath;
std::string assetDirectory = ".";

// A game-view scene with a generated board, the camera settled in.
struct GameScene {
    std::unique_ptr<vx::TForm1> form;
    vx::Tgraphe board;
    GameScene(vx::WindowFrame& frame, int planets) {
        vx::FormOptions options;
        options.frameSleep = false;
        options.sound = false;
        options.assetDirectory = assetDirectory;
        form = std::make_unique<vx::TForm1>(frame, options);
        form->matchLink.boardCreated(board);
        board.generate(planets);
        form->cameraRig.camera().position = {100, 100, 100};
        form->setView(true);
        for (int i = 0; i < 600; ++i)
            form->tick(1.0 / 60, i / 60.0);
    }
};

void BM_FrameStepNoDraw(benchmark::State& state) {
    vx::MemoryWindowFrame frame(1024, 768, {112, 84, 800, 600});
    GameScene game(frame, static_cast<int>(state.range(0)));
    double t = 10;
    for (auto _ : state) {
        game.form->tick(1.0 / 60, t);
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_FrameStepNoDraw)->Arg(100)->Unit(benchmark::kMicrosecond);

// One window for every drawing run, as in the game.
struct Display {
    std::unique_ptr<vx::testing::XvfbServer> xvfb;
    std::unique_ptr<vx::Window> window;
    std::unique_ptr<vx::Renderer> renderer;
    std::string error;
    Display() {
        if (!std::getenv("DISPLAY")) {
            xvfb = std::make_unique<vx::testing::XvfbServer>(1024, 768);
            setenv("DISPLAY", xvfb->display().c_str(), 1);
        }
        window = vx::Window::open("bench", {112, 84, 800, 600}, error);
        if (window)
            renderer = std::make_unique<vx::Renderer>();
    }
    ~Display() {
        renderer.reset();
        window.reset();
    }
};

Display& display() {
    static Display d;
    return d;
}

void BM_DrawGameView(benchmark::State& state) {
    Display& d = display();
    if (!d.window) {
        state.SkipWithError(("no window: " + d.error).c_str());
        return;
    }
    vx::Window* window = d.window.get();
    vx::Renderer& renderer = *d.renderer;
    GameScene game(*window, static_cast<int>(state.range(0)));
    game.form->requestView(vx::ViewRequest{static_cast<int>(state.range(1)), false, false});
    renderer.setAntiAliasing(game.form->view().antiAliasing);
    double t = 10;
    for (auto _ : state) {
        game.form->tick(1.0 / 60, t);
        t += 1.0 / 60;
        renderer.draw(game.form->world.scene(), 800, 600);
        window->swap();
    }
    glFinish();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (!screenshotPath.empty()) {
        renderer.draw(game.form->world.scene(), 800, 600);
        vx::savePng(screenshotPath, renderer.readFrame());
    }
}
// Arguments: planets, anti-aliasing mode (0 the default, 3 two samples, 5 four samples).
BENCHMARK(BM_DrawGameView)
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({100, 3})
    ->Args({100, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // --screenshot FILE saves the last drawn game view; --assets DIR is where textures/ is.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0)
            screenshotPath = argv[i + 1];
        if (std::strcmp(argv[i], "--assets") == 0)
            assetDirectory = argv[i + 1];
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
