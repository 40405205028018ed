// The renderer on a real GL context (a private virtual X server): what lands in the frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include "core/utf8.h"
#include "engine/gui/edit.h"
#include "engine/gui/fonts.h"
#include "engine/gui/label.h"
#include "engine/gui/root.h"
#include "engine/io/textfile.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/camera.h"
#include "engine/scene/proxy.h"
#include "engine/scene/sphere.h"
#include "xvfbserver.h"

namespace vx {
namespace {

// One window and renderer for the whole suite, as in the game.
class RenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        xvfb = new testing::XvfbServer(640, 480);
        setenv("DISPLAY", xvfb->display().c_str(), 1);
        std::string error;
        window = Window::open("render test", {0, 0, 200, 150}, error).release();
        if (window)
            renderer = new Renderer();
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete window;
        delete xvfb;
    }
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no GL window on the virtual X server";
        renderer->setAntiAliasing(1);
    }
    Image draw(Scene& scene) {
        renderer->draw(scene, 200, 150);
        Image img = renderer->readFrame();
        window->swap();
        return img;
    }
    static glm::ivec3 rgb(const Image& img, int x, int y) {
        const std::uint8_t* p = img.pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    // A plain unlit overlay square of one colour, or of a texture of the scene's texture folder
    // tinted by it.
    static HudSprite& square(Scene& scene, const char* material, glm::vec4 colour, Blending b,
                             glm::vec2 centre, float size, const char* texture = nullptr) {
        Material& m = scene.materials.add(material);
        if (texture)
            m.texture = texture;
        m.lit = false;
        m.diffuse = colour;
        m.blending = b;
        auto& s = scene.root.add<HudSprite>();
        s.material = material;
        s.position = {centre, 0};
        s.width = s.height = size;
        return s;
    }
    // A 16 x 16 picture of noise, grey or in colours, saved as NAME.png in a folder of its own
    // under the test's temporary folder; returns the folder.
    static std::filesystem::path noiseTexture(const std::string& folder, const std::string& name,
                                              std::uint32_t seed, bool colours) {
        const std::filesystem::path dir = ::testing::TempDir() + folder;
        std::filesystem::create_directories(dir);
        Image noise;
        noise.width = noise.height = 16;
        for (int i = 0; i < 16 * 16; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const auto v = static_cast<std::uint8_t>(seed >> 24);
            const auto g = colours ? static_cast<std::uint8_t>(seed >> 16) : v;
            const auto b = colours ? static_cast<std::uint8_t>(seed >> 8) : v;
            noise.rgba.insert(noise.rgba.end(), {v, g, b, 255});
        }
        EXPECT_TRUE(savePng((dir / (name + ".png")).string(), noise));
        return dir;
    }
    static testing::XvfbServer* xvfb;
    static Window* window;
    static Renderer* renderer;
};

testing::XvfbServer* RenderTest::xvfb = nullptr;
Window* RenderTest::window = nullptr;
Renderer* RenderTest::renderer = nullptr;

TEST_F(RenderTest, OverlayIsInWindowPixelsFromTheTopLeftAndAdditiveAdds) {
    Scene scene;
    square(scene, "red", {0.5f, 0, 0, 1}, Blending::Additive, {20, 20}, 20);
    square(scene, "red2", {0.5f, 0, 0, 1}, Blending::Additive, {30, 20}, 20);
    square(scene, "blue", {0, 0, 1, 1}, Blending::Opaque, {100, 140}, 10);
    Image img = draw(scene);
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 150);
    EXPECT_NEAR(rgb(img, 15, 20).r, 128, 2);
    EXPECT_NEAR(rgb(img, 25, 20).r, 255, 2); // both squares
    EXPECT_EQ(rgb(img, 100, 142), glm::ivec3(0, 0, 255));
    EXPECT_EQ(rgb(img, 100, 10), glm::ivec3(0, 0, 0));
    EXPECT_EQ(rgb(img, 15, 140), glm::ivec3(0, 0, 0));
}

TEST_F(RenderTest, LitSphereFacesTheLightAndFogDimsTheFar) {
    Scene scene;
    Material& m = scene.materials.add("white");
    m.ambient = {0, 0, 0, 1};
    m.diffuse = {1, 1, 1, 1};
    auto& cam = scene.root.add<Camera>();
    cam.position = {0, 0, 10};
    scene.camera = &cam;
    auto& light = scene.root.add<OmniLight>();
    light.position = {100, 0, 10};
    auto& near = scene.root.add<Sphere>();
    near.radius = 1;
    near.slices = near.stacks = 32;
    near.material = "white";
    Image lit = draw(scene);
    // The lens puts 1 unit at distance 10 about 82 pixels from the centre.
    glm::ivec3 right = rgb(lit, 100 + 70, 75), left = rgb(lit, 100 - 70, 75);
    EXPECT_GT(right.r, 150);
    EXPECT_LT(left.r, right.r / 2);
    EXPECT_EQ(rgb(lit, 5, 5), glm::ivec3(0, 0, 0));
    scene.fog.enabled = true;
    scene.fog.start = 2;
    scene.fog.end = 12;
    Image fogged = draw(scene);
    EXPECT_LT(rgb(fogged, 170, 75).r, right.r * 0.4);
    EXPECT_GT(rgb(fogged, 170, 75).r, 0);
}

