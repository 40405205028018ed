#pragma once
// The state of play between two seats: whose turn it is, the scores, the running totals and
// who opens the next game. It starts each game from a MatchSetup and reports a MatchResult; it
// knows nothing of windows, scenes, captions or materials, and tells its host what happens.
// Every cut, whoever makes it, comes through cut(), checked against the turn and the board.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/graphe.h"
#include "board/player.h"
#include "match/matchhost.h"
#include "match/matchsetup.h"
#include "match/movesource.h"
#include "match/startposition.h"

namespace vx {

// One cut of the current game: the edge number and the seat that cut it.
struct CutRecord {
    std::int32_t number = -1;
    int seat = 0;
};

// What happened in a game, in its order: a cut (with the planets it captured), a hint given to
// a person, or cuts taken back (how many). A record of the game is this list.
enum class MatchEventKind { cut, hint, takeBack };
struct MatchEvent {
    MatchEventKind kind = MatchEventKind::cut;
    int seat = 0;
    // A cut's link and the planets it captured.
    int link = -1;
    int captured = 0;
    // The cuts a take-back undid.
    int undone = 0;
    bool operator==(const MatchEvent&) const = default;
};

// The running totals, the last result and the next game's opener: what a game that does not
// count (a replay shown on the match's board) must leave as it found it.
struct MatchTally {
    std::array<std::int32_t, 2> totals{0, 0};
    int firstSeat = 0;
    std::optional<MatchResult> lastResult;
};

// Why the match refused a cut; `none` when the cut was made.
enum class CutRefusal { none, noGame, notThatSeatsTurn, noSuchLink, linkAlreadyCut };

// The refusal in a sentence, for a log line or a message to the player.
const char* describe(CutRefusal refusal);

class MatchController {
  public:
    explicit MatchController(MatchHost& host);

    // --- starting ---
    // Discards the old game, unfinished or not, and starts a new one from the set-up on a new
    // board of the set-up's planet count.
    void newGame(const MatchSetup& next);
    // The same on a board made beforehand (a hand-made position, a recorded game's board).
    void newGameOn(const MatchSetup& next, std::unique_ptr<Tgraphe> board);

    // A game played before (a kept record): the same board, opener and events, replayed in
    // their order. False, with the game left where the first event that does not fit found it,
    // when an event is refused.
    bool resumeGame(const MatchSetup& next, int opener, std::unique_ptr<Tgraphe> board,
                    const std::vector<MatchEvent>& events);

    // --- playing ---
    // The seat cuts link `number`. Refused, with nothing changed, when no game is in progress,
    // when it is not the seat's turn, or when the link does not exist or is cut already.
    CutRefusal cut(int seat, int number);
    // The link the seat to move announced at the start of its turn (the computer's), or -1.
    int plannedCut() const { return plannedCut_; }
    // The seat to move carries out the cut it announced. False when there is none.
    bool playPlannedCut();
    // True while a game goes on and one of the cuts made so far is a person's, the computer's
    // turn included: taking back then drops the cut the computer announced.
    bool canTakeBack() const;
    // Takes back the last cut of a person and every cut made after it, and gives that person
    // the turn again; against another person that is the other person's last cut. A remote
    // seat's cut counts as a person's: online, the match's holder grants a take-back of one
    // cut, the player's own, and every side undoes exactly that cut. False, with nothing
    // changed, when canTakeBack is false.
    bool takeBack();
    // During a person's turn, the link the strongest computer would cut now, counted as a hint;
    // none, and nothing counted, at any other time or when no link is left.
    TArete* giveHint();
    // The link the strongest computer would cut now, uncounted; none when no link is left.
    TArete* hintArete() const;
    // Totals back to zero; the current game is left as it is.
    void resetTotals();
    // The totals, last result and next opener, and putting them back.
    MatchTally tally() const { return {totals_, firstSeat_, lastResult_}; }
    void restoreTally(const MatchTally& tally);

    // --- reading the match ---
    // The current game's board, or the last finished one; none before the first game.
    const Tgraphe* board() const { return board_.get(); }
    // The set-up of the current game, or of the last finished one.
    const MatchSetup& setup() const { return setup_; }
    SeatKind seatKind(int seat) const { return setup_.seats[static_cast<std::size_t>(seat)].kind; }
    bool seatIsPerson(int seat) const { return seatKind(seat) == SeatKind::person; }
    bool seatIsComputer(int seat) const { return seatKind(seat) == SeatKind::computer; }
    // A seat whose cut a take-back stops at: a person's, or a remote player's.
    bool takesBack(int seat) const { return seatIsPerson(seat) || seatKind(seat) == SeatKind::remote; }
    // The seat to move; once the game is over, the seat that made the last cut.
    int currentSeat() const { return currentSeat_; }
    // Whether a board exists and the seat to move is of that kind.
    bool personToMove() const { return board_ && seatIsPerson(currentSeat_); }
    bool computerToMove() const { return board_ && seatIsComputer(currentSeat_); }
    // Planets the seat captured in the current game.
    std::int32_t score(int seat) const { return players_[static_cast<std::size_t>(seat)].score; }
    // The seat that makes the first cut of the next game.
    int firstSeat() const { return firstSeat_; }
    // The scores added up since start or the last reset.
    std::array<std::int32_t, 2> totals() const { return totals_; }
    // The result of the last finished game; none before the first one, and none again once
    // the totals are reset.
    const std::optional<MatchResult>& lastResult() const { return lastResult_; }
    // The cuts of the current game in their order.
    const std::vector<CutRecord>& cutHistory() const { return cutHistory_; }
    // Every cut, hint and take-back of the current game in its order.
    const std::vector<MatchEvent>& events() const { return events_; }
    // The board of the current game as it began.
    const StartPosition& startPosition() const { return startPosition_; }
    // The seat that made (or makes) the first cut of the current game.
    int openerOfGame() const { return openerOfGame_; }
    int hintsGiven() const { return hintsGiven_; }
    int takeBacks() const { return takeBacks_; }
    bool gameInProgress() const;

  private:
    void startGame(const MatchSetup& next, std::unique_ptr<Tgraphe> prepared);
    void discardBoard();
    // After every cut: pass the turn and let the seat's source decide, or close the game.
    void afterMove();
    void prepareTurn();
    void finishGame();
    bool giveHintCounted();

    MatchHost& host_;
    std::unique_ptr<Tgraphe> board_;
    // Seat 0 is player 1, seat 1 player 2; both replaced at every new game.
    std::array<Tplayer, 2> players_;
    std::array<std::unique_ptr<MoveSource>, 2> sources_;
    MatchSetup setup_;
    int currentSeat_ = 0;
    int firstSeat_ = 0;
    std::array<std::int32_t, 2> totals_{0, 0};
    std::optional<MatchResult> lastResult_;
    std::vector<CutRecord> cutHistory_;
    std::vector<MatchEvent> events_;
    StartPosition startPosition_;
    int openerOfGame_ = 0;
    int plannedCut_ = -1;
    int hintsGiven_ = 0;
    int takeBacks_ = 0;
};

} // namespace vx
