/*
 * Reads an image through stb_image forced to four channels and scales each byte into [0, 1]; a
 * failed load returns an empty image, which loaded() reports as false.
 */
#include "decoded_image.h"

#include <algorithm>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

DecodedImage decodeImage(const std::string& path) {
    DecodedImage img;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
    if (!data)
        return img;
    // The cast to size_t makes width times height times four a size_t product.
    img.rgba.resize(size_t(img.width) * img.height * 4);
    for (size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = data[i] / 255.0f;
    stbi_image_free(data);
    return img;
}

float DecodedImage::brightest(int x, int y) const {
    return std::max({channel(x, y, 0), channel(x, y, 1), channel(x, y, 2)});
}

float DecodedImage::luminance(int x, int y) const {
    return 0.2126f * channel(x, y, 0) + 0.7152f * channel(x, y, 1) + 0.0722f * channel(x, y, 2);
}