TEST_F(RenderTest, AntiAliasingModeTakesEffectOnTheNextFrame) {
    Scene scene;
    auto& s = square(scene, "white", {1, 1, 1, 1}, Blending::Opaque, {100, 75}, 80);
    s.rotation.z = 30; // slanted edges
    auto shades = [&](int mode) {
        renderer->setAntiAliasing(mode);
        Image img = draw(scene);
        std::set<int> levels;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                levels.insert(img.pixel(x, y)[0]);
        return levels.size();
    };
    EXPECT_EQ(shades(1), 2u);
    EXPECT_GT(shades(5), 2u);
    EXPECT_GT(shades(3), 2u);
    EXPECT_EQ(shades(0), 2u);
    EXPECT_EQ(Renderer::samplesForMode(2), 2);
    EXPECT_EQ(Renderer::samplesForMode(4), 4);
}

TEST_F(RenderTest, TextIsDrawnFromItsTopLeftCorner) {
    Scene scene;
    auto& t = scene.root.add<HudText>();
    t.text = "FPS: 60.00";
    t.font.pixelSize = 16;
    t.colour = {0, 1, 0, 1};
    t.position = {15, 50, 0};
    Image img = draw(scene);
    int minX = 999, minY = 999, maxY = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.pixel(x, y)[1] > 128) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_GE(minX, 15);
    EXPECT_LE(minX, 18);
    EXPECT_GE(minY, 50);
    EXPECT_LE(maxY, 50 + 20);
    EXPECT_GT(renderer->textWidth(t.font, t.text), 60);
}

TEST_F(RenderTest, CentredAndRightAlignedTextSitAboutTheirAnchor) {
    struct Case {
        TextAlign align;
        // Where the anchor falls in the drawn text: 0 its left end, 0.5 its middle, 1 its right.
        double at;
    };
    for (const Case c : {Case{TextAlign::Left, 0}, Case{TextAlign::Centre, 0.5},
                         Case{TextAlign::Right, 1}}) {
        Scene scene;
        auto& t = scene.root.add<HudText>();
        t.text = "wins!";
        t.font.pixelSize = 24;
        t.colour = {0, 1, 0, 1};
        t.align = c.align;
        t.position = {100, 40, 0};
        Image img = draw(scene);
        int minX = 999, maxX = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.pixel(x, y)[1] > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        ASSERT_GT(maxX, minX) << c.at;
        EXPECT_NEAR(minX + (maxX - minX) * c.at, 100, 4) << c.at;
    }
}

// Every text of both language tables drawn in the menu's face: each character one to a cell
// of a grid, so that a character without a glyph shows as an empty cell, and the atlas says
// the face has every one of them (a face draws a box for a character it lacks).
TEST_F(RenderTest, EveryLanguageTextIsDrawnWithNoMissingGlyph) {
    const Font font = menuFont();
    FontAtlas& atlas = renderer->fontAtlas(font);
    constexpr int cellWidth = 16, cellHeight = 21, columns = 200 / cellWidth;
    int drawnTexts = 0;
    for (const char* name : {"english", "francais"}) {
        std::vector<std::string> lines;
        ASSERT_TRUE(readTextLines(std::string(VX_ASSETS_DIR) + "/lang/" + name, lines)) << name;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_TRUE(atlas.missingCharacters(lines[k]).empty()) << name << " line " << k + 1;
            const std::vector<char32_t> all = decodeUtf8(lines[k]);
            // A long line goes to the grid a gridful at a time.
            const std::size_t perGrid = std::size_t(columns * (150 / cellHeight));
            for (std::size_t from = 0; from < all.size(); from += perGrid) {
            const std::vector<char32_t> codes(all.begin() + static_cast<std::ptrdiff_t>(from),
                                              all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), from + perGrid)));
            Scene scene;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                auto& t = scene.root.add<HudText>();
                appendUtf8(t.text, codes[i]);
                t.font = font;
                t.position = {float(i % columns * cellWidth), float(i / columns * cellHeight), 0};
            }
            Image img = draw(scene);
            for (std::size_t i = 0; i < codes.size(); ++i) {
                if (codes[i] == ' ') continue;
                int ink = 0;
                int x0 = int(i % columns) * cellWidth, y0 = int(i / columns) * cellHeight;
                for (int y = y0; y < y0 + cellHeight; ++y)
                    for (int x = x0; x < x0 + cellWidth; ++x) ink += img.pixel(x, y)[0] > 100;
                EXPECT_GT(ink, 0) << name << " line " << k + 1 << ": character "
                                  << static_cast<unsigned>(codes[i]) << " drew nothing";
            }
            }
            ++drawnTexts;
        }
    }
    EXPECT_GE(drawnTexts, 70);
    // The check finds what it looks for: a character outside the atlas, and one it holds.
    EXPECT_EQ(atlas.missingCharacters("Vortalix \u4E2D 3D"), std::vector<char32_t>{0x4E2D});
    EXPECT_EQ(atlas.glyph(0x4E2D), nullptr);
    ASSERT_NE(atlas.glyph(0xE9), nullptr);
    EXPECT_TRUE(atlas.glyph(0xE9)->inFace);
}

