#include "app/windowglide.h"

#include <cmath>
#include <algorithm>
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
    targetLeft_ = frame_.bounds().left;
    targetTop_ = frame_.bounds().top;
}

void WindowGlide::setWindowDrag(bool on) {
    windowDrag_ = on;
}

void WindowGlide::moveTo(int left, int top) {
    targetLeft_ = left;
    targetTop_ = top;
}

void WindowGlide::resizeTo(int width, int height) {
    targetWidth_ = width;
    targetHeight_ = height;
}

void WindowGlide::setTargets(int left, int top, int width, int height) {
    targetLeft_ = left;
    targetTop_ = top;
    targetWidth_ = width;
    targetHeight_ = height;
}

void WindowGlide::animateWindow(double dt) {
    Bounds b = frame_.bounds();
    b.width = glide(b.width, targetWidth_, dt);
    b.height = glide(b.height, targetHeight_, dt);
    b.left = glide(b.left, targetLeft_, dt);
    b.top = glide(b.top, targetTop_, dt);
    frame_.setBounds(b);
    // Keep it on the screen; a window wider than the screen ends with its left edge negative.
    if (b.top < 0) {
        b.top = targetTop_ = 0;
    }
    if (b.left < 0) {
        b.left = targetLeft_ = 0;
    }
    if (b.left + b.width > frame_.screenWidth()) {
        b.left = targetLeft_ = frame_.screenWidth() - b.width;
    }
    if (b.top + b.height > frame_.screenHeight()) {
        b.top = targetTop_ = frame_.screenHeight() - b.height;
    }
    frame_.setBounds(b);
    frame_.setStayOnTop(targetHeight_ == frame_.screenHeight());
    settled_ = atTarget();
}

void WindowGlide::windowChangedOutside() {
    if (!settled_ || windowDrag_)
        return;
    const Bounds b = frame_.bounds();
    setTargets(b.left, b.top, std::max(b.width, kMinWindowWidth),
               std::max(b.height, kMinWindowHeight));
}

bool WindowGlide::atTarget() const {
    const Bounds b = frame_.bounds();
    return b.left == targetLeft_ && b.top == targetTop_ && b.width == targetWidth_ &&
           b.height == targetHeight_;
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
