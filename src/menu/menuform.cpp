// The in-scene menu: its control tree, its handlers and its per-frame steps.
//
// Sections (search for "// ===== N."):
//   1. Helpers         small builders and the volume gauge's measures
//   2. Building        the menu window, its panels, the about box and the help viewer
//   3. Wiring          each control to its handler
//   4. Settings        the settings, the next game's set-up and the score panel
//   5. Per-frame steps the menu's slide, the volume gauge, the buttons' release, sounds
//   6. Handlers        new game, help and overlays, planet count, seats, window size,
//                      anti-aliasing, sound and language
#include "menu/menuform.h"

#include "menu/framesizes.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "core/utils.h"
#include "engine/io/textfile.h"
#include "engine/platform/event.h"
#include "menu/helppage.h"
#include "menu/languages.h"

namespace vx {

// ===== 1. Helpers =====

namespace {

// Adds a child of type T to parent through parent.add, gives it its rect and caption, and returns
// the control's address, which the form keeps in its fields. Every rect here is in the root's
// coordinates, taken with the menu window at top 50.
template <class T>
T* make(Node& parent, const char* name, float left, float top, float width, float height,
        const std::string& caption = {}) {
    T& c = parent.add<T>(name);
    c.rect = GuiRect{left, top, width, height};
    c.caption = caption;
    return &c;
}

// Every box starts 15 pixels square, the size attachCheckBoxSound eases a ticked box towards. The
// four anti-aliasing boxes pass group 1; every other box keeps -1.
GuiCheckBox* box(Node& parent, const char* name, float left, float top, bool ticked, int group = -1) {
    auto* b = make<GuiCheckBox>(parent, name, left, top, 15, 15);
    b->group = group;
    b->setChecked(ticked);
    return b;
}

// The volume gauge, a bar that grows to the right from a fixed left edge, 5 pixels long at
// volume 0 and the whole track at volume 1.
constexpr float kVolumeBarLeft = 380, kVolumeBarTop = 348, kVolumeBarHeight = 12;
constexpr float kVolumeBarLength = 125;
// A press on the volume buttons: sixteen steps from silence to full.
constexpr double kVolumeStep = 0.0625;

// The face of the narrow rows: each seat's level and the computer's pace.
Font smallFont() {
    // One face for the frame counter, the level rows, the pace row, the totals heading and the
    // captions of the view's boxes, so a change here restyles all of them.
    return Font{"DejaVu Sans Condensed", true, 12};
}

// The error_code overload makes a missing directory or a denied access give false instead of
// throwing. Directories and other files that are not regular count as absent.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

// ===== 2. Building =====

MenuForm::MenuForm(GuiRoot& root, MenuHost& host) : controls(root), host_(host) {
    // The menu is laid out for 800 × 600. placeMenu and translateTree centre it on a larger client
    // area through the term (clientWidth - 800) / 2.
    root.rect = GuiRect{0, 0, 800, 600};
    // build must come before wireHandlers, which dereferences every control pointer that build
    // stores.
    build();
    wireHandlers();
    // The planet count field starts with the focus, so typed digits reach typePlanetCount at once.
    root.setFocus(planetCountField);
}

void MenuForm::build() {
    // The window starts at top 50. placeVolumeBar subtracts that 50 from kVolumeBarTop when it
    // re-anchors the bar to the window.
    menuWindow = make<GuiWindow>(controls, "menuWindow", 0, 50, 800, 600, "Menu");
    Node& f = *menuWindow;
    aboutButton = make<GuiButton>(f, "aboutButton", 290, 470, 130, 50, "À propos…");
    quitButton = make<GuiButton>(f, "quitButton", 30, 470, 120, 50, "Quitter");
    buildGamePanel();
    // The frame counter stays in the window's bottom-left corner, just above the menu strip
    // (placeMenu keeps it there), clear of the menu's controls and of the game view's.
    frameRateLabel = make<GuiLabel>(controls, "frameRateLabel", kBorderWidth + 6, 540, 120, 18,
                                    "FPS: 4");
    // The counter is a child of the root, not of the menu window, so translateTree(*menuWindow, …)
    // never moves it. placeMenu sets its top on each frame instead. It starts hidden.
    frameRateLabel->font = smallFont();
    frameRateLabel->colour = rgb255(0, 255, 0);
    frameRateLabel->visible = false;
    backButton = make<GuiButton>(f, "backButton", 430, 470, 120, 50, "Revenir");
    helpButton = make<GuiButton>(f, "helpButton", 160, 470, 120, 50, "Aide");
    buildScorePanel();
    buildOptionsPanel();
    messageLabel = make<GuiLabel>(f, "messageLabel", 30, 522, 740, 24);
    buildAboutBox();
    // Above the language button, so that it never covers the row of buttons under the panels.
    languageList = make<GuiPanel>(f, "languageList", 430, 364, 100, 10);
    // It is built only 10 pixels high, with nothing in it. showLanguageList keeps its bottom edge,
    // at 374 before any slide, and grows it upwards once it knows how many languages there are.
    languageList->visible = false;
    buildHelpViewer();
    buildConfirmBox();
}

void MenuForm::buildGamePanel() {
    gamePanel = make<GuiPanel>(*menuWindow, "gamePanel", 30, 100, 250, 350);
    planetCountPanel = make<GuiPanel>(*gamePanel, "planetCountPanel", 40, 283, 230, 88);
    planetCountLabel = make<GuiLabel>(*planetCountPanel, "planetCountLabel", 55, 300, 50, 50, "Planètes :");
    fewerPlanetsButton = make<GuiButton>(*planetCountPanel, "fewerPlanetsButton", 145, 315, 25, 25, "-");
    morePlanetsButton = make<GuiButton>(*planetCountPanel, "morePlanetsButton", 230, 315, 25, 25, "+");
    planetCountField = make<GuiEdit>(*planetCountPanel, "planetCountField", 175, 313, 50, 30);
    // This call must come after planetCountField exists, because setPlanetCount writes the field's
    // caption.
    setPlanetCount(kDefaultPlanetCount);
    // The computer's pace, on a row of its own under the planet count.
    paceLabel = make<GuiLabel>(*planetCountPanel, "paceLabel", 55, 348, 85, 18, "Rythme :");
    paceButton = make<GuiButton>(*planetCountPanel, "paceButton", 145, 348, 110, 18);
    // Chained assignment: both controls of the pace row get the small face.
    paceLabel->font = paceButton->font = smallFont();
    seatsPanel = make<GuiPanel>(*gamePanel, "seatsPanel", 40, 140, 230, 135);
    player1Label = make<GuiLabel>(*seatsPanel, "player1Label", 60, 156, 80, 18, "Joueur 1 :");
    person1Label = make<GuiLabel>(*seatsPanel, "person1Label", 175, 152, 50, 50, "humain");
    player1PersonBox = box(*seatsPanel, "player1PersonBox", 145, 170, true);
    computer1Label = make<GuiLabel>(*seatsPanel, "computer1Label", 175, 172, 50, 50, "ordinateur");
    player1ComputerBox = box(*seatsPanel, "player1ComputerBox", 145, 190, false);
    player2Label = make<GuiLabel>(*seatsPanel, "player2Label", 60, 214, 80, 18, "Joueur 2 :");
    person2Label = make<GuiLabel>(*seatsPanel, "person2Label", 175, 207, 50, 50, "humain");
    player2PersonBox = box(*seatsPanel, "player2PersonBox", 145, 225, false);
    computer2Label = make<GuiLabel>(*seatsPanel, "computer2Label", 175, 227, 50, 50, "ordinateur");
    player2ComputerBox = box(*seatsPanel, "player2ComputerBox", 145, 245, true);
    // Under each seat's name, shown while the seat is a computer: the caption, then the level
    // between its two arrows.
    auto levelRow = [this](GuiLabel*& label, GuiButton*& weaker, GuiButton*& level,
                           GuiButton*& stronger, const char* names[4], float top) {
        // The caption sits 19 pixels above the arrow row, so seat 1's row at 195 puts "Niveau :"
        // at 176 and seat 2's row at 250 puts it at 231.
        label = make<GuiLabel>(*seatsPanel, names[0], 58, top - 19, 80, 16, "Niveau :");
        weaker = make<GuiButton>(*seatsPanel, names[1], 44, top, 15, 18, "<");
        level = make<GuiButton>(*seatsPanel, names[2], 60, top, 68, 18);
        stronger = make<GuiButton>(*seatsPanel, names[3], 129, top, 15, 18, ">");
        label->font = weaker->font = level->font = stronger->font = smallFont();
    };
    const char* seat1[4] = {"level1Label", "p1WeakerButton", "p1LevelButton", "p1StrongerButton"};
    const char* seat2[4] = {"level2Label", "p2WeakerButton", "p2LevelButton", "p2StrongerButton"};
    // The lambda takes the pointers by reference, so these calls fill the form's own fields.
    levelRow(level1Label, p1WeakerButton, p1LevelButton, p1StrongerButton, seat1, 195);
    levelRow(level2Label, p2WeakerButton, p2LevelButton, p2StrongerButton, seat2, 250);
    // captionLevelButtons also captions paceButton, so every level button and the pace button must
    // already exist.
    captionLevelButtons();
    // Runs from the seats of settings_ as built, before any settings file is shown. A person seat
    // hides its level row, and a computer seat shows it.
    setPlayer1Human(settings_.match.seats[0].kind == SeatKind::person);
    setPlayer2Human(settings_.match.seats[1].kind == SeatKind::person);
    newGameButton =
        make<GuiButton>(*gamePanel, "newGameButton", 48, 382, 215, 50, "Nouvelle partie");
    gameLabel = make<GuiLabel>(*gamePanel, "gameLabel", 145, 95, 50, 50, "Jeu");
}

void MenuForm::buildScorePanel() {
    scorePanel = make<GuiPanel>(*menuWindow, "scorePanel", 570, 100, 200, 440);
    resultLabel = make<GuiLabel>(*scorePanel, "resultLabel", 590, 105, 170, 40);
    gameScoreLabel = make<GuiLabel>(*scorePanel, "gameScoreLabel", 590, 140, 170, 22);
    helpCountsLabel = make<GuiLabel>(*scorePanel, "helpCountsLabel", 590, 162, 170, 18);
    helpCountsLabel->font = Font{"DejaVu Sans Condensed", false, 11};
    // The totals add the games since the start, under a heading that says so.
    totalsLabel = make<GuiLabel>(*scorePanel, "totalsLabel", 590, 184, 170, 18, "Totaux depuis le début");
    totalsLabel->font = smallFont();
    totalsLabel->colour = rgb255(166, 202, 240);
    scorePlayer1Label = make<GuiLabel>(*scorePanel, "scorePlayer1Label", 590, 190, 50, 50, "Joueur 1 :");
    // The totals start at "0" and the faces start as set below, until showResult replaces all
    // four.
    player1TotalLabel = make<GuiLabel>(*scorePanel, "player1TotalLabel", 700, 190, 50, 50, "0");
    player1TotalLabel->font = scoreFont();
    player1TotalLabel->colour = rgb255(128, 48, 32);
    general1 = make<GuiImage>(*scorePanel, "general1", 640, 250, 120, 80);
    general1->material = "gen1pascontent";
    scorePlayer2Label = make<GuiLabel>(*scorePanel, "scorePlayer2Label", 590, 330, 50, 50, "Joueur 2 :");
    player2TotalLabel = make<GuiLabel>(*scorePanel, "player2TotalLabel", 700, 330, 50, 50, "0");
    player2TotalLabel->font = scoreFont();
    player2TotalLabel->colour = rgb255(80, 48, 160);
    general2 = make<GuiImage>(*scorePanel, "general2", 640, 420, 120, 80);
    general2->material = "gen2pascontent";
    // updateResetVisibility decides whether this button is shown.
    resetTotalsButton = make<GuiButton>(*scorePanel, "resetTotalsButton", 690, 505, 70, 25, "RAZ");
}

void MenuForm::buildOptionsPanel() {
    optionsPanel = make<GuiPanel>(*menuWindow, "optionsPanel", 300, 100, 250, 355);
    optionsLabel = make<GuiLabel>(*optionsPanel, "optionsLabel", 390, 95, 50, 50, "Options");
    // Five rows from the top: the window's size, the anti-aliasing, the sound, the language,
    // then two rows of boxes for the view (the colour-blind palette first).
    windowSizePanel = make<GuiPanel>(*optionsPanel, "windowSizePanel", 310, 140, 230, 84);
    windowSizeLabel = make<GuiLabel>(*windowSizePanel, "windowSizeLabel", 330, 157, 50, 50, "Résolution :");
    size800x600Button = make<GuiButton>(*windowSizePanel, "size800x600Button", 427, 146, 100, 22, "800 x 600");
    size1024x768Button = make<GuiButton>(*windowSizePanel, "size1024x768Button", 427, 171, 100, 22, "1024 x 768");
    fullScreenButton = make<GuiButton>(*windowSizePanel, "fullScreenButton", 427, 196, 100, 22, "Plein écran");
    antiAliasingPanel = make<GuiPanel>(*optionsPanel, "antiAliasingPanel", 310, 228, 230, 78);
    antiAliasingLabel = make<GuiLabel>(*antiAliasingPanel, "antiAliasingLabel", 325, 242, 50, 50, "Anticrénelage :");
    aaDefaultLabel = make<GuiLabel>(*antiAliasingPanel, "aaDefaultLabel", 480, 217, 50, 50, "défaut");
    // The four anti-aliasing boxes share group 1. tickAntiAliasingBox also clears all four itself
    // before it ticks one.
    aaDefaultBox = box(*antiAliasingPanel, "aaDefaultBox", 450, 235, false, 1);
    aaNoneLabel = make<GuiLabel>(*antiAliasingPanel, "aaNoneLabel", 480, 234, 50, 50, "aucun");
    aaNoneBox = box(*antiAliasingPanel, "aaNoneBox", 450, 252, false, 1);
    aa2xLabel = make<GuiLabel>(*antiAliasingPanel, "aa2xLabel", 480, 251, 50, 50, "2x");
    aa2xBox = box(*antiAliasingPanel, "aa2xBox", 450, 269, false, 1);
    aa4xLabel = make<GuiLabel>(*antiAliasingPanel, "aa4xLabel", 480, 268, 50, 50, "4x");
    aa4xBox = box(*antiAliasingPanel, "aa4xBox", 450, 286, false, 1);
    // The captions start close to their boxes, so that each box stands clear of the caption
    // before it; the volume gauge runs along a row of its own, after its caption.
    soundPanel = make<GuiPanel>(*optionsPanel, "soundPanel", 310, 310, 230, 56);
    effectsBox = box(*soundPanel, "effectsBox", 325, 322, false);
    effectsLabel = make<GuiLabel>(*soundPanel, "effectsLabel", 343, 304, 50, 50, "Effets");
    musicBox = box(*soundPanel, "musicBox", 400, 322, false);
    musicLabel = make<GuiLabel>(*soundPanel, "musicLabel", 418, 304, 50, 50, "Musique");
    volumeBar = make<GuiLevelBar>(*soundPanel, "volumeBar", kVolumeBarLeft, kVolumeBarTop,
                                  kVolumeBarLength, kVolumeBarHeight);
    // The rect's width is only its starting value: placeVolumeBar recomputes it from the volume,
    // while trackLength keeps the full 125.
    volumeBar->trackLength = kVolumeBarLength;
    volumeUpButton = make<GuiButton>(*soundPanel, "volumeUpButton", 512, 314, 20, 15, "+");
    volumeDownButton = make<GuiButton>(*soundPanel, "volumeDownButton", 512, 331, 20, 15, "-");
    volumeLabel = make<GuiLabel>(*soundPanel, "volumeLabel", 325, 344, 50, 20, "Volume");
    // The boxes show the settings of a first run until the settings file is read.
    tickAntiAliasingBox(settings_.antiAliasing);
    // These two lines mirror the defaults in settings_. showSettings ticks them again once real
    // settings arrive.
    effectsBox->setChecked(settings_.effects);
    musicBox->setChecked(settings_.music);
    languagePanel = make<GuiPanel>(*optionsPanel, "languagePanel", 310, 370, 230, 42);
    // Neither flag has a click handler. wireHandlers reacts to their mouse-down instead, through
    // chooseEnglish and chooseFrench.
    englishFlag = make<GuiImage>(*languagePanel, "englishFlag", 331, 378, 25, 20);
    englishFlag->material = "flag_english";
    frenchFlag = make<GuiImage>(*languagePanel, "frenchFlag", 375, 378, 25, 20);
    frenchFlag->material = "flag_francais";
    languageButton = make<GuiButton>(*languagePanel, "languageButton", 430, 376, 100, 25, "Langue");
    // The view's boxes: the palette, then the camera.
    colourBlindBox = box(*optionsPanel, "colourBlindBox", 325, 420, settings_.colourBlind);
    colourBlindLabel = make<GuiLabel>(*optionsPanel, "colourBlindLabel", 345, 418, 190, 18,
                                      "Couleurs pour daltoniens");
    colourBlindLabel->font = smallFont();
    cameraFollowsBox = box(*optionsPanel, "cameraFollowsBox", 325, 437, settings_.cameraFollows);
    cameraFollowsLabel = make<GuiLabel>(*optionsPanel, "cameraFollowsLabel", 345, 435, 190, 18,
                                        "La caméra suit le pointeur");
    cameraFollowsLabel->font = smallFont();
}

void MenuForm::buildAboutBox() {
    // The box is modal and hidden until showAbout runs. overlayKeyDown closes it on Escape or
    // Return.
    aboutBox = make<GuiWindow>(*menuWindow, "aboutBox", 200, 150, 400, 300, "À propos");
    aboutBox->titleColour = rgb255(255, 251, 240);
    aboutBox->visible = false;
    aboutBox->modal = true;
    Node& a = *aboutBox;
    closeAboutButton = make<GuiButton>(a, "closeAboutButton", 370, 400, 60, 30, "Ok");
    // Every line of the box is centred across it, at the height of its place in the layout.
    auto line = [](Node& parent, const char* name, float left, float width, float middle,
                   const std::string& caption = {}) {
        // A 24-pixel label with its top at middle − 12 is centred on middle: the title's middle of
        // 200 gives a top of 188.
        GuiLabel* label = make<GuiLabel>(parent, name, left, middle - 12, width, 24, caption);
        label->centred = true;
        return label;
    };
    titleLabel = line(a, "titleLabel", 210, 380, 200, "Vortalix 3D 1.0");
    makerLabel = line(a, "makerLabel", 210, 380, 225, "Réalisé par l'équipe Vortalix 3D");
    descriptionLabel = line(a, "descriptionLabel", 210, 380, 255, "Un jeu passionnant de suppression d'arêtes…");
    creditsPanel = make<GuiPanel>(a, "creditsPanel", 225, 290, 350, 100);
    // The credits use the same centring but sit inside creditsPanel, 25 pixels further right and
    // 50 pixels narrower than the lines above.
    authorLabel = line(*creditsPanel, "authorLabel", 235, 330, 315,
                       "Idée et règles : l'équipe Vortalix 3D");
    developerLabel = line(*creditsPanel, "developerLabel", 235, 330, 340,
                          "Programmation : l'équipe Vortalix 3D");
    composerLabel = line(*creditsPanel, "composerLabel", 235, 330, 365,
                         "Sons et musique : l'équipe Vortalix 3D");
}

void MenuForm::buildConfirmBox() {
    confirmBox = make<GuiWindow>(*menuWindow, "confirmBox", 200, 220, 400, 150, "Vortalix 3D");
    confirmBox->visible = false;
    confirmBox->modal = true;
    confirmLabel = make<GuiLabel>(*confirmBox, "confirmLabel", 210, 262, 380, 30);
    confirmLabel->centred = true;
    confirmYesButton =
        make<GuiButton>(*confirmBox, "confirmYesButton", 230, 310, 160, 40, "Oui (Entrée)");
    confirmNoButton =
        make<GuiButton>(*confirmBox, "confirmNoButton", 410, 310, 160, 40, "Non (Échap)");
}

void MenuForm::buildHelpViewer() {
    helpWindow = make<GuiWindow>(*menuWindow, "helpWindow", 60, 80, 680, 480, "Aide");
    helpWindow->visible = false;
    Node& h = *helpWindow;
    helpWindow->modal = true;
    // The view stays empty until showHelpInScene gives it the paragraphs of a page.
    helpText = make<GuiTextView>(h, "helpText", 75, 115, 650, 355);
    helpCloseButton = make<GuiButton>(h, "helpCloseButton", 615, 478, 110, 36, "Fermer");
}

// ===== 3. Wiring =====

void MenuForm::wireHandlers() {
    // The lambda stores the handler as a pointer to a member function and captures the form's
    // address. Every callback therefore calls back into this form, which must outlive its
    // controls' handlers.
    auto click = [](GuiButton* b, void (MenuForm::*handler)(), MenuForm* self) {
        b->onClick = [self, handler](GuiButton&) { (self->*handler)(); };
    };
    click(newGameButton, &MenuForm::startNewGame, this);
    click(backButton, &MenuForm::backToGame, this);
    click(quitButton, &MenuForm::quitGame, this);
    click(helpButton, &MenuForm::showHelp, this);
    click(aboutButton, &MenuForm::showAbout, this);
    click(closeAboutButton, &MenuForm::closeAbout, this);
    click(fewerPlanetsButton, &MenuForm::fewerPlanets, this);
    click(morePlanetsButton, &MenuForm::morePlanets, this);
    click(size800x600Button, &MenuForm::sizeWindow800x600, this);
    click(size1024x768Button, &MenuForm::sizeWindow1024x768, this);
    click(fullScreenButton, &MenuForm::sizeWindowToScreen, this);
    click(volumeUpButton, &MenuForm::volumeUp, this);
    click(volumeDownButton, &MenuForm::volumeDown, this);
    click(languageButton, &MenuForm::chooseLanguageFile, this);
    click(resetTotalsButton, &MenuForm::resetTotals, this);
    click(helpCloseButton, &MenuForm::closeHelp, this);
    click(confirmYesButton, &MenuForm::confirmQuit, this);
    click(confirmNoButton, &MenuForm::cancelQuit, this);
    // The level and arrow buttons need a seat argument, so they get their own lambdas instead of
    // the click helper.
    p1LevelButton->onClick = [this](GuiButton&) { stepComputerLevel(0); };
    p2LevelButton->onClick = [this](GuiButton&) { stepComputerLevel(1); };
    p1WeakerButton->onClick = [this](GuiButton&) { shiftComputerLevel(0, -1); };
    p1StrongerButton->onClick = [this](GuiButton&) { shiftComputerLevel(0, 1); };
    p2WeakerButton->onClick = [this](GuiButton&) { shiftComputerLevel(1, -1); };
    p2StrongerButton->onClick = [this](GuiButton&) { shiftComputerLevel(1, 1); };
    click(paceButton, &MenuForm::stepComputerPace, this);
    // A click still steps once through onClick. Holding the button adds further steps from
    // onProgress, after kHoldRepeatDelay.
    repeatWhileHeld(*fewerPlanetsButton, &MenuForm::fewerPlanets);
    repeatWhileHeld(*morePlanetsButton, &MenuForm::morePlanets);
    // The check boxes and flags react on mouse-down rather than on click. The handlers read the
    // boxes' checked() state when they run.
    auto down = [](GuiControl* c, void (MenuForm::*handler)(), MenuForm* self) {
        c->onMouseDown = [self, handler](GuiControl&) { (self->*handler)(); };
    };
    down(player1PersonBox, &MenuForm::makePlayer1Person, this);
    down(player1ComputerBox, &MenuForm::makePlayer1Computer, this);
    down(player2PersonBox, &MenuForm::makePlayer2Person, this);
    down(player2ComputerBox, &MenuForm::makePlayer2Computer, this);
    down(aaDefaultBox, &MenuForm::chooseDefaultAntiAliasing, this);
    down(aaNoneBox, &MenuForm::chooseNoAntiAliasing, this);
    down(aa2xBox, &MenuForm::chooseTwoSamples, this);
    down(aa4xBox, &MenuForm::chooseFourSamples, this);
    down(effectsBox, &MenuForm::toggleEffects, this);
    down(cameraFollowsBox, &MenuForm::toggleCameraFollows, this);
    down(colourBlindBox, &MenuForm::toggleColourBlind, this);
    down(frenchFlag, &MenuForm::chooseFrench, this);
    down(englishFlag, &MenuForm::chooseEnglish, this);
    // Only the music box goes through onChange. musicBoxChanged plays a click only after
    // attachCheckBoxSound has been run on this box.
    musicBox->onChange = [this](GuiCheckBox&) { musicBoxChanged(); };
    // The key is passed by reference, so typePlanetCount can zero it and keep it from the field's
    // own editing.
    planetCountField->onKeyPress = [this](GuiControl&, char32_t& key) { typePlanetCount(key); };
    // Typed digits never reach the field's own editing; only Backspace changes it.
    planetCountField->onChange = [this](GuiEdit&) { planetFieldErased(); };
}

// ===== 4. Settings =====

void MenuForm::showSettings(const Settings& settings) {
    // showSettings copies the whole settings first, then brings each control in line with the
    // copy. settingsEdited runs last, once everything shows the new values.
    settings_ = settings;
    // The count from the file is clamped into the board's range, and a blank field is cleared.
    setPlanetCount(settings.match.planetCount);
    captionPaceButton();
    setPlayer1Human(settings.match.seats[0].kind == SeatKind::person);
    setPlayer2Human(settings.match.seats[1].kind == SeatKind::person);
    captionLevelButtons();
    tickAntiAliasingBox(settings.antiAliasing);
    effectsBox->setChecked(settings.effects);
    musicBox->setChecked(settings.music);
    cameraFollowsBox->setChecked(settings.cameraFollows);
    colourBlindBox->setChecked(settings.colourBlind);
    colourTotals();
    settingsEdited();
}

void MenuForm::setPlanetCount(int n) {
    // Every path that changes the count ends here, so the stored count always lies within
    // kMinPlanetCount..kMaxPlanetCount. The field shows the clamped number, not the requested one.
    settings_.match.planetCount = std::clamp(n, kMinPlanetCount, kMaxPlanetCount);
    planetFieldEmpty_ = false;
    planetCountField->caption = std::to_string(settings_.match.planetCount);
}

int MenuForm::planetCountValue() const {
    // A blank field counts as 0. Pressing + then asks for 1 and typing 7 asks for 7, and
    // setPlanetCount clamps either result.
    return planetFieldEmpty_ ? 0 : settings_.match.planetCount;
}

// This is what Backspace does to the field. It drops the last digit, so 27 becomes 2. A single
// digit empties the field and leaves settings_ holding kDefaultPlanetCount while it is blank. A
// further Backspace on the empty field changes nothing.
void MenuForm::planetFieldErased() {
    if (planetFieldEmpty_) return;
    if (settings_.match.planetCount >= 10) {
        setPlanetCount(settings_.match.planetCount / 10);
    } else {
        planetFieldEmpty_ = true;
        settings_.match.planetCount = kDefaultPlanetCount;
        planetCountField->caption.clear();
    }
}

// The settings keep kDefaultPlanetCount while the field is blank, but a game started then gets
// kEmptyFieldPlanetCount instead.
MatchSetup MenuForm::matchSetup() const {
    MatchSetup setup = settings_.match;
    if (planetFieldEmpty_) setup.planetCount = kEmptyFieldPlanetCount;
    return setup;
}

// The seat kind and the two boxes are written together, so exactly one of the pair is ticked. The
// level row shows only for a computer seat.
void MenuForm::setPlayer1Human(bool human) {
    settings_.match.seats[0].kind = human ? SeatKind::person : SeatKind::computer;
    player1PersonBox->setChecked(human);
    player1ComputerBox->setChecked(!human);
    for (GuiControl* c :
         {static_cast<GuiControl*>(level1Label), static_cast<GuiControl*>(p1WeakerButton),
          static_cast<GuiControl*>(p1LevelButton), static_cast<GuiControl*>(p1StrongerButton)})
        c->visible = !human;
}

void MenuForm::setPlayer2Human(bool human) {
    settings_.match.seats[1].kind = human ? SeatKind::person : SeatKind::computer;
    player2PersonBox->setChecked(human);
    player2ComputerBox->setChecked(!human);
    for (GuiControl* c :
         {static_cast<GuiControl*>(level2Label), static_cast<GuiControl*>(p2WeakerButton),
          static_cast<GuiControl*>(p2LevelButton), static_cast<GuiControl*>(p2StrongerButton)})
        c->visible = !human;
}

// Any seat other than 0 reads seat 1.
int MenuForm::computerLevel(int seat) const {
    return static_cast<int>(settings_.match.seats[seat == 0 ? 0 : 1].level);
}

// The level is clamped rather than wrapped: −1 becomes 0 and kLevelCount becomes kLevelCount − 1.
// Both level buttons are then captioned again.
void MenuForm::setComputerLevel(int seat, int level) {
    settings_.match.seats[seat == 0 ? 0 : 1].level =
        static_cast<ComputerLevel>(std::clamp(level, 0, kLevelCount - 1));
    captionLevelButtons();
}

// Each level button takes the current language's text for its level, or the built-in word when
// that text is empty. builtIn is indexed by the level read from settings_.
void MenuForm::captionLevelButtons() {
    // Without a language table the menu keeps its built-in French captions.
    static const char* const builtIn[kLevelCount] = {"debutant", "facile", "normal", "expert"};
    GuiButton* buttons[2] = {p1LevelButton, p2LevelButton};
    for (int seat = 0; seat < 2; ++seat) {
        const int level = computerLevel(seat);
        const std::string caption = text(levelTextId(level));
        buttons[seat]->caption = caption.empty() ? builtIn[level] : caption;
    }
    captionPaceButton();
}

// The pause must equal one of kComputerPaces exactly to get a named caption. textOr supplies the
// built-in French caption when the language has no text.
void MenuForm::captionPaceButton() {
    // Without a language table the menu keeps its built-in French captions.
    static const char* const builtIn[] = {"rapide, 0,5 s", "normal, 1,5 s", "lent, 4 s"};
    static const TextId ids[] = {TextId::paceQuick, TextId::paceNormal, TextId::paceSlow};
    static_assert(std::size(builtIn) == std::size(kComputerPaces));
    for (std::size_t k = 0; k < std::size(kComputerPaces); ++k) {
        if (settings_.computerPause == kComputerPaces[k]) {
            paceButton->caption = textOr(ids[k], builtIn[k]);
            return;
        }
    }
    // A pause of the settings file that is none of the three is shown as it is.
    paceButton->caption = std::to_string(settings_.computerPause) + " ms";
}

// This steps to the first listed pace greater than the current pause, wrapping round to the first.
// With paces a < b < c, a pause between a and b goes to b, and c or anything above goes back to a.
void MenuForm::stepComputerPace() {
    int next = kComputerPaces[0];
    for (int pause : kComputerPaces) {
        if (pause > settings_.computerPause) {
            next = pause;
            break;
        }
    }
    settings_.computerPause = next;
    captionPaceButton();
    settingsEdited();
}

// Unlike the arrows, the level button wraps: the strongest level goes back to level 0.
void MenuForm::stepComputerLevel(int seat) {
    setComputerLevel(seat, (computerLevel(seat) + 1) % kLevelCount);
}

// The arrows stop at either end because setComputerLevel clamps.
void MenuForm::shiftComputerLevel(int seat, int by) {
    setComputerLevel(seat, computerLevel(seat) + by);
}

// Each frame compares how many repeats the hold had earned before and after adding dt, and runs
// the step for the difference. A long frame can therefore run several steps at once. With, say, a
// 0.5 s delay and a 0.1 s interval, a hold reaching 0.75 s has run 1 + 2 = 3 steps.
void MenuForm::repeatWhileHeld(GuiButton& button, void (MenuForm::*step)()) {
    // Repeats made by a hold of t seconds: one at the delay, then one per interval.
    auto repeats = [](double t) {
        return t < kHoldRepeatDelay
                   ? 0
                   : 1 + static_cast<int>((t - kHoldRepeatDelay) / kHoldRepeatInterval);
    };
    // held lives in this one closure, so each button times its own hold. It returns to 0 as soon
    // as the button is no longer pressed.
    button.onProgress = [this, &button, step, repeats, held = 0.0](double dt, double) mutable {
        if (!button.pressed) {
            held = 0;
            return;
        }
        const int before = repeats(held);
        held += dt;
        for (int n = repeats(held) - before; n > 0; --n)
            (this->*step)();
    };
}

// Every box is cleared before one is ticked, so only one shows whatever the boxes held before. A
// mode outside the switch leaves the default box ticked.
void MenuForm::tickAntiAliasingBox(AntiAliasing mode) {
    for (GuiCheckBox* b : {aaDefaultBox, aaNoneBox, aa2xBox, aa4xBox}) b->setChecked(false);
    GuiCheckBox* ticked = aaDefaultBox;
    switch (mode) {
    case AntiAliasing::driverDefault: break;
    case AntiAliasing::none: ticked = aaNoneBox; break;
    case AntiAliasing::twoSamples: ticked = aa2xBox; break;
    case AntiAliasing::fourSamples: ticked = aa4xBox; break;
    }
    ticked->setChecked(true);
}

void MenuForm::setAntiAliasing(AntiAliasing mode) {
    settings_.antiAliasing = mode;
    tickAntiAliasingBox(mode);
    settingsEdited();
}

// Looks the name up in the whole control tree. It returns false when nothing by that name exists
// or the node found is not a GuiControl, and then changes nothing.
bool MenuForm::setCaption(const std::string& controlName, const std::string& text) {
    auto* c = dynamic_cast<GuiControl*>(controls.find(controlName));
    if (!c) return false;
    c->caption = text;
    return true;
}

// The texts and materials come ready-made from the caller, as produced by announcementText and
// generalFaces. This method only puts them in place.
void MenuForm::showResult(const std::string& announcement, const std::string& total1,
                          const std::string& total2, const std::string& face1,
                          const std::string& face2) {
    resultLabel->caption = announcement;
    player1TotalLabel->caption = total1;
    player2TotalLabel->caption = total2;
    general1->material = face1;
    general2->material = face2;
}

void MenuForm::showHelpCounts(const std::string& counts) { helpCountsLabel->caption = counts; }

void MenuForm::showGameScore(const std::string& score) { gameScoreLabel->caption = score; }

// ===== 5. Per-frame steps =====

void MenuForm::placeMenu(double dt, int clientWidth, int clientHeight, bool inGameView,
                         float& alpha) {
    // dt is capped at 0.05 s, so after a long frame the menu moves at most 4 × 0.05 = 20 % of its
    // remaining gap and the alpha at most 35 % of its own. In the game view only the menu strip
    // stays on screen. Otherwise the 600-pixel menu is centred vertically and pushed down by
    // kTopStripHeight.
    double a = std::min(dt, 0.05);
    double targetTop =
        inGameView ? clientHeight - kMenuStripHeight : (clientHeight - 600) * 0.5 + kTopStripHeight;
    double targetAlpha = inGameView ? 0.7 : 1.0;
    // The counter is re-anchored on every frame because it is not part of the menu window and does
    // not slide with it.
    frameRateLabel->rect.top =
        static_cast<float>(clientHeight - kMenuStripHeight - frameRateLabel->rect.height - 4);
    double targetLeft = (clientWidth - 800) * 0.5;
    alpha = static_cast<float>(alpha + 7 * (targetAlpha - alpha) * a);
    double ey = 4 * (targetTop - menuWindow->top());
    double ex = 4 * (targetLeft - menuWindow->left());
    // ey is four times the vertical gap. Above 0.5 (a gap of more than 0.125 pixels) the menu
    // eases: a 100-pixel gap at dt 0.016 gives 400 × 0.016 = 6.4 pixels of movement. Below that it
    // jumps the remaining distance.
    if (std::abs(ey) > 0.5) {
        translateTree(*menuWindow, static_cast<float>(ex * a), static_cast<float>(ey * a));
    } else if (ey != 0) {
        // Lands the menu exactly, both ways.
        // Differences taken in float so that the sum lands on the target to the bit.
        translateTree(*menuWindow, static_cast<float>(targetLeft) - menuWindow->left(),
                      static_cast<float>(targetTop) - menuWindow->top());
    }
}

// The exact float comparison holds only after placeMenu's final jump, which lands the menu on
// these very values.
bool MenuForm::menuAtRest(int clientWidth, int clientHeight, bool inGameView) const {
    double targetTop =
        inGameView ? clientHeight - kMenuStripHeight : (clientHeight - 600) * 0.5 + kTopStripHeight;
    double targetLeft = (clientWidth - 800) * 0.5;
    return menuWindow->top() == static_cast<float>(targetTop) &&
           menuWindow->left() == static_cast<float>(targetLeft);
}

// The bar is placed from the window's current corner on each call, because it was positioned with
// the window at top 50. Its width grows from 5 pixels at volume 0 to 125 at volume 1.
void MenuForm::placeVolumeBar() {
    double v = settings_.volume;
    volumeBar->rect.left = menuWindow->left() + kVolumeBarLeft;
    volumeBar->rect.top = menuWindow->top() + kVolumeBarTop - 50;
    volumeBar->rect.width = static_cast<float>(5 + (kVolumeBarLength - 5) * v);
}

std::vector<GuiButton*> MenuForm::releasedButtons() const {
    return {newGameButton,      quitButton,       backButton,     morePlanetsButton,
            fewerPlanetsButton, size800x600Button, size1024x768Button, fullScreenButton,
            helpButton,         resetTotalsButton, languageButton, aboutButton,
            closeAboutButton,   helpCloseButton,  confirmYesButton, confirmNoButton};
}

// This clears the pressed flag of the buttons in releasedButtons and of the seven buttons of the
// level and pace rows. A pressed flag left set would keep repeatWhileHeld counting a hold.
void MenuForm::unpressButtons() {
    for (GuiButton* b : releasedButtons()) b->pressed = false;
    for (GuiButton* b : {p1LevelButton, p2LevelButton, p1WeakerButton, p1StrongerButton,
                         p2WeakerButton, p2StrongerButton, paceButton})
        b->pressed = false;
}

void MenuForm::updateResetVisibility() {
    // The reset button shows only while a board exists and that board has no arête left.
    resetTotalsButton->visible = host_.hasBoard() && !host_.boardHasAreteLeft();
}

void MenuForm::translateMenu(int clientWidth, int clientHeight) {
    // This moves the whole menu tree by these offsets: it is centred across and dropped one client
    // height lower, from where placeMenu slides it back.
    translateTree(*menuWindow, static_cast<float>((clientWidth - 800) * 0.5),
                  static_cast<float>(clientHeight));
}

void MenuForm::attachButtonSounds(GuiButton& button) {
    // Entering a button gives it the focus. Leaving takes the focus away only if the button still
    // holds it, so focus that has moved elsewhere in between stays where it is.
    button.onEnter = [this](GuiControl& c) {
        controls.setFocus(&c);
        host_.controlSound(c, ControlSound::buttonEnter);
    };
    button.onLeave = [this](GuiControl& c) {
        if (controls.focus() == &c) controls.setFocus(nullptr);
        host_.controlSound(c, ControlSound::buttonLeave);
    };
}

void MenuForm::attachCheckBoxSound(GuiCheckBox& box) {
    // The box swells to 15 pixels when ticked and shrinks to 13 when not, about its corner.
    box.onProgress = [&box](double dt, double) {
        double target = box.checked() ? 15 : 13;
        box.rect.width = static_cast<float>(approachValue(box.rect.width, target, dt, 10, 0.0001));
        box.rect.height = static_cast<float>(approachValue(box.rect.height, target, dt, 10, 0.0001));
    };
    // Setting this flag is what lets musicBoxChanged start playing its click.
    if (&box == musicBox) musicSoundAttached_ = true;
}

void MenuForm::clickSound(GuiCheckBox& box, bool softer) {
    // Only seat 2's computer box asks for the softer click.
    host_.controlSound(box, softer ? ControlSound::softCheckBoxClick : ControlSound::checkBoxClick);
}

// ===== 6. Handlers =====

void MenuForm::startNewGame() {
    // matchSetup applies the blank-field count, so the new game gets kEmptyFieldPlanetCount when
    // the field is empty.
    host_.newGame(matchSetup());
    host_.setView(true);
}

void MenuForm::backToGame() {
    // The view switches only when there is a board to go back to.
    if (host_.hasBoard()) host_.setView(true);
}

void MenuForm::quitGame() {
    if (host_.gameWouldBeLost())
        askBeforeQuitting();
    else
        host_.closeWindow();
}

void MenuForm::askBeforeQuitting() {
    // The question is written again even when the box is already open. The early return then keeps
    // a second call from overwriting focusBeforeQuestion_ with confirmNoButton.
    confirmLabel->caption = host_.gameWouldBeLost()
                                ? textOr(TextId::quitLosesGame,
                                         "Quitter ? La partie en cours sera perdue.")
                                : textOr(TextId::quitQuestion, "Quitter Vortalix 3D ?");
    if (confirmBox->visible) return;
    // The other overlays are closed so that only the question is shown. The focus moves to No, and
    // cancelQuit gives the saved focus back.
    languageList->visible = false;
    aboutBox->visible = false;
    helpWindow->visible = false;
    confirmBox->visible = true;
    focusBeforeQuestion_ = controls.focus();
    controls.setFocus(confirmNoButton);
}

void MenuForm::confirmQuit() {
    confirmBox->visible = false;
    host_.closeWindow();
}

void MenuForm::cancelQuit() {
    confirmBox->visible = false;
    // This restores the focus saved by askBeforeQuitting, which may be null, and then forgets it.
    controls.setFocus(focusBeforeQuestion_);
    focusBeforeQuestion_ = nullptr;
}

void MenuForm::colourTotals() {
    // Each player's total has one colour for the normal palette and one for the colour-blind
    // palette.
    player1TotalLabel->colour =
        settings_.colourBlind ? rgb255(150, 74, 0) : rgb255(128, 48, 32);
    player2TotalLabel->colour =
        settings_.colourBlind ? rgb255(30, 70, 170) : rgb255(80, 48, 160);
}

void MenuForm::toggleColourBlind() {
    // The setting follows the box's own ticked state. setColourBlind below does the same from a
    // value and plays no click.
    settings_.colourBlind = colourBlindBox->checked();
    colourTotals();
    settingsEdited();
    clickSound(*colourBlindBox);
}

void MenuForm::setColourBlind(bool on) {
    colourBlindBox->setChecked(on);
    settings_.colourBlind = on;
    colourTotals();
    settingsEdited();
}

std::string MenuForm::helpPath(const std::string& language) const {
    return helpPagePath(host_.assetDirectory(), language);
}

// This first tries the page for the given language, then the English page. It returns an empty
// string when neither is a regular file: "francais" tries …/doc/help_francais.html first.
std::string helpPagePath(const std::string& assetDirectory, const std::string& language) {
    std::string doc = assetDirectory + "/doc/help_";
    std::string path = doc + language + ".html";
    if (fileExists(path)) return path;
    path = doc + "english.html";
    return fileExists(path) ? path : std::string();
}

void MenuForm::showHelp() {
    std::string path = helpPath(currentLanguage());
    // The message lists the relative paths that were tried. The English page is listed only once
    // when the language is English.
    if (path.empty()) {
        std::string tried = "doc/help_" + currentLanguage() + ".html";
        if (currentLanguage() != "english") tried += ", doc/help_english.html";
        messageLabel->caption =
            textOr(TextId::helpNotFound, "Page d'aide introuvable :") + " " + tried;
        return;
    }
    messageLabel->caption.clear();
    showHelpInScene(path);
}

void MenuForm::showHelpInScene(const std::string& path) {
    // The same page again keeps its text and its lines as laid out: only the view goes back
    // to the top.
    if (path == helpPageShown_ && !helpText->paragraphs().empty() && fileExists(path)) {
        helpText->scrollBy(-helpText->firstLine());
        languageList->visible = false;
        helpWindow->visible = true;
        controls.setFocus(helpText);
        return;
    }
    std::string html;
    // A failed read leaves helpPageShown_ and the view as they were, and only shows a message.
    if (!readTextFile(path, html)) {
        messageLabel->caption =
            textOr(TextId::helpUnreadable, "Impossible d'ouvrir la page d'aide") + " " + path;
        return;
    }
    std::vector<GuiTextView::Paragraph> paragraphs;
    for (const HelpParagraph& p : helpParagraphs(html)) {
        GuiTextView::Paragraph shown{p.text};
        // Every paragraph that is not plain text gets the heading colour and a gap before it.
        if (p.kind != HelpParagraph::Kind::text) {
            shown.colour = rgb255(166, 202, 240);
            shown.gapBefore = 1;
        }
        paragraphs.push_back(std::move(shown));
    }
    helpText->setParagraphs(std::move(paragraphs));
    helpPageShown_ = path;
    languageList->visible = false;
    helpWindow->visible = true;
    controls.setFocus(helpText);
}

bool MenuForm::overlayKeyDown(int key) {
    // The overlays are checked in priority order: the question, then the help, the language list
    // and the about box. The question consumes only Return and Escape and lets any other key
    // through with false. The help window consumes every key and passes the ones it does not use
    // to the text view.
    if (confirmBox->visible) {
        if (key == keys::Return)
            confirmQuit();
        else if (key == keys::Escape)
            cancelQuit();
        else
            return false;
        return true;
    }
    if (helpWindow->visible) {
        if (key == keys::Escape || key == keys::Return)
            closeHelp();
        else
            helpText->keyDown(key);
        return true;
    }
    if (languageList->visible && key == keys::Escape) {
        languageList->visible = false;
        return true;
    }
    if (aboutBox->visible && (key == keys::Escape || key == keys::Return)) {
        closeAbout();
        return true;
    }
    // The first screen, before any game: Escape would quit, so it asks.
    if (key == keys::Escape && !host_.hasBoard()) {
        askBeforeQuitting();
        return true;
    }
    return false;
}

bool MenuForm::overlayWheel(int wheelDelta) {
    if (!helpShown()) return false;
    // A notch is 120; turning the wheel away from the player goes up the text.
    helpText->scrollBy(-3 * wheelDelta / 120);
    return true;
}

void MenuForm::closeOverlays() {
    // This hides all four overlays at once, without touching the focus.
    helpWindow->visible = false;
    confirmBox->visible = false;
    languageList->visible = false;
    aboutBox->visible = false;
}

// Starting from a blank field this asks for −1, which setPlanetCount clamps up to kMinPlanetCount.
void MenuForm::fewerPlanets() { setPlanetCount(planetCountValue() - 1); }

void MenuForm::morePlanets() { setPlanetCount(planetCountValue() + 1); }

void MenuForm::typePlanetCount(char32_t& key) {
    // A digit goes after those shown while the count it makes is at most the largest board.
    if (key >= '0' && key <= '9') {
        const int digit = static_cast<int>(key - '0');
        // A typed digit is appended to the current count: 3 followed by 5 gives 35. A digit that
        // would pass kMaxPlanetCount is ignored. A blank field counts as 0, so its first digit
        // stands alone.
        const int typed = planetCountValue() * 10 + digit;
        if (typed <= kMaxPlanetCount)
            setPlanetCount(typed);
    }
    // The field's own editing only ever sees backspace.
    if (key != 8) key = 0;
}

// The caret toggles on each call while the field has the focus, and is forced off when it does
// not.
void MenuForm::blinkCaret() {
    planetCountField->caretShown = planetCountField->focused() && !planetCountField->caretShown;
}

void MenuForm::makePlayer1Person() {
    // The seat follows the person box's own ticked state.
    setPlayer1Human(player1PersonBox->checked());
    clickSound(*player1PersonBox);
}

void MenuForm::makePlayer1Computer() {
    // This reads the person box, not the box that was clicked, so the seat flips: a ticked person
    // box makes the seat a computer, and an unticked one makes it a person.
    setPlayer1Human(!player1PersonBox->checked());
    clickSound(*player1ComputerBox);
}

void MenuForm::makePlayer2Person() {
    setPlayer2Human(player2PersonBox->checked());
    clickSound(*player2PersonBox);
}

void MenuForm::makePlayer2Computer() {
    setPlayer2Human(!player2PersonBox->checked());
    clickSound(*player2ComputerBox, true);
}

void MenuForm::setWindowSize(int width, int height) {
    const WindowGeometry g = host_.windowGeometry();
    WindowTargets t = g.targets;
    // The window keeps its centre: targets at left 100 with a width of 800 give a centre of 500,
    // and a width of 1024 then gives a left of 500 − 512 = −12.
    int cx = t.left + g.width / 2;
    int cy = t.top + g.height / 2;
    t.width = width;
    t.height = height;
    t.left = cx - width / 2;
    t.top = cy - height / 2;
    host_.setWindowTargets(t);
}

void MenuForm::sizeWindow800x600() { setWindowSize(800, 600); }
void MenuForm::sizeWindow1024x768() { setWindowSize(1024, 768); }
void MenuForm::sizeWindowToScreen() {
    const WindowGeometry g = host_.windowGeometry();
    // The windowed place is saved only while the targets are smaller than the screen. A second
    // press at full size therefore keeps the earlier windowed place.
    if (g.targets.width < g.screenWidth || g.targets.height < g.screenHeight)
        windowedPlace_ = g.targets;
    setWindowSize(g.screenWidth, g.screenHeight);
}

void MenuForm::toggleFullScreen() {
    const WindowGeometry g = host_.windowGeometry();
    // While smaller than the screen, this goes to full screen. Otherwise it goes back to the saved
    // place, or to the default size centred on the screen when the saved place is empty or as wide
    // as the screen.
    if (g.targets.width < g.screenWidth || g.targets.height < g.screenHeight) {
        sizeWindowToScreen();
        return;
    }
    WindowTargets back = windowedPlace_;
    if (back.width <= 0 || back.height <= 0 || back.width >= g.screenWidth) {
        back.width = kDefaultWindowWidth;
        back.height = kDefaultWindowHeight;
        back.left = (g.screenWidth - back.width) / 2;
        back.top = (g.screenHeight - back.height) / 2;
    }
    host_.setWindowTargets(back);
}

// Each of the four boxes sets its mode, ticks only its own box through setAntiAliasing, then
// clicks.
void MenuForm::chooseDefaultAntiAliasing() {
    setAntiAliasing(AntiAliasing::driverDefault);
    clickSound(*aaDefaultBox);
}

void MenuForm::chooseNoAntiAliasing() {
    setAntiAliasing(AntiAliasing::none);
    clickSound(*aaNoneBox);
}

void MenuForm::chooseTwoSamples() {
    setAntiAliasing(AntiAliasing::twoSamples);
    clickSound(*aa2xBox);
}

void MenuForm::chooseFourSamples() {
    setAntiAliasing(AntiAliasing::fourSamples);
    clickSound(*aa4xBox);
}

void MenuForm::setEffects(bool on) {
    // Sets the box and the setting from a value, with no click, unlike toggleEffects.
    effectsBox->setChecked(on);
    settings_.effects = on;
    settingsEdited();
}

void MenuForm::toggleEffects() {
    settings_.effects = effectsBox->checked();
    settingsEdited();
    clickSound(*effectsBox);
}

void MenuForm::toggleCameraFollows() {
    settings_.cameraFollows = cameraFollowsBox->checked();
    settingsEdited();
    clickSound(*cameraFollowsBox);
}

void MenuForm::musicBoxChanged() {
    settings_.music = musicBox->checked();
    settingsEdited();
    if (musicSoundAttached_) clickSound(*musicBox);
}

void MenuForm::volumeUp() {
    // The step is a power of two, so 15 presses reach 0.9375 and the sixteenth lands on exactly 1.
    // The clamps hold the volume within 0..1.
    settings_.volume = std::min(1.0, settings_.volume + kVolumeStep);
    settingsEdited();
}

void MenuForm::volumeDown() {
    settings_.volume = std::max(0.0, settings_.volume - kVolumeStep);
    settingsEdited();
}

void MenuForm::chooseLanguage(const std::string& name) {
    // The setting changes only when the host accepts the language, so a rejected name leaves the
    // previous one in settings_.
    if (host_.selectLanguage(name)) settings_.language = name;
}

void MenuForm::chooseFrench() { chooseLanguage("francais"); }

void MenuForm::chooseEnglish() { chooseLanguage("english"); }

void MenuForm::chooseLanguageFile() {
    std::string dir = host_.assetDirectory() + "/lang";
    std::string chosen;
    // The chooser opens on the lang directory, with the current language preselected. Only the
    // chosen file's name is kept, so …/lang/english becomes "english". When no chooser is
    // available, the in-scene list is used instead.
    switch (host_.chooseFile(dir, dir + "/" + currentLanguage(), chosen)) {
    case ChooserOutcome::chosen:
        chooseLanguage(std::filesystem::path(chosen).filename().string());
        break;
    case ChooserOutcome::cancelled: break;
    case ChooserOutcome::unavailable: showLanguageList(); break;
    }
}

void MenuForm::showLanguageList() {
    // A second call closes the list. The buttons are made on the first opening only, and later
    // openings reuse them.
    if (languageList->visible) {
        languageList->visible = false;
        return;
    }
    languageList->visible = true;
    // Built once: the languages are read at start-up only, and the root may point at a choice.
    if (languageList->childCount() > 0) return;
    std::vector<std::string> names = languageNames();
    // The list grows upwards from its bottom edge, just above the language button.
    float bottom = languageList->top() + languageList->height();
    // Each name takes 26 pixels plus 8 of margin, so three names give 86. The new top is the old
    // bottom minus that height, which keeps the list just above the language button.
    languageList->rect.height = 8 + 26 * static_cast<float>(names.size());
    languageList->rect.top = bottom - languageList->rect.height;
    float left = languageList->left(), top = languageList->top();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* b = make<GuiButton>(*languageList, "languageChoice", left + 5,
                                  top + 4 + 26 * static_cast<float>(i), 90, 24, names[i]);
        std::string name = names[i];
        // Each button's lambda keeps its own copy of the name. All the buttons share the node name
        // "languageChoice".
        b->onClick = [this, name](GuiButton&) {
            languageList->visible = false;
            chooseLanguage(name);
        };
        attachButtonSounds(*b);
    }
}

// The form only forwards the reset; the host holds the totals.
void MenuForm::resetTotals() { host_.resetTotals(); }

} // namespace vx
