// The menu's controls and handlers, driven through the real control tree and dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/platform/event.h"
#include "fakemenuhost.h"
#include "menu/captionsink.h"
#include "menu/languages.h"
#include "menu/menuform.h"

namespace vx {
namespace {

// Draws nothing: keeps what was drawn, with every character 7 pixels wide and lines 17 high.
struct RecordingCanvas : GuiCanvas {
    // One recorded text() call: the string and the x and y it was drawn at, which the centring and
    // caret checks compare against.
    struct Text {
        std::string s;
        float x, y;
    };
    // Every text() call in order; a check for a single entry proves a control drew its string once
    // and nothing else as text.
    std::vector<Text> texts;
    // Every fill() rectangle in order; the planet field's caret appears here as the only fill.
    std::vector<GuiRect> fills;
    // piece() and image() record nothing, so panels, frames and pictures never show up in texts or
    // fills.
    void piece(const std::string&, const GuiRect&) override {}
    void image(const std::string&, const GuiRect&) override {}
    void fill(const GuiRect& r, const glm::vec4&) override { fills.push_back(r); }
    void text(const Font&, const std::string& s, float x, float y, const glm::vec4&) override {
        texts.push_back({s, x, y});
    }
    // Counts UTF-8 code points, not bytes. A byte of the form 10xxxxxx continues a character and
    // adds nothing, so a three-byte "…" counts as one 7-pixel character and "30" is 14 wide.
    float textWidth(const Font&, const std::string& s) override {
        float w = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) w += 7;
        return w;
    }
    // A fixed line height, so line layout in the help text does not depend on a real font.
    float lineHeight(const Font&) override { return 17; }
};

// Records the captions a language gives, in order.
struct CaptionList : CaptionSink {
    // Each (control name, caption) pair the language gave, in the order given. A later check looks
    // up every name in the control tree.
    std::vector<std::pair<std::string, std::string>> calls;
    void setCaption(const std::string& control, const std::string& text) override {
        calls.emplace_back(control, text);
    }
    // The window title is not checked, so it is dropped.
    void setWindowTitle(const std::string&) override {}
};

// Each test gets a fresh root, fake host and form, so no pressed box or typed digit carries into
// the next test.
struct Menu : ::testing::Test {
    GuiRoot root{"controls"};
    FakeMenuHost host;
    // Declared after root and host because members are built in declaration order, and the form is
    // constructed from both.
    MenuForm menu{root, host};
    // The fake host reads the effects setting through this callback at the moment it is asked. A
    // tick of the effects box is therefore seen by the very click it makes.
    Menu() { host.effectsOn = [this] { return menu.effectsEnabled(); }; }