// An accented letter is its own glyph, with its accent: more ink than the bare letter, above it.
TEST_F(RenderTest, AccentsAreDrawnOverTheirLetters) {
    auto inkOf = [&](const std::string& text, int& top) {
        Scene scene;
        auto& t = scene.root.add<HudText>();
        t.text = text;
        t.font = menuFont();
        t.position = {20, 20, 0};
        Image img = draw(scene);
        int ink = 0;
        top = 999;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.pixel(x, y)[0] > 100) {
                    ++ink;
                    top = std::min(top, y);
                }
        return ink;
    };
    struct Pair {
        const char *bare, *accented;
    } pairs[] = {{"e", "é"}, {"e", "è"}, {"e", "ê"}, {"A", "À"}, {"u", "ü"}, {"o", "ô"}, {"c", "ç"}};
    for (const Pair& p : pairs) {
        int bareTop = 0, accentedTop = 0;
        int bare = inkOf(p.bare, bareTop), accented = inkOf(p.accented, accentedTop);
        EXPECT_GT(accented, bare) << p.accented;
        if (std::string(p.bare) != "c") {
            EXPECT_LT(accentedTop, bareTop) << p.accented << " ink " << accented << " vs " << bare;
        }
    }
    // A byte that is not UTF-8 is read as the Latin-1 letter of that value.
    int latin1Top = 0, utf8Top = 0;
    EXPECT_EQ(inkOf("\xE9", latin1Top), inkOf("é", utf8Top));
}

TEST_F(RenderTest, MissingTextureImageGivesAPlainColourNotACrash) {
    Scene scene;
    scene.materials.textureDirectory = "/nonexistent";
    square(scene, "ghost", {1, 1, 1, 1}, Blending::Opaque, {100, 75}, 50, "ghost");
    const int before = renderer->textures().missingCount();
    Image img = draw(scene);
    draw(scene);
    EXPECT_EQ(renderer->textures().missingCount(), before + 1);
    EXPECT_EQ(rgb(img, 100, 75), glm::ivec3(128, 128, 128));
}

