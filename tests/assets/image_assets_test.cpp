// The generated textures: present, decodable, of the size the game draws them at, and
// really pictures (not flat, dark where they are added to the scene, seamless where they
// repeat).
#include "asset_files.h"
#include "decoded_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Selects which alpha check `AlphaSuitsHowItIsDrawn` applies to a texture.
enum class Blend { Opaque, Translucent, Additive };

struct ImageCase {
    const char* name;
    int width, height;
    Blend blend;
};

// Each entry gives a texture's base name under textures/, its expected width and height, and its
// blend. Every entry becomes one case of each `ImageAsset` test, named after the texture.
const std::vector<ImageCase> kImages = {
    {"mercury", 512, 256, Blend::Opaque},      {"venus", 512, 256, Blend::Opaque},
    {"earth", 512, 256, Blend::Opaque},        {"mars", 512, 256, Blend::Opaque},
    {"jupiter", 512, 256, Blend::Opaque},      {"saturn", 512, 256, Blend::Opaque},
    {"uranus", 512, 256, Blend::Opaque},       {"neptune", 512, 256, Blend::Opaque},
    {"sun", 512, 256, Blend::Opaque},          {"stars", 512, 512, Blend::Opaque},
    {"star1", 64, 64, Blend::Additive},        {"metal", 256, 256, Blend::Opaque},
    {"planetesel", 128, 128, Blend::Additive}, {"gui", 256, 256, Blend::Translucent},
    {"bordure", 16, 256, Blend::Opaque},       {"score", 128, 128, Blend::Additive},
    {"banner", 800, 50, Blend::Opaque},      {"mouse", 48, 48, Blend::Additive},
    {"mousedestroy", 48, 48, Blend::Additive}, {"mousedrag", 48, 48, Blend::Additive},
    {"mousesel", 48, 48, Blend::Additive},     {"mouseturn", 48, 48, Blend::Additive},
    {"mouseattend", 48, 48, Blend::Additive},  {"mousedir", 48, 48, Blend::Additive},
    {"gen1content", 120, 80, Blend::Opaque},   {"gen1pascontent", 120, 80, Blend::Opaque},
    {"gen2content", 120, 80, Blend::Opaque},   {"gen2pascontent", 120, 80, Blend::Opaque},
    {"flag_english", 100, 80, Blend::Opaque},  {"flag_francais", 100, 80, Blend::Opaque},
};

DecodedImage texture(const std::string& name) {
    return decodeImage(assetPath("textures/" + name + ".png"));
}

// Computes variance as E[l²] − E[l]². For example, if half the pixels have luminance 0 and half
// have 1, the result is 0.5 − 0.25 = 0.25. A single flat colour gives 0.
double lumaVariance(const DecodedImage& img) {
    double sum = 0, sq = 0, n = double(img.width) * img.height;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double l = img.luminance(x, y);
            sum += l, sq += l * l;
        }
    return sq / n - (sum / n) * (sum / n);
}

// Mean colour difference between two columns (or rows, when `rows`).
double lineDifference(const DecodedImage& img, int a, int b, bool rows) {
    // `n` is the length of one line: a row spans the width and a column spans the height.
    int n = rows ? img.width : img.height;
    double d = 0;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            d += rows ? std::fabs(img.channel(i, a, c) - img.channel(i, b, c))
                      : std::fabs(img.channel(a, i, c) - img.channel(b, i, c));
    // Alpha is ignored; the sum is averaged over the three colour channels and every pixel of the
    // line.
    return d / (3.0 * n);
}