    // A press at the centre of a control, through the root as the window hands it over.
    void press(GuiControl* c) {
        // The centre of the control's rectangle; a rectangle at left 100 with width 40 gives x
        // 120.
        float x = c->rect.left + c->rect.width / 2, y = c->rect.top + c->rect.height / 2;
        // The press must land on c itself. If another control lies over the centre, the down and
        // up would go to that control instead. ASSERT inside this void helper ends only the
        // helper, not the calling test.
        ASSERT_EQ(root.controlAt(x, y), c) << c->name << " is covered";
        // Down then up at the same point, as a click reaches the root from the window.
        root.mouseDown(x, y);
        root.mouseUp(x, y);
    }
    void showVolume(double volume) {
        // Starts from the form's current settings so that only the volume changes when they are
        // shown again.
        Settings s = menu.settings();
        s.volume = volume;
        menu.showSettings(s);
    }
    void showSound(bool effects, bool music) {
        // As in showVolume, every other setting keeps the value the form holds.
        Settings s = menu.settings();
        s.effects = effects;
        s.music = music;
        menu.showSettings(s);
    }
    void type(const std::string& keys) {
        // Each byte goes in as unsigned char, so bytes above 127 do not arrive as negative
        // character codes.
        for (char k : keys) root.character(static_cast<unsigned char>(k));
    }
    // The planet-count field showing start ("" for a field the player emptied), focused.
    void showInField(const std::string& start) {
        // The field is focused first, so the Backspace below and later typing reach it.
        root.setFocus(menu.planetCountField);
        // An empty start sets the field to 1 and then erases that single digit with Backspace,
        // leaving it empty as a player would. Any other start is parsed with std::stoi and set
        // directly.
        menu.setPlanetCount(start.empty() ? 1 : std::stoi(start));
        if (start.empty()) root.keyDown(keys::Backspace);
        // The helper stops if the field does not show the intended start, so a case never runs
        // from a wrong state.
        ASSERT_EQ(menu.planetCountField->caption, start);
    }
};

TEST_F(Menu, AFirstRunShowsTheDefaultsWithThePlanetFieldFocused) {
    // A first run shows 20 planets, the about box hidden, and the menu window attached straight to
    // the root.
    EXPECT_EQ(menu.planetCountField->caption, "20") << "the planet count of a first run";
    EXPECT_TRUE(menu.planetCountField->focused());
    EXPECT_FALSE(menu.aboutBox->visible);
    EXPECT_EQ(menu.menuWindow->parent(), &root);
    // The menu window, and the frame counter in the window's corner.
    EXPECT_EQ(root.childCount(), 2u);
    // root.find looks a control up by name; the cast checks that the name leads to the very label
    // object the form holds.
    EXPECT_EQ(dynamic_cast<GuiControl*>(root.find("composerLabel")), menu.composerLabel);
    // Player 1 starts as a person and player 2 as a computer, each pair with exactly one box
    // ticked.
    EXPECT_TRUE(menu.player1PersonBox->checked() && !menu.player1ComputerBox->checked());
    EXPECT_TRUE(!menu.player2PersonBox->checked() && menu.player2ComputerBox->checked());
}

// Field text before typing, the keys typed, and the text expected afterwards.
struct PlanetCountCase {
    std::string start, typed, expected;
};

TEST_F(Menu, PlanetCountTyping) {
    // Worked cases: "7" then 5 gives "75"; "30" then 5 would be 305, so the key is refused. A 0
    // into an empty field gives "1", so "00" gives "1" then "10". Letters and signs are ignored,
    // so "9x9" gives "99". "101" stops at "10" and "250" at "25", because the third digit would
    // pass 100.
    const PlanetCountCase cases[] = {
        {"", "75", "75"},  {"", "0", "1"},   {"", "123", "12"}, {"7", "5", "75"},
        {"30", "5", "30"}, {"", "a+-", ""},  {"", "9x9", "99"}, {"", "00", "10"},
        // Three digits up to the largest board, and not one planet more.
        {"", "100", "100"}, {"10", "0", "100"}, {"", "101", "10"}, {"", "250", "25"},
        {"100", "0", "100"},
    };
    // Each case starts over through showInField, so no case inherits the text of the one before
    // it.
    for (const auto& c : cases) {
        showInField(c.start);
        type(c.typed);
        EXPECT_EQ(menu.planetCountField->caption, c.expected) << "'" << c.start << "' + '" << c.typed << "'";
        // The next game has the planets shown; an empty field gives three.
        const int planets = c.expected.empty() ? 3 : std::stoi(c.expected);
        // matchSetup reads the count from the field as shown, not from a value cached before
        // typing.
        EXPECT_EQ(menu.matchSetup().planetCount, planets) << "'" << c.start << "' + '" << c.typed << "'";
    }
}

TEST_F(Menu, PlanetCountButtonsAndBackspace) {
    // One press: the field's text before it, the button pressed, and the text expected after.
    struct Step {
        std::string start;
        GuiButton* button;
        std::string expected;
    } steps[] = {
        {"100", menu.morePlanetsButton, "100"}, {"1", menu.fewerPlanetsButton, "1"},
        {"", menu.morePlanetsButton, "1"},      {"", menu.fewerPlanetsButton, "1"},
        {"99", menu.morePlanetsButton, "100"},  {"30", menu.fewerPlanetsButton, "29"},
    };
    for (const auto& s : steps) {
        showInField(s.start);
        press(s.button);
        EXPECT_EQ(menu.planetCountField->caption, s.expected) << s.button->name << " on '" << s.start << "'";
    }
    // Backspace goes to the field's own editing; the field takes the focus back on a press.
    press(menu.planetCountField);
    menu.setPlanetCount(100);
    // The raw code 8 acts as Backspace here, as the expectations show: each press drops the last
    // digit, so 100 becomes 10, and 75 becomes 7 and then an empty field.
    root.keyDown(8);
    EXPECT_EQ(menu.planetCountField->caption, "10");
    EXPECT_EQ(menu.matchSetup().planetCount, 10);
    menu.setPlanetCount(75);
    root.keyDown(8);
    EXPECT_EQ(menu.planetCountField->caption, "7");
    EXPECT_EQ(menu.matchSetup().planetCount, 7);
    root.keyDown(8);
    EXPECT_EQ(menu.planetCountField->caption, "");
    // An empty field still yields a playable count of 3.
    EXPECT_EQ(menu.matchSetup().planetCount, 3);
    // Backspace on an empty field leaves it empty rather than failing.
    root.keyDown(8);
    EXPECT_EQ(menu.planetCountField->caption, "");
    // Typing into the emptied field starts a new number.
    type("5");
    EXPECT_EQ(menu.planetCountField->caption, "5");
    EXPECT_EQ(menu.matchSetup().planetCount, 5);
}

TEST_F(Menu, CaretBlinksOnlyWhileTheFieldHasTheFocus) {
    std::vector<bool> shown;
    // The field has the focus from the start. The four calls alternate, the first leaving the
    // caret hidden.
    for (int i = 0; i < 4; ++i) {
        menu.blinkCaret();
        shown.push_back(menu.planetCountField->caretShown);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    // Pressing a size button moves the focus off the field. After that, blinking keeps the caret
    // hidden instead of toggling it.
    press(menu.size800x600Button);
    menu.blinkCaret();
    menu.blinkCaret();
    EXPECT_FALSE(menu.planetCountField->caretShown) << "no caret without the focus";
}

TEST_F(Menu, EveryPressOnAPlayerBoxTicksTheOtherBoxOfThePair) {
    struct Pair {
        // The person box and the computer box of one seat.
        GuiCheckBox *human, *ia;
    } pairs[] = {{menu.player1PersonBox, menu.player1ComputerBox}, {menu.player2PersonBox, menu.player2ComputerBox}};
    for (auto& p : pairs) {
        // The sequence presses boxes that are already ticked as well as unticked ones. A second
        // press on the computer box still flips the pair, so both boxes change on every press.
        for (GuiCheckBox* target : {p.human, p.ia, p.ia, p.human, p.human, p.ia}) {
            bool humanBefore = p.human->checked();
            press(target);
            EXPECT_NE(p.human->checked(), p.ia->checked()) << target->name;
            // The person box changes state on every press, whichever box of the pair was pressed.
            EXPECT_NE(p.human->checked(), humanBefore) << target->name;
        }
    }
}

TEST_F(Menu, EveryPressOnAnAntiAliasingBoxTicksExactlyThatBox) {
    struct Case {
        GuiCheckBox* box;
        // The mode number the press must report; it is compared with the host's view mode and with
        // the settings.
        int mode;
    } cases[] = {{menu.aa2xBox, 3}, {menu.aa2xBox, 3}, {menu.aa4xBox, 5},
                 {menu.aaNoneBox, 1}, {menu.aaDefaultBox, 0}, {menu.aaDefaultBox, 0}};
    // After each press exactly one of these four boxes is ticked: the one just pressed.
    GuiCheckBox* all[] = {menu.aaDefaultBox, menu.aaNoneBox, menu.aa2xBox, menu.aa4xBox};
    EXPECT_TRUE(menu.aaDefaultBox->checked()) << "a first run has the default mode";
    for (const auto& c : cases) {
        press(c.box);
        EXPECT_EQ(host.viewMode, c.mode) << c.box->name;
        EXPECT_EQ(static_cast<int>(menu.settings().antiAliasing), c.mode) << c.box->name;
        for (GuiCheckBox* b : all) EXPECT_EQ(b->checked(), b == c.box) << c.box->name << " " << b->name;
    }
    // Settings shown from the file tick their box and reach the renderer.
    Settings s = menu.settings();
    s.antiAliasing = AntiAliasing::fourSamples;
    menu.showSettings(s);
    EXPECT_TRUE(menu.aa4xBox->checked() && !menu.aaDefaultBox->checked());
    EXPECT_EQ(host.viewMode, 5);
}

TEST_F(Menu, VolumeStepsStayInRangeAndTheBarFollows) {
    // Placed once first, so the bar's left and top are recorded as the fixed reference for the
    // checks below.
    menu.placeVolumeBar();
    const float left = menu.volumeBar->rect.left, top = menu.volumeBar->rect.top;
    showVolume(1.0);
    // Up at full volume stays at 1.0.
    press(menu.volumeUpButton);
    EXPECT_EQ(host.volume, 1.0);
    menu.placeVolumeBar();
    EXPECT_FLOAT_EQ(menu.volumeBar->rect.width, menu.volumeBar->trackLength)
        << "full volume fills the whole track";
    // Each step is 1/16 = 0.0625, which is exact in binary floating point, so 16 steps reach
    // exactly 0 and EXPECT_EQ can compare without tolerance.
    for (int i = 0; i < 16; ++i) press(menu.volumeDownButton);
    EXPECT_EQ(host.volume, 0.0) << "16 steps take 1 to 0 exactly";
    // Down at 0 stays at 0.
    press(menu.volumeDownButton);
    EXPECT_EQ(host.volume, 0.0);
    menu.placeVolumeBar();
    EXPECT_FLOAT_EQ(menu.volumeBar->rect.width, 5) << "a stub stays at volume 0";
    showVolume(0.5);
    menu.placeVolumeBar();
    // The width runs linearly from a 5-pixel stub at volume 0 to trackLength at 1. With a track of
    // 105 pixels, volume 0.5 gives 5 + 100 × 0.5 = 55.
    EXPECT_FLOAT_EQ(menu.volumeBar->rect.width, 5 + (menu.volumeBar->trackLength - 5) * 0.5f);
    EXPECT_FLOAT_EQ(menu.volumeBar->rect.left, left) << "the bar grows from a fixed left edge";
    EXPECT_FLOAT_EQ(menu.volumeBar->rect.top, top);
    EXPECT_GE(menu.volumeBar->rect.height, 10) << "a gauge, not a sliver";
    // The gauge has its caption on its row, before it, inside the panel.
    EXPECT_EQ(menu.volumeLabel->caption, "Volume");
    // The label sits left of the bar, and its vertical centre lies within 1 pixel of the bar's.
    EXPECT_LT(menu.volumeLabel->rect.left, left);
    EXPECT_NEAR(menu.volumeLabel->rect.top + menu.volumeLabel->rect.height / 2,
                top + menu.volumeBar->rect.height / 2, 1);
    const GuiRect& panel = menu.soundPanel->rect;
    // A full track ends before the down button, and the bar's bottom stays inside the sound panel.
    EXPECT_LE(left + menu.volumeBar->trackLength, menu.volumeDownButton->rect.left);
    EXPECT_LE(top + menu.volumeBar->rect.height, panel.top + panel.height);
}

TEST_F(Menu, WindowSizeButtonsKeepTheWindowCentre) {
    // The first targets come from the fake host's starting size.
    press(menu.size800x600Button);
    // The targets are compared as a whole, position and size together.
    EXPECT_EQ(host.targets, (WindowTargets{212, 134, 800, 600}));
    // From an 800 × 600 window at 0,0, each new size is placed so that its centre stays where the
    // old one was.
    host.targets = {0, 0, 800, 600};
    host.width = 800;
    host.height = 600;
    press(menu.size1024x768Button);
    // 1024 × 768 gives (800 − 1024) / 2 = −112 and (600 − 768) / 2 = −84.
    EXPECT_EQ(host.targets, (WindowTargets{-112, -84, 1024, 768}));
    host.targets = {0, 0, 800, 600};
    press(menu.fullScreenButton);
    // 1280 × 1024 gives (800 − 1280) / 2 = −240 and (600 − 1024) / 2 = −212.
    EXPECT_EQ(host.targets, (WindowTargets{-240, -212, 1280, 1024}));
}

// Holding + or - steps once at the press, again after half a second, then every 0.08 s, and
// never past 1 or 100; the frames are stepped as the game steps its scene.
TEST_F(Menu, HoldingPlusOrMinusRepeats) {
    // One hold: the field's start, the button held, the number of 1/60 s frames it is held, and
    // the expected text.
    const struct {
        const char* start;
        GuiButton* button;
        int frames;
        const char* expected;
    } holds[] = {
        {"20", menu.morePlanetsButton, 27, "21"},  // 0.45 s: the press alone
        {"20", menu.morePlanetsButton, 33, "22"},  // 0.55 s: the first repeat
        {"20", menu.morePlanetsButton, 61, "28"},  // 1.02 s: six more
        {"20", menu.fewerPlanetsButton, 61, "12"},
        {"95", menu.morePlanetsButton, 120, "100"},
        {"5", menu.fewerPlanetsButton, 120, "1"},
    };
    for (const auto& h : holds) {
        showInField(h.start);
        const float x = h.button->rect.left + h.button->rect.width / 2;
        const float y = h.button->rect.top + h.button->rect.height / 2;
        ASSERT_EQ(root.controlAt(x, y), h.button);
        root.mouseDown(x, y);
        // Each frame passes its step of 1/60 s and the elapsed time k/60, as the game's scene
        // steps them.
        for (int k = 0; k < h.frames; ++k) root.progress(1.0 / 60, k / 60.0);
        root.mouseUp(x, y);
        EXPECT_EQ(menu.planetCountField->caption, h.expected)
            << h.button->name << " held " << h.frames << " frames on " << h.start;
        // Released, it steps no more.
        for (int k = 0; k < 60; ++k) root.progress(1.0 / 60, k / 60.0);
        EXPECT_EQ(menu.planetCountField->caption, h.expected) << "after the release";
    }
}

TEST_F(Menu, ResetAndBackVisibilityFollowTheBoard) {
    // Both update calls run before the flags are read, because the visible flags change only on
    // those calls.
    auto shown = [&] {
        menu.updateResetVisibility();
        menu.updateBackVisibility();
        return std::make_pair(menu.resetTotalsButton->visible, menu.backButton->visible);
    };
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "before the first game";
    // One press each: 20 becomes 21 planets, and player 2 becomes a person.
    press(menu.morePlanetsButton);
    press(menu.player2PersonBox);
    press(menu.newGameButton);
    EXPECT_EQ(host.newGames, 1);
    // A default MatchSetup with only these two fields changed. The equality covers the whole
    // setup, so no other field may differ from the default.
    MatchSetup expected;
    expected.planetCount = 21;
    expected.seats[1].kind = SeatKind::person;
    EXPECT_EQ(host.lastSetup, expected) << "the game starts from what the menu shows";
    EXPECT_TRUE(host.gameView);
    EXPECT_EQ(shown(), std::make_pair(false, true)) << "during a game, in the menu view";
    // With host.areteLeft false, the reset button shows along with the back button.
    host.areteLeft = false;
    EXPECT_EQ(shown(), std::make_pair(true, true)) << "after a finished game";
    press(menu.resetTotalsButton);
    EXPECT_EQ(host.resets, 1);
}

TEST_F(Menu, BackOnlyReturnsToAnExistingBoard) {
    // Without a board, backToGame leaves the menu view in place.
    menu.backToGame();
    EXPECT_FALSE(host.gameView);
    host.board = true;
    menu.backToGame();
    EXPECT_TRUE(host.gameView);
}

TEST_F(Menu, PlaceMenuSlidesAndLandsExactly) {
    const int W = 1024, H = 768;
    // This starts the menu at left (1024 − 800) / 2 = 112, and at 50 + 768, below the window's
    // bottom edge.
    menu.translateMenu(W, H);
    EXPECT_FLOAT_EQ(menu.menuWindow->rect.left, 112);
    EXPECT_FLOAT_EQ(menu.menuWindow->rect.top, 50 + 768);
    float alpha = 0.3f;
    // The resting place: top (768 − 600) / 2 + 58 = 142, left 112.
    float menuTop = (H - 600) * 0.5f + 58, menuLeft = (W - 800) * 0.5f;
    // About 6.7 s of frames. The exact EXPECT_EQ below shows that the slide ends on the target
    // itself rather than approaching it forever.
    for (int i = 0; i < 400; ++i) menu.placeMenu(1.0 / 60, W, H, false, alpha);
    EXPECT_EQ(menu.menuWindow->rect.top, menuTop) << "landed exactly";
    EXPECT_EQ(menu.menuWindow->rect.left, menuLeft);
    EXPECT_NEAR(alpha, 1.0f, 1e-4);
    // Children moved with the window.
    EXPECT_FLOAT_EQ(menu.planetCountField->rect.top - menu.menuWindow->rect.top, 313 - 50);
    EXPECT_FLOAT_EQ(menu.planetCountField->rect.left - menu.menuWindow->rect.left, 175);

    // In the game view the window comes to rest at 768 − 36 = 732 and the alpha settles at 0.7.
    for (int i = 0; i < 400; ++i) menu.placeMenu(1.0 / 60, W, H, true, alpha);
    EXPECT_EQ(menu.menuWindow->rect.top, H - 36) << "only the top 36 pixels show in the game view";
    EXPECT_NEAR(alpha, 0.7f, 1e-4);

    // A long frame moves no farther than a 50 ms one.
    float before = menu.menuWindow->rect.top;
    // A 5 s frame moves only as far as a 0.05 s one would, a fifth of the gap: from 732 towards
    // 142 that is −590 × 0.2 = −118 pixels.
    menu.placeMenu(5.0, W, H, false, alpha);
    EXPECT_NEAR(menu.menuWindow->rect.top - before, 4 * (menuTop - before) * 0.05, 1e-3);
}

TEST_F(Menu, PlaceMenuCorrectsTheLeftOnlyWithAVerticalMove) {
    float alpha = 1;
    // At 800 × 600 the menu rests at top 58 and left 0.
    for (int i = 0; i < 400; ++i) menu.placeMenu(1.0 / 60, 800, 600, false, alpha);
    ASSERT_EQ(menu.menuWindow->rect.top, 58);
    // A sideways shift of 30 pixels only; the top is already on its target.
    translateTree(*menu.menuWindow, 30, 0);
    menu.placeMenu(1.0 / 60, 800, 600, false, alpha);
    // With no vertical gap left, placeMenu does not pull the left back to 0.
    EXPECT_EQ(menu.menuWindow->rect.left, 30) << "no vertical gap, no horizontal correction";
}

TEST_F(Menu, ReleaseOfTheMenuButtonsLeavesTheVolumeButtons) {
    // The buttons that unpressButtons releases.
    auto buttons = menu.releasedButtons();
    // The 13 of the menu and the about box, the help's close and the question's two answers.
    ASSERT_EQ(buttons.size(), 16u);
    for (GuiButton* b : buttons) b->pressed = true;
    // The volume buttons are pressed too, to show that unpressButtons leaves them alone.
    menu.volumeUpButton->pressed = menu.volumeDownButton->pressed = true;
    menu.unpressButtons();
    for (GuiButton* b : buttons) EXPECT_FALSE(b->pressed) << b->name;
    EXPECT_TRUE(menu.volumeUpButton->pressed && menu.volumeDownButton->pressed);
}

TEST_F(Menu, SoundsOnlyWithEffectsOnAndTheEffectsBoxClicksWhenTicked) {
    // Effects off, music on.
    showSound(false, true);
    // Sounds are attached to these two buttons only, so hovering other controls would be silent.
    for (GuiButton* b : {menu.newGameButton, menu.helpButton}) menu.attachButtonSounds(*b);
    root.mouseMove(menu.helpButton->rect.left + 5, menu.helpButton->rect.top + 5);
    EXPECT_TRUE(menu.helpButton->focused()) << "hovering focuses a button";
    root.mouseMove(0, 0);
    EXPECT_FALSE(menu.helpButton->focused());
    // A box press with effects off makes no sound.
    press(menu.player1ComputerBox);
    EXPECT_TRUE(host.heard.empty()) << "effects off: silent";
    // The effects box turns effects on before its own click is judged, so that click is heard.
    press(menu.effectsBox);
    EXPECT_TRUE(menu.settings().effects);
    EXPECT_EQ(host.heard, std::vector<ControlSound>{ControlSound::checkBoxClick})
        << "ticking it clicks";
    // Entering and then leaving the help button each make a sound now that effects are on.
    root.mouseMove(menu.helpButton->rect.left + 5, menu.helpButton->rect.top + 5);
    root.mouseMove(0, 0);
    EXPECT_EQ(host.heard,
              (std::vector<ControlSound>{ControlSound::checkBoxClick, ControlSound::buttonEnter,
                                         ControlSound::buttonLeave}));
    press(menu.player2ComputerBox);
    EXPECT_EQ(host.heard.back(), ControlSound::softCheckBoxClick)
        << "player 2's computer box clicks more softly";
    press(menu.player1PersonBox);
    EXPECT_EQ(host.heard.back(), ControlSound::checkBoxClick);
    press(menu.effectsBox);
    EXPECT_FALSE(menu.settings().effects);
    // The five sounds are the first click, enter, leave, the soft click and the click. Turning
    // effects off adds nothing.
    EXPECT_EQ(host.heard.size(), 5u) << "unticking it is silent";
}

TEST_F(Menu, MusicBoxSetsTheMusicAndClicksOnceItsSoundIsAttached) {
    showSound(true, false);
    EXPECT_FALSE(host.musicAudible);
    // Ticking from code switches the music on through the box's handler.
    menu.musicBox->setChecked(true);
    EXPECT_TRUE(host.musicAudible);
    EXPECT_TRUE(host.heard.empty()) << "set from code before the sounds are attached";
    // Once the sound is attached, a press both unticks the box, turning music off in host and
    // settings, and clicks once.
    menu.attachCheckBoxSound(*menu.musicBox);
    press(menu.musicBox);
    EXPECT_FALSE(host.musicAudible);
    EXPECT_FALSE(menu.settings().music);
    EXPECT_EQ(host.heard, std::vector<ControlSound>{ControlSound::checkBoxClick});
}

TEST_F(Menu, CheckBoxesSwellWhenTickedAndShrinkWhenNot) {
    menu.attachCheckBoxSound(*menu.player1PersonBox);
    menu.attachCheckBoxSound(*menu.player1ComputerBox);
    // About 3.3 s of frames, long enough for each box to settle at its size.
    for (int i = 0; i < 200; ++i) root.progress(1.0 / 60, i / 60.0);
    EXPECT_NEAR(menu.player1PersonBox->rect.width, 15, 1e-3);
    EXPECT_NEAR(menu.player1ComputerBox->rect.height, 13, 1e-3);
    // The box changes size about its top-left corner, so its left edge does not move.
    EXPECT_EQ(menu.player1ComputerBox->rect.left, 145) << "about its top-left corner";
}

TEST_F(Menu, FlagsAndAboutBox) {
    // Only "francais" exists as a language file in the fake host.
    host.known = {"francais"};
    press(menu.frenchFlag);
    EXPECT_EQ(menu.settings().language, "francais");
    press(menu.englishFlag);
    // Both flags asked the host for their language, in order. The English request failed, so the
    // French choice stood.
    EXPECT_EQ(host.languages, (std::vector<std::string>{"francais", "english"}));
    EXPECT_EQ(menu.settings().language, "francais") << "a language without a file is not chosen";
    press(menu.aboutButton);
    EXPECT_TRUE(menu.aboutBox->visible);
    press(menu.closeAboutButton);
    EXPECT_FALSE(menu.aboutBox->visible);
    // Quit closes at once here, because the fixture has no board.
    press(menu.quitButton);
    EXPECT_TRUE(host.closed);
}

TEST_F(Menu, LanguageChooserSelectsTheFileNameOrFallsBackOnTheList) {
    host.chooser = ChooserOutcome::chosen;
    // Only the last path component, "english", is passed on as the language.
    host.chosenFile = "/somewhere/lang/english";
    press(menu.languageButton);
    EXPECT_EQ(host.languages, std::vector<std::string>{"english"});
    host.chooser = ChooserOutcome::cancelled;
    // A cancelled chooser requests nothing.
    press(menu.languageButton);
    EXPECT_EQ(host.languages.size(), 1u);

    auto dir = std::filesystem::temp_directory_path() / "vx_menu_langs";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "english") << "Menu\n";
    std::ofstream(dir / "francais") << "Menu\n";
    // The language list is shared state, so clearLanguages at the end keeps these two files out of
    // other tests.
    loadLanguages(dir.string());
    // With no chooser, the form shows its own list with one button per loaded language.
    host.chooser = ChooserOutcome::unavailable;
    press(menu.languageButton);
    ASSERT_TRUE(menu.languageList->visible);
    ASSERT_EQ(menu.languageList->childCount(), 2u);
    auto* second = dynamic_cast<GuiButton*>(&menu.languageList->child(1));
    ASSERT_NE(second, nullptr);
    press(second);
    // A choice from the list requests the language named by its caption and closes the list.
    EXPECT_EQ(host.languages.back(), second->caption);
    EXPECT_FALSE(menu.languageList->visible);
    clearLanguages();
}

TEST_F(Menu, HelpFallsBackOnEnglishAndSaysSoWhenNothingIsThere) {
    auto dir = std::filesystem::temp_directory_path() / "vx_menu_help";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "doc");
    host.assets = dir.string();
    // The doc folder is empty, so no help can be shown and the message names the English page it
    // looked for.
    press(menu.helpButton);
    EXPECT_FALSE(menu.helpShown());
    EXPECT_NE(menu.messageLabel->caption.find("help_english.html"), std::string::npos);
    std::ofstream(dir / "doc/help_english.html") << "<html></html>";
    // When the requested language has no page, the English page is used; once that language's page
    // exists, it is preferred.
    EXPECT_EQ(menu.helpPath("francais"), (dir / "doc/help_english.html").string());
    std::ofstream(dir / "doc/help_francais.html") << "<html></html>";
    EXPECT_EQ(menu.helpPath("francais"), (dir / "doc/help_francais.html").string());
    // With a page present, help shows and the earlier message is cleared.
    press(menu.helpButton);
    EXPECT_TRUE(menu.helpShown());
    EXPECT_TRUE(menu.messageLabel->caption.empty());
}

