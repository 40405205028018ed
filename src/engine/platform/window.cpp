/*
 * Wraps an SDL2 window with an OpenGL 3.3 core context and turns SDL's events into the game's
 * Event values. The window's place and size are kept in cached_. setBounds and outside move and
 * resize events update it, so bounds() needs no call into SDL. The pointer's screen position comes
 * from X11 messages read by displayPointerPosition, or from window coordinates plus cached_.
 * globalPointer weighs that against SDL's global mouse state and takes whichever changed last.
 * open must succeed before other members are used, and the destructor shuts SDL down.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>
#include "engine/platform/displayevent.h"

// Sections:
//   1. Translating the window system's keys, buttons and sticks
//   2. Opening the window; its place, size and screen
//   3. The pointer, vertical sync and the swap
//   4. Events
//   5. The virtual game controller of the tests

namespace vx {

// ---- 1. Translating the window system's keys, buttons and sticks ----------------------------

namespace {

// Navigation and function keys map to the game's codes above 0x1000, and the keypad's plus, minus
// and Enter become the main keys. Otherwise SDL's keycodes below 128 pass through: 'a' stays 97
// and Escape stays 27. Everything else is keys::Other.
int translateKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_LEFT:
        return keys::Left;
    case SDLK_RIGHT:
        return keys::Right;
    case SDLK_UP:
        return keys::Up;
    case SDLK_DOWN:
        return keys::Down;
    case SDLK_HOME:
        return keys::Home;
    case SDLK_END:
        return keys::End;
    case SDLK_PAGEUP:
        return keys::PageUp;
    case SDLK_PAGEDOWN:
        return keys::PageDown;
    case SDLK_F1:
        return keys::F1;
    case SDLK_F11:
        return keys::F11;
    case SDLK_KP_PLUS:
        return '+';
    case SDLK_KP_MINUS:
        return '-';
    case SDLK_KP_ENTER:
        return keys::Return;
    default:
        break;
    }
    // SDL keycodes below 128 are ASCII and match the game's codes for Backspace, Tab, Return,
    // Escape, Space and Delete.
    if (k >= 0 && k < 128)
        return static_cast<int>(k);
    return keys::Other;
}

// Buttons without a PadButton, such as the shoulders, stick clicks and guide, give None, which
// poll drops.
PadButton translatePadButton(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return PadButton::None;
    }
}

// The reverse of translatePadButton, used to drive the virtual pad; None gives SDL's invalid
// button.
int sdlPadButton(PadButton b) {
    switch (b) {
    case PadButton::A: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::B: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::X: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Y: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    default: return SDL_CONTROLLER_BUTTON_INVALID;
    }
}

PadAxis translatePadAxis(Uint8 a) {
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    default: return PadAxis::None;
    }
}

int sdlPadAxis(PadAxis a) {
    switch (a) {
    case PadAxis::LeftX: return SDL_CONTROLLER_AXIS_LEFTX;
    case PadAxis::LeftY: return SDL_CONTROLLER_AXIS_LEFTY;
    case PadAxis::RightX: return SDL_CONTROLLER_AXIS_RIGHTX;
    case PadAxis::RightY: return SDL_CONTROLLER_AXIS_RIGHTY;
    default: return SDL_CONTROLLER_AXIS_INVALID;
    }
}

// Any other button, such as X1 or X2, gives None.
PointerButton translateButton(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return PointerButton::Left;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    default:
        return PointerButton::None;
    }
}

// The first code point of a UTF-8 text.
std::uint32_t firstCodePoint(const char* s) {
    // Bytes are read unsigned so that lead bytes above 0x7F compare correctly.
    auto u = reinterpret_cast<const unsigned char*>(s);
    if (u[0] < 0x80)
        return u[0];
    // A lead byte 110xxxxx takes one continuation byte: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. The
    // non-zero tests stop at the terminator when a sequence is cut short.
    if ((u[0] & 0xE0) == 0xC0 && u[1])
        return ((u[0] & 0x1Fu) << 6) | (u[1] & 0x3Fu);
    if ((u[0] & 0xF0) == 0xE0 && u[1] && u[2])
        return ((u[0] & 0x0Fu) << 12) | ((u[1] & 0x3Fu) << 6) | (u[2] & 0x3Fu);
    if ((u[0] & 0xF8) == 0xF0 && u[1] && u[2] && u[3])
        return ((u[0] & 0x07u) << 18) | ((u[1] & 0x3Fu) << 12) | ((u[2] & 0x3Fu) << 6) |
               (u[3] & 0x3Fu);
    // A stray continuation byte, a bad lead byte or a truncated sequence gives 0, and poll
    // delivers no character for it.
    return 0;
}

// Reads the modifier state at the time of the call, not the state at the time of the event; key
// events use their own recorded state instead.
void modifiers(Event& e) {
    SDL_Keymod m = SDL_GetModState();
    e.shift = (m & KMOD_SHIFT) != 0;
    e.ctrl = (m & KMOD_CTRL) != 0;
    e.alt = (m & KMOD_ALT) != 0;
}

// SDL falls back on drivers that draw nowhere; the game wants a screen unless one of those is
// asked for by name.
bool displayExpected() {
    // Any named video driver counts as expecting a display, even offscreen or dummy, and
    // drawsNowhere honours that choice.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver)
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Null means SDL settled on no driver. A driver equal to SDL_VIDEODRIVER was asked for and is
// accepted; otherwise offscreen and dummy are refused.
bool drawsNowhere(const char* driver) {
    if (!driver)
        return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && std::strcmp(asked, driver) == 0)
        return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

} // namespace

// ---- 2. Opening the window ------------------------------------------------------------------

std::unique_ptr<Window> Window::open(const std::string& title, const Bounds& b,
                                     std::string& error) {
    if (!displayExpected()) {
        error = "no display available (DISPLAY is not set)";
        return nullptr;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // With no driver named and no Wayland session, X11 is chosen; displayPointerPosition reads
    // only X11 messages.
    if (!std::getenv("SDL_VIDEODRIVER") && !(wayland && *wayland))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The check comes after SDL_Init, since only then is the chosen driver known. Every failure
    // from here on calls SDL_Quit to undo the init.
    if (drawsNowhere(SDL_GetCurrentVideoDriver())) {
        error = "no display available";
        SDL_Quit();
        return nullptr;
    }
    // Pads are welcome but not needed: without the subsystem the game plays as before.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The GL attributes are set before SDL_CreateWindow so that they apply to the context made for
    // it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<Window> w(new Window());
    // Opened borderless; frameForSize then adds a border when the window is smaller than the
    // screen.
    w->window_ = SDL_CreateWindow(title.c_str(), b.left, b.top, b.width, b.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS |
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_Quit();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kMinWidth, kMinHeight);
    // Gives the window a border unless it fills the screen in both directions.
    w->frameForSize(b.width, b.height);
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Vertical sync starts off, so swapWaits_ starts false.
    w->setVsync(false);
    // cached_ holds the requested bounds; later move and resize events from outside correct it.
    w->cached_ = b;
    // The display's own events carry the pointer's screen position with each move.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return w;
}

// The virtual pad, the context and the window are released in reverse order of creation, before
// SDL_Quit.
Window::~Window() {
    if (virtualPad_)
        SDL_JoystickClose(virtualPad_);
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

Bounds Window::bounds() const {
    return cached_;
}

// The window is framed unless both dimensions reach the screen's. On a 1920x1080 screen, a
// 1920x1080 window is borderless and a 1920x1000 one is framed. SDL is called only when this
// changes.
void Window::frameForSize(int width, int height) {
    const bool framed = width < screenWidth() || height < screenHeight();
    if (framed == framed_)
        return;
    framed_ = framed;
    SDL_SetWindowBordered(window_, framed ? SDL_TRUE : SDL_FALSE);
}

// Only the parts that changed reach SDL, and the border is decided from the new size before
// resizing.
void Window::setBounds(const Bounds& b) {
    if (b == cached_)
        return;
    if (b.width != cached_.width || b.height != cached_.height) {
        frameForSize(b.width, b.height);
        SDL_SetWindowSize(window_, b.width, b.height);
    }
    if (b.left != cached_.left || b.top != cached_.top)
        SDL_SetWindowPosition(window_, b.left, b.top);
    // cached_ takes the requested bounds at once, so SDL's resulting move and resize events
    // compare equal in poll and are dropped.
    cached_ = b;
}

int Window::screenWidth() const {
    SDL_DisplayMode mode;
    // A display index of -1 falls back to display 0; if the mode can't be read, the window's own
    // width is used instead.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0)
        return cached_.width;
    return mode.w;
}

int Window::screenHeight() const {
    SDL_DisplayMode mode;
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0)
        return cached_.height;
    return mode.h;
}

void Window::setStayOnTop(bool on) {
    if (on == onTop_)
        return;
    onTop_ = on;
    SDL_SetWindowAlwaysOnTop(window_, on ? SDL_TRUE : SDL_FALSE);
}

double Window::dpi() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    // Virtual displays often report nonsense; the usual desktop value stands in.
    if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0 || hdpi < 50 || hdpi > 400)
        return 96.0;
    return hdpi;
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

// ---- 3. The pointer, vertical sync and the swap ---------------------------------------------

void Window::setSystemPointerVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::globalPointer(int& x, int& y) const {
    // The screen-wide state can lag behind pointers moved by other programs; whichever of it
    // and the window's own pointer events changed last is the freshest.
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    // The global state overrides the event position only when it has changed since the last call,
    // so an unmoved global state leaves a newer event position in place.
    if (gx != lastGlobalX_ || gy != lastGlobalY_) {
        lastGlobalX_ = pointerX_ = gx;
        lastGlobalY_ = pointerY_ = gy;
    }
    x = pointerX_;
    y = pointerY_;
}

void Window::eventPointer(int& x, int& y) const {
    x = eventX_;
    y = eventY_;
}

void Window::pointer(int& x, int& y) const {
    SDL_GetMouseState(&x, &y);
}

// swapWaits_ is true only when sync was asked for and SDL accepted the interval; vsync_ keeps what
// was asked.
void Window::setVsync(bool on) {
    vsync_ = on;
    int refused = SDL_GL_SetSwapInterval(on ? 1 : 0);
    swapWaits_ = on && refused == 0;
}

// Returns 0 when the mode can't be read; SDL also reports 0 for a rate it does not know.
int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

// On high-DPI displays this can differ from the window's size.
void Window::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

void Window::notePointer(int x, int y) {
    // The display's own screen position of the event, when it gave one: the window may have
    // moved since the event happened, which the window's position added to it would miss.
    if (rootKnown_) {
        eventX_ = rootX_;
        eventY_ = rootY_;
        // The root position is used once, for the single pointer event that follows its display
        // event.
        rootKnown_ = false;
    } else {
        // Window coordinates plus the cached top-left: a pointer at (10, 20) in a window at (100,
        // 200) is at (110, 220) on the screen.
        eventX_ = x + cached_.left;
        eventY_ = y + cached_.top;
    }
    // Updating pointerX_ here makes this event the freshest position for globalPointer.
    pointerX_ = eventX_;
    pointerY_ = eventY_;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

// ---- 4. Events ------------------------------------------------------------------------------

bool Window::poll(Event& e) {
    SDL_Event s;
    while (SDL_PollEvent(&s)) {
        // Reset for each SDL event, so nothing from a skipped event leaks into the one returned.
        e = Event{};
        switch (s.type) {
        case SDL_SYSWMEVENT:
            // Comes just ahead of the pointer event SDL makes of the same display event.
            if (displayPointerPosition(s.syswm.msg, rootX_, rootY_)) rootKnown_ = true;
            break;
        case SDL_QUIT:
            e.type = EventType::Quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.type = s.type == SDL_MOUSEBUTTONDOWN ? EventType::PointerDown : EventType::PointerUp;
            e.button = translateButton(s.button.button);
            e.x = s.button.x;
            e.y = s.button.y;
            notePointer(e.x, e.y);
            modifiers(e);
            return true;
        case SDL_MOUSEMOTION:
            e.type = EventType::PointerMove;
            e.x = s.motion.x;
            e.y = s.motion.y;
            notePointer(e.x, e.y);
            modifiers(e);
            return true;
        // Flipped scrolling is turned back so that positive always means away from the user; two
        // notches give 240. The position comes from SDL's current mouse state.
        case SDL_MOUSEWHEEL: {
            e.type = EventType::Wheel;
            int y = s.wheel.y;
            if (s.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                y = -y;
            e.wheelDelta = 120 * y;
            SDL_GetMouseState(&e.x, &e.y);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.type = s.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            e.key = translateKey(s.key.keysym.sym);
            // The keys held with this one, not the state once the whole queue was read: a
            // quick Ctrl+Z has released Ctrl by the time its Z is handled.
            e.shift = (s.key.keysym.mod & KMOD_SHIFT) != 0;
            e.ctrl = (s.key.keysym.mod & KMOD_CTRL) != 0;
            e.alt = (s.key.keysym.mod & KMOD_ALT) != 0;
            // Shift+Tab goes the other way round the controls: a key of its own.
            if (e.key == keys::Tab && e.shift)
                e.key = keys::BackTab;
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // A pad is reported only when SDL can open it as a controller; its handle stays open
            // until its removal event.
            if (SDL_GameControllerOpen(s.cdevice.which)) {
                e.type = EventType::PadConnected;
                return true;
            }
            break;
        // A removal is not reported to the game.
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(s.cdevice.which))
                SDL_GameControllerClose(pad);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.type = s.type == SDL_CONTROLLERBUTTONDOWN ? EventType::PadButtonDown
                                                        : EventType::PadButtonUp;
            e.padButton = translatePadButton(s.cbutton.button);
            // Buttons the game does not map are dropped, and the loop moves on to the next SDL
            // event.
            if (e.padButton != PadButton::None)
                return true;
            break;
        case SDL_CONTROLLERAXISMOTION:
            e.type = EventType::PadAxis;
            e.padAxis = translatePadAxis(s.caxis.axis);
            // SDL's axis runs from -32768 to 32767. Dividing by 32767 and clamping maps both ends
            // to exactly -1 and 1.
            e.axisValue = std::clamp(static_cast<float>(s.caxis.value) / 32767.0f, -1.0f, 1.0f);
            if (e.padAxis != PadAxis::None)
                return true;
            break;
        case SDL_TEXTINPUT:
            e.type = EventType::Character;
            // Only the first code point of SDL's text is delivered.
            e.character = firstCodePoint(s.text.text);
            return e.character != 0;
        case SDL_WINDOWEVENT:
            if (s.window.event == SDL_WINDOWEVENT_MOVED ||
                s.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Outside moves and resizes update cached_. A report that matches what setBounds
                // already stored is swallowed, so the game hears only of changes it did not make.
                const Bounds was = cached_;
                if (s.window.event == SDL_WINDOWEVENT_MOVED) {
                    cached_.left = s.window.data1;
                    cached_.top = s.window.data2;
                } else {
                    cached_.width = s.window.data1;
                    cached_.height = s.window.data2;
                }
                if (cached_ == was)
                    break;
                e.type = EventType::WindowChanged;
                e.x = cached_.left;
                e.y = cached_.top;
                e.width = cached_.width;
                e.height = cached_.height;
                return true;
            } else if (s.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       s.window.event == SDL_WINDOWEVENT_SHOWN ||
                       s.window.event == SDL_WINDOWEVENT_RESTORED) {
                // The window was uncovered, shown or restored, so its picture is marked as lost.
                pictureLost_ = true;
            } else if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
                // The window's close request quits just as SDL_QUIT does.
                e.type = EventType::Quit;
                return true;
            }
            break;
        default:
            break;
        }
    }
    // Returns false once SDL's queue is empty; events that translate to nothing are consumed along
    // the way.
    return false;
}

// Returns true when an event arrives within the time and leaves it queued for poll. Zero or less
// checks without waiting, and 1.0001 seconds waits 1001 ms.
bool Window::waitForEvent(double seconds) {
    // Whole milliseconds, rounded up, so that the wait never ends just short of its time.
    const int ms = seconds > 0 ? static_cast<int>(std::ceil(seconds * 1000)) : 0;
    // No event structure: the event is looked at, not taken.
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

// ---- 5. The virtual game controller ---------------------------------------------------------

bool Window::attachVirtualPad(std::string& error) {
    // A second call keeps the pad already attached.
    if (virtualPad_)
        return true;
    // The controller subsystem, which open requests without requiring it, may be absent; there is
    // then no virtual pad.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        error = std::string("no game controller support (") + SDL_GetError() + ")";
        return false;
    }
    // A virtual joystick typed as a game controller, with every SDL axis and button and no hats,
    // so its input arrives through SDL's controller events.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // The assignment inside the test stores the opened pad, which the destructor closes.
    if (index < 0 || !(virtualPad_ = SDL_JoystickOpen(index))) {
        error = std::string("cannot attach a virtual pad (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

void Window::setVirtualPadButton(PadButton button, bool down) {
    // Calls made before attachVirtualPad do nothing.
    if (virtualPad_)
        SDL_JoystickSetVirtualButton(virtualPad_, sdlPadButton(button), down ? 1 : 0);
}

void Window::setVirtualPadAxis(PadAxis axis, float value) {
    if (!virtualPad_)
        return;
    const float v = std::clamp(value, -1.0f, 1.0f);
    // The inverse of poll's scaling: 1 gives 32767, -1 gives -32767, and 0.5 gives 16383 after
    // truncation.
    SDL_JoystickSetVirtualAxis(virtualPad_, sdlPadAxis(axis), static_cast<Sint16>(v * 32767.0f));
}

} // namespace vx