// The wrap seam should differ no more than neighbouring lines typically do inside the image.
void expectSeamless(const DecodedImage& img, bool rows, const std::string& what) {
    // `n` is the number of lines across the wrap direction, so `n - 1` and `0` are the two lines
    // that meet when the image repeats.
    int n = rows ? img.height : img.width;
    double inside = 0;
    // Samples seven interior neighbour pairs at the eighths. For a width of 512 these are columns
    // 64/65, 128/129, …, 448/449.
    for (int k = 1; k < 8; ++k) {
        int a = n * k / 8;
        inside += lineDifference(img, a, a + 1, rows);
    }
    inside /= 7;
    double seam = lineDifference(img, n - 1, 0, rows);
    // The 0.01 term keeps nearly uniform images, where `inside` is close to 0, from failing on
    // tiny noise at the seam.
    EXPECT_LE(seam, 2.5 * inside + 0.01)
        << what << (rows ? " rows" : " columns") << " inside " << inside;
}

// Lets gtest print a case by its texture name in messages instead of as raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageAsset : public testing::TestWithParam<ImageCase> {};

TEST_P(ImageAsset, DecodesAtItsSizeAndIsNotFlat) {
    const ImageCase& c = GetParam();
    DecodedImage img = texture(c.name);
    ASSERT_TRUE(img.loaded()) << c.name;
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
    // Rejects textures that decode but are a single flat shade.
    EXPECT_GT(lumaVariance(img), 0.0005) << c.name << " looks flat";
}

TEST_P(ImageAsset, AlphaSuitsHowItIsDrawn) {
    const ImageCase& c = GetParam();
    DecodedImage img = texture(c.name);
    ASSERT_TRUE(img.loaded());
    int w = img.width, h = img.height;
    switch (c.blend) {
    case Blend::Opaque:
        // Only a grid of every 7th row and 5th column is checked. `ASSERT_EQ` stops at the first
        // pixel that is not fully opaque.
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 5)
                ASSERT_EQ(img.channel(x, y, 3), 1.0f) << c.name << " at " << x << "," << y;
        break;
    case Blend::Additive: {
        // added to the scene: black at the corners, something bright, alpha follows light
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_LT(img.brightest(x, y), 0.05f) << c.name << " corner " << x << "," << y;
        float peak = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                peak = std::max(peak, img.brightest(x, y));
                // For additively drawn sprites, alpha must equal the brightest channel, capped at
                // 1. The tolerance of 1.5/255 allows about one and a half 8-bit steps.
                ASSERT_NEAR(img.channel(x, y, 3), std::min(1.0f, img.brightest(x, y)), 1.5f / 255)
                    << c.name;
            }
        EXPECT_GT(peak, 0.8f) << c.name;
        break;
    }
    case Blend::Translucent: {
        // `clear` counts fully transparent pixels and `solid` counts pixels with alpha above 0.6.
        // The texture needs at least one clear pixel and more than a quarter solid ones; for
        // 256×256 that is more than 16384.
        int clear = 0, solid = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float a = img.channel(x, y, 3);
                clear += a == 0;
                solid += a > 0.6f;
            }
        EXPECT_GT(clear, 0) << c.name;
        EXPECT_GT(solid, w * h / 4) << c.name;
        break;
    }
    }
}

// gtest requires case names to be unique identifiers, so texture names must stay unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Textures, ImageAsset, testing::ValuesIn(kImages),
                         [](const testing::TestParamInfo<ImageCase>& i) {
                             return std::string(i.param.name);
                         });

// Only the columns are checked, because the skins repeat left to right around the planet.
TEST(PlanetSkins, WrapAroundInLongitude) {
    for (const char* name :
         {"mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune", "sun"}) {
        DecodedImage img = texture(name);
        ASSERT_TRUE(img.loaded()) << name;
        expectSeamless(img, false, name);
    }
}