// The mipmap chain the game makes on the processor, level by level, on pictures small enough
// to check by hand.
TEST(MipLevels, HalveEachSideAndAverageWhatTheyCover) {
    struct Case {
        const char* what;
        Image level;
        Image expected;
    };
    auto image = [](int w, int h, std::vector<std::uint8_t> rgba) {
        Image i;
        i.width = w;
        i.height = h;
        i.rgba = std::move(rgba);
        return i;
    };
    const Case cases[] = {
        // Each channel its own average, rounded to the nearest: (0+1+1+1)/4 = 0.75, (255*2)/4.
        {"2x2 block", image(2, 2, {0, 255, 10, 0, 1, 0, 20, 255, 1, 255, 30, 0, 1, 0, 40, 255}),
         image(1, 1, {1, 128, 25, 128})},
        // Two blocks side by side stay apart.
        {"4x2 in two blocks",
         image(4, 2, {0, 0, 0, 0,   0, 0, 0, 0,   200, 200, 200, 200, 200, 200, 200, 200,
                      0, 0, 0, 0,   0, 0, 0, 0,   200, 200, 200, 200, 200, 200, 200, 200}),
         image(2, 1, {0, 0, 0, 0, 200, 200, 200, 200})},
        // An odd side: the one pixel left is read at the middle one's centre.
        {"3x1 row", image(3, 1, {0, 0, 0, 255, 90, 60, 30, 255, 180, 120, 60, 255}),
         image(1, 1, {90, 60, 30, 255})},
        // A side of one stays one while the other halves.
        {"1x2 column", image(1, 2, {10, 20, 30, 40, 30, 40, 50, 60}),
         image(1, 1, {20, 30, 40, 50})},
        {"1x1 is the last level", image(1, 1, {7, 8, 9, 10}), image(1, 1, {7, 8, 9, 10})},
        {"an empty picture has none", Image{}, Image{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image next = nextMipLevel(c.level);
        EXPECT_EQ(next.width, c.expected.width);
        EXPECT_EQ(next.height, c.expected.height);
        EXPECT_EQ(next.rgba, c.expected.rgba);
    }
}

// Down to one pixel, a chain from a picture of odd sides has the sizes GL asks of a complete
// texture, and a picture of one colour keeps that colour on every level.
TEST(MipLevels, ChainEndsAtOnePixelWithGlSizes) {
    Image level;
    level.width = 100;
    level.height = 7;
    for (int i = 0; i < level.width * level.height; ++i)
        level.rgba.insert(level.rgba.end(), {12, 34, 56, 78});
    const std::vector<std::pair<int, int>> sizes = {{50, 3}, {25, 1}, {12, 1}, {6, 1},
                                                    {3, 1},  {1, 1}};
    for (const auto& [w, h] : sizes) {
        level = nextMipLevel(level);
        ASSERT_EQ(level.width, w);
        ASSERT_EQ(level.height, h);
        ASSERT_EQ(level.rgba.size(), static_cast<std::size_t>(w * h * 4));
        for (std::size_t i = 0; i < level.rgba.size(); i += 4)
            ASSERT_EQ(std::vector<std::uint8_t>(level.rgba.begin() + i, level.rgba.begin() + i + 4),
                      (std::vector<std::uint8_t>{12, 34, 56, 78}))
                << "level " << w << "x" << h << " at " << i / 4;
    }
}

// Each level made on the processor is the one the driver's glGenerateMipmap makes from the same
// level above, to a step of rounding, for the sizes of the game's textures: square and not, sides
// of powers of two and not. (Compared level by level: both chains round at every level, and
// over eight or nine levels their roundings drift apart by a step or two more.)
TEST_F(RenderTest, MipLevelsAreTheDriversOwn) {
    const std::pair<int, int> sizes[] = {{16, 16}, {512, 256}, {100, 80}, {120, 80},
                                         {800, 50}, {48, 48},  {5, 3}};
    std::uint32_t seed = 12345;
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Image driver;
        driver.width = w;
        driver.height = h;
        for (int i = 0; i < w * h * 4; ++i) {
            seed = seed * 1664525u + 1013904223u;
            driver.rgba.push_back(static_cast<std::uint8_t>(seed >> 24));
        }
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     driver.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        int levels = 1, worst = 0;
        for (GLint n = 1; driver.width > 1 || driver.height > 1; ++n, ++levels) {
            const Image ours = nextMipLevel(driver);
            GLint dw = 0, dh = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, n, GL_TEXTURE_WIDTH, &dw);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, n, GL_TEXTURE_HEIGHT, &dh);
            ASSERT_EQ(ours.width, dw) << "level " << n;
            ASSERT_EQ(ours.height, dh) << "level " << n;
            driver.width = dw;
            driver.height = dh;
            driver.rgba.assign(ours.rgba.size(), 0);
            glGetTexImage(GL_TEXTURE_2D, n, GL_RGBA, GL_UNSIGNED_BYTE, driver.rgba.data());
            for (std::size_t i = 0; i < driver.rgba.size(); ++i)
                worst = std::max(worst, std::abs(int(driver.rgba[i]) - int(ours.rgba[i])));
        }
        glDeleteTextures(1, &texture);
        EXPECT_EQ(levels, 1 + static_cast<int>(std::floor(std::log2(std::max(w, h)))));
        EXPECT_LE(worst, 1) << "largest difference from the driver's level";
    }
}

// A picture drawn much smaller than it is reads its smaller levels: a fine black and white
// checker seen eight times smaller is an even grey, not black (levels missing make the
// texture incomplete) nor a stray black or white (a level not averaged).
TEST_F(RenderTest, TextureDrawnSmallShowsItsAveragedLevels) {
    const std::filesystem::path dir = ::testing::TempDir() + "checker";
    std::filesystem::create_directories(dir);
    Image checker;
    checker.width = checker.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            checker.rgba.insert(checker.rgba.end(), {v, v, v, 255});
        }
    ASSERT_TRUE(savePng((dir / "checker.png").string(), checker));
    Scene scene;
    scene.materials.textureDirectory = dir.string();
    square(scene, "checker", {1, 1, 1, 1}, Blending::Opaque, {100, 75}, 8, "checker");
    const int before = renderer->textures().missingCount();
    Image img = draw(scene);
    EXPECT_EQ(renderer->textures().missingCount(), before);
    for (int y = 73; y <= 77; ++y)
        for (int x = 98; x <= 102; ++x) {
            const glm::ivec3 c = rgb(img, x, y);
            EXPECT_NEAR(c.r, 128, 12) << x << "," << y;
            EXPECT_EQ(c.r, c.g);
            EXPECT_EQ(c.g, c.b);
        }
}

