#pragma once
// The main window object: the hub of the game. It wires its parts together (the scene builder
// `world`, the camera rig, the heads-up display, the keys' play) with the match, the menu, the
// window's glide and the timers, and holds the board's place in the scene. It runs without a
// GL context: drawing is the renderer's business, in the game loop.
//
// Sections of TForm1, each marked "// --- ... ---":
//   fields of the shell; pointer and camera state; the end of a game; scene objects; timers;
//   the match and the parts; what the match asks of the window; operations of the shell;
//   the pointer, the wheel and the keys; what the shell asks of the match; the menu's side.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/camerarig.h"
#include "app/gamescene.h"
#include "app/hud.h"
#include "app/keyplay.h"
#include "app/menulink.h"
#include "app/pointer.h"
#include "app/soundwiring.h"
#include "audio/gameaudio.h"
#include "board/graphe.h"
#include "engine/gui/root.h"
#include "engine/platform/event.h"
#include "engine/platform/timer.h"
#include "engine/platform/windowframe.h"
#include "engine/scene/camera.h"
#include "engine/scene/firemanager.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/meshgeometry.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/scene.h"
#include "engine/scene/sphere.h"
#include "match/matchcontroller.h"
#include "match/matchhost.h"
#include "menu/captionsink.h"
#include "menu/menuform.h"
#include "menu/settings.h"
#include "scene/cameratarget.h"
#include "scene/framing.h"
#include "scene/grapheview.h"
#include "scene/planetview.h"

namespace vx {

struct FormOptions {
    // Folder holding textures/, lang/, samples/ ... (the executable's folder in a build).
    std::string assetDirectory = ".";
    // The settings file to read and write ("": vortalix3d.ini in assetDirectory).
    std::string settingsFile;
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
    // Whether each frame gives the processor back for a millisecond.
    bool frameSleep = true;
    // Open the sound device, play the music and load the samples.
    bool sound = true;
};

// The timers' intervals in milliseconds: the frame-rate label's refresh, the computer's pause
// before its cut until the settings give theirs, the text caret's blink.
constexpr int kFpsRefreshMs = 1000;
constexpr int kComputerPauseMs = 4000;
constexpr int kCaretBlinkMs = 400;

class TForm1 : public MatchHost, public CaptionSink {
  public:
    TForm1(WindowFrame& frame, FormOptions options);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // --- fields of the shell ---
    bool inGameView = false;
    bool windowDrag = false;
    int targetLeft = 0, targetTop = 0, targetWidth = 800, targetHeight = 600;
    bool debugMode = false;
    // What the view should do; the game loop applies them to the renderer and the window.
    int antiAliasing = 0;
    bool vsync = false;
    // --- pointer and camera state ---
    // --- the end of a game, shown in the scene before the menu comes ---
    // From the last cut until the menu comes, the result stands large over the finished board.
    bool resultShowing = false;
    // The clock time the result was first shown.
    double resultShownAt = 0;

    // --- scene objects by their names ---
    // The scene, its light, sky, stars, halo, meshes and the controls' root.
    GameScene world;
    GuiLabel* FPSdisplay = nullptr;
    // The menu and the about box, with their handlers.
    std::unique_ptr<MenuForm> menu;
    // Master volume of the sound manager in [0, 1], and the music check box's effect.
    double masterVolume = 0.5;
    bool musicAudible = false;
    // Title for the desktop's task list; the game loop hands it to the window.
    std::string windowTitle = "Vortalix 3d";
    // The reason the settings could not be saved at close; empty when they were.
    std::string closeError;

    // The sound device, samples and music; none when sound is off.
    std::unique_ptr<GameAudio> audio;
    // The window's, the pointer's and the boards' effects; none when sound is off.
    std::unique_ptr<FormSounds> sounds;

    // --- timers, serviced by the game loop ---
    IntervalTimer FPSTimer;
    IntervalTimer IAtimer;
    IntervalTimer EditcursorTimer;
    TimerService timers;

    // --- the match and the parts ---
    // The players, turns and scores; its board is shown by the board view.
    MatchController match{*this};
    // The scores, the turn marker, the banner, the frame and the result texts.
    HeadsUpDisplay hud;
    // The camera, its aim point, spin, zoom and framing.
    CameraRig cameraRig;
    // Play by the keys, a game controller and the game view's Undo and Hint controls.
    KeyPlay keyPlay{*this};
    // The pointer, the wheel and the keys as they reach the window, and the pointer's sprite.
    PointerInput pointer{*this};

    GrapheView* board() const { return boardView_; }

    // --- what the match asks of the window ---
    // The seat boxes and the planet count field of the menu.
    bool playerIsHuman(int seat) const override;
    ComputerLevel computerLevel(int seat) const override;
    std::string planetCountText() const override;
    std::string text(int index) const override;
    // A new board is about to be generated: give it a view and put it first in the scene.
    void boardCreated(Tgraphe& graphe) override;
    // The board is going away: its view goes with it.
    void boardDiscarded(Tgraphe& graphe) override;
    void resetCameraSpin() override;
    void warmUp() override;
    void placeCameraForNewGame() override;
    void newGameFinished() override;
    void clearHoveredPlanet() override { pointer.hoveredPlanet = nullptr; }
    void setCameraGoal(const Vec3& goal) override;
    void setIAtimerEnabled(bool on) override;
    // The game is over: its result shows in the scene for a moment, then the menu comes.
    void showMenu() override;

