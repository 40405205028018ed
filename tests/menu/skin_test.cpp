// The skin's layout file and the nine-part cut of a piece over a control.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/gui/skin.h"

namespace vx {
namespace {

std::string writeTemp(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}

TEST(SkinLayout, ReadsPiecesAndRejectsAMalformedLine) {
    GuiSkin skin;
    std::string error;
    std::string good = writeTemp("vx_skin_good.layout",
                                 "# comment\n\nform 0 0 128 128 14 30 14 14\n"
                                 "  panel 128 0 64 64 10 10 10 10\r\n");
    ASSERT_TRUE(loadSkinLayout(good, skin, error)) << error;
    ASSERT_NE(skin.find("form"), nullptr);
    EXPECT_EQ(skin.find("form")->top, 30);
    EXPECT_EQ(skin.find("panel")->x, 128);
    EXPECT_EQ(skin.find("edit"), nullptr);

    GuiSkin bad;
    std::string badPath = writeTemp("vx_skin_bad.layout", "edit 1 2 3\nbutton_up 0 0 8 8 1 1 1 1\n");
    EXPECT_FALSE(loadSkinLayout(badPath, bad, error));
    EXPECT_NE(error.find(":1:"), std::string::npos) << error;
    EXPECT_FALSE(loadSkinLayout("/nonexistent/default.layout", bad, error));
}

TEST(NinePart, CornersKeepTheirSizeAndTheMiddleStretches) {
    SkinPiece p{0, 0, 64, 32, 9, 9, 9, 9};
    NinePart n = ninePart(p, 100, 50, 200, 50);
    // Top-left corner: source and target both 9 x 9.
    EXPECT_FLOAT_EQ(n.cells[0].tw, 9);
    EXPECT_FLOAT_EQ(n.cells[0].tx, 100);
    // Bottom-right corner ends at the control's corner.
    EXPECT_FLOAT_EQ(n.cells[3].tx + n.cells[3].tw, 300);
    EXPECT_FLOAT_EQ(n.cells[3].ty + n.cells[3].th, 100);
    EXPECT_FLOAT_EQ(n.cells[3].sx, 55);
    // Centre: source 46 x 14 stretched to 182 x 32.
    EXPECT_FLOAT_EQ(n.cells[8].sw, 46);
    EXPECT_FLOAT_EQ(n.cells[8].tw, 182);
    EXPECT_FLOAT_EQ(n.cells[8].th, 32);
}

TEST(NinePart, AControlSmallerThanTheBordersGetsTheWholePieceScaled) {
    // A 15-pixel check box and a 32-pixel piece with 9-pixel borders: the tick in the middle of
    // the piece must still show.
    SkinPiece p{224, 32, 32, 32, 9, 9, 9, 9};
    NinePart n = ninePart(p, 100, 200, 15, 15);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(n.cells[i].tw * n.cells[i].th, 0) << i;
    const auto& c = n.cells[8];
    EXPECT_FLOAT_EQ(c.sx, 224);
    EXPECT_FLOAT_EQ(c.sy, 32);
    EXPECT_FLOAT_EQ(c.sw, 32);
    EXPECT_FLOAT_EQ(c.sh, 32);
    EXPECT_EQ(std::vector<float>({c.tx, c.ty, c.tw, c.th}), std::vector<float>({100, 200, 15, 15}));
    // Just wide enough: nine parts again.
    NinePart fits = ninePart(p, 0, 0, 18, 18);
    EXPECT_FLOAT_EQ(fits.cells[0].tw, 9);
    EXPECT_FLOAT_EQ(fits.cells[8].tw, 0);
}

} // namespace
} // namespace vx
