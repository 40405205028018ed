#pragma once
// The holders of the game's settings: the settings live in the menu controls, the computer's
// timer, the window and the 3D view, and there is no settings object. The main window
// implements this so the settings file can be read into them and written from them.
#include <string>

namespace vx {

// The four anti-aliasing check boxes, in the order the settings file visits them.
enum class AntiAliasingBox { defaultMode, none, twoSamples, fourSamples };

class SettingsTarget {
  public:
    virtual ~SettingsTarget() = default;

    // Interval of IAtimer, the computer's pacing timer, in milliseconds.
    virtual int iaTimerInterval() const = 0;
    virtual void setIaTimerInterval(int milliseconds) = 0;

    // Caption of the planet-count field, and setPlanetCount which writes it.
    virtual std::string planetCountText() const = 0;
    virtual void setPlanetCount(int count) = 0;

    // Shows the frame-rate label while true.
    virtual bool debugMode() const = 0;
    virtual void setDebugMode(bool on) = 0;

    // glp1human / glp2human ticked.
    virtual bool player1Human() const = 0;
    virtual void setPlayer1Human(bool human) = 0;
    virtual bool player2Human() const = 0;
    virtual void setPlayer2Human(bool human) = 0;

    // The level of a computer seat (0 = player 1) by its name, "beginner" to "expert"; a name
    // that is no level leaves the seat at the normal level.
    virtual std::string computerLevelName(int seat) const = 0;
    virtual void setComputerLevelName(int seat, const std::string& name) = 0;

    // Selects the language of that name and re-captions the menu; nothing when there is none.
    virtual void selectLanguage(const std::string& name) = 0;
    virtual std::string currentLanguage() const = 0;

    // The window's present size and position in screen pixels (it may still be gliding).
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;
    virtual int windowLeft() const = 0;
    virtual int windowTop() const = 0;
    virtual void setWindowSize(int width, int height) = 0;
    virtual void setWindowPosition(int left, int top) = 0;
    // targetWidth and targetHeight, the size the window glides to.
    virtual void setTargetSize(int width, int height) = 0;
    // Size of the screen the window lies on; 0 when unknown.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    // Whether the 3D view waits for the display's vertical retrace.
    virtual bool vsync() const = 0;
    virtual void setVsync(bool on) = 0;

    virtual bool stayOnTop() const = 0;
    virtual void setStayOnTop(bool on) = 0;

    // setAntiAliasing of the menu: ticks the box of the mode and sets the 3D view's mode.
    virtual void setAntiAliasing(int mode) = 0;
    virtual bool antiAliasingBoxTicked(AntiAliasingBox box) const = 0;

    // Master volume of the sound manager, in [0, 1].
    virtual double masterVolume() const = 0;
    virtual void setMasterVolume(double volume) = 0;

    // Soundcheckbox: sound effects on.
    virtual bool effectsTicked() const = 0;
    virtual void setEffectsTicked(bool ticked) = 0;
    // Musiccheckbox: music audible; setting it runs the box's state-change handler.
    virtual bool musicTicked() const = 0;
    virtual void setMusicTicked(bool ticked) = 0;
};

} // namespace vx
