#pragma once
// The state of play between two seats: whose turn it is, the scores, the running totals and
// who opens the next game. It starts each game from a MatchSetup and reports a MatchResult; it
// knows nothing of windows, scenes, captions or materials, and its requests go through the host.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/graphe.h"
#include "board/player.h"
#include "match/matchhost.h"
#include "match/matchsetup.h"

namespace vx {

// One cut of the current game: the edge number and the seat that cut it.
struct CutRecord {
    std::int32_t number = -1;
    int seat = 0;
};

class MatchController {
  public:
    explicit MatchController(MatchHost& host);

    // The current game's board, or the last finished one; none before the first game.
    std::unique_ptr<Tgraphe> board;
    // Seat 0 is player 1, seat 1 player 2; both replaced at every new game.
    std::array<std::unique_ptr<Tplayer>, 2> players;
    // The set-up of the current game, or of the last finished one.
    MatchSetup setup;
    // The seat to move; once the game is over, the seat that made the last cut.
    int currentPlayer = 0;
    // The seat that makes the first cut of the next game.
    int firstPlayer = 0;
    std::int32_t totalScore1 = 0;
    std::int32_t totalScore2 = 0;

    // The result of the last finished game; none before the first one, and none again once
    // the totals are reset.
    std::optional<MatchResult> lastResult;

    // The cuts of the current game in their order, for take-backs.
    std::vector<CutRecord> cutHistory;
    // Hints given and take-backs made in the current game.
    int hintsGiven = 0;
    int takeBacks = 0;

    // Discards the old game, unfinished or not, and starts a new one from the set-up.
    void newGame(const MatchSetup& next);
    SeatKind seatKind(int seat) const { return setup.seats[static_cast<std::size_t>(seat)].kind; }
    bool seatIsPerson(int seat) const { return seatKind(seat) == SeatKind::person; }
    bool seatIsComputer(int seat) const { return seatKind(seat) == SeatKind::computer; }
    // After every cut: pass the turn and prepare the computer's cut, or close the game.
    void afterMove();
    // The current seat cuts the selected edge. Callers make sure a board with a selected edge
    // exists and that the current seat is of the kind they act for.
    void commitSelectedArete();
    // Totals back to zero; the current game is left as it is.
    void resetTotals();
    // True while a person is to move and one of the cuts made so far is a person's.
    bool canTakeBack() const;
    // Takes back the last cut of a person and every cut made after it, and gives that person
    // the turn again; against another person that is the other person's last cut. False, with
    // nothing changed, when canTakeBack is false.
    bool takeBack();
    // The edge the strongest computer would cut now, or none when no edge is left.
    TArete* hintArete() const;
    // During a person's turn, lights the hinted edge as the pointer would and counts the hint.
    // False, with nothing changed, at any other time.
    bool giveHint();
    bool gameInProgress() const;

  private:
    void prepareTurn();
    void finishGame();

    MatchHost& host_;
};

} // namespace vx
