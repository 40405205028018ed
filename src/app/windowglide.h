#pragma once
// The window's glide: the window eases towards the place and size the menu, the settings or a
// drag by its frame ask for, one step a frame, and is kept on the screen. A part of the main
// window.
#include "engine/platform/windowframe.h"
#include "menu/gamesettings.h"

namespace vx {

class WindowGlide {
  public:
    explicit WindowGlide(WindowFrame& frame) : frame_(frame) {}

    // The window glides from where it is now: the targets take its place.
    void holdPlace();
    // A drag by the frame starts or ends.
    void setWindowDrag(bool on);
    // One frame's step towards the targets; the window is kept on the screen.
    void animateWindow(double dt);
    // The window has reached its place and size.
    bool atTarget() const;
    // Whether a point in client pixels is inside the window.
    bool isOnScreen(double x, double y) const;
    // Pointer position in the window, from its position on the screen.
    void pointerPosition(int& x, int& y) const;

    bool windowDrag = false;
    // Where and how large the window is headed, in screen pixels.
    int targetLeft = 0, targetTop = 0;
    int targetWidth = kDefaultWindowWidth, targetHeight = kDefaultWindowHeight;

  private:
    WindowFrame& frame_;
};

} // namespace vx
