#pragma once

namespace vx {

// The band along the view's edge under the pointer, which scrolls the view that way.
enum class ScrollBand { None, Top, Right, Bottom, Left };

} // namespace vx
