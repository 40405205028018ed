#pragma once
// Plays games without a window, the way the window's pointer and timer would.
#include <functional>

#include "match/matchcontroller.h"

namespace vx {

class TArete;

// Picks a human seat's edge on the board; must return a live edge.
using HumanChooser = std::function<TArete*(const Tgraphe&)>;

// Plays the game on the controller's board to its end: a computer seat's edge is already
// selected and is committed as its timer would; a human seat's edge comes from the chooser,
// is selected as the pointer would, then committed.
void playToEnd(MatchController& match, const HumanChooser& chooseHumanArete);

// A live edge drawn uniformly, or none when no edge is left.
TArete* randomLiveArete(const Tgraphe& board);

} // namespace vx