TEST_F(Menu, TheWindowCarriesTheCaptionsOfTheFrenchFile) {
    clearLanguages();
    loadLanguages(std::string(VX_ASSETS_DIR) + "/lang");
    CaptionList french;
    // The language's captions go only to the recording list, not to the form. The form's own
    // captions must therefore already equal the French ones.
    ASSERT_TRUE(selectLanguage("francais", french));
    // Cleared at once so that the shared language list does not reach later tests.
    clearLanguages();
    // More than 30 captions, so a nearly empty file cannot pass.
    ASSERT_GT(french.calls.size(), 30u);
    for (const auto& [control, text] : french.calls) {
        // Every name in the file must match a control in the tree.
        auto* c = dynamic_cast<GuiControl*>(root.find(control));
        ASSERT_NE(c, nullptr) << control;
        // The about box's title is the button's text without its ellipsis.
        if (control == "aboutBox")
            EXPECT_EQ(c->caption + "…", text);
        else
            EXPECT_EQ(c->caption, text) << control;
    }
}

TEST_F(Menu, AboutBoxLinesAreCentredAndReturnOrEscapeCloseIt) {
    press(menu.aboutButton);
    ASSERT_TRUE(menu.aboutBox->visible);
    const GuiRect& box = menu.aboutBox->rect;
    // Each of these labels gets the same caption and is painted alone on a fresh canvas.
    for (GuiLabel* l : {menu.titleLabel, menu.makerLabel, menu.descriptionLabel, menu.authorLabel,
                        menu.developerLabel, menu.composerLabel}) {
        l->caption = "centred line";
        RecordingCanvas canvas;
        l->paint(canvas);
        ASSERT_EQ(canvas.texts.size(), 1u) << l->name;
        // "centred line" is 12 characters, 84 pixels on this canvas, so its middle is the drawn x
        // plus 42. That middle must fall within 1 pixel of the box's centre.
        float middle = canvas.texts[0].x + canvas.textWidth(l->font, l->caption) / 2;
        EXPECT_NEAR(middle, box.left + box.width / 2, 1) << l->name;
    }
    for (int key : {keys::Return, keys::Escape}) {
        press(menu.aboutButton);
        // true means the key was taken by the open box.
        EXPECT_TRUE(menu.overlayKeyDown(key));
        EXPECT_FALSE(menu.aboutBox->visible) << key;
    }
    // With a board, Escape on the bare menu is not a quit question, so the form does not take the
    // key.
    host.board = true;
    EXPECT_FALSE(menu.overlayKeyDown(keys::Escape)) << "with nothing open Escape is the menu's";
    press(menu.aboutButton);
    // closeOverlays hides the about box without any key.
    menu.closeOverlays();
    EXPECT_FALSE(menu.aboutBox->visible) << "leaving the menu closes the about box";
}

