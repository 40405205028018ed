#pragma once
// The main window object on a headless frame: the whole frame step without a window or GL.
#include <memory>

#include "app/mainform.h"
#include "engine/platform/memorywindowframe.h"

namespace vx::testing {

struct FormFixture {
    MemoryWindowFrame frame;
    std::unique_ptr<TForm1> form;
    double time = 0;

    explicit FormFixture(int screenWidth = 1024, int screenHeight = 768)
        : frame(screenWidth, screenHeight, {0, 0, 800, 600}) {
        FormOptions options;
        options.frameSleep = false;
        options.sound = false;
        options.assetDirectory = "/nonexistent";
        options.iaSpeed = 1500;
        form = std::make_unique<TForm1>(frame, options);
    }
    // One tick of the frame clock with a fixed step.
    void tick(double dt = 1.0 / 60) {
        time += dt;
        form->tick(dt, time);
    }
    void ticks(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            tick(dt);
    }
};

} // namespace vx::testing
