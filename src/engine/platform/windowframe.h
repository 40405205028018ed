#pragma once
// The outside of the game's window as the shell moves it: bounds on the screen, the screen's
// size, stay-on-top. The real window and a headless stand-in both provide it.

#include <string>

namespace vx {

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Bounds&) const = default;
};

class WindowFrame {
  public:
    virtual ~WindowFrame() = default;
    virtual Bounds bounds() const = 0;
    virtual void setBounds(const Bounds& b) = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual bool stayOnTop() const = 0;
    virtual void setStayOnTop(bool on) = 0;
    virtual double dpi() const = 0;
    // The title the desktop shows for the window.
    virtual void setTitle(const std::string&) {}
    // The pointer's position on the whole screen.
    virtual void globalPointer(int& x, int& y) const = 0;
    // Where the pointer was on the whole screen when the last pointer event read happened.
    // Unlike the window's position added to the event's, it holds while the window moves.
    virtual void eventPointer(int& x, int& y) const { globalPointer(x, y); }
};

} // namespace vx
