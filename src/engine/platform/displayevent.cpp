// Kept apart from the window: the X headers the display's events need define names that clash
// with the game's.
#include "engine/platform/displayevent.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace vx {

bool displayPointerPosition(const SDL_SysWMmsg* message, int& x, int& y) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!message || message->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& e = message->msg.x11.event;
    if (e.type == MotionNotify) {
        x = e.xmotion.x_root;
        y = e.xmotion.y_root;
        return true;
    }
    if (e.type == ButtonPress || e.type == ButtonRelease) {
        x = e.xbutton.x_root;
        y = e.xbutton.y_root;
        return true;
    }
#else
    (void)message;
    (void)x;
    (void)y;
#endif
    return false;
}

} // namespace vx
