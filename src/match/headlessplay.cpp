#include "match/headlessplay.h"

#include "core/assertion.h"
#include "core/random.h"

namespace vx {

void playToEnd(MatchController& match, const HumanChooser& chooseHumanArete) {
    while (match.gameInProgress()) {
        if (!match.seatIsComputer(match.currentPlayer)) {
            TArete* edge = chooseHumanArete(*match.board);
            check(edge != nullptr && !edge->removed, "headless", "playToEnd: no live edge chosen");
            match.board->selectArete(edge);
        }
        check(match.board->selectedArete != nullptr, "headless", "playToEnd: nothing selected");
        match.commitSelectedArete();
    }
}

TArete* randomLiveArete(const Tgraphe& board) {
    int live = board.liveAreteCount();
    if (live == 0)
        return nullptr;
    int k = randomInt(live);
    for (const auto& e : board.listAretes)
        if (!e->removed && k-- == 0)
            return e.get();
    return nullptr;
}

} // namespace vx
