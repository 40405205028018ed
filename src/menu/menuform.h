#pragma once
// The in-scene menu: the menu window menuWindow with its game, options and score panels and its
// row of buttons, and the about box aboutBox. The controls keep the names the captions and the
// settings refer to; every handler reaches the rest of the game through a MenuHost.
#include <string>
#include <vector>

#include "engine/gui/button.h"
#include "engine/gui/checkbox.h"
#include "engine/gui/edit.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/levelbar.h"
#include "engine/gui/panel.h"
#include "engine/gui/root.h"
#include "engine/gui/textview.h"
#include "engine/gui/window.h"
#include "match/matchsetup.h"
#include "menu/gamesettings.h"
#include "menu/menuhost.h"

namespace vx {

// The computer levels, beginner to expert.
inline constexpr int kLevelCount = 4;
// The level a computer seat has until one is chosen: normal.
inline constexpr int kDefaultLevel = static_cast<int>(ComputerLevel::normal);
// The planets of a game started while the planet-count field is empty.
inline constexpr int kEmptyFieldPlanetCount = 3;
// A held + or - of the planet count steps again after this many seconds, then at this interval.
inline constexpr double kHoldRepeatDelay = 0.5;
inline constexpr double kHoldRepeatInterval = 0.08;

class MenuForm {
public:
    // Builds the control tree under root (the 800 x 600 root control at (0, 0)).
    MenuForm(GuiRoot& root, MenuHost& host);
    MenuForm(const MenuForm&) = delete;
    MenuForm& operator=(const MenuForm&) = delete;

    // --- the controls by name ---
    GuiRoot& controls;
    GuiWindow* menuWindow = nullptr;
    GuiButton *aboutButton = nullptr, *quitButton = nullptr, *backButton = nullptr,
              *helpButton = nullptr;
    GuiPanel *gamePanel = nullptr, *planetCountPanel = nullptr, *seatsPanel = nullptr;
    GuiLabel* planetCountLabel = nullptr;
    GuiButton *fewerPlanetsButton = nullptr, *morePlanetsButton = nullptr;
    GuiEdit* planetCountField = nullptr;
    GuiLabel *player1Label = nullptr, *person1Label = nullptr, *computer1Label = nullptr, *player2Label = nullptr,
             *person2Label = nullptr, *computer2Label = nullptr;
    GuiCheckBox *player1PersonBox = nullptr, *player1ComputerBox = nullptr, *player2PersonBox = nullptr, *player2ComputerBox = nullptr;
    // The level of each computer seat, under its caption "Level:": a click on the level steps
    // to the next one (after expert, beginner again); the arrows beside it step to the weaker
    // and the stronger one and stop at either end.
    GuiLabel *level1Label = nullptr, *level2Label = nullptr;
    GuiButton *p1LevelButton = nullptr, *p2LevelButton = nullptr;
    GuiButton *p1WeakerButton = nullptr, *p1StrongerButton = nullptr, *p2WeakerButton = nullptr,
              *p2StrongerButton = nullptr;
    // The computer's pause before each cut: quick, normal or slow; a click steps to the next.
    GuiLabel* paceLabel = nullptr;
    GuiButton* paceButton = nullptr;
    GuiButton* newGameButton = nullptr;
    GuiLabel *gameLabel = nullptr, *frameRateLabel = nullptr;
    GuiPanel* scorePanel = nullptr;
    // The game's score ("Game: 9-11"), during a game and after it; the totals below it are
    // headed as totals.
    GuiLabel *gameScoreLabel = nullptr, *totalsLabel = nullptr;
    GuiLabel *resultLabel = nullptr, *scorePlayer1Label = nullptr, *player1TotalLabel = nullptr,
             *scorePlayer2Label = nullptr, *player2TotalLabel = nullptr;
    GuiImage *general1 = nullptr, *general2 = nullptr;
    GuiButton* resetTotalsButton = nullptr;
    // The hints and take-backs of the last game, under its announcement.
    GuiLabel* helpCountsLabel = nullptr;
    GuiPanel *optionsPanel = nullptr, *windowSizePanel = nullptr, *antiAliasingPanel = nullptr, *soundPanel = nullptr,
             *languagePanel = nullptr;
    GuiLabel *optionsLabel = nullptr, *windowSizeLabel = nullptr, *antiAliasingLabel = nullptr,
             *aaDefaultLabel = nullptr, *aaNoneLabel = nullptr, *aa2xLabel = nullptr,
             *aa4xLabel = nullptr, *effectsLabel = nullptr, *musicLabel = nullptr;
    GuiButton *size800x600Button = nullptr, *size1024x768Button = nullptr, *fullScreenButton = nullptr;
    GuiCheckBox *aaDefaultBox = nullptr, *aaNoneBox = nullptr, *aa2xBox = nullptr, *aa4xBox = nullptr;
    GuiCheckBox *effectsBox = nullptr, *musicBox = nullptr;
    GuiCheckBox* cameraFollowsBox = nullptr;
    GuiLabel* cameraFollowsLabel = nullptr;
    GuiLevelBar* volumeBar = nullptr;
    GuiButton *volumeUpButton = nullptr, *volumeDownButton = nullptr;
    // The colour-blind palette, on the row under the language; the row under it is kept for
    // a second box of the view.
    GuiCheckBox* colourBlindBox = nullptr;
    GuiLabel* colourBlindLabel = nullptr;
    GuiImage *englishFlag = nullptr, *frenchFlag = nullptr;
    GuiButton* languageButton = nullptr;
    GuiWindow* aboutBox = nullptr;
    GuiButton* closeAboutButton = nullptr;
    GuiLabel *titleLabel = nullptr, *makerLabel = nullptr, *descriptionLabel = nullptr;
    GuiPanel* creditsPanel = nullptr;
    GuiLabel *authorLabel = nullptr, *developerLabel = nullptr, *composerLabel = nullptr;
    // Messages for the user (a help page that cannot be found), under the row of buttons.
    GuiLabel* messageLabel = nullptr;
    // The in-scene list of languages, shown when the desktop has no file chooser.
    GuiPanel* languageList = nullptr;
    // The caption of the volume gauge.
    GuiLabel* volumeLabel = nullptr;
    // The help page's text, shown in the scene at once.
    GuiWindow* helpWindow = nullptr;
    GuiTextView* helpText = nullptr;
    GuiButton* helpCloseButton = nullptr;
    // The question before a quit that would lose a game, or before Escape quits from the first
    // screen: Return or the yes button quits, Escape or the no button stays.
    GuiWindow* confirmBox = nullptr;
    GuiLabel* confirmLabel = nullptr;
    GuiButton *confirmYesButton = nullptr, *confirmNoButton = nullptr;

