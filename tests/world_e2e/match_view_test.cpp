// A whole computer-against-computer game of 20 planets played in the game view of the real
// window under a virtual X server, with screenshots at the start, at the first capture and at
// the end. The pictures must show the planets, the lines, and the fire of a captured planet.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ai/choose.h"
#include "app/mainform.h"
#include "board/graphe.h"
#include "core/random.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "xvfbserver.h"

namespace vx {
namespace {

// Pixels of the fire's orange: strong red, little blue.
int firePixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.pixel(x, y);
            if (p[0] > 180 && p[0] > p[2] + 110 && p[1] < p[0] - 30) ++n;
        }
    return n;
}

// Pixels of the lines' blue-green glow.
int linePixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.pixel(x, y);
            if (p[2] > 60 && p[2] > p[0] + 35 && p[1] > p[0] + 15) ++n;
        }
    return n;
}

// Pixels that are not the black of space.
int litPixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.pixel(x, y);
            if (p[0] + p[1] + p[2] > 90) ++n;
        }
    return n;
}

class MatchView : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb_ = std::make_unique<testing::XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb_->running()) << "Xvfb did not start";
        setenv("DISPLAY", xvfb_->display().c_str(), 1);
        std::string error;
        window_ = Window::open("world", {112, 84, 800, 600}, error);
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = std::make_unique<Renderer>();
        FormOptions options;
        options.frameSleep = false;
        options.assetDirectory = VX_RUNTIME_DIR;
        form_ = std::make_unique<TForm1>(*window_, options);
        std::filesystem::create_directories(VX_SCREENSHOT_DIR);
    }
    void TearDown() override {
        if (form_ && board_) form_->boardDiscarded(*board_);
        board_.reset();
        form_.reset();
        renderer_.reset();
        window_.reset();
    }
    // One frame at 60 per second, drawn.
    void frame() {
        form_->tick(1.0 / 60, time_);
        time_ += 1.0 / 60;
        renderer_->draw(form_->scene, 800, 600);
        window_->swap();
    }
    Image shot(const std::string& name) {
        renderer_->draw(form_->scene, 800, 600);
        Image img = renderer_->readFrame();
        window_->swap();
        savePng(std::string(VX_SCREENSHOT_DIR) + "/" + name + ".png", img);
        return img;
    }

    std::unique_ptr<testing::XvfbServer> xvfb_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<Tgraphe> board_;
    double time_ = 1;
};

TEST_F(MatchView, ComputerAgainstComputerShowsPlanetsLinesAndABurningCapture) {
    seedRandom(2026);
    board_ = std::make_unique<Tgraphe>();
    form_->boardCreated(*board_);
    board_->generate(20);
    form_->setView(true);
    for (int i = 0; i < 240; ++i) frame();
    Image start = shot("world_start");

    Tplayer players[2];
    int current = 0;
    bool burningShot = false;
    Image middle;
    int planetsWithEdges = 0;
    for (const auto& s : board_->listSommets) planetsWithEdges += s->degree > 0 ? 1 : 0;
    int moves = 0;
    while (board_->hasAreteLeft()) {
        TArete* choice = chooseComputerArete(*board_);
        ASSERT_NE(choice, nullptr);
        ASSERT_FALSE(choice->removed);
        board_->selectArete(choice);
        for (int i = 0; i < 12; ++i) frame();
        int before = players[current].score;
        board_->removeSelectedArete(players[current]);
        ++moves;
        bool captured = players[current].score > before;
        for (int i = 0; i < 12; ++i) frame();
        if (captured && !burningShot) {
            for (int i = 0; i < 50; ++i) frame();
            middle = shot("world_middle");
            burningShot = true;
        }
        current = 1 - current;
    }
    for (int i = 0; i < 30; ++i) frame();
    Image end = shot("world_end");

    EXPECT_EQ(players[0].score + players[1].score, planetsWithEdges);
    EXPECT_GE(moves, 20);
    ASSERT_TRUE(burningShot);
    // Start: planets and lines, no fire yet.
    EXPECT_GT(litPixels(start), 2000);
    EXPECT_GT(linePixels(start), 1500);
    EXPECT_LT(firePixels(start), 200);
    // Middle: a captured planet burns.
    EXPECT_GT(firePixels(middle), firePixels(start) + 300);
    // End: every line is gone.
    EXPECT_LT(linePixels(end), linePixels(start) / 4);
    for (const auto& e : board_->listAretes) {
        EXPECT_TRUE(e->removed);
        EXPECT_FALSE(form_->board()->arete(e->number).line->visible);
    }
}

} // namespace
} // namespace vx
