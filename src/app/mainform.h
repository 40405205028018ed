#pragma once
// The main window object: the hub of the game. It holds the scene, the match and the view the
// window is in, and wires its parts together, one member each:
//   world         the scene builder (GameScene)
//   menuBridge    the menu, the settings file, the languages, the score panel (MenuBridge)
//   sound         the sound device, the music and the effects (FormAudio)
//   timers        the frame-rate label's, the computer's and the caret's timers (FormTimers)
//   matchLink     what the match asks of the window, the turn, the end of a game (MatchLink)
//   hud           the scores, the turn marker, the banner, the frame (HeadsUpDisplay)
//   cameraRig     the camera, its aim point, spin, zoom and framing (CameraRig)
//   keyPlay       play by the keys and a game controller (KeyPlay)
//   pointer       the pointer, the wheel and the keys as they reach the window (PointerInput)
//   windowGlide   the window easing to its place and size (WindowGlide)
//   reporter      the --report / --autostart lines and the back-to-back games (AutostartReporter)
// It runs without a GL context: drawing is the renderer's business, in the game loop.
//
// Sections of TForm1, each marked "// --- ... ---":
//   the view; the parts; the match; the parts that show the match and take the input;
//   operations of the shell; the computer's timer; input and the intents it makes; what the
//   input parts read.
#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/autostartreporter.h"
#include "app/boardmarks.h"
#include "app/camerarig.h"
#include "app/formaudio.h"
#include "app/continueoffer.h"
#include "app/formtimers.h"
#include "app/gamekeeper.h"
#include "app/gamescene.h"
#include "app/hud.h"
#include "app/inputview.h"
#include "app/intent.h"
#include "app/keyplay.h"
#include "app/matchlink.h"
#include "app/menubridge.h"
#include "app/onlineplay.h"
#include "app/recordlabel.h"
#include "app/replayview.h"
#include "app/tutorial.h"
#include "app/pointer.h"
#include "app/windowglide.h"
#include "engine/platform/event.h"
#include "engine/platform/windowframe.h"
#include "match/matchcontroller.h"

namespace vx {

struct FormOptions {
    // Folder holding textures/, lang/, samples/ ... (the executable's folder in a build).
    std::string assetDirectory = ".";
    // The settings file to read and write ("": vortalix3d.ini in assetDirectory).
    std::string settingsFile;
    // The player's data folder: the game in progress, the kept games ("": none are kept).
    std::string dataFolder;
    // The computer's pause before its cut in milliseconds, over the settings' (0: as set).
    int iaSpeed = 0;
    // Start a game at once and show it, reporting the pointer's picks, the cuts and the end on
    // the standard output. The seats are computers unless said otherwise.
    bool autostart = false;
    bool player1Human = false, player2Human = false;
    // The planet count of that game (0: the menu's).
    int planets = 0;
    // With autostart, the games played back to back (0: one after another without end).
    long games = 1;
    // Boards (and so the computer's cuts) drawn from this seed instead of the clock: game k
    // of the run gets a seed of its own made from it.
    std::optional<std::uint64_t> seed;
    // Lines on the standard output for what a test waits for: the menu at rest, controls
    // changing state, the language, games starting and ending, the cuts and the pointer's picks.
    bool report = false;
    // A kept game's record to show as a replay at start ("": none).
    std::string replayFile;
    // Whether each frame gives the processor back for a millisecond.
    bool frameSleep = true;
    // Open the sound device, play the music and load the samples.
    bool sound = true;
    // Host or join an online game at once (--host, --join).
    OnlineStart online;
};

// What the view should do; the game loop applies it to the renderer and the window.
struct ViewRequest {
    // The anti-aliasing mode, as the settings number it.
    int antiAliasing = 0;
    bool vsync = false;
    // Shows the frame-rate label.
    bool debugMode = false;
};

class TForm1 : public InputView, public IntentSink {
  public:
    TForm1(WindowFrame& frame, FormOptions options);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // --- the view ---
    // The board at full size with the menu strip, or the menu in the middle.
    bool inGameView() const override { return inGameView_; }
    const ViewRequest& view() const { return view_; }
    void requestView(const ViewRequest& request) { view_ = request; }

    // --- the parts ---
    // The scene, its light, sky, stars, halo, meshes and the controls' root.
    GameScene world;
    MenuBridge menuBridge{*this};
    FormAudio sound;
    FormTimers timers;
    // The game in progress saved after each move, finished games kept, the game to continue.
    GameKeeper keeper;
    // The menu's "Continue" button, offered while the saved game waits.
    ContinueOffer continueOffer;
    // The player's record against the computer's level, under the menu's buttons.
    RecordLabel recordLabel;
    // "Learn to play": the first game that teaches, its offer at a first start and its panel.
    Tutorial tutorial{*this};
    // The menu's list of kept games and the replay of one on the board.
    ReplayView replay{*this};
    // The match reaches the window through this part; it is made before the match.
    MatchLink matchLink{*this};

    // --- the match ---
    // The seats, turns and scores; its board is shown by the board view.
    MatchController match{matchLink};

    // --- the parts that show the match and take the input ---
    HeadsUpDisplay hud;
    // The link counts beside the planets and the preview of a cut's captures.
    BoardMarks boardMarks;
    CameraRig cameraRig;
    KeyPlay keyPlay{*this, *this};
    PointerInput pointer{*this, *this};
    WindowGlide windowGlide;
    AutostartReporter reporter{*this};
    // The menu's "Online" window and the online game: hosted here or joined.
    OnlinePlay online{*this};

