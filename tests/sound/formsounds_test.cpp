// The window's own sounds in the running shell: the whoosh of a view change and the pointer's
// click, on a device that mixes without playing anywhere.
#include <chrono>
#include <functional>
#include <string>
#include <vector>
#include <thread>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "core/random.h"
#include "engine/platform/memorywindowframe.h"
#include "soundfixture.h"

namespace vx::testing {
namespace {

class FormSoundsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeGameSamples(dir.path() / "samples", 44100);
        FormOptions options;
        options.frameSleep = false;
        options.assetDirectory = dir.path().string();
        form = std::make_unique<TForm1>(frame, options);
        ASSERT_NE(form->sound.sounds(), nullptr);
        ASSERT_TRUE(form->sound.audio()->manager().active());
        ASSERT_EQ(form->sound.audio()->manager().samples().size(), 12u);
        form->menuBridge.menu().setEffects(true);
        seedRandom(3);
    }
    // In the drag strip along the top, clear of the menu's controls.
    void press(int x = 400, int y = 30) {
        Event e;
        e.type = EventType::PointerDown;
        e.button = PointerButton::Left;
        e.x = x;
        e.y = y;
        form->handleEvent(e);
        e.type = EventType::PointerUp;
        form->handleEvent(e);
    }
    // The test's tones last 0.08 s: the device is asked until every voice has ended and been
    // collected, however slowly a busy machine mixes them.
    void letShortSoundsEnd() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            now += 1.0;
            form->sound.audio()->manager().refresh(now);
        } while (voices() > 0 && std::chrono::steady_clock::now() < deadline);
        EXPECT_EQ(voices(), 0) << "the short sounds did not end";
    }
    void moveTo(int x, int y) {
        Event e;
        e.type = EventType::PointerMove;
        e.x = x;
        e.y = y;
        form->handleEvent(e);
    }
    void hover(const GuiControl& control) {
        moveTo(static_cast<int>(control.rect.left + 5), static_cast<int>(control.rect.top + 5));
    }
    void pressOn(const GuiControl& control) {
        press(static_cast<int>(control.rect.left + 5), static_cast<int>(control.rect.top + 5));
    }
    int voices() { return form->sound.audio()->manager().voicesInUse(); }
    const Voice* whoosh() { return form->sound.sounds()->menuWindow().voice(); }
    const Voice* click() { return form->sound.sounds()->pointer().voice(); }

    TempDir dir;
    MemoryWindowFrame frame{1024, 768, {0, 0, 800, 600}};
    std::unique_ptr<TForm1> form;
    double now = 0;
};

TEST_F(FormSoundsTest, SwitchingViewWhooshesAnOctaveDownButStayingPutDoesNot) {
    ASSERT_FALSE(form->inGameView());
    form->setView(true);
    ASSERT_NE(whoosh(), nullptr);
    EXPECT_EQ(whoosh()->sample().name(), "bouge.mp3");
    EXPECT_TRUE(whoosh()->relativeToListener());
    EXPECT_FLOAT_EQ(whoosh()->gain(), 1.0f);
    EXPECT_FLOAT_EQ(whoosh()->pitch(), 22050.0f / 44100.0f);

    letShortSoundsEnd();
    ASSERT_EQ(whoosh(), nullptr);
    form->setView(true);
    EXPECT_EQ(whoosh(), nullptr);
    form->setView(false);
    EXPECT_NE(whoosh(), nullptr);
}

TEST_F(FormSoundsTest, PressClicksWithTheViewsSampleAtAVariedRate) {
    struct Case {
        bool game;
        const char* sample;
    };
    for (const Case c : {Case{false, "clickmenu.mp3"}, Case{true, "clickgame.mp3"}}) {
        SCOPED_TRACE(c.sample);
        form->setView(c.game);
        letShortSoundsEnd();
        press();
        ASSERT_NE(click(), nullptr);
        EXPECT_EQ(click()->sample().name(), c.sample);
        EXPECT_TRUE(click()->relativeToListener());
        EXPECT_FLOAT_EQ(click()->gain(), 1.0f);
        EXPECT_GE(click()->pitch(), 43100.0f / 44100.0f - 1e-6f);
        EXPECT_LE(click()->pitch(), 45099.0f / 44100.0f + 1e-6f);
        letShortSoundsEnd();
    }
}

