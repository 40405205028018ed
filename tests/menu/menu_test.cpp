// The menu's controls and handlers, driven through the real control tree and dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "fakemenuhost.h"
#include "menu/languages.h"
#include "menu/menuform.h"

namespace vx {
namespace {

struct Menu : ::testing::Test {
    GuiRoot root{"GLBaseControl1"};
    FakeMenuHost host;
    MenuForm menu{root, host};

    // A press at the centre of a control, through the root as the window hands it over.
    void press(GuiControl* c) {
        float x = c->rect.left + c->rect.width / 2, y = c->rect.top + c->rect.height / 2;
        ASSERT_EQ(root.controlAt(x, y), c) << c->name << " is covered";
        root.mouseDown(x, y);
        root.mouseUp(x, y);
    }
    void type(const std::string& keys) {
        for (char k : keys) root.character(static_cast<unsigned char>(k));
    }
};

TEST_F(Menu, ControlsStandWhereTheLayoutPutsThem) {
    EXPECT_EQ(menu.GLForm1->rect, (GuiRect{0, 50, 800, 600}));
    EXPECT_EQ(menu.GLEdit1->rect, (GuiRect{175, 313, 50, 30}));
    EXPECT_EQ(menu.resetscorebutton->rect, (GuiRect{690, 505, 70, 25}));
    EXPECT_EQ(menu.quitaproposbutton->rect, (GuiRect{370, 400, 60, 30}));
    EXPECT_EQ(menu.GLEdit1->caption, "30");
    EXPECT_TRUE(menu.GLEdit1->focused());
    EXPECT_FALSE(menu.GLForm2->visible);
    EXPECT_EQ(menu.GLForm1->parent(), &root);
    EXPECT_EQ(root.childCount(), 1u);
    EXPECT_EQ(dynamic_cast<GuiControl*>(root.find("composerlabel")), menu.composerlabel);
    EXPECT_TRUE(menu.glp1human->checked() && !menu.glp1ia->checked());
    EXPECT_TRUE(!menu.glp2human->checked() && menu.glp2ia->checked());
}

struct PlanetCountCase {
    std::string start, typed, expected;
};

TEST_F(Menu, PlanetCountTyping) {
    const PlanetCountCase cases[] = {
        {"", "75", "75"},  {"", "0", "1"},   {"", "123", "12"}, {"7", "5", "75"},
        {"30", "5", "30"}, {"", "a+-", ""},  {"", "9x9", "99"}, {"", "00", "10"},
    };
    for (const auto& c : cases) {
        menu.GLEdit1->caption = c.start;
        type(c.typed);
        EXPECT_EQ(menu.GLEdit1->caption, c.expected) << "'" << c.start << "' + '" << c.typed << "'";
    }
}

TEST_F(Menu, PlanetCountButtonsAndBackspace) {
    struct Step {
        std::string start;
        GuiButton* button;
        std::string expected;
    } steps[] = {
        {"100", menu.addsommetbutton, "100"}, {"1", menu.subsommetbutton, "1"},
        {"", menu.addsommetbutton, "1"},      {"", menu.subsommetbutton, "1"},
        {"99", menu.addsommetbutton, "100"},  {"abc", menu.addsommetbutton, "1"},
        {"30", menu.subsommetbutton, "29"},
    };
    for (const auto& s : steps) {
        menu.GLEdit1->caption = s.start;
        press(s.button);
        EXPECT_EQ(menu.GLEdit1->caption, s.expected) << s.button->name << " on '" << s.start << "'";
    }
    // Backspace goes to the field's own editing; the field takes the focus back on a press.
    press(menu.GLEdit1);
    menu.GLEdit1->caption = "75";
    root.keyDown(8);
    EXPECT_EQ(menu.GLEdit1->caption, "7");
    root.keyDown(8);
    EXPECT_EQ(menu.GLEdit1->caption, "");
    type("5");
    EXPECT_EQ(menu.GLEdit1->caption, "5");
}

TEST_F(Menu, CaretBlinksOnlyWhileTheFieldHasTheFocus) {
    std::vector<std::string> glyphs;
    for (int i = 0; i < 4; ++i) {
        menu.EditcursorTimerTimer();
        glyphs.push_back(menu.GLEdit1->caretGlyph);
    }
    EXPECT_EQ(glyphs, (std::vector<std::string>{"", "l", "", "l"}));
    press(menu.res800x600);
    menu.EditcursorTimerTimer();
    menu.EditcursorTimerTimer();
    EXPECT_EQ(menu.GLEdit1->caretGlyph, "") << "no caret without the focus";
}

TEST_F(Menu, EveryPressOnAPlayerBoxTicksTheOtherBoxOfThePair) {
    struct Pair {
        GuiCheckBox *human, *ia;
    } pairs[] = {{menu.glp1human, menu.glp1ia}, {menu.glp2human, menu.glp2ia}};
    for (auto& p : pairs) {
        for (GuiCheckBox* target : {p.human, p.ia, p.ia, p.human, p.human, p.ia}) {
            bool humanBefore = p.human->checked();
            press(target);
            EXPECT_NE(p.human->checked(), p.ia->checked()) << target->name;
            EXPECT_NE(p.human->checked(), humanBefore) << target->name;
        }
    }
}

TEST_F(Menu, EveryPressOnAnAntiAliasingBoxTicksExactlyThatBox) {
    struct Case {
        GuiCheckBox* box;
        int mode;
    } cases[] = {{menu.aacb2x, 3}, {menu.aacb2x, 3}, {menu.aacb4x, 5},
                 {menu.aacbnone, 1}, {menu.aacbdefault, 0}, {menu.aacbdefault, 0}};
    GuiCheckBox* all[] = {menu.aacbdefault, menu.aacbnone, menu.aacb2x, menu.aacb4x};
    for (const auto& c : cases) {
        press(c.box);
        EXPECT_EQ(host.viewMode, c.mode) << c.box->name;
        for (GuiCheckBox* b : all) EXPECT_EQ(b->checked(), b == c.box) << c.box->name << " " << b->name;
    }
    menu.setAntiAliasing(2);
    EXPECT_TRUE(menu.aacbdefault->checked()) << "a mode without a box ticks the default box";
    EXPECT_EQ(host.viewMode, 2);
}

TEST_F(Menu, VolumeStepsStayInRangeAndTheBarFollows) {
    menu.placeVolumeBar();
    float bottom = menu.volumebar->rect.top + menu.volumebar->rect.height;
    host.volume = 1.0;
    press(menu.incvolumebutton);
    EXPECT_EQ(host.volume, 1.0);
    menu.placeVolumeBar();
    EXPECT_FLOAT_EQ(menu.volumebar->rect.height, 30);
    for (int i = 0; i < 16; ++i) press(menu.decvolumebutton);
    EXPECT_EQ(host.volume, 0.0) << "16 steps take 1 to 0 exactly";
    press(menu.decvolumebutton);
    EXPECT_EQ(host.volume, 0.0);
    menu.placeVolumeBar();
    EXPECT_FLOAT_EQ(menu.volumebar->rect.height, 5);
    EXPECT_FLOAT_EQ(menu.volumebar->rect.top + menu.volumebar->rect.height, bottom)
        << "the bar grows upwards from a fixed bottom edge";
    EXPECT_FLOAT_EQ(menu.volumebar->rect.width, 8);
    EXPECT_FLOAT_EQ(bottom, menu.GLForm1->rect.top + 335);
}

TEST_F(Menu, WindowSizeButtonsKeepTheWindowCentre) {
    press(menu.res800x600);
    EXPECT_EQ(host.targets, (WindowTargets{212, 134, 800, 600}));
    host.targets = {0, 0, 800, 600};
    host.width = 800;
    host.height = 600;
    press(menu.res1024x768);
    EXPECT_EQ(host.targets, (WindowTargets{-112, -84, 1024, 768}));
    host.targets = {0, 0, 800, 600};
    press(menu.resfullscreen);
    EXPECT_EQ(host.targets, (WindowTargets{-240, -212, 1280, 1024}));
}

TEST_F(Menu, ResetAndBackVisibilityFollowTheBoard) {
    auto shown = [&] {
        menu.updateResetVisibility();
        menu.updateBackVisibility();
        return std::make_pair(menu.resetscorebutton->visible, menu.revenirbutton->visible);
    };
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "before the first game";
    press(menu.nouvellepartiebutton);
    EXPECT_EQ(host.newGames, 1);
    EXPECT_TRUE(host.gameView);
    EXPECT_EQ(shown(), std::make_pair(false, true)) << "during a game, in the menu view";
    host.areteLeft = false;
    EXPECT_EQ(shown(), std::make_pair(true, true)) << "after a finished game";
    press(menu.resetscorebutton);
    EXPECT_EQ(host.resets, 1);
}

TEST_F(Menu, BackOnlyReturnsToAnExistingBoard) {
    menu.revenirbuttonButtonClick();
    EXPECT_FALSE(host.gameView);
    host.board = true;
    menu.revenirbuttonButtonClick();
    EXPECT_TRUE(host.gameView);
}

TEST_F(Menu, PlaceMenuSlidesAndLandsExactly) {
    const int W = 1024, H = 768;
    menu.translateMenu(W, H);
    EXPECT_FLOAT_EQ(menu.GLForm1->rect.left, 112);
    EXPECT_FLOAT_EQ(menu.GLForm1->rect.top, 50 + 768);
    float alpha = 0.3f;
    float menuTop = (H - 600) * 0.5f + 58, menuLeft = (W - 800) * 0.5f;
    for (int i = 0; i < 400; ++i) menu.placeMenu(1.0 / 60, W, H, false, alpha);
    EXPECT_EQ(menu.GLForm1->rect.top, menuTop) << "landed exactly";
    EXPECT_EQ(menu.GLForm1->rect.left, menuLeft);
    EXPECT_NEAR(alpha, 1.0f, 1e-4);
    // Children moved with the window.
    EXPECT_FLOAT_EQ(menu.GLEdit1->rect.top - menu.GLForm1->rect.top, 313 - 50);
    EXPECT_FLOAT_EQ(menu.GLEdit1->rect.left - menu.GLForm1->rect.left, 175);

    for (int i = 0; i < 400; ++i) menu.placeMenu(1.0 / 60, W, H, true, alpha);
    EXPECT_EQ(menu.GLForm1->rect.top, H - 36) << "only the top 36 pixels show in the game view";
    EXPECT_NEAR(alpha, 0.7f, 1e-4);

    // A long frame moves no farther than a 50 ms one.
    float before = menu.GLForm1->rect.top;
    menu.placeMenu(5.0, W, H, false, alpha);
    EXPECT_NEAR(menu.GLForm1->rect.top - before, 4 * (menuTop - before) * 0.05, 1e-3);
}

TEST_F(Menu, PlaceMenuCorrectsTheLeftOnlyWithAVerticalMove) {
    float alpha = 1;
    for (int i = 0; i < 400; ++i) menu.placeMenu(1.0 / 60, 800, 600, false, alpha);
    ASSERT_EQ(menu.GLForm1->rect.top, 58);
    translateTree(*menu.GLForm1, 30, 0);
    menu.placeMenu(1.0 / 60, 800, 600, false, alpha);
    EXPECT_EQ(menu.GLForm1->rect.left, 30) << "no vertical gap, no horizontal correction";
}

TEST_F(Menu, ReleaseOfThirteenButtonsLeavesTheVolumeButtons) {
    auto buttons = menu.releasedButtons();
    ASSERT_EQ(buttons.size(), 13u);
    for (GuiButton* b : buttons) b->pressed = true;
    menu.incvolumebutton->pressed = menu.decvolumebutton->pressed = true;
    menu.unpressButtons();
    for (GuiButton* b : buttons) EXPECT_FALSE(b->pressed) << b->name;
    EXPECT_TRUE(menu.incvolumebutton->pressed && menu.decvolumebutton->pressed);
}

TEST_F(Menu, SoundsOnlyWithEffectsOnAndTheEffectsBoxClicksWhenTicked) {
    for (GuiButton* b : {menu.nouvellepartiebutton, menu.helpbutton}) menu.attachButtonSounds(*b);
    root.mouseMove(menu.helpbutton->rect.left + 5, menu.helpbutton->rect.top + 5);
    EXPECT_TRUE(menu.helpbutton->focused()) << "hovering focuses a button";
    root.mouseMove(0, 0);
    EXPECT_FALSE(menu.helpbutton->focused());
    press(menu.glp1ia);
    EXPECT_TRUE(host.samples.empty()) << "effects off: silent";
    press(menu.Soundcheckbox);
    EXPECT_EQ(host.samples, std::vector<std::string>{"checkboxclick.mp3"}) << "ticking it clicks";
    root.mouseMove(menu.helpbutton->rect.left + 5, menu.helpbutton->rect.top + 5);
    root.mouseMove(0, 0);
    EXPECT_EQ(host.samples, (std::vector<std::string>{"checkboxclick.mp3", "enterbutton.mp3",
                                                       "leavebutton.mp3"}));
    press(menu.Soundcheckbox);
    EXPECT_EQ(host.samples.size(), 3u) << "unticking it is silent";
}

TEST_F(Menu, MusicBoxSetsTheMusicAndClicksOnceItsSoundIsAttached) {
    menu.Soundcheckbox->setChecked(true);
    menu.Musiccheckbox->setChecked(true);
    EXPECT_TRUE(host.musicAudible);
    EXPECT_TRUE(host.samples.empty()) << "set from code before the sounds are attached";
    menu.attachCheckBoxSound(*menu.Musiccheckbox);
    press(menu.Musiccheckbox);
    EXPECT_FALSE(host.musicAudible);
    EXPECT_EQ(host.samples.size(), 1u);
}

TEST_F(Menu, CheckBoxesSwellWhenTickedAndShrinkWhenNot) {
    menu.attachCheckBoxSound(*menu.glp1human);
    menu.attachCheckBoxSound(*menu.glp1ia);
    for (int i = 0; i < 200; ++i) root.progress(1.0 / 60, i / 60.0);
    EXPECT_NEAR(menu.glp1human->rect.width, 15, 1e-3);
    EXPECT_NEAR(menu.glp1ia->rect.height, 13, 1e-3);
    EXPECT_EQ(menu.glp1ia->rect.left, 145) << "about its top-left corner";
}

TEST_F(Menu, FlagsAndAboutBox) {
    press(menu.gofrench);
    press(menu.goenglish);
    EXPECT_EQ(host.languages, (std::vector<std::string>{"francais", "english"}));
    press(menu.Aproposbutton);
    EXPECT_TRUE(menu.GLForm2->visible);
    press(menu.quitaproposbutton);
    EXPECT_FALSE(menu.GLForm2->visible);
    press(menu.Quitterbutton);
    EXPECT_TRUE(host.closed);
}

TEST_F(Menu, LanguageChooserSelectsTheFileNameOrFallsBackOnTheList) {
    host.chooser = ChooserOutcome::chosen;
    host.chosenFile = "/somewhere/lang/english";
    press(menu.langagebutton);
    EXPECT_EQ(host.languages, std::vector<std::string>{"english"});
    host.chooser = ChooserOutcome::cancelled;
    press(menu.langagebutton);
    EXPECT_EQ(host.languages.size(), 1u);

    auto dir = std::filesystem::temp_directory_path() / "vx_menu_langs";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "english") << "Menu\n";
    std::ofstream(dir / "francais") << "Menu\n";
    loadLanguages(dir.string());
    host.chooser = ChooserOutcome::unavailable;
    press(menu.langagebutton);
    ASSERT_TRUE(menu.languagelist->visible);
    ASSERT_EQ(menu.languagelist->childCount(), 2u);
    auto* second = dynamic_cast<GuiButton*>(&menu.languagelist->child(1));
    ASSERT_NE(second, nullptr);
    press(second);
    EXPECT_EQ(host.languages.back(), second->caption);
    EXPECT_FALSE(menu.languagelist->visible);
    clearLanguages();
}

TEST_F(Menu, HelpFallsBackOnEnglishAndSaysSoWhenNothingIsThere) {
    auto dir = std::filesystem::temp_directory_path() / "vx_menu_help";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "doc");
    host.assets = dir.string();
    press(menu.helpbutton);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_NE(menu.messagelabel->caption.find("help_english.html"), std::string::npos);
    std::ofstream(dir / "doc/help_english.html") << "<html></html>";
    EXPECT_EQ(menu.helpPath("francais"), (dir / "doc/help_english.html").string());
    std::ofstream(dir / "doc/help_francais.html") << "<html></html>";
    EXPECT_EQ(menu.helpPath("francais"), (dir / "doc/help_francais.html").string());
    press(menu.helpbutton);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_TRUE(menu.messagelabel->caption.empty());
}

