#include "app/mainform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/random.h"
#include "core/utils.h"
#include "engine/scene/sprite.h"
#include "menu/languages.h"
#include "menu/settings.h"
#include "scene/vecconvert.h"

namespace vx {

TForm1::TForm1(WindowFrame& frame, FormOptions options)
    : hud(frame, match), frame_(frame), options_(std::move(options)) {
    FPSTimer = IntervalTimer(kFpsRefreshMs, [this] { FPSTimerTimer(); });
    IAtimer = IntervalTimer(kComputerPauseMs, [this] { IAtimerTimer(); });
    EditcursorTimer = IntervalTimer(kCaretBlinkMs, [this] { menu->EditcursorTimerTimer(); });
    timers.add(FPSTimer);
    timers.add(IAtimer);
    timers.add(EditcursorTimer);
    buildMaterials();
    buildScene();
    FormCreate();
}

TForm1::~TForm1() {
    // The match and its board go before the scene (members end in reverse order), so the
    // board's view lets go of the board here, while both still exist.
    if (match.board)
        boardDiscarded(*match.board);
}

void TForm1::buildScene() {
    scene.fog.enabled = true;
    scene.fog.start = 10;
    scene.fog.end = 300;
    scene.background = {0, 0, 0, 1};
    Node& root = scene.root;

    mainlight = &root.add<OmniLight>("mainlight");
    mainlight->ambient = {0.8f, 0.8f, 0.8f, 1};
    mainlight->constantAttenuation = 1;
    mainlight->position = {0, 1, 0};
    mainlight->onProgress = [this](double, double) { mainlightProgress(); };

    asteroids = &root.add<Node>("asteroids");

    skysphere = &root.add<Sphere>("skysphere");
    skysphere->radius = 500;
    skysphere->inward = true;
    skysphere->slices = 24;
    skysphere->stacks = 16;
    skysphere->material = "stars";

    planetsel = &root.add<Sphere>("planetsel");
    planetsel->radius = 0.5f;
    planetsel->visible = false;
    planetsel->material = "planetesel";

    stars = &root.add<Node>("stars");

    GLBaseControl1 = &root.add<GuiRoot>("GLBaseControl1");
    buildMenu();
    buildGameControls();

    ciblefactice = &root.add<Node>("ciblefactice");
    ciblefactice->visible = false;

    hud.buildFrame(root);
    mousecursor = &addHudSprite(root, "mousecursor", 48, 48, "mouse", {0, 0}, 0);
    mousecursor->tint.a = 0.95f;

    far_asteroid = &root.add<Sphere>("far_asteroid");
    far_asteroid->radius = 60;
    far_asteroid->slices = 4;
    far_asteroid->stacks = 3;
    far_asteroid->material = "asteroid";
    far_asteroid->visible = false;

    hud.buildScores(root);
    // The scores and the result show by the view the window is in.
    hud.p1score->onProgress = [this](double dt, double) { hud.p1scoreProgress(dt, inGameView); };
    hud.p2score->onProgress = [this](double dt, double) { hud.p2scoreProgress(dt, inGameView); };
    hud.resultTitle->onProgress = [this](double, double) {
        hud.resultProgress(resultShowing && inGameView);
    };

    camera = &root.add<Camera>("camera");
    camera->position = {0, 0, 10};
    camera->target = ciblefactice;
    camera->dpi = frame_.dpi();
    camera->onProgress = [this](double dt, double) { cameraProgress(dt); };
    scene.camera = camera;
}

void TForm1::FormCreate() {
    if (options_.seed)
        seedRandom(*options_.seed);
    else
        seedRandomFromClock();
    loadLanguages();
    loadSettings();
    startMusic();
    loadSamples();
    // The window is borderless from the start and the game draws its own pointer.
    targetLeft = frame_.bounds().left;
    targetTop = frame_.bounds().top;
    loadAsteroidMeshes();
    loadShellMesh();
    cameraTarget = &scene.root.add<Tcameratarget>();
    camera->target = cameraTarget;
    desiredDistance = 30;
    translateMenu();
    attachButtonSounds();
    makeStars();
    setView(false);
    FPSTimer.setEnabled(true, now_);
    EditcursorTimer.setEnabled(true, now_);
    if (options_.autostart) {
        menu->setPlayer1Human(options_.player1Human);
        menu->setPlayer2Human(options_.player2Human);
        if (options_.planets > 0) menu->GLEdit1->caption = std::to_string(options_.planets);
        match.newGame();
        setView(true);
    }
}

void TForm1::startMusic() {
    if (!options_.sound)
        return;
    audio = std::make_unique<GameAudio>();
    // The settings were read into the menu before the device was open.
    audio->manager().setMasterVolume(static_cast<float>(masterVolume));
    audio->startMusic(options_.assetDirectory, menu->Musiccheckbox->checked());
    sounds = std::make_unique<FormSounds>(audio->manager(),
                                          [this] { return menu && menu->effectsEnabled(); });
}

void TForm1::loadSamples() {
    if (audio)
        audio->loadSamples(options_.assetDirectory);
}

void TForm1::stopMusic() {
    sounds.reset();
    audio.reset();
}

void TForm1::makeStars() {
    for (int i = 0; i < 501; ++i) {
        auto& star = stars->add<Sprite>();
        star.material = "star1";
        star.depthWrite = false;
        float size = 1 + 0.6f * randomFloat();
        star.width = star.height = size;
        star.spin = 360 * randomFloat();
        star.position = toGlm(randomUnitVector()) * (50 + 50 * std::sqrt(randomFloat()));
    }
}

void TForm1::FormClose() {
    saveSettings();
    stopMusic();
}

void TForm1::setView(bool game) {
    if (sounds && game != inGameView) sounds->viewSwitched();
    // Leaving the game view puts the result away for good: going back to a finished board
    // shows the board without it. A board that ends as it is made shows it on the way in.
    if (!game) resultShowing = false;
    if (options_.autostart && game != inGameView) {
        std::printf("view: %s\n", game ? "game" : "menu");
        std::fflush(stdout);
    }
    if (game) {
        cameraTarget->goal = boardView_ ? boardView_->absolutePosition() : glm::vec3(0.0f);
        // The about box and the help are the menu's: they do not wait on the strip for the
        // next time the menu opens.
        menu->closeOverlays();
    } else {
        cameraTarget->goal = ciblefactice->absolutePosition();
        menu->updateBackVisibility();
        scrollBand = ScrollBand::None;
    }
    inGameView = game;
    turning = false;
    setWindowDrag(false);
}

void TForm1::setWindowDrag(bool on) {
    windowDrag = on;
}

void TForm1::showMenu() {
    resultShowing = true;
    resultShownAt = now_;
}

void TForm1::endResult() {
    resultShowing = false;
    setView(false);
}

void TForm1::boardCreated(Tgraphe& graphe) {
    lastFraming_.reset();
    seedBoard();
#if defined(__GLIBC__)
    // The last board, its views, asteroids and particles are gone by now, freed in small blocks
    // all over the heap, which glibc keeps: game after game the resident memory climbed by
    // megabytes while the memory in use stayed level. Hand the free pages back.
    malloc_trim(0);
#endif
    auto view = std::make_unique<GrapheView>(graphe, worldContext());
    boardView_ = view.get();
    graphe.setObserver(boardView_);
    if (sounds) sounds->wireBoard(*boardView_);
    scene.root.addChild(std::move(view));
    scene.root.moveFirst(*boardView_);
}

void TForm1::resetCameraSpin() {
    spinX = spinY = 0;
    wheelAccum = 0;
}

void TForm1::warmUp() {
    for (int i = 0; i < 101; ++i)
        scene.progress(0.1, now_);
}

void TForm1::placeCameraForNewGame() {
    camera->setAbsolutePosition({100, 100, 100});
}

void TForm1::setCameraGoal(const Vec3& goal) {
    // The camera keeps the whole live board in view; the computer waits for this point in it.
    computerAim = toGlm(goal);
}

void TForm1::boardDiscarded(Tgraphe& graphe) {
    if (!boardView_ || &boardView_->board() != &graphe)
        return;
    hoveredPlanet = nullptr;
    graphe.setObserver(nullptr);
    scene.root.removeChild(*boardView_);
    boardView_ = nullptr;
}

FreeArea TForm1::freeArea() const {
    const Bounds b = frame_.bounds();
    // The frame is 8 pixels wide, the strip along the top 58 high, the menu strip 36; the
    // scroll bands lie just inside them.
    const float band = static_cast<float>(scrollBandWidth());
    FreeArea area;
    area.left = 8 + band;
    area.right = static_cast<float>(b.width) - 8 - band;
    area.top = 58 + band;
    area.bottom = static_cast<float>(b.height) - 36 - band;
    // The score rings rest around the scores' digits: the marker's place over each score in
    // the game view, and its drawn ring reaches about 58 pixels from its centre.
    const float ring = 62;
    area.holes.push_back({{40 + 29, 90 + 28}, ring});
    area.holes.push_back({{static_cast<float>(b.width - 95 + 29), 90 + 28}, ring});
    return area;
}

std::vector<FramedPoint> TForm1::framedPoints() const {
    std::vector<FramedPoint> points;
    if (!boardView_) return points;
    const Tgraphe& g = boardView_->board();
    for (const auto& s : g.listSommets)
        if (!s->isCaptured())
            points.push_back({boardView_->planet(s->index).absolutePosition(), s->radius});
    for (const auto& a : g.listAretes) {
        if (a->removed) continue;
        const glm::vec3 p = boardView_->planet(a->sommet1->index).absolutePosition();
        const glm::vec3 q = boardView_->planet(a->sommet2->index).absolutePosition();
        // Along the line as well as its ends, so that no link crosses a score ring; the room
        // around each is the pointer's reach for an asteroid.
        for (float k : {0.25f, 0.5f, 0.75f}) points.push_back({p + (q - p) * k, 0.2f});
    }
    // With no link left the view stays where it was; a board that never had one shows whole.
    if (points.empty() && !lastFraming_)
        for (const auto& s : g.listSommets)
            points.push_back({boardView_->planet(s->index).absolutePosition(), s->radius});
    return points;
}

bool TForm1::boardFramed() const {
    const FreeArea area = freeArea();
    for (const FramedPoint& p : framedPoints()) {
        if (!camera->inFront(p.position)) return false;
        if (!area.contains(glm::vec2(camera->project(p.position)))) return false;
    }
    return true;
}

bool TForm1::isOnScreen(double x, double y) const {
    Bounds b = frame_.bounds();
    return x >= 0 && x < b.width && y >= 0 && y < b.height;
}

} // namespace vx
