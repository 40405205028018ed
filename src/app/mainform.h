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
//   operations of the shell; the computer's timer; input.
#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/autostartreporter.h"
#include "app/camerarig.h"
#include "app/formaudio.h"
#include "app/formtimers.h"
#include "app/gamescene.h"
#include "app/hud.h"
#include "app/keyplay.h"
#include "app/matchlink.h"
#include "app/menubridge.h"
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

// What the view should do; the game loop applies it to the renderer and the window.
struct ViewRequest {
    // The anti-aliasing mode, as the settings number it.
    int antiAliasing = 0;
    bool vsync = false;
    // Shows the frame-rate label.
    bool debugMode = false;
};

class TForm1 {
  public:
    TForm1(WindowFrame& frame, FormOptions options);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // --- the view ---
    // The board at full size with the menu strip, or the menu in the middle.
    bool inGameView = false;
    ViewRequest view;

    // --- the parts ---
    // The scene, its light, sky, stars, halo, meshes and the controls' root.
    GameScene world;
    MenuBridge menuBridge{*this};
    FormAudio sound;
    FormTimers timers;
    // The match reaches the window through this part; it is made before the match.
    MatchLink matchLink{*this};

    // --- the match ---
    // The players, turns and scores; its board is shown by the board view.
    MatchController match{matchLink};

    // --- the parts that show the match and take the input ---
    HeadsUpDisplay hud;
    CameraRig cameraRig;
    KeyPlay keyPlay{*this};
    PointerInput pointer{*this};
    WindowGlide windowGlide;
    AutostartReporter reporter{*this};

    // --- operations of the shell ---
    void FormCreate();
    // The settings are saved and the sound closes.
    void FormClose();
    // One tick of the frame clock: the scene steps, then the managers, then frameStep.
    void tick(double dt, double time);
    void frameStep(double dt, double time);
    void setView(bool game);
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
    // The computer cuts the selected link once the person can see it.
    void IAtimerTimer();

    // --- input from the window, sent on to the parts ---
    void handleEvent(const Event& e);

  private:
    void buildScene();
    // Judges viewMoving() at the end of a frame step.
    void judgeViewMotion(double dt);

    WindowFrame& frame_;
    FormOptions options_;
    double now_ = 0;
    bool closeRequested_ = false;
    // What the last frame step saw of the view, to tell whether it moved.
    bool viewMoving_ = true;
    glm::vec3 lastEye_{0.0f}, lastLook_{0.0f};
    glm::vec3 lastPointerSprite_{0.0f};
};

} // namespace vx
