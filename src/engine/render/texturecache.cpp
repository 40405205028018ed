#include "engine/render/texturecache.h"

#include <algorithm>
#include <cstdio>

#include "engine/io/safefile.h"
#include "engine/render/image.h"

namespace vx {

namespace {

GlTexture upload(const Image& image) {
    GlTexture t = makeTexture();
    glBindTexture(GL_TEXTURE_2D, t.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    // The smaller levels are made here rather than by glGenerateMipmap: a software rasteriser
    // generates them with a blitting shader it compiles anew in every process, a good part of
    // the time to the first frame. Rows of four-byte pixels need no unpack alignment.
    const Image* above = &image;
    Image level;
    for (GLint n = 1; above->width > 1 || above->height > 1; ++n) {
        level = nextMipLevel(*above);
        above = &level;
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

Image plainGrey() {
    Image img;
    img.width = img.height = 1;
    img.rgba = {128, 128, 128, 255};
    return img;
}

} // namespace

GLuint TextureCache::texture(const MaterialLibrary& library, const Material& material) {
    if (material.texture.empty())
        return 0;
    auto it = textures_.find(material.texture);
    if (it != textures_.end())
        return it->second.id();
    Image image;
    std::string path = library.texturePath(material);
    std::string error;
    if (!loadImage(path, image, &error)) {
        reportFile(path, error + ", texture drawn plain grey");
        ++missing_;
        image = plainGrey();
    } else {
        // GL rows start at the bottom.
        std::size_t row = static_cast<std::size_t>(image.width) * 4;
        for (int y = 0; y < image.height / 2; ++y)
            std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                             image.rgba.begin() + (image.height - 1 - y) * row);
    }
    auto [pos, _] = textures_.emplace(material.texture, upload(image));
    return pos->second.id();
}

} // namespace vx