    // --- operations ---
    // The settings as the menu shows them. The window's place, the timer's pause and the
    // language are the host's to fill in before they are saved.
    const Settings& settings() const { return settings_; }
    // Shows these settings in the controls and tells the host they are now the settings.
    void showSettings(const Settings& settings);
    // The planet count := n clamped to 1..100, shown in planetCountField.
    void setPlanetCount(int n);
    // The set-up of the next game as the menu shows it: the planet count (3 while the player
    // has emptied the field), each seat's kind and computer level.
    MatchSetup matchSetup() const;
    void setPlayer1Human(bool human);
    void setPlayer2Human(bool human);
    // The computer level of a seat (0 = player 1): 0 beginner, 1 easy, 2 normal, 3 expert.
    int computerLevel(int seat) const;
    void setComputerLevel(int seat, int level);
    // Captions the level buttons and the pace button in the current language.
    void captionLevelButtons();
    // The computer's pause before its cut, in milliseconds, as the pace button shows it.
    int computerPause() const { return settings_.computerPause; }
    // The pause of the next pace: quick, normal, slow, then quick again; a pause between them
    // (from the settings file) goes to the next one up.
    void stepComputerPace();
    // Ticks the box of the mode and tells the host.
    void setAntiAliasing(AntiAliasing mode);
    bool effectsEnabled() const { return settings_.effects; }
    // Sound effects on or off, as the effects box does, without its click.
    void setEffects(bool on);
    // Sets the caption of the control of that name; false when there is none.
    bool setCaption(const std::string& controlName, const std::string& text);
    // The score panel from the match's outputs: the announcement, the totals as text and the
    // generals' faces (material names).
    void showResult(const std::string& announcement, const std::string& total1,
                    const std::string& total2, const std::string& face1, const std::string& face2);
    // The hints and take-backs of the finished game; empty hides them.
    void showHelpCounts(const std::string& counts);
    // The score of the game on the board ("Game: 3-2"); empty before any game.
    void showGameScore(const std::string& score);
    // Ticks or unticks the colour-blind box and tells the host, as its click does.
    void setColourBlind(bool on);

    // --- per-frame steps ---
    // Slides and fades the menu toward its place for the view; alpha is the skin's alpha.
    void placeMenu(double dt, int clientWidth, int clientHeight, bool inGameView, float& alpha);
    // Whether the menu window stands exactly where placeMenu takes it for that view.
    bool menuAtRest(int clientWidth, int clientHeight, bool inGameView) const;
    // The volume gauge follows the master volume.
    void placeVolumeBar();
    // Un-presses the 13 buttons of the menu (a frame with no pointer button held).
    void unpressButtons();
    // Shows the reset button only while a finished game is on the board.
    void updateResetVisibility();
    // Shows the back button exactly when a board exists (on every switch to the menu view).
    void updateBackVisibility() { backButton->visible = host_.hasBoard(); }
    // The start-up slide: the whole tree one window height below its place.
    void translateMenu(int clientWidth, int clientHeight);
    void attachButtonSounds(GuiButton& button);
    void attachCheckBoxSound(GuiCheckBox& box);

