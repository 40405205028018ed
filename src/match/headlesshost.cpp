#include "match/headlesshost.h"

namespace vx {

bool HeadlessHost::playerIsHuman(int seat) const {
    return seat >= 0 && seat < 2 && human[static_cast<std::size_t>(seat)];
}

ComputerLevel HeadlessHost::computerLevel(int seat) const {
    return seat >= 0 && seat < 2 ? levels[static_cast<std::size_t>(seat)] : ComputerLevel::normal;
}

std::string HeadlessHost::text(int index) const {
    auto it = texts.find(index);
    return it == texts.end() ? std::string() : it->second;
}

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

void HeadlessHost::showMenu() {
    menuShown = true;
    log("showMenu");
}

void HeadlessHost::log(std::string call) {
    if (logging)
        calls.push_back(std::move(call));
}

} // namespace vx
