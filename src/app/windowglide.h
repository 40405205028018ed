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
    // The window heads for this place, keeping the size it is headed for.
    void moveTo(int left, int top);
    // The window heads for this size, keeping the place it is headed for.
    void resizeTo(int width, int height);
    // The window heads for this place and size.
    void setTargets(int left, int top, int width, int height);
    // One frame's step towards the targets; the window is kept on the screen.
    void animateWindow(double dt);
    // The window has reached its place and size.
    bool atTarget() const;
    // The window was moved or resized from outside: while the glide was at rest, where it now
    // is becomes its place and size (no smaller than the smallest window); a change in the
    // middle of a glide is the glide's own, late, and changes nothing.
    void windowChangedOutside();
    // Whether a point in client pixels is inside the window.
    bool isOnScreen(double x, double y) const;
    // Pointer position in the window, from its position on the screen.
    void pointerPosition(int& x, int& y) const;

    bool windowDrag() const { return windowDrag_; }
    // Where and how large the window is headed, in screen pixels.
    int targetLeft() const { return targetLeft_; }
    int targetTop() const { return targetTop_; }
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }

  private:
    WindowFrame& frame_;
    bool windowDrag_ = false;
    int targetLeft_ = 0, targetTop_ = 0;
    int targetWidth_ = kDefaultWindowWidth, targetHeight_ = kDefaultWindowHeight;
    // The window stood at its targets after the last step.
    bool settled_ = false;
};

} // namespace vx
