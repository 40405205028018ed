/*
 * Adapts the main window to two interfaces: the settings target that the settings file reads and
 * writes, and the caption sink that language tables fill. No setting is held here; each accessor
 * forwards to the window's fields, timers, frame or sound device. The object only refers to the
 * window, so it must not outlive it.
 */
#pragma once
// The main window as the settings file and the language tables see it: every setting lives in
// the window's own fields, timers and devices, and is read from and written to them here.
#include "menu/captionsink.h"
#include "menu/settingstarget.h"

namespace vx {

class TForm1;

class FormSettings : public SettingsTarget, public CaptionSink {
  public:
    // Only a reference is kept; the form must stay alive for as long as this object does.
    explicit FormSettings(TForm1& form) : form_(form) {}

    int iaTimerInterval() const override;
    void setIaTimerInterval(int milliseconds) override;
    std::string planetCountText() const override;
    void setPlanetCount(int count) override;
    bool debugMode() const override;
    void setDebugMode(bool on) override;
    bool player1Human() const override;
    void setPlayer1Human(bool human) override;
    bool player2Human() const override;
    void setPlayer2Human(bool human) override;
    void selectLanguage(const std::string& name) override;
    std::string currentLanguage() const override;
    int windowWidth() const override;
    int windowHeight() const override;
    int windowLeft() const override;
    int windowTop() const override;
    void setWindowSize(int width, int height) override;
    void setWindowPosition(int left, int top) override;
    void setTargetSize(int width, int height) override;
    int screenWidth() const override;
    int screenHeight() const override;
    bool vsync() const override;
    void setVsync(bool on) override;
    bool stayOnTop() const override;
    void setStayOnTop(bool on) override;
    void setAntiAliasing(int mode) override;
    // True for the one box that matches the form's stored mode.
    bool antiAliasingBoxTicked(AntiAliasingBox box) const override;
    double masterVolume() const override;
    void setMasterVolume(double volume) override;
    bool effectsTicked() const override;
    void setEffectsTicked(bool ticked) override;
    bool musicTicked() const override;
    void setMusicTicked(bool ticked) override;

    // Captions are collected by control name for the form to apply.
    void setCaption(const std::string& controlName, const std::string& text) override;
    void setWindowTitle(const std::string& text) override;

  private:
    TForm1& form_;
};

} // namespace vx
