#pragma once
// Plays games without a window, the way the window's pointer and timer would.
#include <functional>

#include <cstdint>
#include <optional>
#include <string>

#include "match/gamerecord.h"
#include "match/matchcontroller.h"

namespace vx {

class TArete;

// Picks a human seat's edge on the board; must return a live edge.
using HumanChooser = std::function<TArete*(const Tgraphe&)>;

// Plays the game on the controller's board to its end: a computer seat carries out the cut it
// planned, as its timer would; a person's seat cuts the edge the chooser names.
void playToEnd(MatchController& match, const HumanChooser& chooseHumanArete);

// A live edge drawn uniformly, or none when no edge is left.
TArete* randomLiveArete(const Tgraphe& board);

// The record, dated `date`, of a whole game on a new board of `planets` between these seats,
// with the random numbers seeded by `seed` first; a person's seat cuts a random live link.
// `recordedSeed` is the seed the record names, if any.
GameRecord playedRecord(int planets, const std::array<Seat, 2>& seats, std::uint64_t seed,
                        const std::string& date,
                        std::optional<std::uint64_t> recordedSeed = std::nullopt);

} // namespace vx
