#include "engine/render/pngcodec.h"

#include <limits>

// The system's single-header decoder and writer, built into this file alone. Their functions
// are static here: other libraries the game loads carry their own builds of the same header,
// with every format in them, and a call by name could otherwise end up in one of those.
//
// Every image of the game is a PNG. The header's JPEG decoder writes past its Huffman tables on
// a corrupt file, so it is left out rather than handed outside input.
//
// On a PNG whose first IDAT chunk is empty, the decoder copies zero bytes to its still-null data
// buffer. The copy itself does nothing, but a compiler may conclude from it that the buffer is
// not null and drop the decoder's later "no IDAT" check, so this file is built without that
// assumption (-fno-delete-null-pointer-checks), and without the sanitizer's check of it.
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vx::png {

bool decodeRgba(const std::uint8_t* bytes, std::size_t size, int& width, int& height,
                std::vector<std::uint8_t>& rgba) {
    rgba.clear();
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data)
        return false;
    width = w;
    height = h;
    rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool writeRgba(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

} // namespace vx::png
