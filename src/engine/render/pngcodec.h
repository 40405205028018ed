#pragma once
// The PNG decoder and writer under the image functions, kept to one file of their own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::png {

// Decodes a PNG held in memory to 8-bit RGBA rows from the top; false when the bytes are not a
// PNG it can read.
bool decodeRgba(const std::uint8_t* bytes, std::size_t size, int& width, int& height,
                std::vector<std::uint8_t>& rgba);
// Writes 8-bit RGBA rows from the top as a PNG file; false when it cannot.
bool writeRgba(const std::string& path, int width, int height, const std::uint8_t* rgba);

} // namespace vx::png
