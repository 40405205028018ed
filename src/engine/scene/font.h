#pragma once
// Which face a text is drawn in. The renderer turns it into a glyph atlas.
#include <string>

namespace vx {

struct Font {
    std::string family = "DejaVu Sans";
    bool bold = true;
    // Height of the characters in pixels.
    int pixelSize = 16;
    bool operator==(const Font&) const = default;
};

} // namespace vx