    // --- operations of the shell ---
    void FormCreate();
    // Continues the game saved when the window last closed: its board, scores, turn,
    // take-backs and levels, in the game view. False when there is none or it does not fit.
    bool continueSavedGame();
    // The settings are saved and the sound closes.
    void FormClose();
    // One tick of the frame clock: the scene steps, then the managers, then frameStep.
    void tick(double dt, double time);
    void frameStep(double dt, double time);
    void setView(bool game);
    // The match took cuts back (the person's take-back, or the other player's online): what
    // was lit goes, and with --autostart each restored link and the new score are printed.
    // `history` is the cuts before.
    void cutsTakenBack(const std::vector<CutRecord>& history);
    // Whether anything on screen moved in the last frame step or plays by itself: the game
    // view, a computer's turn, the window's glide, the menu's slide, the board growing or
    // shrinking, the camera, the pointer, a press held. The game loop slows its frames down
    // once the view has been still for a while.
    bool viewMoving() const { return viewMoving_; }
    // True once the window should close.
    bool closeRequested() const { return closeRequested_; }
    void close() { closeRequested_ = true; }
    // The clock time of the current tick, seconds.
    double now() const { return now_; }
    WindowFrame& frame() const { return frame_; }
    const FormOptions& options() const { return options_; }

    // --- the computer's timer ---
    // The computer cuts the link it planned once the person can see it.
    void computerTimerFired();

    // --- input: events from the window go to the input parts, which send intents back ---
    void handleEvent(const Event& e);
    // Whether closing now would lose a game in progress: the window's close, Quit and Escape
    // on the first screen ask first then.
    bool gameWouldBeLost() const;
    // The one place where what the input asks is done.
    void apply(const Intent& intent) override;

    // --- what the input parts read (InputView) ---
    const WindowFrame& window() const override { return frame_; }
    void pointerInWindow(int& x, int& y) const override { windowGlide.pointerPosition(x, y); }
    int windowTargetLeft() const override { return windowGlide.targetLeft(); }
    int windowTargetTop() const override { return windowGlide.targetTop(); }
    bool windowDragging() const override { return windowGlide.windowDrag(); }
    const GrapheView* boardView() const override { return matchLink.board(); }
    const Camera& camera() const override { return cameraRig.camera(); }
    int scrollBandWidth() const override { return cameraRig.scrollBandWidth(); }
    bool framingLeadsZoom() const override { return cameraRig.framingLeadsZoom(now_); }
    // A lesson's step that is done holds the board until the player goes on; a replay's seats
    // are persons, but nobody plays them.
    bool personToMove() const override {
        return match.personToMove() && !tutorial.holdsBoard() && !replay.showing();
    }
    bool computerToMove() const override { return match.computerToMove(); }
    bool gameInProgress() const override { return match.gameInProgress(); }
    bool canTakeBack() const override {
        if (online.active())
            return online.canTakeBack();
        return match.canTakeBack() && !tutorial.holdsBoard() && !replay.showing();
    }
    bool resultShowing() const override { return matchLink.resultShowing(); }
    bool onGameControl(int x, int y) const override {
        return keyPlay.onGameControl(x, y) || tutorial.onPanel(x, y);
    }
    bool keysLeadLight() const override { return lightLead_.keysLead; }
    bool hintHoldsAgainst(int x, int y) const override;
    // A hint is lit and the pointer has not taken the light back.
    bool hintShown() const { return lightLead_.hintShown; }

  private:
    // Who lit the link last, and where the pointer was when a hint was given.
    struct LightLead {
        bool keysLead = false;
        bool hintShown = false;
        int hintX = 0, hintY = 0;
    };

    void buildScene();
    // The board's marks follow the lit link and the view.
    void updateBoardMarks();
    // The keys of the whole window, in any view: F1 the help, F11 and Alt+Return full screen.
    // True when the key was one of them.
    bool shellKey(const Event& e);
    // The pad's buttons in the menu view, as the keys there; false for those it leaves.
    bool padInMenu(PadButton button);
    // Judges viewMoving() at the end of a frame step.
    void judgeViewMotion(double dt);
    // The game view's own controls on the ends of the menu strip.
    void placeGameControls();
    // --- applying intents ---
    void lightArete(int number, LightSource source);
    void cutArete(int number, LightSource source);
    void takeBack();
    void showHint();
    void menuKey(int key);
    // A person is to move in the game view: the keys, the pad and the game view's controls
    // may light, cut, take back and ask for hints.
    bool keyPlayAllowed() const;
    // The camera shows a link the keys or a hint lit.
    void showLitLink(const glm::vec3& middle);
    // With --report, a line when the lit link changed since `before`.
    void reportLight(const TArete* before) const;

    WindowFrame& frame_;
    FormOptions options_;
    bool inGameView_ = false;
    ViewRequest view_;
    LightLead lightLead_;
    double now_ = 0;
    bool closeRequested_ = false;
    // What the last frame step saw of the view, to tell whether it moved.
    bool viewMoving_ = true;
    glm::vec3 lastEye_{0.0f}, lastLook_{0.0f};
    glm::vec3 lastPointerSprite_{0.0f};
};

} // namespace vx
