#include "app/mainform.h"

#include <cstdio>

#include "core/random.h"
#include "engine/scene/sprite.h"

namespace vx {

TForm1::TForm1(WindowFrame& frame, FormOptions options)
    : world(options.assetDirectory), hud(frame, match), cameraRig(frame), windowGlide(frame),
      frame_(frame), options_(std::move(options)) {
    timers.setHandlers(
        // The frame-rate label shows the frames drawn since its last refresh.
        [this] {
            const double framesPerSecond = timers.takeFrameRate(now_);
            menuBridge.showFrameRate(framesPerSecond);
            reporter.reportFrameRate(framesPerSecond);
        },
        [this] { computerTimerFired(); }, [this] { menuBridge.menu().blinkCaret(); });
    world.buildMaterials();
    buildScene();
    FormCreate();
}

TForm1::~TForm1() {
    // The match and its board go before the scene (members end in reverse order), so the
    // board's view lets go of the board here, while both still exist.
    if (const GrapheView* view = matchLink.board())
        matchLink.boardDiscarded(view->board());
}

void TForm1::buildScene() {
    world.buildBackdrop();
    Node& root = world.scene().root;
    world.mainlight().onProgress = [this](double, double) {
        cameraRig.mainlightProgress(world.mainlight());
    };
    menuBridge.buildMenu(world.controls());
    keyPlay.buildGameControls(world.controls());
    world.buildAimPoint();

    hud.buildFrame(root);
    boardMarks.build(root, root);
    HudSprite& sprite = addHudSprite(root, "pointerSprite", 48, 48, "mouse", {0, 0}, 0);
    sprite.tint.a = 0.95f;
    pointer.attach(world.controls(), sprite, world.hoverHalo());

    world.buildFarAsteroid();

    hud.buildScores(root, {[this] { return inGameView_; },
                           [this] { return matchLink.resultShowing(); },
                           [this] { return menuBridge.resultTexts().announcement; }});

    cameraRig.buildCamera(root, world.menuAimPoint());
    cameraRig.camera().onProgress = [this](double dt, double) {
        cameraRig.cameraProgress(dt, inGameView_, pointer.scrollBand(), now_);
    };
    world.scene().camera = &cameraRig.camera();
}

void TForm1::FormCreate() {
    if (options_.seed)
        seedRandom(*options_.seed);
    else
        seedRandomFromClock();
    menuBridge.loadLanguages();
    menuBridge.loadSettings();
    if (options_.sound) {
        sound.startMusic(options_.assetDirectory, menuBridge.menu().settings(),
                         [this] { return menuBridge.menu().effectsEnabled(); });
    }
    sound.loadSamples(options_.assetDirectory);
    // The window is borderless from the start and the game draws its own pointer.
    windowGlide.holdPlace();
    world.loadAsteroidMeshes();
    world.loadShellMesh();
    cameraRig.attachTarget(world.scene().root.add<CameraTarget>());
    cameraRig.setDesiredDistance(30);
    // The saved game is read and its button made before the menu slides in with it.
    keeper.open(options_.dataFolder);
    keeper.setViewSource([this]() -> std::optional<RecordView> {
        const std::optional<CameraRig::KeptView> v = cameraRig.keptView(inGameView_);
        if (!v)
            return std::nullopt;
        return RecordView{Vec3{v->eye.x, v->eye.y, v->eye.z}, Vec3{v->look.x, v->look.y, v->look.z},
                          v->own};
    });
    continueOffer.build(menuBridge.menu(), [this] { continueSavedGame(); });
    continueOffer.refresh(keeper.savedGame().has_value());
    replay.build(menuBridge.menu(), world.controls());
    replay.refresh();
    recordLabel.build(menuBridge.menu());
    recordLabel.refresh(menuBridge.menu(), keeper.playerRecord());
    tutorial.build(menuBridge.menu(), world.controls());
    tutorial.offerAtFirstStart(menuBridge.menu().settings().tutorialOffered);
    online.build(menuBridge.menu());
    menuBridge.translateMenu();
    menuBridge.attachButtonSounds();
    world.makeStars();
    setView(false);
    timers.start(now_);
    if (options_.autostart) {
        MenuForm& menu = menuBridge.menu();
        menu.setPlayer1Human(options_.player1Human);
        menu.setPlayer2Human(options_.player2Human);
        if (options_.planets > 0)
            menu.setPlanetCount(options_.planets);
        match.newGame(menu.matchSetup());
        setView(true);
    } else if (!options_.replayFile.empty()) {
        replay.openFile(options_.replayFile);
    }
    online.start(options_.online);
}

bool TForm1::continueSavedGame() {
    if (!keeper.savedGame())
        return false;
    const GameRecord record = *keeper.savedGame();
    keeper.forgetSavedGame();
    keeper.holdSaves(true);
    const bool fits = match.resumeGame(record.setup, record.opener, boardFrom(record.start),
                                       record.events);
    keeper.holdSaves(false);
    keeper.gameBegins(record.date);
    if (!fits) {
        std::fprintf(stderr, "vortalix3d: %s: the saved game does not replay; a new game starts\n",
                     keeper.savedGamePath().c_str());
        return false;
    }
    setView(true);
    if (record.view) {
        const RecordView& v = *record.view;
        cameraRig.restoreView({glm::vec3(v.eye.x, v.eye.y, v.eye.z),
                               glm::vec3(v.look.x, v.look.y, v.look.z), v.own},
                              now_);
    }
    keeper.gameMoved(match);
    if (options_.report) {
        int cuts = 0;
        for (const MatchEvent& e : match.events())
            cuts += e.kind == MatchEventKind::cut ? 1 : e.kind == MatchEventKind::takeBack ? -e.undone : 0;
        std::printf("continued game: %d cuts, %d-%d, player %d to move\n", cuts, match.score(0),
                    match.score(1), match.currentSeat() + 1);
        std::fflush(stdout);
    }
    return true;
}

void TForm1::FormClose() {
    // The game in progress is saved once more with the view as it is now.
    if (!replay.showing() && match.gameInProgress())
        keeper.gameMoved(match);
    menuBridge.saveSettings();
    sound.stopMusic();
}

void TForm1::setView(bool game) {
    if (game != inGameView_)
        sound.viewSwitched();
    // Leaving the game view puts the result away for good: going back to a finished board
    // shows the board without it. A board that ends as it is made shows it on the way in.
    if (!game)
        matchLink.putResultAway();
    reporter.reportView(game);
    const GrapheView* board = matchLink.board();
    if (game) {
        cameraRig.aimAt(board ? board->absolutePosition() : glm::vec3(0.0f));
        // The about box and the help are the menu's: they do not wait on the strip for the
        // next time the menu opens.
        menuBridge.menu().closeOverlays();
    } else {
        continueOffer.refresh(keeper.savedGame().has_value());
        recordLabel.refresh(menuBridge.menu(), keeper.playerRecord());
        replay.refresh();
        cameraRig.aimAt(world.menuAimPoint().absolutePosition());
        menuBridge.menu().updateBackVisibility();
    }
    if (game && !inGameView_)
        cameraRig.enterGameView();
    else if (!game && inGameView_)
        cameraRig.leaveGameView();
    inGameView_ = game;
    pointer.viewSwitched();
    windowGlide.setWindowDrag(false);
}

bool TForm1::gameWouldBeLost() const { return menuBridge.link().gameWouldBeLost(); }

void TForm1::handleEvent(const Event& e) {
    if (e.type == EventType::KeyDown && (shellKey(e) || tutorial.keyDown(e.key)))
        return;
    if (e.type == EventType::KeyDown && inGameView_ && replay.gameKey(e.key))
        return;
    if (e.type == EventType::PadButtonDown && !inGameView_ && padInMenu(e.padButton))
        return;
    switch (e.type) {
    case EventType::Quit:
        // The window's close button: a game in progress is not lost without a question.
        if (gameWouldBeLost()) {
            if (inGameView_)
                setView(false);
            menuBridge.menu().askBeforeQuitting();
        } else {
            close();
        }
        break;
    case EventType::PointerDown:
        pointer.pointerDown(e.button, e.x, e.y);
        break;
    case EventType::PointerMove:
        pointer.pointerMove(e.x, e.y);
        break;
    case EventType::PointerUp:
        pointer.pointerUp(e.button, e.x, e.y);
        break;
    case EventType::Wheel:
        pointer.wheel(e.wheelDelta);
        break;
    case EventType::KeyDown:
        pointer.keyDown(e.key, e.ctrl);
        break;
    case EventType::WindowChanged:
        windowGlide.windowChangedOutside();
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
        pointer.keyUp(e.key);
        break;
    case EventType::Character:
        pointer.character(e.character);
        break;
    default:
        break;
    }
}

bool TForm1::shellKey(const Event& e) {
    MenuForm& menu = menuBridge.menu();
    if (e.key == keys::F1) {
        // The help, from any view: over the menu, which comes for it.
        if (inGameView_)
            setView(false);
        if (!menu.helpShown())
            menu.showHelp();
        return true;
    }
    if (e.key == keys::F11 || (e.alt && e.key == keys::Return)) {
        menu.toggleFullScreen();
        return true;
    }
    return false;
}

bool TForm1::padInMenu(PadButton button) {
    // The pad's cross moves the focus and its A and B buttons press and go back, as the
    // arrows, Return and Escape do.
    int key = 0;
    switch (button) {
    case PadButton::Up: key = keys::Up; break;
    case PadButton::Down: key = keys::Down; break;
    case PadButton::Left: key = keys::Left; break;
    case PadButton::Right: key = keys::Right; break;
    case PadButton::A: key = keys::Return; break;
    case PadButton::B: key = keys::Escape; break;
    default: return false;
    }
    apply(Intent::key(IntentKind::menuKey, key));
    return true;
}

} // namespace vx