// A texture repeated around a sky seen from inside: looking straight at a pole, the picture
// changes about as much going round the pole as going away from it. Texture coordinates alone
// pinch the repeats into streaks there, which change only going round.
TEST_F(RenderTest, SkyPoleIsNotPinchedIntoStreaks) {
    const std::filesystem::path dir = noiseTexture("vx_render_sky", "skynoise", 12345, false);

    Scene scene;
    scene.materials.textureDirectory = dir.string();
    Material& m = scene.materials.add("sky");
    m.texture = "skynoise";
    m.lit = false;
    m.diffuse = {1, 1, 1, 1};
    m.textureScale = 20;
    auto& cam = scene.root.add<Camera>();
    scene.camera = &cam;
    auto& sky = scene.root.add<Sphere>();
    sky.radius = 5;
    sky.inward = true;
    sky.slices = 24;
    sky.stacks = 16;
    sky.material = "sky";
    sky.rotation.x = 90; // the north pole straight ahead of the camera

    // Mean change of brightness between pixels one step apart round the pole and away from it,
    // in a ring around the pole, which the camera sees in the middle of the view.
    auto roundAndAway = [&] {
        Image img = draw(scene);
        auto at = [&](double r, double a) {
            int x = static_cast<int>(std::lround(100 + r * std::cos(a)));
            int y = static_cast<int>(std::lround(75 + r * std::sin(a)));
            return static_cast<double>(img.pixel(x, y)[0]);
        };
        double round = 0, away = 0;
        int n = 0;
        for (int r = 6; r <= 30; ++r)
            for (double a = 0; a < 2 * M_PI; a += 1.0 / r, ++n) {
                round += std::abs(at(r, a) - at(r, a + 1.0 / r));
                away += std::abs(at(r, a) - at(r + 1, a));
            }
        return std::pair{round / n, away / n};
    };
    auto [coordRound, coordAway] = roundAndAway();
    m.flatPoles = true;
    auto [flatRound, flatAway] = roundAndAway();
    std::printf("texture coordinates: round %.2f, away %.2f; flat poles: round %.2f, away %.2f\n",
                coordRound, coordAway, flatRound, flatAway);
    // The streaks this is about, so that the check below can tell them.
    EXPECT_LT(coordAway, coordRound * 0.65);
    EXPECT_GT(flatRound, 2.0) << "the pole shows no texture";
    EXPECT_GT(flatAway, flatRound * 0.8);
    EXPECT_LT(flatAway, flatRound * 1.25);
}

// The largest difference of one channel between two frames of one size. A picture drawn into
// a framebuffer of its own may round a channel differently by one from the window's.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return a.rgba.size() == b.rgba.size() ? largest : 255;
}

// The sky seen from inside is drawn once while the view stands still and then copied: the
// copies must look exactly like the drawing, with and without multisampling, and a new view
// or a changed sky must show on the very next frame.
// Far asteroids are proxies of a few-faced sphere a pixel or two across: they are drawn as dots
// that cover about as many pixels, about as brightly, as the sphere would, in the mean colour
// of their texture.
TEST_F(RenderTest, FarProxySpheresAreDotsAsLargeAndBrightAsTheirSpheres) {
    renderer->setAntiAliasing(1);
    struct Case {
        const char* name;
        glm::vec3 light;
        // Lit from the side, a sphere's dark half is as black as the sky around it.
        bool wholeShows;
    };
    // The camera is at z = 10 looking at the origin.
    const Case cases[] = {{"lit from the front", {0, 0, 60}, true},
                          {"lit from the side", {100, 0, 10}, false}};
    // 1 unit at distance 10 is about 82 pixels: 0.02 units is about 1.6 pixels.
    const float radius = 0.02f;
    const int count = 9;
    auto brightness = [](const Image& img, int& covered) {
        long sum = 0;
        covered = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const std::uint8_t* p = img.pixel(x, y);
                sum += p[0] + p[1] + p[2];
                covered += (p[0] | p[1] | p[2]) != 0;
            }
        return sum;
    };
    const std::filesystem::path dir = noiseTexture("vx_render_dots", "rock", 4242, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image pictures[2];
        for (bool asProxies : {true, false}) {
            Scene scene;
            scene.materials.textureDirectory = dir.string();
            Material& m = scene.materials.add("rock");
            m.texture = "rock";
            m.ambient = {0, 0, 0, 1};
            m.diffuse = {1, 0.8f, 0.6f, 1};
            auto& cam = scene.root.add<Camera>();
            cam.position = {0, 0, 10};
            scene.camera = &cam;
            auto& light = scene.root.add<OmniLight>();
            light.position = c.light;
            auto& master = scene.root.add<Sphere>();
            master.radius = 1;
            master.slices = 4;
            master.stacks = 3;
            master.material = "rock";
            master.visible = false;
            for (int i = 0; i < count; ++i) {
                const glm::vec3 at(-0.8f + 0.2f * float(i), 0.1f * float(i % 3) - 0.1f, 0);
                const glm::vec3 turn(37.0f * float(i), 53.0f * float(i), 0);
                if (asProxies) {
                    auto& p = scene.root.add<Proxy>();
                    p.master = &master;
                    p.position = at;
                    p.rotation = turn;
                    p.scale = glm::vec3(radius);
                } else {
                    auto& s = scene.root.add<Sphere>();
                    s.radius = radius;
                    s.slices = 4;
                    s.stacks = 3;
                    s.material = "rock";
                    s.position = at;
                    s.rotation = turn;
                }
            }
            pictures[asProxies ? 0 : 1] = draw(scene);
        }
        int dotPixels = 0, spherePixels = 0;
        const long dots = brightness(pictures[0], dotPixels);
        const long spheres = brightness(pictures[1], spherePixels);
        ASSERT_GT(spherePixels, count);
        if (c.wholeShows) {
            EXPECT_NEAR(dotPixels, spherePixels, spherePixels * 0.4);
        }
        EXPECT_NEAR(double(dots), double(spheres), spheres * 0.4);
    }
}

