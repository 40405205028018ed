#pragma once
// A window frame without a window: for running the game's frame step headless.
#include "engine/platform/windowframe.h"

namespace vx {

class MemoryWindowFrame : public WindowFrame {
  public:
    MemoryWindowFrame(int screenWidth, int screenHeight, Bounds bounds)
        : screenW_(screenWidth), screenH_(screenHeight), bounds_(bounds) {}
    Bounds bounds() const override { return bounds_; }
    void setBounds(const Bounds& b) override;
    int screenWidth() const override { return screenW_; }
    int screenHeight() const override { return screenH_; }
    bool stayOnTop() const override { return onTop_; }
    void setStayOnTop(bool on) override { onTop_ = on; }
    double dpi() const override { return 96.0; }
    void globalPointer(int& x, int& y) const override {
        x = pointerX;
        y = pointerY;
    }
    int pointerX = 0, pointerY = 0;
    // How many times the bounds were changed.
    int moves = 0;

  private:
    int screenW_, screenH_;
    Bounds bounds_;
    bool onTop_ = false;
};

} // namespace vx