TEST_F(FormSoundsTest, EffectsBoxUntickedSilencesViewAndPointer) {
    form->menuBridge.menu().setEffects(false);
    form->setView(true);
    press();
    EXPECT_EQ(whoosh(), nullptr);
    EXPECT_EQ(click(), nullptr);
}

// The menu's buttons and check boxes in the running shell, where the pointer meets them.
TEST_F(FormSoundsTest, MenuButtonsAndCheckBoxesSoundOnlyWithEffectsOn) {
    MenuForm& menu = form->menuBridge.menu();
    struct Case {
        const char* what;
        std::function<void()> act;
        int newVoices;
    };
    const Case cases[] = {
        {"entering a button", [&] { hover(*menu.helpButton); }, 1},
        {"leaving it", [&] { moveTo(2, 300); }, 1},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Each box's click and the pointer's own click on the scene.
    for (GuiCheckBox* box : {menu.player1ComputerBox, menu.player1PersonBox, menu.player2PersonBox, menu.player2ComputerBox,
                             menu.aaDefaultBox, menu.aaNoneBox, menu.aa2xBox, menu.aa4xBox,
                             menu.musicBox})
        all.push_back({box->name.c_str(), [&, box] { pressOn(*box); }, 2});
    for (bool on : {true, false}) {
        menu.setEffects(on);
        for (const Case& c : all) {
            SCOPED_TRACE(std::string(c.what) + (on ? ", effects on" : ", effects off"));
            letShortSoundsEnd();
            const int before = voices();
            c.act();
            EXPECT_EQ(voices() - before, on ? c.newVoices : 0);
        }
    }
}

// The pointer clicks before the box toggles: a press that unticks the effects box is heard
// only as the pointer's click, one that ticks it only as the box's.
TEST_F(FormSoundsTest, TheEffectsBoxClicksOnlyWhenItTicks) {
    GuiCheckBox& effectsBox = *form->menuBridge.menu().effectsBox;
    ASSERT_TRUE(effectsBox.checked());
    pressOn(effectsBox);
    ASSERT_FALSE(effectsBox.checked());
    EXPECT_NE(click(), nullptr);
    EXPECT_EQ(voices(), 1);
    letShortSoundsEnd();
    pressOn(effectsBox);
    ASSERT_TRUE(effectsBox.checked());
    EXPECT_EQ(click(), nullptr);
    EXPECT_EQ(voices(), 1);
}

} // namespace
// Sweeping across the buttons: each button's enter sound starts although the one before is
// still playing; the leave sounds play beside them.
TEST_F(FormSoundsTest, ButtonSoundsOverlapAcrossButtons) {
    MenuForm& menu = form->menuBridge.menu();
    letShortSoundsEnd();
    const int before = voices();
    hover(*menu.helpButton);
    hover(*menu.aboutButton);
    hover(*menu.quitButton);
    // Three enters and two leaves, all still sounding.
    EXPECT_EQ(voices() - before, 5);
    for (GuiButton* b : {menu.helpButton, menu.aboutButton, menu.quitButton}) {
        const SoundEmitter* enter = form->sound.sounds()->controlEmitter(b, ControlSound::buttonEnter);
        ASSERT_NE(enter, nullptr) << b->name;
        ASSERT_NE(enter->voice(), nullptr) << b->name;
        EXPECT_FLOAT_EQ(enter->voice()->gain(), 0.3f);
    }
}

} // namespace vx::testing
