#include "app/gameloop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/mainform.h"
#include "app/options.h"
#include "app/scriptedpad.h"
#include "core/version.h"
#include "engine/io/exedir.h"
#include "engine/platform/clock.h"
#include "engine/gui/fonts.h"
#include "engine/platform/framepacer.h"
#include "engine/platform/window.h"
#include "engine/render/fontatlas.h"
#include "engine/render/renderer.h"
#include "menu/settings.h"

namespace vx {

namespace {

void frameLoop(TForm1& form, Window& window, Renderer& renderer, long frameLimit,
               ScriptedPad* pad) {
    Clock clock;
    FramePacer::Waits waits;
    // A resting frame's wait ends with the first event: the player's input is answered at once.
    waits.untilInput = [&window](FramePacer::Clock::time_point until) {
        return window.waitForEvent(
            std::chrono::duration<double>(until - FramePacer::Clock::now()).count());
    };
    FramePacer pacer(waits);
    long frames = 0;
    std::string title;
    clock.tick();
    while (!form.closeRequested()) {
        if (pad) pad->pump();
        Event e;
        bool input = false;
        while (window.poll(e)) {
            form.handleEvent(e);
            input = true;
        }
        form.timers.service(clock.now());
        double dt = clock.tick();
        form.tick(dt, clock.now());
        if (renderer.antiAliasing() != form.antiAliasing)
            renderer.setAntiAliasing(form.antiAliasing);
        if (window.vsync() != form.vsync)
            window.setVsync(form.vsync);
        if (form.windowTitle != title) window.setTitle(title = form.windowTitle);
        int w = 0, h = 0;
        window.drawableSize(w, h);
        renderer.draw(form.scene, w, h);
        window.swap();
        form.frameDrawn();
        if (input || form.viewMoving())
            pacer.noteActivity();
        const bool resting = pacer.resting();
        form.reportFramePace(resting);
        // Without vertical sync nothing else holds the loop to the display's pace; with it, the
        // swap does, but a still view is drawn more slowly either way.
        if (!window.swapWaitsForDisplay() || resting) {
            pacer.setRate(window.refreshRate());
            pacer.wait();
        }
        if (frameLimit > 0 && ++frames >= frameLimit)
            form.close();
    }
}

} // namespace

int runGame(int argc, const char* const* argv) {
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
    try {
        frameLoop(form, *window, *renderer, cl.frameLimit, pad.get());
    } catch (const FontMissing& ex) {
        // The fonts went away while the game ran: nothing was saved and nothing is lost.
        std::fprintf(stderr, "vortalix3d: %s\n", ex.what());
        return 1;
    }
    form.FormClose();
    // The game still closes; the player learns that the settings were not kept.
    if (!form.closeError.empty())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vortalix 3D",
                                 ("The settings could not be saved: " + form.closeError).c_str(),
                                 nullptr);
    return 0;
}

} // namespace vx
