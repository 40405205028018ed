#pragma once
// What a game starts from and what a finished game reports: plain values that the menu, the
// command line and the command-line tool fill in the same way, and that the display turns into
// texts. They hold no captions and no material names.
#include <array>
#include <cstdint>

#include "ai/levels.h"

namespace vx {

// Planets of a game when nobody chose otherwise (a first run without a settings file).
inline constexpr int kDefaultPlanetCount = 20;
// The planet count a player can choose in the menu and keep in the settings file.
inline constexpr int kMinPlanetCount = 1;
inline constexpr int kMaxPlanetCount = 100;

// Who plays a seat: a person here, the computer, or a player on another computer whose cuts
// arrive over the network. New kinds (a scripted one) go here.
enum class SeatKind { person, computer, remote };

struct Seat {
    SeatKind kind = SeatKind::person;
    // How strongly the seat plays while it is a computer.
    ComputerLevel level = ComputerLevel::normal;
    bool operator==(const Seat&) const = default;
};

struct MatchSetup {
    int planetCount = kDefaultPlanetCount;
    // Seat 0 is player 1, seat 1 player 2: a person against the computer unless chosen.
    std::array<Seat, 2> seats{Seat{SeatKind::person}, Seat{SeatKind::computer}};
    bool operator==(const MatchSetup&) const = default;
};

enum class Outcome { player1Won, player2Won, draw };

// A finished game: its scores, the totals since start or the last reset, and who opens next.
struct MatchResult {
    std::array<std::int32_t, 2> scores{0, 0};
    std::array<std::int32_t, 2> totals{0, 0};
    Outcome outcome = Outcome::draw;
    // The seat that makes the first cut of the next game.
    int nextOpener = 0;
    // A person held a seat: the hints and take-backs of the game are shown with the result.
    bool personPlayed = false;
    int hintsGiven = 0;
    int takeBacks = 0;
};

} // namespace vx
