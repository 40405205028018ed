// The settings file beside the executable, read into the main window at start-up and written
// back from it when it closes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "formfixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty folder, where a settings file may be written before a main window
// is built on it and is read back after the window closes. A test builds a FormFixture on that
// folder and checks the window's state. It calls FormClose to write the file, and may then start a
// fresh fixture on the same folder to see the values come back. The folder is removed before and
// after each test, so no file carries over between tests.
class FormSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs and sibling tests from sharing one
        // file.
        dir = fs::path(::testing::TempDir()) /
              ("vx_form_settings_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed earlier run may have left, so a test that writes nothing really
        // starts without a file.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& text) { std::ofstream(dir / "vortalix3d.ini") << text; }
    std::string read() const {
        std::ifstream in(dir / "vortalix3d.ini");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir;
};

TEST_F(FormSettingsFile, StartUpTakesEveryValueFromTheFile) {
    write("[graphics]\nwindow_width=1024\nwindow_height=700\nwindow_x=5\nwindow_y=6\nvsync=1\n"
          "anti_aliasing=4x\n[game]\nia_speed=1000\nnodes=35\nplayer1human=0\nplayer2human=1\n"
          "debug=1\np1_level=expert\np2_level=beginner\n");
    testing::FormFixture f(1280, 1024, dir.string(), 0);
    TForm1& form = *f.form;
    EXPECT_EQ(form.windowGlide.targetWidth(), 1024);
    EXPECT_EQ(form.windowGlide.targetHeight(), 700);
    EXPECT_EQ(f.frame.bounds(), (Bounds{5, 6, 1024, 700}));
    EXPECT_EQ(form.windowGlide.targetLeft(), 5);
    EXPECT_EQ(form.windowGlide.targetTop(), 6);
    EXPECT_EQ(form.timers.computerPause(), 1000);
    EXPECT_EQ(form.menuBridge.menu().planetCountField->caption, "35");
    const MatchSetup setup = form.menuBridge.menu().matchSetup();
    EXPECT_EQ(setup.planetCount, 35);
    EXPECT_EQ(setup.seats[0], (Seat{SeatKind::computer, ComputerLevel::expert}));
    EXPECT_EQ(setup.seats[1], (Seat{SeatKind::person, ComputerLevel::beginner}));
    EXPECT_TRUE(form.view().debugMode);
    EXPECT_TRUE(form.view().vsync);
    EXPECT_EQ(form.view().antiAliasing, 5);
}

TEST_F(FormSettingsFile, NoFileGivesTheDefaultsAndClosingWritesThem) {
    {
        testing::FormFixture f(1024, 768, dir.string(), 0);
        // With no file, the 800x600 window is centred on the 1024x768 screen: (1024-800)/2 = 112
        // and (768-600)/2 = 84.
        EXPECT_EQ(f.frame.bounds(), (Bounds{112, 84, 800, 600}));
        EXPECT_EQ(f.form->timers.computerPause(), 4000);
        EXPECT_EQ(f.form->menuBridge.menu().matchSetup(), MatchSetup{})
            << "a first run: 20 planets, a person against a normal computer";
        // Seat index 1 is written as p2_level, and level 1 reads back as easy in the second
        // fixture.
        f.form->menuBridge.menu().setComputerLevel(1, 1);
        f.form->timers.setComputerPause(2500, 0);
        f.form->menuBridge.menu().setPlanetCount(12);
        // The file is written here, and the closing brace then destroys the fixture before the
        // file is read.
        f.form->FormClose();
    }
    std::string text = read();
    EXPECT_NE(text.find("ia_speed=2500"), std::string::npos) << text;
    EXPECT_NE(text.find("nodes=12"), std::string::npos) << text;
    EXPECT_NE(text.find("p1_level=normal"), std::string::npos) << text;
    EXPECT_NE(text.find("p2_level=easy"), std::string::npos) << text;
    EXPECT_NE(text.find("window_x=112"), std::string::npos) << text;
    EXPECT_NE(text.find("anti_aliasing=default"), std::string::npos) << text;
    // A second fixture on the same folder shows that the written values are also read back.
    testing::FormFixture again(1024, 768, dir.string(), 0);
    EXPECT_EQ(again.form->timers.computerPause(), 2500);
    EXPECT_EQ(again.form->menuBridge.menu().matchSetup().planetCount, 12);
    EXPECT_EQ(again.form->menuBridge.menu().matchSetup().seats[1].level, ComputerLevel::easy);
}

TEST_F(FormSettingsFile, CommandLinePaceOverridesAndLeavesTheFileAlone) {
    write("[game]\nia_speed=3000\n");
    {
        // The last argument is the command-line pace, and it wins over the file's 3000.
        testing::FormFixture f(1024, 768, dir.string(), 200);
        EXPECT_EQ(f.form->timers.computerPause(), 200);
        f.form->FormClose();
    }
    // The exact comparison shows closing did not write the overriding 200, or anything else, back.
    EXPECT_EQ(read(), "[game]\nia_speed=3000\n");
}

} // namespace
} // namespace vx
