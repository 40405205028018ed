#include "app/windowglide.h"

#include <cmath>
#include <cstdlib>

#include "core/utils.h"

namespace vx {

namespace {

// One of the window's four numbers a step closer to its target. Rounding alone would stall
// the glide once the step is under half a pixel (ten pixels short at 60 frames per second),
// so every frame moves at least one pixel.
int glide(int current, int target, double dt) {
    if (current == target)
        return current;
    if (std::abs(current - target) < 2)
        return target;
    int next = static_cast<int>(std::nearbyint(approachValue(current, target, dt, 3, 0.0001)));
    if (next == current)
        next += target > current ? 1 : -1;
    return next;
}

} // namespace

void WindowGlide::holdPlace() {
    targetLeft = frame_.bounds().left;
    targetTop = frame_.bounds().top;
}

void WindowGlide::setWindowDrag(bool on) {
    windowDrag = on;
}

void WindowGlide::animateWindow(double dt) {
    Bounds b = frame_.bounds();
    b.width = glide(b.width, targetWidth, dt);
    b.height = glide(b.height, targetHeight, dt);
    b.left = glide(b.left, targetLeft, dt);
    b.top = glide(b.top, targetTop, dt);
    frame_.setBounds(b);
    // Keep it on the screen; a window wider than the screen ends with its left edge negative.
    if (b.top < 0) {
        b.top = targetTop = 0;
    }
    if (b.left < 0) {
        b.left = targetLeft = 0;
    }
    if (b.left + b.width > frame_.screenWidth()) {
        b.left = targetLeft = frame_.screenWidth() - b.width;
    }
    if (b.top + b.height > frame_.screenHeight()) {
        b.top = targetTop = frame_.screenHeight() - b.height;
    }
    frame_.setBounds(b);
    frame_.setStayOnTop(targetHeight == frame_.screenHeight());
}

bool WindowGlide::atTarget() const {
    const Bounds b = frame_.bounds();
    return b.left == targetLeft && b.top == targetTop && b.width == targetWidth &&
           b.height == targetHeight;
}

bool WindowGlide::isOnScreen(double x, double y) const {
    Bounds b = frame_.bounds();
    return x >= 0 && x < b.width && y >= 0 && y < b.height;
}

void WindowGlide::pointerPosition(int& x, int& y) const {
    frame_.globalPointer(x, y);
    Bounds b = frame_.bounds();
    x -= b.left;
    y -= b.top;
}

} // namespace vx
