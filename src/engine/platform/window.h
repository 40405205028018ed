#pragma once
// The game's one window: borderless, with an OpenGL 3.3 core context, on SDL2.
#include <memory>
#include <string>

#include "engine/platform/event.h"
#include "engine/platform/windowframe.h"

struct SDL_Window;
struct _SDL_Joystick;

namespace vx {

class Window : public WindowFrame {
  public:
    // The smallest size the player can resize the window to.
    static constexpr int kMinWidth = 800, kMinHeight = 600;
    // Opens the window; null with a reason in error when there is no display or no GL 3.3.
    // It can be resized. Under a window manager it has the manager's frame (with its close
    // button) except while it covers the whole screen.
    static std::unique_ptr<Window> open(const std::string& title, const Bounds& bounds,
                                        std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Bounds bounds() const override;
    void setBounds(const Bounds& b) override;
    int screenWidth() const override;
    int screenHeight() const override;
    bool stayOnTop() const override { return onTop_; }
    void setStayOnTop(bool on) override;
    double dpi() const override;

    void setTitle(const std::string& title) override;
    void setSystemPointerVisible(bool visible);
    // Pointer position on the whole screen.
    void globalPointer(int& x, int& y) const override;
    void eventPointer(int& x, int& y) const override;
    // Pointer position in the window.
    void pointer(int& x, int& y) const;
    void setVsync(bool on);
    bool vsync() const { return vsync_; }
    // Whether the swap waits for the display's refresh: vertical sync asked and granted.
    bool swapWaitsForDisplay() const { return swapWaits_; }
    // The display's refresh rate, frames per second; 0 when unknown.
    int refreshRate() const;
    // Size of the drawable area in pixels.
    void drawableSize(int& w, int& h) const;
    void swap();
    // Whether the window's picture was lost since the last call (uncovered, shown again): the
    // next frame must be drawn even if nothing in it changed.
    bool takePictureLost() {
        const bool lost = pictureLost_;
        pictureLost_ = false;
        return lost;
    }
    // The next waiting event translated for the game; false when none is waiting.
    bool poll(Event& e);
    // Sleeps until an event arrives or `seconds` pass, whichever comes first; the event stays
    // in the queue for poll. True when one is waiting.
    bool waitForEvent(double seconds);
    // A game controller with no device behind it, moved by the calls below; its input comes
    // through the same events as a real pad's. False with a reason when it cannot be made.
    bool attachVirtualPad(std::string& error);
    void setVirtualPadButton(PadButton button, bool down);
    void setVirtualPadAxis(PadAxis axis, float value);

  private:
    Window() = default;
    void notePointer(int x, int y);
    // Framed by the window manager unless the window covers the whole screen.
    void frameForSize(int width, int height);
    bool framed_ = false;
    SDL_Window* window_ = nullptr;
    // The virtual pad's joystick, for setting its state; null without one.
    ::_SDL_Joystick* virtualPad_ = nullptr;
    void* context_ = nullptr;
    bool onTop_ = false;
    bool vsync_ = false;
    bool swapWaits_ = false;
    Bounds cached_;
    mutable int pointerX_ = 0, pointerY_ = 0;
    mutable int lastGlobalX_ = -1, lastGlobalY_ = -1;
    // The screen position of the last pointer event, and whether the display told it.
    int eventX_ = 0, eventY_ = 0;
    bool rootKnown_ = false;
    bool pictureLost_ = false;
    int rootX_ = 0, rootY_ = 0;
};

} // namespace vx
