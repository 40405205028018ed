#pragma once
// A control's rectangle in window pixels, from the client area's top-left corner, y down.

namespace vx {

struct GuiRect {
    float left = 0, top = 0, width = 0, height = 0;
    bool contains(float x, float y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const GuiRect&) const = default;
};

} // namespace vx