TEST_F(Menu, ScorePanelShowsTheResult) {
    menu.showResult("Player 1 wins!", "3", "1", "gen1content", "gen2pascontent");
    EXPECT_EQ(menu.annoncelabel->caption, "Player 1 wins!");
    EXPECT_EQ(menu.p1scorelabel->caption, "3");
    EXPECT_EQ(menu.general1->material, "gen1content");
    EXPECT_EQ(menu.general2->material, "gen2pascontent");
    EXPECT_TRUE(menu.setCaption("p2label2", "Player 2:"));
    EXPECT_EQ(menu.p2label2->caption, "Player 2:");
    EXPECT_FALSE(menu.setCaption("nosuchcontrol", "x"));
}

} // namespace
} // namespace vx

namespace vx {
namespace {

// The level button of a computer seat steps through the four levels and wraps; it is shown
// only while its seat is a computer, and a seat's level survives turning human and back.
TEST_F(Menu, LevelButtonsStepThroughTheLevelsOfComputerSeats) {
    EXPECT_FALSE(menu.p1LevelButton->visible) << "player 1 starts human";
    ASSERT_TRUE(menu.p2LevelButton->visible);
    EXPECT_EQ(menu.computerLevel(1), kDefaultLevel);
    EXPECT_EQ(menu.p2LevelButton->caption, "normal");
    const std::pair<int, const char*> steps[] = {
        {3, "expert"}, {0, "debutant"}, {1, "facile"}, {2, "normal"}, {3, "expert"}};
    for (const auto& [level, caption] : steps) {
        press(menu.p2LevelButton);
        EXPECT_EQ(menu.computerLevel(1), level);
        EXPECT_EQ(menu.p2LevelButton->caption, caption);
    }
    EXPECT_EQ(menu.computerLevel(0), kDefaultLevel) << "the other seat keeps its level";

    press(menu.glp2human);
    EXPECT_FALSE(menu.p2LevelButton->visible);
    press(menu.glp1ia);
    ASSERT_TRUE(menu.p1LevelButton->visible);
    press(menu.p1LevelButton);
    EXPECT_EQ(menu.computerLevel(0), 3);
    press(menu.glp2ia);
    EXPECT_TRUE(menu.p2LevelButton->visible);
    EXPECT_EQ(menu.computerLevel(1), 3);

    menu.setComputerLevel(0, 9);
    EXPECT_EQ(menu.computerLevel(0), kLevelCount - 1) << "out-of-range levels are clamped";
}

} // namespace
} // namespace vx
