#include "engine/render/image.h"

// The decoder and the writer themselves are built in stbimage.cpp.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <limits>
#include <string_view>

#include "engine/io/safefile.h"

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
    int w = 0, h = 0, n = 0;
    unsigned char* data = nullptr;
    if (bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                     static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        if (error) {
            if (startsWith(bytes, "\x89PNG\r\n\x1a\n"))
                *error = "damaged PNG image";
            else
                *error = "not a PNG image";
        }
        return false;
    }
    image.width = w;
    image.height = h;
    image.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool savePng(const std::string& path, const Image& image) {
    if (image.empty())
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

} // namespace vx
