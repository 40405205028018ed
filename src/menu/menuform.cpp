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

#include <algorithm>
#include <filesystem>

#include "core/utils.h"
#include "engine/io/textfile.h"
#include "engine/platform/event.h"
#include "menu/helppage.h"
#include "menu/languages.h"

namespace vx {

// ===== 1. Helpers =====

namespace {

template <class T>
T* make(Node& parent, const char* name, float left, float top, float width, float height,
        const std::string& caption = {}) {
    T& c = parent.add<T>(name);
    c.rect = GuiRect{left, top, width, height};
    c.caption = caption;
    return &c;
}

GuiCheckBox* box(Node& parent, const char* name, float left, float top, bool ticked, int group = -1) {
    auto* b = make<GuiCheckBox>(parent, name, left, top, 15, 15);
    b->group = group;
    b->setChecked(ticked);
    return b;
}

// The volume gauge, a bar that grows to the right from a fixed left edge, 5 pixels long at
// volume 0 and the whole track at volume 1.
constexpr float kVolumeBarLeft = 380, kVolumeBarTop = 388, kVolumeBarHeight = 12;
constexpr float kVolumeBarLength = 125;
// A press on the volume buttons: sixteen steps from silence to full.
constexpr double kVolumeStep = 0.0625;

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

// ===== 2. Building =====

MenuForm::MenuForm(GuiRoot& root, MenuHost& host) : GLBaseControl1(root), host_(host) {
    root.rect = GuiRect{0, 0, 800, 600};
    build();
    wireHandlers();
    root.setFocus(GLEdit1);
}

void MenuForm::build() {
    GLForm1 = make<GuiWindow>(GLBaseControl1, "GLForm1", 0, 50, 800, 600, "Menu");
    Node& f = *GLForm1;
    Aproposbutton = make<GuiButton>(f, "Aproposbutton", 290, 470, 130, 50, "À propos…");
    Quitterbutton = make<GuiButton>(f, "Quitterbutton", 30, 470, 120, 50, "Quitter");
    buildGamePanel();
    FPSdisplay = make<GuiLabel>(f, "FPSdisplay", 15, 50, 50, 30, "FPS: 4");
    FPSdisplay->colour = rgb255(0, 255, 0);
    FPSdisplay->visible = false;
    revenirbutton = make<GuiButton>(f, "revenirbutton", 430, 470, 120, 50, "Revenir");
    helpbutton = make<GuiButton>(f, "helpbutton", 160, 470, 120, 50, "Aide");
    buildScorePanel();
    buildOptionsPanel();
    messagelabel = make<GuiLabel>(f, "messagelabel", 30, 522, 740, 24);
    buildAboutBox();
    // Above the language button, so that it never covers the row of buttons under the panels.
    languagelist = make<GuiPanel>(f, "languagelist", 430, 404, 100, 10);
    languagelist->visible = false;
    buildHelpViewer();
}

void MenuForm::buildGamePanel() {
    GLPanel1 = make<GuiPanel>(*GLForm1, "GLPanel1", 30, 100, 250, 350);
    GLPanel9 = make<GuiPanel>(*GLPanel1, "GLPanel9", 40, 283, 230, 85);
    labelplanetes = make<GuiLabel>(*GLPanel9, "labelplanetes", 55, 300, 50, 50, "Planètes :");
    subsommetbutton = make<GuiButton>(*GLPanel9, "subsommetbutton", 145, 315, 25, 25, "-");
    addsommetbutton = make<GuiButton>(*GLPanel9, "addsommetbutton", 230, 315, 25, 25, "+");
    GLEdit1 = make<GuiEdit>(*GLPanel9, "GLEdit1", 175, 313, 50, 30);
    setPlanetCount(kDefaultPlanetCount);
    GLPanel5 = make<GuiPanel>(*GLPanel1, "GLPanel5", 40, 140, 230, 135);
    p1label = make<GuiLabel>(*GLPanel5, "p1label", 60, 160, 50, 50, "Joueur 1 :");
    humanlabel1 = make<GuiLabel>(*GLPanel5, "humanlabel1", 175, 152, 50, 50, "humain");
    glp1human = box(*GLPanel5, "glp1human", 145, 170, true);
    ordilabel1 = make<GuiLabel>(*GLPanel5, "ordilabel1", 175, 172, 50, 50, "ordinateur");
    glp1ia = box(*GLPanel5, "glp1ia", 145, 190, false);
    p2label = make<GuiLabel>(*GLPanel5, "p2label", 60, 215, 50, 50, "Joueur 2 :");
    humanlabel2 = make<GuiLabel>(*GLPanel5, "humanlabel2", 175, 207, 50, 50, "humain");
    glp2human = box(*GLPanel5, "glp2human", 145, 225, false);
    ordilabel2 = make<GuiLabel>(*GLPanel5, "ordilabel2", 175, 227, 50, 50, "ordinateur");
    glp2ia = box(*GLPanel5, "glp2ia", 145, 245, true);
    // Under each seat's name, shown while the seat is a computer.
    p1LevelButton = make<GuiButton>(*GLPanel5, "p1LevelButton", 56, 195, 80, 18);
    p2LevelButton = make<GuiButton>(*GLPanel5, "p2LevelButton", 56, 250, 80, 18);
    captionLevelButtons();
    setPlayer1Human(settings_.match.seats[0].kind == SeatKind::person);
    setPlayer2Human(settings_.match.seats[1].kind == SeatKind::person);
    nouvellepartiebutton =
        make<GuiButton>(*GLPanel1, "nouvellepartiebutton", 48, 382, 215, 50, "Nouvelle partie");
    Jeulabel = make<GuiLabel>(*GLPanel1, "Jeulabel", 145, 95, 50, 50, "Jeu");
}

void MenuForm::buildScorePanel() {
    GLPanel3 = make<GuiPanel>(*GLForm1, "GLPanel3", 570, 100, 200, 440);
    annoncelabel = make<GuiLabel>(*GLPanel3, "annoncelabel", 590, 110, 50, 50);
    helpcountlabel = make<GuiLabel>(*GLPanel3, "helpcountlabel", 590, 140, 50, 20);
    helpcountlabel->font = Font{"DejaVu Sans Condensed", false, 11};
    p1label2 = make<GuiLabel>(*GLPanel3, "p1label2", 590, 160, 50, 50, "Joueur 1 :");
    p1scorelabel = make<GuiLabel>(*GLPanel3, "p1scorelabel", 700, 160, 50, 50, "0");
    p1scorelabel->font = scoreFont();
    p1scorelabel->colour = rgb255(128, 48, 32);
    general1 = make<GuiImage>(*GLPanel3, "general1", 640, 250, 120, 80);
    general1->material = "gen1pascontent";
    p2label2 = make<GuiLabel>(*GLPanel3, "p2label2", 590, 330, 50, 50, "Joueur 2 :");
    p2scorelabel = make<GuiLabel>(*GLPanel3, "p2scorelabel", 700, 330, 50, 50, "0");
    p2scorelabel->font = scoreFont();
    p2scorelabel->colour = rgb255(80, 48, 160);
    general2 = make<GuiImage>(*GLPanel3, "general2", 640, 420, 120, 80);
    general2->material = "gen2pascontent";
    resetscorebutton = make<GuiButton>(*GLPanel3, "resetscorebutton", 690, 505, 70, 25, "RAZ");
}

void MenuForm::buildOptionsPanel() {
    GLPanel2 = make<GuiPanel>(*GLForm1, "GLPanel2", 300, 100, 250, 355);
    optionslabel = make<GuiLabel>(*GLPanel2, "optionslabel", 390, 95, 50, 50, "Options");
    GLPanel6 = make<GuiPanel>(*GLPanel2, "GLPanel6", 310, 140, 230, 105);
    resolutionlabel = make<GuiLabel>(*GLPanel6, "resolutionlabel", 330, 167, 50, 50, "Résolution :");
    res800x600 = make<GuiButton>(*GLPanel6, "res800x600", 427, 150, 100, 25, "800 x 600");
    res1024x768 = make<GuiButton>(*GLPanel6, "res1024x768", 427, 180, 100, 25, "1024 x 768");
    resfullscreen = make<GuiButton>(*GLPanel6, "resfullscreen", 427, 210, 100, 25, "Plein écran");
    GLPanel7 = make<GuiPanel>(*GLPanel2, "GLPanel7", 310, 252, 230, 92);
    antialiaslabel = make<GuiLabel>(*GLPanel7, "antialiaslabel", 325, 272, 50, 50, "Anticrénelage :");
    aadefaultlabel = make<GuiLabel>(*GLPanel7, "aadefaultlabel", 480, 242, 50, 50, "défaut");
    aacbdefault = box(*GLPanel7, "aacbdefault", 450, 260, false, 1);
    aanonelabel = make<GuiLabel>(*GLPanel7, "aanonelabel", 480, 262, 50, 50, "aucun");
    aacbnone = box(*GLPanel7, "aacbnone", 450, 280, false, 1);
    aa2xlabel = make<GuiLabel>(*GLPanel7, "aa2xlabel", 480, 282, 50, 50, "2x");
    aacb2x = box(*GLPanel7, "aacb2x", 450, 300, false, 1);
    aa4xlabel = make<GuiLabel>(*GLPanel7, "aa4xlabel", 480, 302, 50, 50, "4x");
    aacb4x = box(*GLPanel7, "aacb4x", 450, 320, false, 1);
    // The captions start close to their boxes, so that each box stands clear of the caption
    // before it; the volume gauge runs along a row of its own, after its caption.
    GLPanel8 = make<GuiPanel>(*GLPanel2, "GLPanel8", 310, 350, 230, 56);
    Soundcheckbox = box(*GLPanel8, "Soundcheckbox", 325, 362, false);
    Soundlabel = make<GuiLabel>(*GLPanel8, "Soundlabel", 343, 344, 50, 50, "Effets");
    Musiccheckbox = box(*GLPanel8, "Musiccheckbox", 400, 362, false);
    Musiclabel = make<GuiLabel>(*GLPanel8, "Musiclabel", 418, 344, 50, 50, "Musique");
    volumebar = make<GuiLevelBar>(*GLPanel8, "volumebar", kVolumeBarLeft, kVolumeBarTop,
                                  kVolumeBarLength, kVolumeBarHeight);
    volumebar->trackLength = kVolumeBarLength;
    incvolumebutton = make<GuiButton>(*GLPanel8, "incvolumebutton", 512, 354, 20, 15, "+");
    decvolumebutton = make<GuiButton>(*GLPanel8, "decvolumebutton", 512, 371, 20, 15, "-");
    volumeLabel = make<GuiLabel>(*GLPanel8, "volumeLabel", 325, 384, 50, 20, "Volume");
    // The boxes show the settings of a first run until the settings file is read.
    tickAntiAliasingBox(settings_.antiAliasing);
    Soundcheckbox->setChecked(settings_.effects);
    Musiccheckbox->setChecked(settings_.music);
    GLPanel10 = make<GuiPanel>(*GLPanel2, "GLPanel10", 310, 410, 230, 42);
    goenglish = make<GuiImage>(*GLPanel10, "goenglish", 331, 418, 25, 20);
    goenglish->material = "flag_english";
    gofrench = make<GuiImage>(*GLPanel10, "gofrench", 375, 418, 25, 20);
    gofrench->material = "flag_francais";
    langagebutton = make<GuiButton>(*GLPanel10, "langagebutton", 430, 416, 100, 25, "Langue");
}

void MenuForm::buildAboutBox() {
    GLForm2 = make<GuiWindow>(*GLForm1, "GLForm2", 200, 150, 400, 300, "À propos");
    GLForm2->titleColour = rgb255(255, 251, 240);
    GLForm2->visible = false;
    Node& a = *GLForm2;
    quitaproposbutton = make<GuiButton>(a, "quitaproposbutton", 370, 400, 60, 30, "Ok");
    // Every line of the box is centred across it, at the height of its place in the layout.
    auto line = [](Node& parent, const char* name, float left, float width, float middle,
                   const std::string& caption = {}) {
        GuiLabel* label = make<GuiLabel>(parent, name, left, middle - 12, width, 24, caption);
        label->centred = true;
        return label;
    };
    vortalix3dlabel = line(a, "vortalix3dlabel", 210, 380, 200, "Vortalix 3D 1.0");
    makerlabel = line(a, "makerlabel", 210, 380, 225, "Réalisé par l'équipe Vortalix 3D");
    desclabel = line(a, "desclabel", 210, 380, 255, "Un jeu passionnant de suppression d'arêtes…");
    GLPanel11 = make<GuiPanel>(a, "GLPanel11", 225, 290, 350, 100);
    authorlabel = line(*GLPanel11, "authorlabel", 235, 330, 315,
                       "Idée et règles : l'équipe Vortalix 3D");
    developerlabel = line(*GLPanel11, "developerlabel", 235, 330, 340,
                          "Programmation : l'équipe Vortalix 3D");
    composerlabel = line(*GLPanel11, "composerlabel", 235, 330, 365,
                         "Sons et musique : l'équipe Vortalix 3D");
}

void MenuForm::buildHelpViewer() {
    helpWindow = make<GuiWindow>(*GLForm1, "helpWindow", 60, 80, 680, 480, "Aide");
    helpWindow->visible = false;
    Node& h = *helpWindow;
    helpText = make<GuiTextView>(h, "helpText", 75, 115, 650, 350);
    helpFileLabel = make<GuiLabel>(h, "helpFileLabel", 75, 472, 520, 20, "Fichier de la page d'aide :");
    helpPathLabel = make<GuiLabel>(h, "helpPathLabel", 75, 494, 520, 20);
    // A long path shows its end, the file's name, in full.
    helpPathLabel->keepEnd = true;
    helpPathLabel->colour = rgb255(166, 202, 240);
    helpCloseButton = make<GuiButton>(h, "helpCloseButton", 615, 478, 110, 36, "Fermer");
}

// ===== 3. Wiring =====

void MenuForm::wireHandlers() {
    auto click = [](GuiButton* b, void (MenuForm::*handler)(), MenuForm* self) {
        b->onClick = [self, handler](GuiButton&) { (self->*handler)(); };
    };
    click(nouvellepartiebutton, &MenuForm::nouvellepartiebuttonButtonClick, this);
    click(revenirbutton, &MenuForm::revenirbuttonButtonClick, this);
    click(Quitterbutton, &MenuForm::QuitterbuttonButtonClick, this);
    click(helpbutton, &MenuForm::helpbuttonButtonClick, this);
    click(Aproposbutton, &MenuForm::AproposbuttonButtonClick, this);
    click(quitaproposbutton, &MenuForm::quitaproposbuttonButtonClick, this);
    click(subsommetbutton, &MenuForm::subsommetbuttonButtonClick, this);
    click(addsommetbutton, &MenuForm::addsommetbuttonButtonClick, this);
    click(res800x600, &MenuForm::res800x600ButtonClick, this);
    click(res1024x768, &MenuForm::res1024x768ButtonClick, this);
    click(resfullscreen, &MenuForm::resfullscreenButtonClick, this);
    click(incvolumebutton, &MenuForm::incvolumebuttonButtonClick, this);
    click(decvolumebutton, &MenuForm::decvolumebuttonButtonClick, this);
    click(langagebutton, &MenuForm::langagebuttonButtonClick, this);
    click(resetscorebutton, &MenuForm::resetscorebuttonButtonClick, this);
    click(helpCloseButton, &MenuForm::closeHelp, this);
    p1LevelButton->onClick = [this](GuiButton&) { stepComputerLevel(0); };
    p2LevelButton->onClick = [this](GuiButton&) { stepComputerLevel(1); };
    auto down = [](GuiControl* c, void (MenuForm::*handler)(), MenuForm* self) {
        c->onMouseDown = [self, handler](GuiControl&) { (self->*handler)(); };
    };
    down(glp1human, &MenuForm::glp1humanMouseDown, this);
    down(glp1ia, &MenuForm::glp1iaMouseDown, this);
    down(glp2human, &MenuForm::glp2humanMouseDown, this);
    down(glp2ia, &MenuForm::glp2iaMouseDown, this);
    down(aacbdefault, &MenuForm::aacbdefaultMouseDown, this);
    down(aacbnone, &MenuForm::aacbnoneMouseDown, this);
    down(aacb2x, &MenuForm::aacb2xMouseDown, this);
    down(aacb4x, &MenuForm::aacb4xMouseDown, this);
    down(Soundcheckbox, &MenuForm::SoundcheckboxMouseDown, this);
    down(gofrench, &MenuForm::gofrenchMouseDown, this);
    down(goenglish, &MenuForm::goenglishMouseDown, this);
    Musiccheckbox->onChange = [this](GuiCheckBox&) { MusiccheckboxChange(); };
    GLEdit1->onKeyPress = [this](GuiControl&, char32_t& key) { GLEdit1KeyPress(key); };
    // Typed digits never reach the field's own editing; only Backspace changes it.
    GLEdit1->onChange = [this](GuiEdit&) { planetFieldErased(); };
}

// ===== 4. Settings =====

void MenuForm::showSettings(const Settings& settings) {
    settings_ = settings;
    setPlanetCount(settings.match.planetCount);
    setPlayer1Human(settings.match.seats[0].kind == SeatKind::person);
    setPlayer2Human(settings.match.seats[1].kind == SeatKind::person);
    captionLevelButtons();
    tickAntiAliasingBox(settings.antiAliasing);
    Soundcheckbox->setChecked(settings.effects);
    Musiccheckbox->setChecked(settings.music);
    settingsEdited();
}

void MenuForm::setPlanetCount(int n) {
    settings_.match.planetCount = std::clamp(n, kMinPlanetCount, kMaxPlanetCount);
    planetFieldEmpty_ = false;
    GLEdit1->caption = std::to_string(settings_.match.planetCount);
}

int MenuForm::planetCountValue() const {
    return planetFieldEmpty_ ? 0 : settings_.match.planetCount;
}

void MenuForm::planetFieldErased() {
    if (planetFieldEmpty_) return;
    if (settings_.match.planetCount >= 10) {
        setPlanetCount(settings_.match.planetCount / 10);
    } else {
        planetFieldEmpty_ = true;
        settings_.match.planetCount = kDefaultPlanetCount;
        GLEdit1->caption.clear();
    }
}

MatchSetup MenuForm::matchSetup() const {
    MatchSetup setup = settings_.match;
    if (planetFieldEmpty_) setup.planetCount = kEmptyFieldPlanetCount;
    return setup;
}

void MenuForm::setPlayer1Human(bool human) {
    settings_.match.seats[0].kind = human ? SeatKind::person : SeatKind::computer;
    glp1human->setChecked(human);
    glp1ia->setChecked(!human);
    p1LevelButton->visible = !human;
}

void MenuForm::setPlayer2Human(bool human) {
    settings_.match.seats[1].kind = human ? SeatKind::person : SeatKind::computer;
    glp2human->setChecked(human);
    glp2ia->setChecked(!human);
    p2LevelButton->visible = !human;
}

int MenuForm::computerLevel(int seat) const {
    return static_cast<int>(settings_.match.seats[seat == 0 ? 0 : 1].level);
}

void MenuForm::setComputerLevel(int seat, int level) {
    settings_.match.seats[seat == 0 ? 0 : 1].level =
        static_cast<ComputerLevel>(std::clamp(level, 0, kLevelCount - 1));
    captionLevelButtons();
}

void MenuForm::captionLevelButtons() {
    // Without a language table the menu keeps its built-in French captions.
    static const char* const builtIn[kLevelCount] = {"debutant", "facile", "normal", "expert"};
    GuiButton* buttons[2] = {p1LevelButton, p2LevelButton};
    for (int seat = 0; seat < 2; ++seat) {
        const int level = computerLevel(seat);
        const std::string caption = text(kFirstLevelText + level);
        buttons[seat]->caption = caption.empty() ? builtIn[level] : caption;
    }
}

void MenuForm::stepComputerLevel(int seat) {
    setComputerLevel(seat, (computerLevel(seat) + 1) % kLevelCount);
}

void MenuForm::tickAntiAliasingBox(AntiAliasing mode) {
    for (GuiCheckBox* b : {aacbdefault, aacbnone, aacb2x, aacb4x}) b->setChecked(false);
    GuiCheckBox* ticked = aacbdefault;
    switch (mode) {
    case AntiAliasing::defaultMode: break;
    case AntiAliasing::none: ticked = aacbnone; break;
    case AntiAliasing::twoSamples: ticked = aacb2x; break;
    case AntiAliasing::fourSamples: ticked = aacb4x; break;
    }
    ticked->setChecked(true);
}

void MenuForm::setAntiAliasing(AntiAliasing mode) {
    settings_.antiAliasing = mode;
    tickAntiAliasingBox(mode);
    settingsEdited();
}

bool MenuForm::setCaption(const std::string& controlName, const std::string& text) {
    auto* c = dynamic_cast<GuiControl*>(GLBaseControl1.find(controlName));
    if (!c) return false;
    c->caption = text;
    return true;
}

void MenuForm::showResult(const std::string& announcement, const std::string& total1,
                          const std::string& total2, const std::string& face1,
                          const std::string& face2) {
    annoncelabel->caption = announcement;
    p1scorelabel->caption = total1;
    p2scorelabel->caption = total2;
    general1->material = face1;
    general2->material = face2;
}

void MenuForm::showHelpCounts(const std::string& counts) { helpcountlabel->caption = counts; }

// ===== 5. Per-frame steps =====

void MenuForm::placeMenu(double dt, int clientWidth, int clientHeight, bool inGameView,
                         float& alpha) {
    double a = std::min(dt, 0.05);
    double targetTop = inGameView ? clientHeight - 36 : (clientHeight - 600) * 0.5 + 8 + 50;
    double targetAlpha = inGameView ? 0.7 : 1.0;
    double targetLeft = (clientWidth - 800) * 0.5;
    alpha = static_cast<float>(alpha + 7 * (targetAlpha - alpha) * a);
    double ey = 4 * (targetTop - GLForm1->top());
    double ex = 4 * (targetLeft - GLForm1->left());
    if (std::abs(ey) > 0.5) {
        translateTree(*GLForm1, static_cast<float>(ex * a), static_cast<float>(ey * a));
    } else if (ey != 0) {
        // Lands the menu exactly, both ways.
        // Differences taken in float so that the sum lands on the target to the bit.
        translateTree(*GLForm1, static_cast<float>(targetLeft) - GLForm1->left(),
                      static_cast<float>(targetTop) - GLForm1->top());
    }
}

bool MenuForm::menuAtRest(int clientWidth, int clientHeight, bool inGameView) const {
    double targetTop = inGameView ? clientHeight - 36 : (clientHeight - 600) * 0.5 + 8 + 50;
    double targetLeft = (clientWidth - 800) * 0.5;
    return GLForm1->top() == static_cast<float>(targetTop) &&
           GLForm1->left() == static_cast<float>(targetLeft);
}

void MenuForm::placeVolumeBar() {
    double v = settings_.volume;
    volumebar->rect.left = GLForm1->left() + kVolumeBarLeft;
    volumebar->rect.top = GLForm1->top() + kVolumeBarTop - 50;
    volumebar->rect.width = static_cast<float>(5 + (kVolumeBarLength - 5) * v);
}

std::vector<GuiButton*> MenuForm::releasedButtons() const {
    return {nouvellepartiebutton, Quitterbutton, revenirbutton, addsommetbutton, subsommetbutton,
            res800x600,           res1024x768,   resfullscreen, helpbutton,      resetscorebutton,
            langagebutton,        Aproposbutton, quitaproposbutton};
}

void MenuForm::unpressButtons() {
    for (GuiButton* b : releasedButtons()) b->pressed = false;
    p1LevelButton->pressed = p2LevelButton->pressed = false;
}

void MenuForm::updateResetVisibility() {
    resetscorebutton->visible = host_.hasBoard() && !host_.boardHasAreteLeft();
}

void MenuForm::translateMenu(int clientWidth, int clientHeight) {
    translateTree(*GLForm1, static_cast<float>((clientWidth - 800) * 0.5),
                  static_cast<float>(clientHeight));
}

void MenuForm::attachButtonSounds(GuiButton& button) {
    button.onEnter = [this](GuiControl& c) {
        GLBaseControl1.setFocus(&c);
        if (effectsEnabled())
            host_.playSample(c, "enterbutton.mp3", 0.3);
        else
            host_.stopSample(c, "enterbutton.mp3");
    };
    button.onLeave = [this](GuiControl& c) {
        if (GLBaseControl1.focus() == &c) GLBaseControl1.setFocus(nullptr);
        if (effectsEnabled())
            host_.playSample(c, "leavebutton.mp3", 0.3);
        else
            host_.stopSample(c, "leavebutton.mp3");
    };
}

void MenuForm::attachCheckBoxSound(GuiCheckBox& box) {
    // The box swells to 15 pixels when ticked and shrinks to 13 when not, about its corner.
    box.onProgress = [&box](double dt, double) {
        double target = box.checked() ? 15 : 13;
        box.rect.width = static_cast<float>(approachValue(box.rect.width, target, dt, 10, 0.0001));
        box.rect.height = static_cast<float>(approachValue(box.rect.height, target, dt, 10, 0.0001));
    };
    if (&box == Musiccheckbox) musicSoundAttached_ = true;
}

void MenuForm::clickSound(GuiCheckBox& box, double volume) {
    if (effectsEnabled())
        host_.playSample(box, "checkboxclick.mp3", volume);
    else
        host_.stopSample(box, "checkboxclick.mp3");
}

// ===== 6. Handlers =====

void MenuForm::nouvellepartiebuttonButtonClick() {
    host_.newGame(matchSetup());
    host_.setView(true);
}

void MenuForm::revenirbuttonButtonClick() {
    if (host_.hasBoard()) host_.setView(true);
}

void MenuForm::QuitterbuttonButtonClick() { host_.closeWindow(); }

std::string MenuForm::helpPath(const std::string& language) const {
    return helpPagePath(host_.assetDirectory(), language);
}

std::string helpPagePath(const std::string& assetDirectory, const std::string& language) {
    std::string doc = assetDirectory + "/doc/help_";
    std::string path = doc + language + ".html";
    if (fileExists(path)) return path;
    path = doc + "english.html";
    return fileExists(path) ? path : std::string();
}

void MenuForm::helpbuttonButtonClick() {
    std::string path = helpPath(currentLanguage());
    if (path.empty()) {
        std::string tried = "doc/help_" + currentLanguage() + ".html";
        if (currentLanguage() != "english") tried += ", doc/help_english.html";
        messagelabel->caption = textOr(41, "Page d'aide introuvable :") + " " + tried;
        return;
    }
    messagelabel->caption.clear();
    // No opener at all: the page is shown here at once; an opener that finds no browser
    // reports it later, and the host shows the page then.
    if (!host_.openDocument(path)) showHelpInScene(path);
}

void MenuForm::showHelpInScene(const std::string& path) {
    std::string html;
    if (!readTextFile(path, html)) {
        messagelabel->caption = textOr(42, "Impossible d'ouvrir la page d'aide") + " " + path;
        return;
    }
    std::vector<GuiTextView::Paragraph> paragraphs;
    for (const HelpParagraph& p : helpParagraphs(html)) {
        GuiTextView::Paragraph shown{p.text};
        if (p.kind != HelpParagraph::Kind::text) {
            shown.colour = rgb255(166, 202, 240);
            shown.gapBefore = 1;
        }
        paragraphs.push_back(std::move(shown));
    }
    helpText->setParagraphs(std::move(paragraphs));
    helpFileLabel->caption = textOr(40, "Fichier de la page d'aide :");
    helpPathLabel->caption = std::filesystem::absolute(path).lexically_normal().string();
    languagelist->visible = false;
    helpWindow->visible = true;
    GLBaseControl1.setFocus(helpText);
}

bool MenuForm::overlayKeyDown(int key) {
    if (helpWindow->visible) {
        if (key == keys::Escape || key == keys::Return)
            helpWindow->visible = false;
        else
            helpText->keyDown(key);
        return true;
    }
    if (languagelist->visible && key == keys::Escape) {
        languagelist->visible = false;
        return true;
    }
    if (GLForm2->visible && (key == keys::Escape || key == keys::Return)) {
        quitaproposbuttonButtonClick();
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
    helpWindow->visible = false;
    languagelist->visible = false;
    GLForm2->visible = false;
}

void MenuForm::subsommetbuttonButtonClick() { setPlanetCount(planetCountValue() - 1); }

void MenuForm::addsommetbuttonButtonClick() { setPlanetCount(planetCountValue() + 1); }

void MenuForm::GLEdit1KeyPress(char32_t& key) {
    // A digit goes after those shown while they are fewer than two.
    if (key >= '0' && key <= '9' && planetCountValue() < 10) {
        const int digit = static_cast<int>(key - '0');
        setPlanetCount(planetFieldEmpty_ ? digit : settings_.match.planetCount * 10 + digit);
    }
    // The field's own editing only ever sees backspace.
    if (key != 8) key = 0;
}

void MenuForm::EditcursorTimerTimer() {
    GLEdit1->caretShown = GLEdit1->focused() && !GLEdit1->caretShown;
}

void MenuForm::glp1humanMouseDown() {
    setPlayer1Human(glp1human->checked());
    clickSound(*glp1human);
}

void MenuForm::glp1iaMouseDown() {
    setPlayer1Human(!glp1human->checked());
    clickSound(*glp1ia);
}

void MenuForm::glp2humanMouseDown() {
    setPlayer2Human(glp2human->checked());
    clickSound(*glp2human);
}

void MenuForm::glp2iaMouseDown() {
    setPlayer2Human(!glp2human->checked());
    clickSound(*glp2ia, 0.6);
}

void MenuForm::setWindowSize(int width, int height) {
    const WindowGeometry g = host_.windowGeometry();
    WindowTargets t = g.targets;
    int cx = t.left + g.width / 2;
    int cy = t.top + g.height / 2;
    t.width = width;
    t.height = height;
    t.left = cx - width / 2;
    t.top = cy - height / 2;
    host_.setWindowTargets(t);
}

void MenuForm::res800x600ButtonClick() { setWindowSize(800, 600); }
void MenuForm::res1024x768ButtonClick() { setWindowSize(1024, 768); }
void MenuForm::resfullscreenButtonClick() {
    const WindowGeometry g = host_.windowGeometry();
    setWindowSize(g.screenWidth, g.screenHeight);
}

void MenuForm::aacbdefaultMouseDown() {
    setAntiAliasing(AntiAliasing::defaultMode);
    clickSound(*aacbdefault);
}

void MenuForm::aacbnoneMouseDown() {
    setAntiAliasing(AntiAliasing::none);
    clickSound(*aacbnone);
}

void MenuForm::aacb2xMouseDown() {
    setAntiAliasing(AntiAliasing::twoSamples);
    clickSound(*aacb2x);
}

void MenuForm::aacb4xMouseDown() {
    setAntiAliasing(AntiAliasing::fourSamples);
    clickSound(*aacb4x);
}

void MenuForm::setEffects(bool on) {
    Soundcheckbox->setChecked(on);
    settings_.effects = on;
    settingsEdited();
}

void MenuForm::SoundcheckboxMouseDown() {
    settings_.effects = Soundcheckbox->checked();
    settingsEdited();
    clickSound(*Soundcheckbox);
}

void MenuForm::MusiccheckboxChange() {
    settings_.music = Musiccheckbox->checked();
    settingsEdited();
    if (musicSoundAttached_) clickSound(*Musiccheckbox);
}

void MenuForm::incvolumebuttonButtonClick() {
    settings_.volume = std::min(1.0, settings_.volume + kVolumeStep);
    settingsEdited();
}

void MenuForm::decvolumebuttonButtonClick() {
    settings_.volume = std::max(0.0, settings_.volume - kVolumeStep);
    settingsEdited();
}

void MenuForm::chooseLanguage(const std::string& name) {
    if (host_.selectLanguage(name)) settings_.language = name;
}

void MenuForm::gofrenchMouseDown() { chooseLanguage("francais"); }

void MenuForm::goenglishMouseDown() { chooseLanguage("english"); }

void MenuForm::langagebuttonButtonClick() {
    std::string dir = host_.assetDirectory() + "/lang";
    std::string chosen;
    switch (host_.chooseFile(dir, dir + "/" + currentLanguage(), chosen)) {
    case ChooserOutcome::chosen:
        chooseLanguage(std::filesystem::path(chosen).filename().string());
        break;
    case ChooserOutcome::cancelled: break;
    case ChooserOutcome::unavailable: showLanguageList(); break;
    }
}

void MenuForm::showLanguageList() {
    if (languagelist->visible) {
        languagelist->visible = false;
        return;
    }
    languagelist->visible = true;
    // Built once: the languages are read at start-up only, and the root may point at a choice.
    if (languagelist->childCount() > 0) return;
    std::vector<std::string> names = languageNames();
    // The list grows upwards from its bottom edge, just above the language button.
    float bottom = languagelist->top() + languagelist->height();
    languagelist->rect.height = 8 + 26 * static_cast<float>(names.size());
    languagelist->rect.top = bottom - languagelist->rect.height;
    float left = languagelist->left(), top = languagelist->top();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* b = make<GuiButton>(*languagelist, "languagechoice", left + 5,
                                  top + 4 + 26 * static_cast<float>(i), 90, 24, names[i]);
        std::string name = names[i];
        b->onClick = [this, name](GuiButton&) {
            languagelist->visible = false;
            chooseLanguage(name);
        };
        attachButtonSounds(*b);
    }
}

void MenuForm::resetscorebuttonButtonClick() { host_.resetTotals(); }

} // namespace vx
