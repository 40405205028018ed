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

// Reads a PNG file; false (and an empty image) when it cannot be read, with the reason in error
// when asked: "not found", "not a regular file", "not a PNG image", ...
bool loadImage(const std::string& path, Image& image, std::string* error = nullptr);
bool savePng(const std::string& path, const Image& image);

// The next smaller level of a texture's mipmap chain: each side halved (rounded down, at least
// one pixel), each pixel read bilinearly at its centre from the level given, its edges clamped.
// That is the picture the GL driver's own mipmap generation makes, and even sides come out as the
// plain average of each 2x2 block. Made here, the software rasteriser is spared compiling a
// blitting shader at start-up for something a few milliseconds of plain arithmetic do.
Image nextMipLevel(const Image& level);

} // namespace vx