TEST_F(Menu, CaretIsABarClearOfTheDigits) {
    // On this canvas "30" is 14 pixels wide.
    menu.planetCountField->caption = "30";
    menu.planetCountField->caretShown = true;
    RecordingCanvas canvas;
    menu.planetCountField->paint(canvas);
    ASSERT_EQ(canvas.texts.size(), 1u) << "only the digits are text";
    EXPECT_EQ(canvas.texts[0].s, "30");
    ASSERT_EQ(canvas.fills.size(), 1u);
    const GuiRect& caret = canvas.fills[0];
    // The caret starts at least 2 pixels after the digits' right edge, at x + 16 or beyond.
    EXPECT_GE(caret.left, canvas.texts[0].x + 14 + 2) << "a gap after the last digit";
    EXPECT_LE(caret.width, 2);
    menu.planetCountField->caretShown = false;
    RecordingCanvas hidden;
    menu.planetCountField->paint(hidden);
    // A hidden caret draws no fill at all.
    EXPECT_TRUE(hidden.fills.empty());
}

TEST_F(Menu, LanguageListOpensAboveItsButtonClearOfTheButtonRow) {
    auto dir = std::filesystem::temp_directory_path() / "vx_menu_langlist";
    std::filesystem::create_directories(dir);
    for (const char* name : {"english", "francais", "deutsch", "espanol"})
        std::ofstream(dir / name) << "Menu\n";
    loadLanguages(dir.string());
    // A board makes the back button show after the update, so it is one of the buttons the list
    // must stay clear of.
    host.board = true;
    menu.updateBackVisibility();
    host.chooser = ChooserOutcome::unavailable;
    press(menu.languageButton);
    ASSERT_TRUE(menu.languageList->visible);
    const GuiRect& list = menu.languageList->rect;
    // The list's bottom edge lies above the top of every button in the row.
    EXPECT_LE(list.top + list.height, menu.languageButton->rect.top);
    for (GuiButton* b : {menu.backButton, menu.quitButton, menu.helpButton,
                         menu.aboutButton, menu.languageButton})
        EXPECT_LE(list.top + list.height, b->rect.top) << b->name << " is covered";
    // Every choice lies wholly inside the list's rectangle.
    for (std::size_t i = 0; i < menu.languageList->childCount(); ++i) {
        auto& choice = dynamic_cast<GuiControl&>(menu.languageList->child(i));
        EXPECT_GE(choice.rect.top, list.top);
        EXPECT_LE(choice.rect.top + choice.rect.height, list.top + list.height);
    }
    // Escape closes the list and is taken by the form.
    EXPECT_TRUE(menu.overlayKeyDown(keys::Escape));
    EXPECT_FALSE(menu.languageList->visible);
    clearLanguages();
    std::filesystem::remove_all(dir);
}

