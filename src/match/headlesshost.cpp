#include "match/headlesshost.h"

namespace vx {

void HeadlessHost::boardDiscarded(Tgraphe&) {
    ++boardsDiscarded;
    log("boardDiscarded");
}

void HeadlessHost::boardCreated(Tgraphe&) {
    ++boardsCreated;
    log("boardCreated");
}

void HeadlessHost::newGameFinished() {
    // The new-game button shows the game view right after the new game.
    menuShown = false;
    log("newGameFinished");
}

void HeadlessHost::setCameraGoal(const Vec3& goal) {
    cameraGoal = goal;
    log("setCameraGoal");
}

void HeadlessHost::setIAtimerEnabled(bool enabled) {
    iaTimerEnabled = enabled;
    log(enabled ? "setIAtimerEnabled(true)" : "setIAtimerEnabled(false)");
}

void HeadlessHost::gameFinished(const MatchResult& result) {
    // The window shows the result, then the menu.
    menuShown = true;
    finished = result;
    log("gameFinished");
}

void HeadlessHost::log(std::string call) {
    if (logging)
        calls.push_back(std::move(call));
}

} // namespace vx
