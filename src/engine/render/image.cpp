#include "engine/render/image.h"

// Every image of the game is a PNG. The JPEG decoder of the system's image header writes past
// its Huffman tables on a corrupt file, so it is left out rather than handed outside input.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstring>

namespace vx {

bool loadImage(const std::string& path, Image& image) {
    image = Image{};
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data)
        return false;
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