    // --- operations of the shell ---
    void FormCreate();
    void FormClose();
    // One tick of the frame clock: the scene steps, then the managers, then frameStep.
    void tick(double dt, double time);
    void frameStep(double dt, double time);
    void setView(bool game);
    void setWindowDrag(bool on);
    void animateWindow(double dt);
    void FPSTimerTimer();
    void IAtimerTimer();
    bool isOnScreen(double x, double y) const;
    // The result is put away and the menu comes.
    void endResult();
    // The game loop reports each frame it drew, for the frame-rate label.
    void frameDrawn() { ++framesSinceFpsTick_; }
    // Whether anything on screen moved in the last frame step or plays by itself: the game
    // view, a computer's turn, the window's glide, the menu's slide, the board growing or
    // shrinking, the camera, the pointer, a press held. The game loop slows its frames down
    // once the view has been still for a while.
    bool viewMoving() const { return viewMoving_; }
    // With --report, a line when the frames slow down to the resting rate or come back.
    void reportFramePace(bool resting);
    // Input from the window, sent on to the handlers below.
    void handleEvent(const Event& e);
    // --- the pointer, the wheel and the keys (client pixels, y downward) ---
    // True once the window should close.
    bool closeRequested() const { return closeRequested_; }
    void close() { closeRequested_ = true; }
    // The clock time of the current tick, seconds.
    double now() const { return now_; }
    WindowFrame& frame() const { return frame_; }
    const FormOptions& options() const { return options_; }

    // --- what the shell asks of the match in progress ---
    bool currentPlayerIsHuman() const;
    bool currentPlayerIsComputer() const;
    // The current seat cuts the selected edge; with autostart a line of the cut and of the
    // game's end goes to the standard output.
    void commitSelectedArete();
    // The pointer sprite's image for the present state.
    std::string pointerImage() const;
    // Pointer position in the window, from its position on the screen.
    void pointerPosition(int& x, int& y) const;

    // The call sites of the start-up steps that other parts of the game fill in.
    void loadLanguages();
    void loadSettings();
    void startMusic();
    void loadSamples();
    void translateMenu();
    void attachButtonSounds();
    void placeMenu(double dt);
    void placeVolumeBar();
    // The score panel shows the match's announcement, totals and faces.
    void updateScorePanel();
    void unpressButtons();

    void saveSettings();
    // The settings file beside the executable.
    std::string settingsPath() const;
    // What the start-up found in the settings file, for the close.
    SettingsFileState settingsState;

    // --- the menu's side of the window ---
    void setCaption(const std::string& controlName, const std::string& text) override;
    void setWindowTitle(const std::string& text) override;
    MenuLink& menuLink() { return *menuLink_; }
    void stopMusic();

  private:
    // The keys' play reports its picks like the pointer's.
    friend class KeyPlay;
    friend class PointerInput;
    void buildScene();
    // Whether cuts, picks and games are reported on the standard output.
    bool reportingGames() const { return options_.autostart || options_.report; }
    // With --report, a line for each change since the last frame: the menu coming to rest,
    // a box ticked or unticked, a field's text, the focus, the volume, the language.
    void reportMenuState();
    // With --seed, reseeds the generator for the board about to be made.
    void seedBoard();
    // The end of a game: its line, and with autostart the next game's start time.
    void gameEnded();
    // With autostart and more games to play, the next one starts once its time has come.
    void startNextGameWhenDue();
    void buildMenu();

    WindowFrame& frame_;
    FormOptions options_;
    GrapheView* boardView_ = nullptr;
    std::unique_ptr<MenuLink> menuLink_;
    Listener listener_;
    double now_ = 0;
    double lastFpsTime_ = 0;
    long framesSinceFpsTick_ = 0;
    bool closeRequested_ = false;
    // What the last report said, so that only changes make lines.
    bool reportedRest_ = false;
    std::map<std::string, std::string> reportedControls_;
    std::string reportedLanguage_;
    std::string reportedVolume_;
    // Games begun in this run; with autostart, when the next game starts (negative: none due).
    long gamesStarted_ = 0;
    double nextGameAt_ = -1;
    // When the computer's timer was last armed.
    double computerArmedAt_ = 0;
    // What the last frame step saw of the view, to tell whether it moved.
    bool viewMoving_ = true;
    glm::vec3 lastEye_{0.0f}, lastLook_{0.0f};
    glm::vec3 lastPointerSprite_{0.0f};
    bool reportedResting_ = false;
    // Judges viewMoving() at the end of a frame step.
    void judgeViewMotion(double dt);
};

} // namespace vx
