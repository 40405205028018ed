#include "app/gameloop.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/mainform.h"
#include "app/options.h"
#include "app/scriptedpad.h"
#include "core/version.h"
#include "engine/io/exedir.h"
#include "records/gamestore.h"
#include "engine/platform/clock.h"
#include "engine/gui/fonts.h"
#include "engine/platform/framepacer.h"
#include "engine/platform/window.h"
#include "engine/render/fontatlas.h"
#include "engine/render/renderer.h"
#include "menu/settings.h"

namespace vx {

namespace {

// The game's window and its renderer as the loop's surface.
class WindowSurface : public FrameSurface {
  public:
    WindowSurface(Window& window, Renderer& renderer) : window_(window), renderer_(renderer) {}
    bool poll(Event& e) override { return window_.poll(e); }
    bool waitForEvent(double seconds) override { return window_.waitForEvent(seconds); }
    void applyView(int antiAliasing, bool vsync, const std::string& title) override {
        if (renderer_.antiAliasing() != antiAliasing)
            renderer_.setAntiAliasing(antiAliasing);
        if (window_.vsync() != vsync)
            window_.setVsync(vsync);
        if (title != title_)
            window_.setTitle(title_ = title);
    }
    bool draw(Scene& scene) override {
        int w = 0, h = 0;
        window_.drawableSize(w, h);
        if (window_.takePictureLost())
            renderer_.forgetShownFrame();
        // A frame that would show the very picture on screen is neither drawn nor swapped.
        if (!renderer_.drawIfChanged(scene, w, h))
            return false;
        window_.swap();
        return true;
    }
    bool swapWaitsForDisplay() const override { return window_.swapWaitsForDisplay(); }
    double refreshRate() const override { return window_.refreshRate(); }

  private:
    Window& window_;
    Renderer& renderer_;
    std::string title_;
};

FramePacer::Waits surfaceWaits(FrameSurface& surface) {
    FramePacer::Waits waits;
    // A resting frame's wait ends with the first event: the player's input is answered at once.
    waits.untilInput = [&surface](FramePacer::Clock::time_point until) {
        return surface.waitForEvent(
            std::chrono::duration<double>(until - FramePacer::Clock::now()).count());
    };
    return waits;
}

} // namespace

GameLoop::GameLoop(TForm1& form, FrameSurface& surface, std::FILE* errors)
    : form_(form), surface_(surface), guard_(errors), pacer_(surfaceWaits(surface)) {
    clock_.tick();
}

bool GameLoop::update(ScriptedPad* pad) {
    if (pad)
        pad->pump();
    Event e;
    bool input = false;
    while (surface_.poll(e)) {
        guard_.run([&] { form_.handleEvent(e); });
        input = true;
    }
    guard_.run([&] { form_.timers.service(clock_.now()); });
    const double dt = clock_.tick();
    // A frame step abandoned half way leaves the scene as it got: the frame is still drawn.
    guard_.run([&] { form_.tick(dt, clock_.now()); });
    return input;
}

void GameLoop::draw(bool input) {
    surface_.applyView(form_.view().antiAliasing, form_.view().vsync,
                       form_.menuBridge.windowTitle());
    const bool drawn = surface_.draw(form_.world.scene());
    if (drawn)
        form_.timers.frameDrawn();
    if (input || form_.viewMoving())
        pacer_.noteActivity();
    const bool resting = pacer_.resting();
    form_.reporter.reportFramePace(resting);
    // Without vertical sync nothing else holds the loop to the display's pace; with it, the
    // swap does, but a frame not drawn has no swap to wait for, and a still view is drawn more
    // slowly either way.
    if (!drawn || !surface_.swapWaitsForDisplay() || resting) {
        pacer_.setRate(surface_.refreshRate());
        pacer_.wait();
    }
}

void GameLoop::run(long frameLimit, ScriptedPad* pad) {
    long frames = 0;
    while (!form_.closeRequested()) {
        // --- Update ---
        const bool input = update(pad);
        // --- Draw ---
        draw(input);
        if (frameLimit > 0 && ++frames >= frameLimit)
            form_.close();
    }
}

int runGame(int argc, const char* const* argv) {
    // --- Initialization ---
    CommandLine cl = parseCommandLine(argc, argv);
    if (!cl.ok) {
        std::fprintf(stderr, "vortalix3d: %s\n", cl.error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (cl.showVersion) {
        std::printf("vortalix3d %s\n", gameVersion);
        return 0;
    }
    std::string exeDir = executableDirectory();
    cl.form.assetDirectory = findDataDirectory(exeDir);
    if (cl.form.assetDirectory.empty()) {
        std::fprintf(stderr, "vortalix3d: %s\n", missingDataMessage(exeDir).c_str());
        return 1;
    }
    cl.form.settingsFile = settingsFilePath(exeDir, cl.form.assetDirectory, settingsFileName);
    // A copy whose folder turned read-only still has the player's file beside it. Runs that
    // save nothing (as the menu's close decides) read it in place.
    const bool savesSettings = !cl.form.autostart && cl.form.iaSpeed <= 0;
    // Scripted runs leave the player's games as they are, as they leave the settings.
    if (!cl.dataFolder.empty())
        cl.form.dataFolder = cl.dataFolder;
    else if (savesSettings)
        cl.form.dataFolder = dataFolder(exeDir, cl.form.assetDirectory, settingsFileName);
    cl.form.settingsFile =
        adoptSettingsFile(exeDir + "/" + settingsFileName, cl.form.settingsFile, savesSettings);
    std::string error;
    auto window = Window::open("Vortalix 3d", Bounds{0, 0, 800, 600}, error);
    if (!window) {
        std::fprintf(stderr, "vortalix3d: cannot start: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<Renderer> renderer;
    try {
        renderer = std::make_unique<Renderer>();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "vortalix3d: cannot start: %s\n", ex.what());
        return 1;
    }
    // Without any font the game cannot show a word: say what to install before anything runs.
    try {
        renderer->fontAtlas(menuFont());
        renderer->fontAtlas(scoreFont());
    } catch (const FontMissing& ex) {
        std::fprintf(stderr, "vortalix3d: %s\n", ex.what());
        return 1;
    }
    TForm1 form(*window, cl.form);
    window->setSystemPointerVisible(false);
    std::unique_ptr<ScriptedPad> pad;
    if (!cl.virtualPadScript.empty()) {
        pad = std::make_unique<ScriptedPad>();
        if (!pad->open(*window, cl.virtualPadScript, error)) {
            std::fprintf(stderr, "vortalix3d: %s\n", error.c_str());
            return 1;
        }
    }
    WindowSurface surface(*window, *renderer);
    try {
        GameLoop(form, surface).run(cl.frameLimit, pad.get());
    } catch (const FontMissing& ex) {
        // The fonts went away while the game ran: nothing was saved and nothing is lost.
        std::fprintf(stderr, "vortalix3d: %s\n", ex.what());
        return 1;
    }
    // --- Shutdown ---
    // Settings that could not be saved are told in one line on standard error, and the game
    // ends at once. No box after the loop: the system's box runs in a child process of its own,
    // which a signal to the game neither reaches nor ends, and which outlives a killed game.
    form.FormClose();
    return 0;
}

} // namespace vx
