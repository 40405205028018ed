#pragma once
// The main window object: the hub of the game. It owns the scene, the views, the window's
// glide, the camera's motion state and the timers, and the board's place in the scene.
// It runs without a GL context: drawing is the renderer's business, in the game loop.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include <map>

#include "app/formsettings.h"
#include "audio/gameaudio.h"
#include "board/graphe.h"
#include "engine/platform/event.h"
#include "engine/platform/timer.h"
#include "engine/platform/windowframe.h"
#include "engine/scene/camera.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/scene.h"
#include "engine/scene/sphere.h"
#include "engine/scene/firemanager.h"
#include "engine/scene/meshgeometry.h"
#include "match/matchcontroller.h"
#include "match/matchhost.h"
#include "scene/boardview.h"
#include "scene/grapheview.h"
#include "scene/cameratarget.h"

namespace vx {

struct FormOptions {
    // Folder holding textures/, lang/, samples/ ... (the executable's folder).
    std::string assetDirectory = ".";
    // The computer's pause before its cut in milliseconds, over the settings' (0: as set).
    int iaSpeed = 0;
    // Start a game between two computer seats at once and show it.
    bool autostart = false;
    // Whether each frame gives the processor back for a millisecond.
    bool frameSleep = true;
    // Open the sound device, play the music and load the samples.
    bool sound = true;
};

class TForm1 : public MatchHost {
  public:
    TForm1(WindowFrame& frame, FormOptions options);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // --- fields of the shell ---
    bool inGameView = false;
    bool windowDrag = false;
    int targetLeft = 0, targetTop = 0, targetWidth = 800, targetHeight = 600;
    Tcameratarget* cameraTarget = nullptr;
    bool debugMode = false;
    // What the view should do; the game loop applies them to the renderer and the window.
    int antiAliasing = 0;
    bool vsync = false;
    // --- pointer and camera state ---
    bool buttonDown = false;
    bool turning = false;
    int lastX = 0, lastY = 0;
    float spinX = 0, spinY = 0;
    float wheelAccum = 0;
    double desiredDistance = 30;
    int scrollBand = 0;
    Tsommet* hoveredPlanet = nullptr;

    // --- scene objects by their names ---
    Scene scene;
    OmniLight* mainlight = nullptr;
    Node* asteroids = nullptr;
    Sphere* skysphere = nullptr;
    Sphere* planetsel = nullptr;
    Node* stars = nullptr;
    Node* GLBaseControl1 = nullptr;
    Node* ciblefactice = nullptr;
    HudSprite* banniere = nullptr;
    HudSprite* BorderTop = nullptr;
    HudSprite* BorderBottom = nullptr;
    HudSprite* BorderLeft = nullptr;
    HudSprite* BorderRight = nullptr;
    HudSprite* trait = nullptr;
    HudSprite* mousecursor = nullptr;
    Sphere* far_asteroid = nullptr;
    HudText* p1score = nullptr;
    HudText* p2score = nullptr;
    Camera* camera = nullptr;
    HudText* FPSdisplay = nullptr;
    // Drives every planet's fire; stepped once per tick after the scene.
    FireManager fireManager;
    // The shell shape; null when meshes/planet.obj could not be read.
    std::shared_ptr<MeshGeometry> shellMesh;
    // What a board's view borrows from this scene.
    WorldContext worldContext();

    // The sound device, samples and music; none when sound is off.
    std::unique_ptr<GameAudio> audio;

    // --- timers, serviced by the game loop ---
    IntervalTimer FPSTimer;
    IntervalTimer IAtimer;
    TimerService timers;

    // --- the match: players, turns, scores; its board is shown by the board view ---
    MatchController match{*this};
    // The menu's seat boxes and planet count, until the menu holds them.
    bool glp1human = true;
    bool glp2human = false;
    std::string planetCount = "20";
    // The sound boxes and the master volume while there is no sound device to hold it.
    bool musicTicked = true;
    bool effectsTicked = true;
    double masterVolume = 0.5;
    // Captions of the menu controls by name, as the current language gives them.
    std::map<std::string, std::string> captions;

    GrapheView* board() const { return boardView_; }

    // --- what the match asks of the window ---
    bool playerIsHuman(int seat) const override { return seat == 0 ? glp1human : glp2human; }
    std::string planetCountText() const override { return planetCount; }
    std::string text(int index) const override;
    // A new board is about to be generated: give it a view and put it first in the scene.
    void boardCreated(Tgraphe& graphe) override;
    // The board is going away: its view goes with it.
    void boardDiscarded(Tgraphe& graphe) override;
    void resetCameraSpin() override;
    void warmUp() override;
    void placeCameraForNewGame() override;
    void newGameFinished() override { buttonDown = false; }
    void clearHoveredPlanet() override { hoveredPlanet = nullptr; }
    void setCameraGoal(const Vec3& goal) override;
    void setIAtimerEnabled(bool on) override { IAtimer.setEnabled(on, now_); }
    void showMenu() override { setView(false); }

    // --- operations of the shell ---
    void FormCreate();
    void FormClose();
    // One tick of the frame clock: the scene steps, then the managers, then frameStep.
    void tick(double dt, double time);
    void frameStep(double dt, double time);
    void setView(bool game);
    void setWindowDrag(bool on);
    void animateWindow(double dt);
    void mainlightProgress();
    void cameraProgress(double dt);
    void updatePointerSprite(double dt);
    void FPSTimerTimer();
    void IAtimerTimer();
    bool isOnScreen(double x, double y) const;
    // The game loop reports each frame it drew, for the frame-rate label.
    void frameDrawn() { ++framesSinceFpsTick_; }
    // Input from the window.
    void handleEvent(const Event& e);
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
    void loadAsteroidMeshes();
    // The captured planets' shell, read once here and shared by every capture.
    void loadShellMesh();
    void attachMenuSounds() {}
    void translateMenu() {}
    void attachButtonSounds() {}
    void placeMenu(double) {}
    void placeVolumeBar() {}
    void unpressButtons() {}
    void updateHoverHalo(double dt, double time);
    void saveSettings();
    // Where the settings file is.
    std::string settingsPath() const;
    void stopMusic();

  private:
    void buildMaterials();
    void buildScene();
    void makeStars();

    WindowFrame& frame_;
    FormOptions options_;
    FormSettings settings_{*this};
    GrapheView* boardView_ = nullptr;
    Listener listener_;
    double now_ = 0;
    double lastFpsTime_ = 0;
    long framesSinceFpsTick_ = 0;
    bool closeRequested_ = false;
};

// The one main window object, for the parts of the game that need the hub.
extern TForm1* Form1;

} // namespace vx
