#pragma once
// The state of play between two seats: whose turn it is, the scores, the running totals and
// who opens the next game. It knows nothing of windows or scenes; its outputs are plain fields
// the presentation reads, and its requests go through the host.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/graphe.h"
#include "board/player.h"
#include "match/matchhost.h"

namespace vx {

// Planets when the count text is not a number.
inline constexpr int defaultPlanetCountOnBadText = 3;
// Language texts of a finished game.
inline constexpr int textPlayer1Won = 18;
inline constexpr int textPlayer2Won = 19;
inline constexpr int textDraw = 20;
// Language texts of the hint and take-back controls and of their counts with the result.
inline constexpr int textHintButton = 34;
inline constexpr int textUndoButton = 35;
inline constexpr int textHintsGiven = 36;
inline constexpr int textTakeBacks = 37;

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
    // The seat to move; once the game is over, the seat that made the last cut.
    int currentPlayer = 0;
    // The seat that makes the first cut of the next game.
    int firstPlayer = 0;
    std::int32_t totalScore1 = 0;
    std::int32_t totalScore2 = 0;

    // What the presentation shows: the result announcement, the generals' faces (material
    // names) and the totals as text.
    std::string annonceCaption;
    std::string general1 = "gen1pascontent";
    std::string general2 = "gen2pascontent";
    std::string p1ScoreCaption = "0";
    std::string p2ScoreCaption = "0";
    // The hints and take-backs of the finished game, shown with its result when a person
    // played it; empty otherwise.
    std::string helpCaption;

    // The cuts of the current game in their order, for take-backs.
    std::vector<CutRecord> cutHistory;
    // Hints given and take-backs made in the current game.
    int hintsGiven = 0;
    int takeBacks = 0;

    // Discards the old game, unfinished or not, and starts a new one.
    void newGame();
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

    // The planet count for a count text: a decimal integer, otherwise 3.
    static int planetCountFromText(const std::string& text);

  private:
    void prepareTurn();
    void finishGame();

    MatchHost& host_;
};

} // namespace vx