    // --- handlers ---
    void startNewGame();
    void backToGame();
    // Quits at once, or asks first when a game would be lost.
    void quitGame();
    // Shows the question before quitting (the window's close, Escape on the first screen).
    void askBeforeQuitting();
    bool quitAsked() const { return confirmBox->shown(); }
    void confirmQuit();
    void cancelQuit();
    void toggleColourBlind();
    void showHelp();
    void showAbout() {
        aboutBox->visible = true;
        controls.setFocus(closeAboutButton);
    }
    void closeAbout() {
        aboutBox->visible = false;
        if (controls.focus() == closeAboutButton) controls.setFocus(aboutButton);
    }
    void fewerPlanets();
    void morePlanets();
    void typePlanetCount(char32_t& key);
    void blinkCaret();
    void makePlayer1Person();
    void makePlayer1Computer();
    void makePlayer2Person();
    void makePlayer2Computer();
    void stepComputerLevel(int seat);
    // One level weaker (-1) or stronger (+1), stopping at beginner and expert.
    void shiftComputerLevel(int seat, int by);
    void sizeWindow800x600();
    void sizeWindow1024x768();
    void sizeWindowToScreen();
    // F11 and Alt+Return: the window the size of the screen, or back to the place and size it
    // had before (800 x 600 in the middle when it started that large).
    void toggleFullScreen();
    void chooseDefaultAntiAliasing();
    void chooseNoAntiAliasing();
    void chooseTwoSamples();
    void chooseFourSamples();
    void toggleEffects();
    void toggleCameraFollows();
    void musicBoxChanged();
    void volumeUp();
    void volumeDown();
    void chooseFrench();
    void chooseEnglish();
    void chooseLanguageFile();
    void resetTotals();

    // The help page for a language: doc/help_<language>.html, else the English one; empty
    // when neither exists.
    std::string helpPath(const std::string& language) const;

    // The help page at path in the viewer of the scene, from its top. Nothing is shown when the
    // page cannot be read; the message line says so. A page is read and laid out once.
    void showHelpInScene(const std::string& path);
    void closeHelp() {
        helpWindow->visible = false;
        controls.setFocus(helpButton);
    }
    bool helpShown() const { return helpWindow->shown(); }
    // Keys while the question before a quit, the help viewer, the language list or the about
    // box is shown: Return answers yes and Escape no to the question; Escape closes the
    // topmost of the others, Return closes the about box, the arrows, Page Up, Page Down, Home
    // and End scroll the help. With no board and nothing over the menu, Escape asks before
    // quitting. True when the key was theirs.
    bool overlayKeyDown(int key);
    // The wheel scrolls the help viewer while it is shown: three lines a notch; true then.
    bool overlayWheel(int wheelDelta);
    // Closes the help viewer, the language list and the about box (the menu goes away).
    void closeOverlays();

    // The 13 buttons a frame with no pointer button held releases (not the level and pace
    // buttons).
    std::vector<GuiButton*> releasedButtons() const;

private:
    void build();
    void buildGamePanel();
    void buildScorePanel();
    void buildOptionsPanel();
    void buildAboutBox();
    void buildHelpViewer();
    void buildConfirmBox();
    void wireHandlers();
    // The planet count, 0 while the field is empty.
    int planetCountValue() const;
    // Backspace took the last digit off the field.
    void planetFieldErased();
    void setWindowSize(int width, int height);
    void clickSound(GuiCheckBox& box, bool softer = false);
    // While button is held, step runs again after kHoldRepeatDelay and every
    // kHoldRepeatInterval after that.
    void repeatWhileHeld(GuiButton& button, void (MenuForm::*step)());
    void captionPaceButton();
    // The totals in the players' colours of the palette the settings choose.
    void colourTotals();
    void showLanguageList();
    void chooseLanguage(const std::string& name);
    // Ticks exactly the box of the mode.
    void tickAntiAliasingBox(AntiAliasing mode);
    // The settings changed in the menu: the host hears of it.
    void settingsEdited() { host_.settingsChanged(settings_); }

    MenuHost& host_;
    Settings settings_;
    // The player erased every digit: a new game then has kEmptyFieldPlanetCount planets, and
    // the settings keep the default count.
    bool planetFieldEmpty_ = false;
    // The musicBox click only plays once the box's sound is attached.
    bool musicSoundAttached_ = false;
    // The help page last shown, read and split into paragraphs once.
    std::string helpPageShown_;
    // Where the window was before it took the whole screen.
    WindowTargets windowedPlace_{};
    // Where the focus was before the question came, to give it back when the player stays.
    GuiControl* focusBeforeQuestion_ = nullptr;
};

// The help page of a language under the asset directory: doc/help_<language>.html, else the
// English one; empty when neither exists.
std::string helpPagePath(const std::string& assetDirectory, const std::string& language);

} // namespace vx
