// A whole computer-against-computer game of 20 planets played in the game view of the real
// window under a virtual X server, with screenshots at the start, at the first capture and at
// the end. The pictures must show the planets, the lines, and the fire of a captured planet.
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>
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
#include "gamesession.h"
#include "xvfbserver.h"

namespace vx {
namespace {

// Pixels that change by more than a trace between two pictures.
int differingPixels(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* p = a.pixel(x, y);
            const std::uint8_t* q = b.pixel(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
        }
    return n;
}

class MatchView : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb_ = std::make_unique<testing::XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb_->running()) << "Xvfb did not start";
        setenv("DISPLAY", xvfb_->display().c_str(), 1);
        // The window object reads its settings from beside its data: a private copy of the
        // data, so that no settings file of the build's folder changes what is drawn.
        data_ = std::make_unique<testing::PrivateGame>(VX_RUNTIME_DIR, true);
        ASSERT_TRUE(data_->ready());
        for (const std::string& e : data_->environment()) {
            auto eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::string error;
        window_ = Window::open("world", {112, 84, 800, 600}, error);
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = std::make_unique<Renderer>();
        FormOptions options;
        options.frameSleep = false;
        options.assetDirectory = data_->folder().string();
        form_ = std::make_unique<TForm1>(*window_, options);
        std::filesystem::create_directories(VX_SCREENSHOT_DIR);
    }
    void TearDown() override {
        if (form_ && board_)
            form_->matchLink.boardDiscarded(*board_);
        board_.reset();
        form_.reset();
        renderer_.reset();
        window_.reset();
    }
    // One frame at 60 per second, drawn.
    void frame() {
        form_->tick(1.0 / 60, time_);
        time_ += 1.0 / 60;
        renderer_->draw(form_->world.scene(), 800, 600);
        window_->swap();
    }
    Image picture() {
        renderer_->draw(form_->world.scene(), 800, 600);
        Image img = renderer_->readFrame();
        window_->swap();
        return img;
    }
    Image shot(const std::string& name) {
        Image img = picture();
        savePng(std::string(VX_SCREENSHOT_DIR) + "/" + name + ".png", img);
        return img;
    }
    // How many pixels of the picture a kind of object makes: the same frame drawn again with
    // those objects hidden, then shown as they were.
    template <class Each> int pixelsOf(const Image& full, Each each) {
        std::vector<std::pair<Node*, bool>> saved;
        each([&saved](Node& n) {
            saved.emplace_back(&n, n.visible);
            n.visible = false;
        });
        Image without = picture();
        for (auto& [node, was] : saved) node->visible = was;
        return differingPixels(full, without);
    }
    int linePixels(const Image& full) {
        return pixelsOf(full, [this](auto hide) {
            for (std::size_t i = 0; i < form_->matchLink.board()->areteCount(); ++i)
                hide(*form_->matchLink.board()->arete(static_cast<int>(i)).line);
        });
    }
    int planetPixels(const Image& full) {
        return pixelsOf(full, [this](auto hide) {
            for (std::size_t i = 0; i < form_->matchLink.board()->planetCount(); ++i)
                hide(form_->matchLink.board()->planet(static_cast<int>(i)));
        });
    }
    int firePixels(const Image& full) {
        return pixelsOf(full, [this](auto hide) {
            for (std::size_t i = 0; i < form_->matchLink.board()->planetCount(); ++i)
                for (PointCloud* fire : form_->matchLink.board()->planet(static_cast<int>(i)).fires)
                    hide(*fire);
        });
    }

    std::unique_ptr<testing::XvfbServer> xvfb_;
    std::unique_ptr<testing::PrivateGame> data_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<Tgraphe> board_;
    double time_ = 1;
};

TEST_F(MatchView, ComputerAgainstComputerShowsPlanetsLinesAndABurningCapture) {
    seedRandom(2026);
    board_ = std::make_unique<Tgraphe>();
    form_->matchLink.boardCreated(*board_);
    board_->generate(20);
    form_->setView(true);
    for (int i = 0; i < 240; ++i) frame();
    Image start = shot("world_start");
    const int startLines = linePixels(start), startPlanets = planetPixels(start);
    const int startFires = firePixels(start);

    Tplayer players[2];
    int current = 0;
    bool burningShot = false;
    Image middle;
    int middleFires = 0;
    const int planetsWithEdges = board_->liveSommetCount();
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
            middleFires = firePixels(middle);
            burningShot = true;
        }
        current = 1 - current;
    }
    for (int i = 0; i < 30; ++i) frame();
    Image end = shot("world_end");
    const int endLines = linePixels(end);

    EXPECT_EQ(players[0].score + players[1].score, planetsWithEdges);
    EXPECT_GE(moves, 20);
    ASSERT_TRUE(burningShot);
    std::fprintf(stderr, "pixels: planets %d, lines %d then %d, fire %d then %d; moves %d\n",
                 startPlanets, startLines, endLines, startFires, middleFires, moves);
    // Start: planets and lines, no fire yet.
    EXPECT_GT(startPlanets, 3000);
    EXPECT_GT(startLines, 1500);
    EXPECT_EQ(startFires, 0);
    // Middle: a captured planet burns.
    EXPECT_GT(middleFires, 300);
    // End: every line is gone.
    EXPECT_EQ(endLines, 0);
    for (const auto& e : board_->listAretes) {
        EXPECT_TRUE(e->removed);
        EXPECT_FALSE(form_->matchLink.board()->arete(e->number).line->visible);
    }
}

} // namespace
} // namespace vx