TEST(PlanetSkins, AreAllDifferent) {
    const char* names[] = {"mercury", "venus",  "earth",   "mars", "jupiter",
                           "saturn",  "uranus", "neptune", "sun"};
    std::vector<std::vector<double>> means;
    for (const char* n : names) {
        DecodedImage img = texture(n);
        ASSERT_TRUE(img.loaded());
        // Holds the mean of each colour channel. Each sample is divided by the pixel count as it
        // is added, so the sums stay in 0–1.
        std::vector<double> m(3, 0);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                for (int c = 0; c < 3; ++c)
                    m[c] += img.channel(x, y, c) / (img.width * img.height);
        means.push_back(m);
    }
    for (size_t i = 0; i < means.size(); ++i)
        for (size_t j = i + 1; j < means.size(); ++j) {
            // The L1 distance between two mean colours must exceed 0.04 for every one of the 36
            // pairs among the nine skins.
            double d = std::fabs(means[i][0] - means[j][0]) + std::fabs(means[i][1] - means[j][1]) +
                       std::fabs(means[i][2] - means[j][2]);
            EXPECT_GT(d, 0.04) << names[i] << " and " << names[j] << " look alike";
        }
}

TEST(SkyTile, IsDarkWithBrightStarsAndTiles) {
    DecodedImage img = texture("stars");
    ASSERT_TRUE(img.loaded());
    double mean = 0;
    int bright = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            mean += img.luminance(x, y);
            bright += img.luminance(x, y) > 0.6f;
        }
    mean /= img.width * img.height;
    EXPECT_LT(mean, 0.08);
    EXPECT_GT(bright, 100);
    // Bright stars must be fewer than 2% of the pixels; for 512×512 that is under 5242.
    EXPECT_LT(bright, img.width * img.height / 50);
    // The sky is checked in both directions because it repeats horizontally and vertically.
    expectSeamless(img, false, "stars");
    expectSeamless(img, true, "stars");
}

TEST(TilingStrips, RepeatWithoutSeam) {
    DecodedImage metal = texture("metal"), border = texture("bordure");
    ASSERT_TRUE(metal.loaded() && border.loaded());
    expectSeamless(metal, false, "metal");
    expectSeamless(metal, true, "metal");
    // Only the vertical wrap of `bordure` is checked.
    expectSeamless(border, true, "bordure");
}

// Mean brightness in a square around (cx, cy).
float brightnessNear(const DecodedImage& img, int cx, int cy, int r) {
    float s = 0;
    int n = 0;
    for (int y = std::max(0, cy - r); y <= std::min(img.height - 1, cy + r); ++y)
        for (int x = std::max(0, cx - r); x <= std::min(img.width - 1, cx + r); ++x)
            s += img.brightest(x, y), ++n;
    return s / n;
}

TEST(Pointers, ArrowsPointAtTheHotSpot) {
    // the sprite's centre is drawn 12 pixels right of and below the pointer, so the pointer
    // itself is at (12, 12) in the picture: the arrow's tip is there and nothing lies above
    // or left of it
    for (const char* name : {"mouse", "mousesel"}) {
        DecodedImage img = texture(name);
        ASSERT_TRUE(img.loaded());
        // (13, 14) lies just below and right of the hot spot, on the arrow's body. (3, 3) is above
        // and left of it, and (40, 6) is far to the upper right; both must stay dark.
        EXPECT_GT(brightnessNear(img, 13, 14, 1), 0.3f) << name;
        EXPECT_LT(brightnessNear(img, 3, 3, 2), 0.05f) << name;
        EXPECT_LT(brightnessNear(img, 40, 6, 4), 0.05f) << name;
    }
}

TEST(Pointers, DirectionArrowPointsUp) {
    DecodedImage img = texture("mousedir");
    ASSERT_TRUE(img.loaded());
    // more light in the upper half's middle than at its sides, and a tip above the middle
    float top = 0, bottom = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            (y < 24 ? top : bottom) += img.brightest(x, y) * (std::abs(x - 24) > 9 ? 1 : 0);
    EXPECT_GT(top, bottom) << "the wide arrowhead should be in the upper half";
    // The tip at (24, 11) must be lit, and the bottom centre at (24, 44) must be dark.
    EXPECT_GT(brightnessNear(img, 24, 11, 1), 0.2f);
    EXPECT_LT(brightnessNear(img, 24, 44, 2), 0.05f);
}

