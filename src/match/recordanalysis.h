#pragma once
// A finished or unfinished game looked over cut by cut: what each position was worth to the
// player to move, the best cut there, and the points the cut played lost. Exact where the
// expert's end-of-game search reaches; elsewhere the normal computer's estimate: both sides
// play as the normal computer until the search reaches, and the search finishes the game.
#include <array>
#include <vector>

#include "match/gamerecord.h"

namespace vx {

struct CutAnalysis {
    int seat = 0;
    int link = -1;
    int captured = 0;
    // Live links before the cut.
    int liveLinks = 0;
    // The player to move's points minus the opponent's to the end of the game.
    int valueBefore = 0;
    int bestLink = -1;
    // The same margin after the cut played: its captures minus what the opponent then makes.
    int valueOfCut = 0;
    // valueBefore - valueOfCut, never below 0.
    int lost = 0;
    bool exact = false;
};

struct SeatAnalysis {
    int cuts = 0;
    // Cuts that lost a point or more.
    int mistakes = 0;
    int pointsLost = 0;
};

struct GameAnalysis {
    // The cuts that stand at the end of the record (take-backs removed the others), in order.
    std::vector<CutAnalysis> cuts;
    std::array<SeatAnalysis, 2> seats;
};

GameAnalysis analyseGame(const GameRecord& record);

} // namespace vx
