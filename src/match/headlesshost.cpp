#include "match/headlesshost.h"

#include "board/arete.h"

namespace vx {

void HeadlessHost::boardDiscarded(Tgraphe&) {
    ++boardsDiscarded;
    log("boardDiscarded");
}

void HeadlessHost::boardCreated(Tgraphe&) {
    ++boardsCreated;
    log("boardCreated");
}

void HeadlessHost::gameStarted() {
    // The new-game button shows the game view right after the new game.
    menuShown = false;
    log("gameStarted");
}

void HeadlessHost::turnStarted(int seat, const TArete* planned) {
    seatToMove = seat;
    plannedCut = planned ? planned->number : -1;
    log("turnStarted(" + std::to_string(seat) + (planned ? ", planned)" : ")"));
}

void HeadlessHost::cutsTakenBack() {
    plannedCut = -1;
    log("cutsTakenBack");
}

void HeadlessHost::gameFinished(const MatchResult& result) {
    // The window shows the result, then the menu.
    menuShown = true;
    plannedCut = -1;
    finished = result;
    log("gameFinished");
}

void HeadlessHost::log(std::string call) {
    if (logging)
        calls.push_back(std::move(call));
}

} // namespace vx