TEST_F(RenderTest, StillSkyIsCopiedAndAnyChangeShowsAtOnce) {
    const std::filesystem::path dir =
        noiseTexture("vx_render_backdrop", "skycolours", 777, true);

    Scene scene;
    scene.materials.textureDirectory = dir.string();
    Material& sky = scene.materials.add("sky");
    sky.texture = "skycolours";
    sky.lit = false;
    sky.diffuse = {1, 1, 1, 1};
    sky.textureScale = 4;
    Material& planet = scene.materials.add("planet");
    planet.lit = false;
    planet.diffuse = {0, 1, 0, 1};
    auto& cam = scene.root.add<Camera>();
    cam.position = {0, 0, 10};
    scene.camera = &cam;
    auto& backdrop = scene.root.add<Sphere>();
    backdrop.radius = 50;
    backdrop.inward = true;
    backdrop.slices = 24;
    backdrop.stacks = 16;
    backdrop.material = "sky";
    auto& front = scene.root.add<Sphere>();
    front.radius = 1;
    front.material = "planet";

    for (int mode : {1, 5}) {
        SCOPED_TRACE("anti-aliasing mode " + std::to_string(mode));
        renderer->setAntiAliasing(mode);
        cam.rotation.y = 0;
        sky.diffuse = {1, 1, 1, 1};
        Image first = draw(scene);
        Image kept = draw(scene);
        Image copied = draw(scene);
        ASSERT_TRUE(renderer->backdropCopied()) << "a still view drew its sky again";
        EXPECT_LE(largestDifference(first, kept), 1);
        EXPECT_LE(largestDifference(first, copied), 1);
        // The planet is drawn over the copied sky.
        EXPECT_EQ(rgb(copied, 100, 75), glm::ivec3(0, 255, 0));

        cam.rotation.y = 7;
        Image turned = draw(scene);
        EXPECT_FALSE(renderer->backdropCopied());
        EXPECT_GT(largestDifference(turned, copied), 40);
        draw(scene);
        Image turnedCopy = draw(scene);
        ASSERT_TRUE(renderer->backdropCopied());
        EXPECT_LE(largestDifference(turned, turnedCopy), 1);

        sky.diffuse = {1, 0, 0, 1};
        Image red = draw(scene);
        EXPECT_FALSE(renderer->backdropCopied());
        EXPECT_EQ(rgb(red, 5, 5).g, 0);
        EXPECT_EQ(rgb(red, 5, 5).b, 0);
    }
}

