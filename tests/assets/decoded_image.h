#pragma once

#include <string>
#include <vector>

// A PNG read back with stb_image as 8-bit RGBA, values scaled to [0, 1].
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<float> rgba;

    bool loaded() const { return !rgba.empty(); }
    float channel(int x, int y, int c) const { return rgba[(size_t(y) * width + x) * 4 + c]; }
    float brightest(int x, int y) const;
    float luminance(int x, int y) const;
};

DecodedImage decodeImage(const std::string& path);
