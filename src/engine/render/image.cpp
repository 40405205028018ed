#include "engine/render/image.h"

#include <string_view>

#include "engine/io/safefile.h"
#include "engine/render/pngcodec.h"

namespace vx {

namespace {

// Far above any picture of the game (its largest texture is a few MiB).
constexpr std::uint64_t imageFileLimit = 64ull << 20;

bool startsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

bool loadImage(const std::string& path, Image& image, std::string* error) {
    image = Image{};
    std::string bytes;
    FileProblem problem;
    if (!readRegularFile(path, bytes, imageFileLimit, problem)) {
        if (error) *error = problem.reason;
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!png::decodeRgba(data, bytes.size(), image.width, image.height, image.rgba)) {
        image = Image{};
        if (error) {
            if (startsWith(bytes, "\x89PNG\r\n\x1a\n"))
                *error = "damaged PNG image";
            else
                *error = "not a PNG image";
        }
        return false;
    }
    return true;
}

bool savePng(const std::string& path, const Image& image) {
    if (image.empty())
        return false;
    return png::writeRgba(path, image.width, image.height, image.rgba.data());
}

} // namespace vx
