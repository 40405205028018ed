// Speed of the board's views on a 100-planet board: the per-frame step of every planet, edge
// line and asteroid without drawing, picking an edge, and drawing the game view while planets
// burn and shells burst.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/mainform.h"
#include "board/graphe.h"
#include "core/random.h"
#include "engine/io/exedir.h"
#include "engine/platform/memorywindowframe.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "xvfbserver.h"

namespace {

// --assets DIR: where textures/ and meshes/ are; the executable's folder unless given.
std::string assetDirectory = vx::executableDirectory();
// --frames DIR: each drawing case saves its last frame there as a PNG, to compare views.
std::string frameDirectory;

struct WorldScene {
    std::unique_ptr<vx::TForm1> form;
    vx::Tgraphe board;
    vx::Tplayer player;
    double t = 10;
    // place: where and how large the window stays, whatever size the settings ask for (by
    // default where the frame is when the case starts).
    WorldScene(vx::WindowFrame& frame, int planets, int burning,
               std::optional<vx::Bounds> place = std::nullopt) {
        if (!place)
            place = frame.bounds();
        vx::FormOptions options;
        options.frameSleep = false;
        options.assetDirectory = assetDirectory;
        form = std::make_unique<vx::TForm1>(frame, options);
        form->windowGlide.setTargets(place->left, place->top, place->width, place->height);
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
    // The drawing cases look at the board from one place, whatever the game's camera did in
    // the warm-up: from the corner it starts in, at a fixed distance from the planets' middle.
    glm::vec3 heldEye{0.0f}, heldTarget{0.0f};
    void holdViewHere(float distance) {
        glm::vec3 centre(0.0f);
        const auto& planets = board.listSommets;
        for (const auto& s : planets)
            centre += form->matchLink.board()->planet(s->index).absolutePosition();
        centre /= static_cast<float>(std::max<std::size_t>(planets.size(), 1));
        heldTarget = centre;
        heldEye = centre + glm::normalize(glm::vec3(60, 40, 60)) * distance;
    }
    void holdView() {
        form->cameraRig.camera().target->setAbsolutePosition(heldTarget);
        form->cameraRig.camera().setAbsolutePosition(heldEye);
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

// Lighting the link under a pointer by its line, as every frame does while a player's pointer
// rests on the board: every live link and planet measured on the screen.
void BM_PickLinkAlongLine(benchmark::State& state) {
    vx::MemoryWindowFrame frame(1024, 768, {112, 84, 800, 600});
    WorldScene world(frame, 100, 0);
    const vx::Camera& camera = world.form->cameraRig.camera();
    // A pixel near the corner: each live link is measured.
    const glm::vec2 pixel(20, 20);
    for (auto _ : state)
        world.form->matchLink.board()->pickArete(camera, pixel, 10);
}
BENCHMARK(BM_PickLinkAlongLine)->Unit(benchmark::kMicrosecond);

constexpr int kWarmUpFrames = 20;
// How far the drawing cases' camera stands from the middle of the board.
constexpr float kHeldDistance = 55;
// The frame rate a 100-planet board with 20 planets burning must keep at 1024 x 768 on the
// software renderer.
constexpr double kBudgetFps = 60;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A display for the drawing cases when there is none: one server for the whole run, since a
// case's window must find the display the case before it left.
void ensureDisplay() {
    static std::unique_ptr<vx::testing::XvfbServer> xvfb;
    const char* display = std::getenv("DISPLAY");
    if (xvfb || (display && *display))
        return;
    xvfb = std::make_unique<vx::testing::XvfbServer>(1280, 1024);
    setenv("DISPLAY", xvfb->display().c_str(), 1);
}

// Frames per second of the game view after some captures, each frame a whole tick of the game
// and a drawing of its scene, with the window's width in pixels as the third argument (4:3).
// The camera stands still at one place so that every build draws the same picture.
void BM_DrawBurningBoard(benchmark::State& state) {
    ensureDisplay();
    const int width = static_cast<int>(state.range(2)), height = width * 3 / 4;
    std::string error;
    auto window = vx::Window::open("bench", {0, 0, width, height}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    vx::Renderer renderer;
    WorldScene world(*window, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     vx::Bounds{0, 0, width, height});
    world.holdViewHere(kHeldDistance);
    auto frame = [&] {
        world.tick();
        world.holdView();
        renderer.draw(world.form->world.scene(), width, height);
    };
    // The first frames build the programs and load the textures: leave them out.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
        window->swap();
    }
    glFinish();
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    long skyCopies = 0;
    for (auto _ : state) {
        frame();
        skyCopies += renderer.backdropCopied() ? 1 : 0;
        window->swap();
    }
    glFinish();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The processor time of every thread (the rasteriser's included) per frame: steadier than
    // the frame rate on a machine shared with other work.
    state.counters["cpu_ms"] =
        1000 * (processCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The share of frames that copied the still sky instead of drawing it.
    state.counters["sky_copied"] =
        static_cast<double>(skyCopies) / static_cast<double>(state.iterations());
    if (width == 1024 && state.range(0) == 100) {
        state.counters["budget_fps"] = kBudgetFps;
        state.counters["within_budget"] =
            static_cast<double>(state.iterations()) >= kBudgetFps * elapsed ? 1 : 0;
    }
    if (!frameDirectory.empty()) {
        frame();
        vx::savePng(frameDirectory + "/draw_" + std::to_string(state.range(0)) + "_" +
                        std::to_string(state.range(1)) + "_" + std::to_string(width) + ".png",
                    renderer.readFrame());
        window->swap();
    }
}
// Arguments: planets, burning planets, window width. Two planets show what the rest of the
// scene costs; the 1024-pixel cases are the ones held to the frame-rate budget.
BENCHMARK(BM_DrawBurningBoard)
    ->Args({100, 0, 800})
    ->Args({100, 20, 800})
    ->Args({2, 0, 800})
    ->Args({100, 0, 1024})
    ->Args({100, 20, 1024})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The processor time of one frame of the menu, its controls over the sky and the backdrop's
// board, at 800 x 600: each frame a whole tick and a drawing, even when nothing changed.
// `settle`: frames ticked without drawing first, so that the menu has come to rest (the case
// the budget is for) rather than still sliding in.
void drawMenu(benchmark::State& state, int settle, const char* picture) {
    ensureDisplay();
    std::string error;
    auto window = vx::Window::open("bench", {0, 0, 800, 600}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    vx::Renderer renderer;
    vx::FormOptions options;
    options.frameSleep = false;
    options.assetDirectory = assetDirectory;
    vx::TForm1 form(*window, options);
    form.windowGlide.setTargets(0, 0, 800, 600);
    double t = 10;
    auto tick = [&] {
        form.tick(1.0 / 60, t);
        t += 1.0 / 60;
    };
    auto frame = [&] {
        tick();
        renderer.draw(form.world.scene(), 800, 600);
        window->swap();
    };
    for (int i = 0; i < settle; ++i) tick();
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    glFinish();
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) frame();
    glFinish();
    state.counters["cpu_ms"] =
        1000 * (processCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    if (!frameDirectory.empty()) {
        tick();
        renderer.draw(form.world.scene(), 800, 600);
        vx::savePng(frameDirectory + "/" + picture, renderer.readFrame());
        window->swap();
    }
}

// The menu at rest, as a player reads it: 20 s after it was opened.
void BM_DrawMenu(benchmark::State& state) {
    drawMenu(state, 20 * 60, "menu_800.png");
}
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The menu's first second, while it slides in: every control moves in every frame.
void BM_DrawMenuSlidingIn(benchmark::State& state) {
    drawMenu(state, 0, "menu_sliding_800.png");
}
BENCHMARK(BM_DrawMenuSlidingIn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--assets") == 0)
            assetDirectory = argv[i + 1];
        else if (std::strcmp(argv[i], "--frames") == 0)
            frameDirectory = argv[i + 1];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
