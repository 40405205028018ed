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
    : world(options.assetDirectory), hud(frame, match), cameraRig(frame), frame_(frame),
      options_(std::move(options)) {
    FPSTimer = IntervalTimer(kFpsRefreshMs, [this] { FPSTimerTimer(); });
    IAtimer = IntervalTimer(kComputerPauseMs, [this] { IAtimerTimer(); });
    EditcursorTimer = IntervalTimer(kCaretBlinkMs, [this] { menu->EditcursorTimerTimer(); });
    timers.add(FPSTimer);
    timers.add(IAtimer);
    timers.add(EditcursorTimer);
    world.buildMaterials();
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
    world.buildBackdrop();
    Node& root = world.scene.root;
    world.mainlight->onProgress = [this](double, double) {
        cameraRig.mainlightProgress(*world.mainlight);
    };
    buildMenu();
    keyPlay.buildGameControls(*world.GLBaseControl1);
    world.buildAimPoint();

    hud.buildFrame(root);
    pointer.mousecursor = &addHudSprite(root, "mousecursor", 48, 48, "mouse", {0, 0}, 0);
    pointer.mousecursor->tint.a = 0.95f;

    world.buildFarAsteroid();

    hud.buildScores(root);
    // The scores and the result show by the view the window is in.
    hud.p1score->onProgress = [this](double dt, double) { hud.p1scoreProgress(dt, inGameView); };
    hud.p2score->onProgress = [this](double dt, double) { hud.p2scoreProgress(dt, inGameView); };
    hud.resultTitle->onProgress = [this](double, double) {
        hud.resultProgress(resultShowing && inGameView, match.annonceCaption);
    };

    cameraRig.buildCamera(root, *world.ciblefactice);
    cameraRig.camera->onProgress = [this](double dt, double) {
        cameraRig.cameraProgress(dt, inGameView, pointer.scrollBand, now_);
    };
    world.scene.camera = cameraRig.camera;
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
    world.loadAsteroidMeshes();
    world.loadShellMesh();
    cameraRig.attachTarget(world.scene.root.add<Tcameratarget>());
    cameraRig.desiredDistance = 30;
    translateMenu();
    attachButtonSounds();
    world.makeStars();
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
        cameraRig.cameraTarget->goal =
            boardView_ ? boardView_->absolutePosition() : glm::vec3(0.0f);
        // The about box and the help are the menu's: they do not wait on the strip for the
        // next time the menu opens.
        menu->closeOverlays();
    } else {
        cameraRig.cameraTarget->goal = world.ciblefactice->absolutePosition();
        menu->updateBackVisibility();
        pointer.scrollBand = ScrollBand::None;
    }
    inGameView = game;
    pointer.turning = false;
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
    seedBoard();
#if defined(__GLIBC__)
    // The last board, its views, asteroids and particles are gone by now, freed in small blocks
    // all over the heap, which glibc keeps: game after game the resident memory climbed by
    // megabytes while the memory in use stayed level. Hand the free pages back.
    malloc_trim(0);
#endif
    auto view = std::make_unique<GrapheView>(graphe, world.worldContext(cameraRig.camera));
    boardView_ = view.get();
    cameraRig.showBoard(boardView_);
    graphe.setObserver(boardView_);
    if (sounds) sounds->wireBoard(*boardView_);
    world.scene.root.addChild(std::move(view));
    world.scene.root.moveFirst(*boardView_);
}

void TForm1::resetCameraSpin() {
    cameraRig.resetSpin();
}

void TForm1::warmUp() {
    for (int i = 0; i < 101; ++i)
        world.scene.progress(0.1, now_);
}

void TForm1::placeCameraForNewGame() {
    cameraRig.camera->setAbsolutePosition({100, 100, 100});
}

void TForm1::setCameraGoal(const Vec3& goal) {
    // The camera keeps the whole live board in view; the computer waits for this point in it.
    cameraRig.computerAim = toGlm(goal);
}

void TForm1::boardDiscarded(Tgraphe& graphe) {
    if (!boardView_ || &boardView_->board() != &graphe)
        return;
    pointer.hoveredPlanet = nullptr;
    graphe.setObserver(nullptr);
    world.scene.root.removeChild(*boardView_);
    boardView_ = nullptr;
    cameraRig.showBoard(nullptr);
}

bool TForm1::isOnScreen(double x, double y) const {
    Bounds b = frame_.bounds();
    return x >= 0 && x < b.width && y >= 0 && y < b.height;
}

void TForm1::handleEvent(const Event& e) {
    switch (e.type) {
    case EventType::Quit:
        close();
        break;
    case EventType::PointerDown:
        pointer.sceneViewerMouseDown(e.button, e.x, e.y);
        break;
    case EventType::PointerMove:
        pointer.sceneViewerMouseMove(e.x, e.y);
        break;
    case EventType::PointerUp:
        pointer.sceneViewerMouseUp(e.button, e.x, e.y);
        break;
    case EventType::Wheel:
        pointer.FormMouseWheel(e.wheelDelta);
        break;
    case EventType::KeyDown:
        pointer.FormKeyDown(e.key, e.ctrl);
        break;
    case EventType::PadConnected:
        keyPlay.padConnected();
        break;
    case EventType::PadButtonDown:
        keyPlay.padButtonDown(e.padButton);
        break;
    case EventType::PadAxis:
        keyPlay.padAxis(e.padAxis, e.axisValue);
        break;
    case EventType::KeyUp:
        pointer.FormKeyUp(e.key);
        break;
    case EventType::Character:
        pointer.FormKeyPress(e.character);
        break;
    default:
        break;
    }
}

} // namespace vx