TEST_F(Menu, HelpIsShownInTheSceneAtOnceWithNoPathOfTheMachine) {
    auto dir = std::filesystem::temp_directory_path() / "vx_menu_helpscene";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "doc");
    std::string page = "<html><head><title>x</title></head><body><h1>Title</h1>";
    // One h1 and 60 paragraphs give 61 paragraphs. The head's title is not one of them.
    for (int i = 0; i < 60; ++i) page += "<p>Paragraph " + std::to_string(i) + "</p>";
    std::ofstream(dir / "doc/help_english.html") << page << "</body></html>";
    host.assets = dir.string();

    const std::string pagePath = (dir / "doc/help_english.html").string();
    press(menu.helpButton);
    ASSERT_TRUE(menu.helpShown()) << "shown at once, in the scene";
    // Nothing in the viewer names a folder of the player's machine.
    forEachControl(*menu.helpWindow, [&dir](GuiControl& c) {
        EXPECT_EQ(c.caption.find(dir.string()), std::string::npos) << c.name;
        EXPECT_EQ(c.caption.find("help_english"), std::string::npos) << c.name;
    });
    ASSERT_EQ(menu.helpText->paragraphs().size(), 61u);
    EXPECT_EQ(menu.helpText->paragraphs()[0].text, "Title");
    EXPECT_EQ(menu.helpText->paragraphs()[60].text, "Paragraph 59");

    // Laid out once drawn; then the wheel and the keys scroll within the text.
    RecordingCanvas canvas;
    // Lines are laid out when the text is drawn, so visibleLines and lineCount are read only after
    // this paint.
    menu.helpText->paint(canvas);
    int visible = menu.helpText->visibleLines(), total = menu.helpText->lineCount();
    ASSERT_GT(total, visible);
    // A wheel delta of −120 scrolls three lines down. Delta 600 is five notches up, and the first
    // line stops at 0 rather than going below it.
    EXPECT_TRUE(menu.overlayWheel(-120));
    EXPECT_EQ(menu.helpText->firstLine(), 3) << "a notch towards the player: three lines down";
    EXPECT_TRUE(menu.overlayWheel(120 * 5));
    EXPECT_EQ(menu.helpText->firstLine(), 0);
    // End shows the last full page: first line total − visible.
    EXPECT_TRUE(menu.overlayKeyDown(keys::End));
    EXPECT_EQ(menu.helpText->firstLine(), total - visible);
    EXPECT_TRUE(menu.overlayKeyDown(keys::PageDown));
    EXPECT_EQ(menu.helpText->firstLine(), total - visible) << "never past the end";
    // Page Up moves back by visible − 1 lines, so one line of the old page stays in view.
    EXPECT_TRUE(menu.overlayKeyDown(keys::PageUp));
    EXPECT_EQ(menu.helpText->firstLine(), total - visible - (visible - 1));

    // Escape closes the help before anything else.
    menu.closeHelp();
    press(menu.aboutButton);
    // Help is opened over the about box, so Escape must close the help first and leave the box
    // open.
    menu.showHelpInScene(pagePath);
    EXPECT_TRUE(menu.overlayKeyDown(keys::Escape));
    EXPECT_FALSE(menu.helpShown());
    EXPECT_TRUE(menu.aboutBox->visible);
    // With help closed, the form no longer takes the wheel.
    EXPECT_FALSE(menu.overlayWheel(-120)) << "the wheel is the camera's again";

    // A page that cannot be read is said so, not shown empty.
    std::filesystem::remove(dir / "doc/help_english.html");
    // A missing page leaves the help closed and names the file in the message.
    menu.showHelpInScene((dir / "doc/help_english.html").string());
    EXPECT_FALSE(menu.helpShown());
    EXPECT_NE(menu.messageLabel->caption.find("help_english.html"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// Quit and Escape on the first screen: a game in progress is never lost without a question,
// which Return (or yes) answers by quitting and Escape (or no) by staying.
TEST(MenuQuestion, AQuitThatWouldLoseAGameAsksFirst) {
    // Each case builds its own root, host and form, which is why this test has no fixture.
    struct Case {
        const char* what;
        bool board, inProgress;
        // The quit button, else Escape.
        bool byQuitButton;
        // The answer: a key, else a press on the button.
        int answerKey;
        // A pointer to a form member, so that each case picks its answer button from its own newly
        // built form.
        GuiButton* MenuForm::*answerButton;
        // Whether the question must appear, and whether the host must end up closed.
        bool asked, closed;
    };
    const Case cases[] = {
        {"Quit during a game, Return", true, true, true, keys::Return, nullptr, true, true},
        {"Quit during a game, Escape", true, true, true, keys::Escape, nullptr, true, false},
        {"Quit during a game, yes", true, true, true, 0, &MenuForm::confirmYesButton, true, true},
        {"Quit during a game, no", true, true, true, 0, &MenuForm::confirmNoButton, true, false},
        {"Quit after a game", true, false, true, 0, nullptr, false, true},
        {"Escape on the first screen, Return", false, false, false, keys::Return, nullptr, true,
         true},
        {"Escape on the first screen, Escape", false, false, false, keys::Escape, nullptr, true,
         false},
        {"Escape with a board: back to it", true, true, false, 0, nullptr, false, false},
    };
    for (const Case& c : cases) {
        GuiRoot root{"controls"};
        FakeMenuHost host;
        MenuForm form{root, host};
        // The host state decides whether quitting would lose a game.
        host.board = c.board;
        host.gameInProgress = c.inProgress;
        if (c.byQuitButton) {
            const GuiRect& r = form.quitButton->rect;
            // A mouse down alone is enough to act on the quit button here.
            root.mouseDown(r.left + r.width / 2, r.top + r.height / 2);
        } else {
            // overlayKeyDown reports taking Escape exactly when it raised the question. With a
            // board and no question, Escape goes back to the game instead.
            EXPECT_EQ(form.overlayKeyDown(keys::Escape), c.asked) << c.what;
        }
        EXPECT_EQ(form.quitAsked(), c.asked) << c.what;
        if (c.asked) {
            EXPECT_FALSE(host.closed) << c.what << ": closed before the answer";
            EXPECT_FALSE(form.confirmLabel->caption.empty()) << c.what;
            if (c.answerKey) {
                EXPECT_TRUE(form.overlayKeyDown(c.answerKey)) << c.what;
            } else {
                // .* reads the chosen answer button from this case's form.
                GuiButton* b = form.*c.answerButton;
                // The answer button must be on top at that point for the press to reach it.
                ASSERT_EQ(root.controlAt(b->rect.left + 5, b->rect.top + 5), b) << c.what;
                root.mouseDown(b->rect.left + 5, b->rect.top + 5);
            }
            // Either answer takes the question down.
            EXPECT_FALSE(form.quitAsked()) << c.what;
        }
        EXPECT_EQ(host.closed, c.closed) << c.what;
    }
}

// The keys alone reach every control: Tab and Shift+Tab go round the shown controls in order,
// the arrows go to a neighbour that way, Space and Return press, and a box that shows over the
// menu keeps the focus among its own controls.
TEST_F(Menu, TheKeysReachAndPressEveryControl) {
    // The controls that Tab cycles through, in order.
    std::vector<GuiControl*> order = root.focusOrder();
    for (GuiControl* c : {static_cast<GuiControl*>(menu.newGameButton),
                          static_cast<GuiControl*>(menu.quitButton),
                          static_cast<GuiControl*>(menu.planetCountField),
                          static_cast<GuiControl*>(menu.player2ComputerBox),
                          static_cast<GuiControl*>(menu.p2StrongerButton),
                          static_cast<GuiControl*>(menu.frenchFlag),
                          static_cast<GuiControl*>(menu.colourBlindBox),
                          static_cast<GuiControl*>(menu.volumeUpButton)})
        EXPECT_NE(std::find(order.begin(), order.end(), c), order.end()) << c->name;
    // Every control in the order is shown, and player 1's level button is absent while that seat
    // is a person.
    for (GuiControl* c : order) EXPECT_TRUE(c->shown()) << c->name;
    EXPECT_EQ(std::find(order.begin(), order.end(), menu.p1LevelButton), order.end())
        << "a person's seat has no level to reach";

    // Tab visits each once and comes round; Shift+Tab walks back.
    root.setFocus(nullptr);
    std::vector<GuiControl*> visited;
    for (std::size_t k = 0; k < order.size(); ++k) {
        root.keyDown(keys::Tab);
        visited.push_back(root.focus());
    }
    EXPECT_EQ(visited, order);
    root.keyDown(keys::Tab);
    EXPECT_EQ(root.focus(), order.front());
    EXPECT_TRUE(root.focusRingShown());
    root.keyDown(keys::BackTab);
    EXPECT_EQ(root.focus(), order.back());

    // The arrows: from New game up into the planet count's row, right from Quit to Help.
    root.setFocus(menu.quitButton);
    // Right from Quit goes to Help and Left comes back. Up from New game lands on a control inside
    // the planet-count panel.
    root.keyDown(keys::Right);
    EXPECT_EQ(root.focus(), menu.helpButton);
    root.keyDown(keys::Left);
    EXPECT_EQ(root.focus(), menu.quitButton);
    root.setFocus(menu.newGameButton);
    root.keyDown(keys::Up);
    EXPECT_EQ(root.focus()->parent(), menu.planetCountPanel) << root.focus()->name;

    // Space ticks a box through its handler; Return presses a button.
    root.setFocus(menu.player2PersonBox);
    // Space ticks the box through its handler, so the match setup changes too, not only the tick.
    root.keyDown(keys::Space);
    EXPECT_EQ(menu.matchSetup().seats[1].kind, SeatKind::person);
    root.setFocus(menu.colourBlindBox);
    root.keyDown(keys::Return);
    EXPECT_TRUE(menu.settings().colourBlind);
    root.setFocus(menu.newGameButton);
    root.keyDown(keys::Return);
    EXPECT_EQ(host.newGames, 1);

    // The about box holds the focus until it closes; then it is back on its button.
    root.setFocus(menu.aboutButton);
    // Return opens the about box.
    root.keyDown(keys::Return);
    ASSERT_TRUE(menu.aboutBox->visible);
    // Tab stays on the box's close button, the only control the box lets the focus reach.
    for (int k = 0; k < 3; ++k) {
        root.keyDown(keys::Tab);
        EXPECT_EQ(root.focus(), menu.closeAboutButton);
    }
    // Space closes the box, and the focus returns to the button that opened it.
    root.keyDown(keys::Space);
    EXPECT_FALSE(menu.aboutBox->visible);
    EXPECT_EQ(root.focus(), menu.aboutButton);
    // A press of the pointer puts the ring away.
    root.mouseDown(1, 1);
    EXPECT_FALSE(root.focusRingShown());
}

TEST_F(Menu, ScorePanelShowsTheResult) {
    // The result line, the two totals and the two generals' materials are written straight onto
    // their controls.
    menu.showResult("Player 1 wins!", "3", "1", "gen1content", "gen2pascontent");
    EXPECT_EQ(menu.resultLabel->caption, "Player 1 wins!");
    EXPECT_EQ(menu.player1TotalLabel->caption, "3");
    EXPECT_EQ(menu.general1->material, "gen1content");
    EXPECT_EQ(menu.general2->material, "gen2pascontent");
    // setCaption finds controls by name and returns false for a name it does not know.
    EXPECT_TRUE(menu.setCaption("scorePlayer2Label", "Player 2:"));
    EXPECT_EQ(menu.scorePlayer2Label->caption, "Player 2:");
    EXPECT_FALSE(menu.setCaption("nosuchcontrol", "x"));
}

} // namespace
} // namespace vx