TEST(Pointers, EveryImageIsDistinct) {
    const char* names[] = {"mouse",     "mousedestroy", "mousedrag", "mousesel",
                           "mouseturn", "mouseattend",  "mousedir"};
    std::vector<DecodedImage> imgs;
    for (const char* n : names)
        imgs.push_back(texture(n));
    for (size_t i = 0; i < imgs.size(); ++i)
        for (size_t j = i + 1; j < imgs.size(); ++j) {
            double d = 0;
            // Compares the raw RGBA arrays element by element, alpha included. This relies on all
            // pointer textures having the same 48×48 size.
            for (size_t k = 0; k < imgs[i].rgba.size(); ++k)
                d += std::fabs(imgs[i].rgba[k] - imgs[j].rgba[k]);
            EXPECT_GT(d / imgs[i].rgba.size(), 0.01) << names[i] << " and " << names[j];
        }
}

// Mean of red minus blue over the lower band (the uniform).
double uniformRedness(const DecodedImage& img) {
    double s = 0;
    int n = 0;
    // Covers the lower quarter of rows and the middle half of columns. For 120×80 that is y 60–79
    // and x 30–89, so n = 20 × 60 = 1200.
    for (int y = img.height * 3 / 4; y < img.height; ++y)
        for (int x = img.width / 4; x < img.width * 3 / 4; ++x, ++n)
            s += img.channel(x, y, 0) - img.channel(x, y, 2);
    return s / n;
}

TEST(GeneralFaces, MoodAndUniformShow) {
    for (int player : {1, 2}) {
        std::string p = std::to_string(player);
        DecodedImage pleased = texture("gen" + p + "content");
        DecodedImage cross = texture("gen" + p + "pascontent");
        ASSERT_TRUE(pleased.loaded() && cross.loaded());
        // the two moods differ in the face, not only in a few pixels
        int changed = 0;
        // A step of 4 visits only the red component of each pixel. `changed` counts pixels whose
        // red value moved by more than 0.1.
        for (size_t k = 0; k < pleased.rgba.size(); k += 4)
            changed += std::fabs(pleased.rgba[k] - cross.rgba[k]) > 0.1f;
        EXPECT_GT(changed, 60) << "player " << player;
        if (player == 1)
            EXPECT_GT(uniformRedness(pleased), 0.1) << "player 1 wears red";
        else
            EXPECT_LT(uniformRedness(pleased), -0.05) << "player 2 wears blue-violet";
    }
}

TEST(Flags, FrenchTricolourReadsBlueWhiteRed) {
    DecodedImage img = texture("flag_francais");
    ASSERT_TRUE(img.loaded());
    int y = img.height / 2, w = img.width;
    // The flag is sampled on its middle row at one sixth, one half and five sixths of the width;
    // for width 100 that is x = 16, 50 and 83. These points must read blue, white and red.
    EXPECT_GT(img.channel(w / 6, y, 2), img.channel(w / 6, y, 0) + 0.3f);
    EXPECT_GT(img.luminance(w / 2, y), 0.85f);
    EXPECT_GT(img.channel(5 * w / 6, y, 0), img.channel(5 * w / 6, y, 2) + 0.4f);
}

TEST(Flags, EnglishFlagHasCentralCrossOnBlue) {
    DecodedImage img = texture("flag_english");
    ASSERT_TRUE(img.loaded());
    int w = img.width, h = img.height;
    // the centre is red, the cross arms are red, a field between the arms is blue
    EXPECT_GT(img.channel(w / 2, h / 2, 0), 0.6f);
    EXPECT_GT(img.channel(w / 2, 2, 0), 0.6f);
    EXPECT_GT(img.channel(2, h / 2, 0), 0.6f);
    // For 100×80 this samples (30, 4), in the upper-left field between the cross arms, which must
    // be clearly more blue than red.
    EXPECT_GT(img.channel(w * 3 / 10, h / 20, 2), img.channel(w * 3 / 10, h / 20, 0) + 0.2f);
}

} // namespace
