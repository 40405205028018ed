/*
 * Turns text lines from a file or pipe into presses, releases and axis moves of the window's
 * virtual pad. open attaches the pad and opens the script without blocking. pump, called each
 * frame, drains the bytes that have arrived into pending_ and carries out at most one well-formed
 * line. parsePadCommand checks a line's words and their order.
 */
#include "app/scriptedpad.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

#include "engine/platform/window.h"

namespace vx {

std::optional<PadCommand> parsePadCommand(const std::string& line) {
    std::istringstream in(line);
    std::string verb, name;
    // A verb and a name are both needed, so an empty or one-word line gives none.
    if (!(in >> verb >> name)) return std::nullopt;
    PadCommand c;
    if (verb == "press" || verb == "release") {
        static const std::pair<const char*, PadButton> buttons[] = {
            {"a", PadButton::A},         {"b", PadButton::B},       {"x", PadButton::X},
            {"y", PadButton::Y},         {"back", PadButton::Back}, {"start", PadButton::Start},
            {"up", PadButton::Up},       {"down", PadButton::Down}, {"left", PadButton::Left},
            {"right", PadButton::Right}};
        // An unknown name leaves the button at None, which the next check rejects.
        for (const auto& [n, b] : buttons)
            if (name == n) c.button = b;
        if (c.button == PadButton::None) return std::nullopt;
        c.down = verb == "press";
    } else if (verb == "axis") {
        static const std::pair<const char*, PadAxis> axes[] = {{"leftx", PadAxis::LeftX},
                                                                {"lefty", PadAxis::LeftY},
                                                                {"rightx", PadAxis::RightX},
                                                                {"righty", PadAxis::RightY}};
        for (const auto& [n, a] : axes)
            if (name == n) c.axis = a;
        // "axis leftx 1.5" and "axis leftx" both give none: the value must be a number in [-1, 1].
        if (c.axis == PadAxis::None || !(in >> c.value) || c.value < -1 || c.value > 1)
            return std::nullopt;
        c.isAxis = true;
    } else {
        return std::nullopt;
    }
    std::string rest;
    // Any word after the command, as in "press a now", rejects the whole line.
    if (in >> rest) return std::nullopt;
    return c;
}

ScriptedPad::~ScriptedPad() {
    if (fd_ >= 0) ::close(fd_);
}

bool ScriptedPad::open(Window& window, const std::string& path, std::string& error) {
    if (!window.attachVirtualPad(error)) return false;
    // Not blocking: a pipe with no writer yet, or a file read to its end, just has no news.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ < 0) {
        error = "cannot read the pad script " + path + ": " + std::strerror(errno);
        return false;
    }
    window_ = &window;
    return true;
}

void ScriptedPad::pump() {
    if (fd_ < 0) return;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // read gives 0 at a file's end and -1 while a pipe has nothing new; either stops the
        // draining.
        if (n <= 0) break;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    // One command a frame: the pad's state is read once a frame, so a press and its release
    // in the same frame would never be seen.
    std::size_t end;
    // A line whose newline has not arrived yet stays in pending_ until the rest comes.
    while ((end = pending_.find('\n')) != std::string::npos) {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        auto c = parsePadCommand(line);
        // A bad line is reported and dropped without using up the frame's one command, so the next
        // line is tried.
        if (!c) {
            std::fprintf(stderr, "vortalix3d: bad pad command: %s\n", line.c_str());
            continue;
        }
        if (c->isAxis)
            window_->setVirtualPadAxis(c->axis, c->value);
        else
            window_->setVirtualPadButton(c->button, c->down);
        break;
    }
}

} // namespace vx