namespace vx {
namespace {

// The level button of a computer seat steps through the four levels and wraps; it is shown
// only while its seat is a computer, and a seat's level survives turning human and back.
TEST_F(Menu, LevelButtonsStepThroughTheLevelsOfComputerSeats) {
    // Seat 0 is player 1 and seat 1 is player 2.
    EXPECT_FALSE(menu.p1LevelButton->visible) << "player 1 starts human";
    ASSERT_TRUE(menu.p2LevelButton->visible);
    EXPECT_EQ(menu.computerLevel(1), kDefaultLevel);
    EXPECT_EQ(menu.p2LevelButton->caption, "normal");
    // From the default level 2 each press adds one, and after 3 it wraps to 0. The caption names
    // the level each time.
    const std::pair<int, const char*> steps[] = {
        {3, "expert"}, {0, "debutant"}, {1, "facile"}, {2, "normal"}, {3, "expert"}};
    for (const auto& [level, caption] : steps) {
        press(menu.p2LevelButton);
        EXPECT_EQ(menu.computerLevel(1), level);
        EXPECT_EQ(menu.p2LevelButton->caption, caption);
    }
    EXPECT_EQ(menu.computerLevel(0), kDefaultLevel) << "the other seat keeps its level";

    // Turning a seat into a person hides its level button but keeps its level, expert here.
    press(menu.player2PersonBox);
    EXPECT_FALSE(menu.p2LevelButton->visible);
    EXPECT_EQ(menu.matchSetup().seats[1], (Seat{SeatKind::person, ComputerLevel::expert}))
        << "a person's seat keeps the level it had as a computer";
    press(menu.player1ComputerBox);
    ASSERT_TRUE(menu.p1LevelButton->visible);
    // Player 1 starts from the default level, so one press takes it to 3.
    press(menu.p1LevelButton);
    EXPECT_EQ(menu.computerLevel(0), 3);
    EXPECT_EQ(menu.matchSetup().seats[0], (Seat{SeatKind::computer, ComputerLevel::expert}));
    // Back to a computer, the seat shows its button again with the kept level.
    press(menu.player2ComputerBox);
    EXPECT_TRUE(menu.p2LevelButton->visible);
    EXPECT_EQ(menu.computerLevel(1), 3);

    // A level past the last is clamped to the last one rather than wrapping.
    menu.setComputerLevel(0, 9);
    EXPECT_EQ(menu.computerLevel(0), kLevelCount - 1) << "out-of-range levels are clamped";
}

// The arrows beside a seat's level step to the weaker and the stronger level and stop at either
// end; the caption "Level:", the arrows and the level come and go with the seat's computer.
TEST_F(Menu, LevelArrowsStepByStrengthBothWays) {
    // Player 1 becomes a computer so that its arrows are shown.
    press(menu.player1ComputerBox);
    const struct {
        GuiButton* arrow;
        int seat;
        int level;
    } steps[] = {
        {menu.p1WeakerButton, 0, 1},   {menu.p1WeakerButton, 0, 0},   {menu.p1WeakerButton, 0, 0},
        {menu.p1StrongerButton, 0, 1}, {menu.p1StrongerButton, 0, 2}, {menu.p1StrongerButton, 0, 3},
        {menu.p1StrongerButton, 0, 3}, {menu.p2StrongerButton, 1, 3}, {menu.p2StrongerButton, 1, 3},
        {menu.p2WeakerButton, 1, 2},
    };
    // Level captions indexed by level number.
    const char* const names[] = {"debutant", "facile", "normal", "expert"};
    for (const auto& s : steps) {
        press(s.arrow);
        EXPECT_EQ(menu.computerLevel(s.seat), s.level) << s.arrow->name;
        GuiButton* level = s.seat == 0 ? menu.p1LevelButton : menu.p2LevelButton;
        EXPECT_EQ(level->caption, names[s.level]) << s.arrow->name;
    }
    EXPECT_EQ(menu.matchSetup().seats[0].level, ComputerLevel::expert);
    EXPECT_EQ(menu.matchSetup().seats[1].level, ComputerLevel::normal);

    // Turning player 1 into a person hides its label and arrows only; player 2's stay shown.
    press(menu.player1PersonBox);
    for (GuiControl* c : {static_cast<GuiControl*>(menu.level1Label),
                          static_cast<GuiControl*>(menu.p1WeakerButton),
                          static_cast<GuiControl*>(menu.p1StrongerButton)})
        EXPECT_FALSE(c->visible) << c->name;
    EXPECT_TRUE(menu.level2Label->visible);
    EXPECT_TRUE(menu.p2WeakerButton->visible);
}

// The pace button steps quick, normal, slow and round again; the host's timer hears of each
// step, and a pause from the file that is none of the three is shown as it is and steps up.
TEST_F(Menu, ThePaceButtonStepsThroughTheComputersPaces) {
    EXPECT_EQ(menu.computerPause(), kDefaultComputerPause);
    EXPECT_EQ(menu.paceButton->caption, "lent, 4 s");
    // From the default 4000 ms each press goes 500, 1500, 4000 and round to 500 again.
    const std::pair<int, const char*> steps[] = {
        {500, "rapide, 0,5 s"}, {1500, "normal, 1,5 s"}, {4000, "lent, 4 s"}, {500, "rapide, 0,5 s"}};
    for (const auto& [pause, caption] : steps) {
        // Each press reports one settings change to the host, along with the new pause.
        const int changes = host.settingsChanges;
        press(menu.paceButton);
        EXPECT_EQ(menu.computerPause(), pause);
        EXPECT_EQ(menu.settings().computerPause, pause) << "kept in the settings";
        EXPECT_EQ(host.computerPause, pause);
        EXPECT_EQ(host.settingsChanges, changes + 1);
        EXPECT_EQ(menu.paceButton->caption, caption);
    }
    // A pause that matches none of the three paces is shown in milliseconds. A press moves to the
    // next larger pace: 2500 goes to 4000, 100 to 500, 1000 to 1500, and 10000, past the slowest,
    // wraps round to 500.
    const std::tuple<int, const char*, int> fromFile[] = {
        {2500, "2500 ms", 4000}, {100, "100 ms", 500}, {10000, "10000 ms", 500}, {1000, "1000 ms", 1500}};
    for (const auto& [pause, caption, next] : fromFile) {
        Settings s = menu.settings();
        s.computerPause = pause;
        menu.showSettings(s);
        EXPECT_EQ(menu.paceButton->caption, caption);
        press(menu.paceButton);
        EXPECT_EQ(menu.computerPause(), next) << "from " << pause;
    }
}

// The level caption and the pace come from the language file when it has them.
TEST_F(Menu, TheLevelCaptionAndThePaceAreInTheChosenLanguage) {
    clearLanguages();
    loadLanguages(std::string(VX_ASSETS_DIR) + "/lang");
    // Forwards each caption to the form itself, so choosing a language relabels the real controls.
    struct Sink : CaptionSink {
        MenuForm& menu;
        explicit Sink(MenuForm& m) : menu(m) {}
        void setCaption(const std::string& control, const std::string& text) override {
            menu.setCaption(control, text);
        }
        void setWindowTitle(const std::string&) override {}
    } sink(menu);
    const struct {
        const char* language;
        const char* level;
        const char* pace;
        const char* normal;
    } cases[] = {{"english", "Level:", "Pace:", "normal, 1.5 s"},
                 {"francais", "Niveau :", "Rythme :", "normal, 1,5 s"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(selectLanguage(c.language, sink));
        Settings s = menu.settings();
        // The settings are shown again after the language is chosen, so the pace caption is
        // written in that language: 1.5 s in English, 1,5 s in French.
        s.computerPause = 1500;
        menu.showSettings(s);
        EXPECT_EQ(menu.level1Label->caption, c.level);
        EXPECT_EQ(menu.level2Label->caption, c.level);
        EXPECT_EQ(menu.paceLabel->caption, c.pace);
        EXPECT_EQ(menu.paceButton->caption, c.normal);
    }
    // Clears the shared language list so that later tests do not see these files.
    clearLanguages();
}

} // namespace
} // namespace vx