// The window keeps the picture drawIfChanged drew last: a frame that would be the same is not
// drawn at all, and a frame that changed is the very picture a whole drawing makes, however
// little of it was drawn again.
TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItsPictureChangesAndThenAsAWholeDrawingWould) {
    const std::filesystem::path dir = noiseTexture("vx_render_changed", "skyspeckles", 4242, true);
    Scene scene;
    scene.materials.textureDirectory = dir.string();
    Material& sky = scene.materials.add("sky");
    sky.texture = "skyspeckles";
    sky.lit = false;
    sky.textureScale = 4;
    Material& planetLook = scene.materials.add("planet");
    planetLook.lit = false;
    planetLook.diffuse = {0, 0.8f, 0.2f, 1};
    auto& cam = scene.root.add<Camera>();
    cam.position = {0, 0, 10};
    scene.camera = &cam;
    auto& backdrop = scene.root.add<Sphere>();
    backdrop.radius = 50;
    backdrop.inward = true;
    backdrop.material = "sky";
    auto& planet = scene.root.add<Sphere>();
    planet.material = "planet";
    HudSprite& marker = square(scene, "marker", {1, 0.5f, 0, 1}, Blending::Transparency, {150, 30}, 16);
    auto& score = scene.root.add<HudText>();
    score.text = "3";
    score.position = {10, 110, 0};
    auto& controls = scene.root.add<GuiRoot>("controls");
    controls.rect = {0, 0, 200, 150};
    auto& field = controls.add<GuiEdit>("field");
    field.rect = {20, 20, 60, 26};
    field.caption = "30";
    auto& label = controls.add<GuiLabel>("label");
    label.rect = {20, 60, 100, 20};
    label.caption = "Pace";

    // The picture a whole drawing makes, from a renderer of its own.
    Renderer whole;
    // How much of the window is drawn again: a part of it, the whole, or, right after a
    // moving frame, the whole unless that frame was kept for its samples.
    enum class Drawn { part, whole, wholeOnceStill };
    struct Change {
        const char* what;
        std::function<void()> make;
        Drawn drawn;
    };
    const std::vector<Change> changes = {
        {"the caret blinks off", [&] { field.caretShown = false; }, Drawn::wholeOnceStill},
        {"the caret blinks on", [&] { field.caretShown = true; }, Drawn::part},
        {"a field's text", [&] { field.caption = "31"; }, Drawn::part},
        {"a label's text, longer", [&] { label.caption = "Pace: slow"; }, Drawn::part},
        {"an overlay text", [&] { score.text = "12"; }, Drawn::part},
        {"a sprite fades by a few levels", [&] { marker.tint.a = 0.8f; }, Drawn::part},
        {"a sprite moves", [&] { marker.position.x = 120; }, Drawn::part},
        {"a planet's colour", [&] { planetLook.diffuse = {0.8f, 0.2f, 0, 1}; }, Drawn::whole},
        {"the sky's colour", [&] { sky.diffuse = {1, 0.5f, 0.5f, 1}; }, Drawn::whole},
        {"the camera turns", [&] { cam.rotation.y = 4; }, Drawn::whole},
        {"the field's text after the turn", [&] { field.caption = "32"; }, Drawn::wholeOnceStill},
        {"the caret after the turn", [&] { field.caretShown = false; }, Drawn::part},
    };
    for (int mode : {1, 5}) {
        SCOPED_TRACE("anti-aliasing mode " + std::to_string(mode));
        renderer->setAntiAliasing(mode);
        whole.setAntiAliasing(mode);
        field.caretShown = true;
        field.caption = "30";
        label.caption = "Pace";
        score.text = "3";
        marker.tint.a = 1;
        marker.position.x = 150;
        planetLook.diffuse = {0, 0.8f, 0.2f, 1};
        sky.diffuse = {1, 1, 1, 1};
        cam.rotation.y = 0;
        renderer->forgetShownFrame();
        ASSERT_TRUE(renderer->drawIfChanged(scene, 200, 150));
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            EXPECT_FALSE(renderer->drawIfChanged(scene, 200, 150)) << "the same picture drawn again";
            change.make();
            ASSERT_TRUE(renderer->drawIfChanged(scene, 200, 150));
            const GuiRect part = renderer->lastDrawnPart();
            const Image drawn = renderer->readFrame();
            whole.draw(scene, 200, 150);
            EXPECT_LE(largestDifference(drawn, whole.readFrame()), 1);
            const bool inPart = change.drawn == Drawn::part ||
                                (change.drawn == Drawn::wholeOnceStill && mode == 5);
            if (inPart)
                EXPECT_LT(part.width * part.height, 200 * 150 / 4);
            else
                EXPECT_EQ(part.width * part.height, 200 * 150);
        }
        // A fade's step smaller than one level of a pixel is no change.
        marker.tint.a -= 0.001f;
        EXPECT_FALSE(renderer->drawIfChanged(scene, 200, 150));
        // Once the window lost its picture, the same frame is drawn again.
        renderer->forgetShownFrame();
        EXPECT_TRUE(renderer->drawIfChanged(scene, 200, 150));
        window->swap();
    }
}

} // namespace
} // namespace vx

