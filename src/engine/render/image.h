#pragma once
// An RGBA picture in memory, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Reads a PNG file; false (and an empty image) when it cannot be read or is not a PNG.
bool loadImage(const std::string& path, Image& image);
bool savePng(const std::string& path, const Image& image);

} // namespace vx
