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

const std::string otherPieces = "edit 192 0 64 32 6 6 6 6\n"
                                "checkbox_unchecked 192 32 32 32 9 9 9 9\n"
                                "checkbox_checked 224 32 32 32 9 9 9 9\n"
                                "button_up 128 64 64 32 9 9 9 9\n";

TEST(SkinLayout, ReadsPiecesAndRejectsAMalformedLine) {
    GuiSkin skin;
    std::string error;
    std::string good = writeTemp("vx_skin_good.layout",
                                 "# comment\n\nform 0 0 128 128 14 30 14 14\n"
                                 "  panel 128 0 64 64 10 10 10 10\r\n" +
                                     otherPieces + "button_down 192 64 64 32 9 9 9 9");
    ASSERT_TRUE(loadSkinLayout(good, skin, error)) << error;
    ASSERT_NE(skin.find("form"), nullptr);
    EXPECT_EQ(skin.find("form")->top, 30);
    EXPECT_EQ(skin.find("panel")->x, 128);
    EXPECT_EQ(skin.find("button_down")->y, 64);

    GuiSkin bad;
    std::string badPath = writeTemp("vx_skin_bad.layout", "edit 1 2 3\nbutton_up 0 0 8 8 1 1 1 1\n");
    EXPECT_FALSE(loadSkinLayout(badPath, bad, error));
    EXPECT_NE(error.find(":1:"), std::string::npos) << error;
    EXPECT_FALSE(loadSkinLayout("/nonexistent/default.layout", bad, error));
}

// A layout cut after any whole line lacks a piece: refused, naming the file and the pieces, and
// the skin stays as it was (plain colours rather than half a skin).
TEST(SkinLayout, ALayoutCutShortIsRefusedAndLeavesTheSkinAlone) {
    std::string whole = "form 0 0 128 128 14 30 14 14\npanel 128 0 64 64 10 10 10 10\n" +
                        otherPieces + "button_down 192 64 64 32 9 9 9 9\n";
    for (std::size_t cut = 0; cut + 1 < whole.size(); cut = whole.find('\n', cut + 1)) {
        std::string path = writeTemp("vx_skin_cut.layout", whole.substr(0, cut));
        GuiSkin skin;
        std::string error;
        EXPECT_FALSE(loadSkinLayout(path, skin, error)) << "cut at " << cut;
        EXPECT_TRUE(skin.pieces.empty()) << "cut at " << cut;
        EXPECT_NE(error.find("vx_skin_cut.layout"), std::string::npos) << error;
        EXPECT_NE(error.find("no piece for"), std::string::npos) << error;
    }
}

// A binary line is quoted short and escaped, never echoed raw.
TEST(SkinLayout, ABinaryLineIsQuotedEscapedAndShort) {
    std::string line = "form \x01\x02" + std::string(5000, '\xff');
    std::string path = writeTemp("vx_skin_binary.layout", line + "\n");
    GuiSkin skin;
    std::string error;
    ASSERT_FALSE(loadSkinLayout(path, skin, error));
    EXPECT_LT(error.size(), 400u) << error;
    EXPECT_NE(error.find("\\x01\\x02\\xff"), std::string::npos) << error;
    for (char c : error)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << int(static_cast<unsigned char>(c));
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
