/*
 * Loads PNG files into RGBA images, saves them, and makes mipmap levels in software. loadImage
 * reads the whole file, with a size limit, and then decodes it; on any failure the image is left
 * empty and a reason can be given. nextMipLevel resamples one level into the next through taps
 * worked out once per column and once per row.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/io/safefile.h"
#include "engine/render/pngcodec.h"

namespace vx {

namespace {

// Far above any picture of the game (its largest texture is a few MiB).
constexpr std::uint64_t imageFileLimit = 64ull << 20;

// A string shorter than the prefix compares unequal, so a very short file never matches.
bool startsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

bool loadImage(const std::string& path, Image& image, std::string* error) {
    // Cleared first, so a failure never leaves an earlier picture behind.
    image = Image{};
    std::string bytes;
    FileProblem problem;
    if (!readRegularFile(path, bytes, imageFileLimit, problem)) {
        if (error) *error = problem.reason;
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!png::decodeRgba(data, bytes.size(), image.width, image.height, image.rgba)) {
        // Reset, so that a failed decode returns the empty image the header promises.
        image = Image{};
        if (error) {
            // A file that starts like a PNG but does not decode is called damaged; any other file
            // is not a PNG.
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
    // An empty image writes nothing and returns false.
    if (image.empty())
        return false;
    return png::writeRgba(path, image.width, image.height, image.rgba.data());
}

namespace {

// Where a new level's row or column samples the level above: the two neighbours and the weight
// of the second.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0;
};

// For each of the `to` new samples, the position of its centre in the source: (i + 0.5) * from /
// to - 0.5. E.g. from 5 to 2 the scale is 2.5: i = 0 lands at 0.75 (taps 0 and 1, weight 0.75),
// and i = 1 lands at 3.25 (taps 3 and 4, weight 0.25). An exact halving puts every weight at 0.5.
std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> result(static_cast<std::size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        const float below = std::floor(at);
        Tap& t = result[static_cast<std::size_t>(i)];
        t.first = std::clamp(static_cast<int>(below), 0, from - 1);
        // The second tap is clamped at the last pixel, so a side of one pixel reads pixel 0 twice.
        t.second = std::clamp(static_cast<int>(below) + 1, 0, from - 1);
        t.weight = at - below;
    }
    return result;
}

} // namespace

Image nextMipLevel(const Image& level) {
    Image next;
    if (level.empty())
        return next;
    // E.g. 5x1 becomes 2x1.
    next.width = std::max(1, level.width / 2);
    next.height = std::max(1, level.height / 2);
    next.rgba.resize(static_cast<std::size_t>(next.width) * next.height * 4);
    const std::vector<Tap> across = taps(level.width, next.width);
    const std::vector<Tap> down = taps(level.height, next.height);
    std::uint8_t* out = next.rgba.data();
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            const std::uint8_t* a = level.pixel(column.first, row.first);
            const std::uint8_t* b = level.pixel(column.second, row.first);
            const std::uint8_t* c = level.pixel(column.first, row.second);
            const std::uint8_t* d = level.pixel(column.second, row.second);
            for (int k = 0; k < 4; ++k) {
                // Blends across first, then down; adding 0.5 rounds to the nearest value before
                // the cast.
                const float top = a[k] + (b[k] - a[k]) * column.weight;
                const float bottom = c[k] + (d[k] - c[k]) * column.weight;
                const float v = top + (bottom - top) * row.weight;
                *out++ = static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
        }
    }
    return next;
}

} // namespace vx