namespace vx {
namespace {

// How many pixels differ by more than `tolerance` in a channel.
int pixelsApart(const Image& a, const Image& b, int tolerance) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        for (std::size_t k = i; k < i + 4; ++k)
            if (std::abs(int(a.rgba[k]) - int(b.rgba[k])) > tolerance) {
                ++count;
                break;
            }
    return count;
}

// The picture with a rectangle of it blacked out.
Image without(Image img, const GuiRect& r) {
    for (int y = int(r.top); y < int(r.top + r.height) && y < img.height; ++y)
        for (int x = int(r.left); x < int(r.left + r.width) && x < img.width; ++x)
            std::fill_n(img.rgba.begin() + (std::size_t(y) * img.width + x) * 4, 4, 0);
    return img;
}

// The overlay is kept in a picture of its own and laid over the world. Whatever it holds
// (pieces and text seen through, opaque squares, additive glows, a picture whose material
// ignores its transparency, a turned square) and however it changes, over a kept sky or a
// turning one, each frame must be the picture the overlay drawn straight onto the world makes; and the world hidden behind an opaque panel
// must stay hidden while it moves.
TEST_F(RenderTest, KeptOverlayLooksExactlyLikeTheOverlayDrawnStraight) {
    const std::filesystem::path dir = noiseTexture("vx_render_layer", "speckles", 99, true);
    Scene scene;
    scene.materials.textureDirectory = dir.string();
    Material& planetLook = scene.materials.add("planet");
    planetLook.lit = false;
    planetLook.diffuse = {0, 0.8f, 0.2f, 1};
    auto& cam = scene.root.add<Camera>();
    cam.position = {0, 0, 6};
    scene.camera = &cam;
    Material& sky = scene.materials.add("sky");
    sky.texture = "speckles";
    sky.lit = false;
    sky.textureScale = 4;
    auto& backdrop = scene.root.add<Sphere>();
    backdrop.radius = 50;
    backdrop.inward = true;
    backdrop.material = "sky";
    auto& planet = scene.root.add<Sphere>();
    planet.material = "planet";
    // A panel hiding the left third of the window.
    square(scene, "panel", {0.1f, 0.2f, 0.4f, 1}, Blending::Opaque, {30, 75}, 80);
    HudSprite& glass = square(scene, "glass", {1, 0.5f, 0, 0.4f}, Blending::Transparency, {100, 75}, 50);
    // A dot whose pixels reach just into the part drawn again when the glass moves right.
    square(scene, "dot", {1, 1, 1, 1}, Blending::Transparency, {148, 75}, 4);
    square(scene, "glow", {0.3f, 0.3f, 0.9f, 1}, Blending::Additive, {120, 60}, 30, "speckles");
    square(scene, "cutout", {1, 1, 1, 0.3f}, Blending::Opaque, {170, 120}, 30, "speckles");
    HudSprite& turned = square(scene, "turned", {0.9f, 0.9f, 0.2f, 0.7f}, Blending::Transparency, {40, 130}, 24);
    turned.rotation.z = 30;
    auto& score = scene.root.add<HudText>();
    score.text = "12";
    score.position = {150, 10, 0};
    auto& controls = scene.root.add<GuiRoot>("controls");
    controls.rect = {0, 0, 200, 150};
    auto& field = controls.add<GuiEdit>("field");
    field.rect = {20, 20, 60, 26};
    field.caption = "30";
    auto& label = controls.add<GuiLabel>("label");
    label.rect = {20, 100, 100, 20};
    label.caption = "Pace";

    Renderer straight;
    straight.setOverlayPicture(false);
    struct Step {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Step> steps = {
        {"the first frame", [] {}},
        {"the same frame again", [] {}},
        {"the planet moves behind the panel", [&] { planet.position.x = -1.5f; }},
        {"the planet moves out", [&] { planet.position.x = 1.0f; }},
        {"a field's text", [&] { field.caption = "31"; }},
        {"a sprite seen through moves", [&] { glass.position.x = 110; }},
        {"the caret blinks off", [&] { field.caretShown = false; }},
        {"a sprite fades", [&] { glass.tint.a = 0.5f; }},
        {"the controls slide", [&] { controls.rect.left = 7; }},
        {"they slide on", [&] { controls.rect.left = 9; }},
        {"and rest", [] {}},
        {"the sky is copied", [] {}},
        {"the view turns", [&] { cam.rotation.y = 3; }},
        {"a text goes", [&] { score.visible = false; }},
    };
    for (int mode : {1, 5}) {
        SCOPED_TRACE("anti-aliasing mode " + std::to_string(mode));
        renderer->setAntiAliasing(mode);
        straight.setAntiAliasing(mode);
        planet.position.x = 0;
        field.caption = "30";
        field.caretShown = true;
        glass.position.x = 100;
        glass.tint.a = 1;
        controls.rect.left = 0;
        score.visible = true;
        cam.rotation.y = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.make();
            straight.draw(scene, 200, 150);
            const Image expected = straight.readFrame();
            const Image kept = draw(scene);
            // Drawn into a picture rather than the window, a turned square's edges may fall
            // on other pixels by the rasteriser's rounding; nothing else may differ.
            EXPECT_LE(pixelsApart(kept, expected, 2), 4 * 24) << "largest difference " << largestDifference(kept, expected);
            const Image keptElsewhere = without(kept, {20, 110, 40, 40});
            EXPECT_LE(largestDifference(keptElsewhere, without(expected, {20, 110, 40, 40})), 2);
            // The panel and the planet can be told apart, so a planet drawn over the panel
            // would show.
            EXPECT_EQ(rgb(kept, 30, 75), rgb(expected, 30, 75));
        }
    }
}

} // namespace
} // namespace vx
