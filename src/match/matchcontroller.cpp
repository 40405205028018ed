/*
 * Runs the turns of a two-seat game on a board it owns and reports each step to its host.
 * startGame sets the game up; every cut then goes through cut(), which records it and calls
 * afterMove. afterMove either gives the turn to the other seat, whose source may plan a cut, or
 * finishes the game, adding the scores to the totals and swapping the opener. resumeGame replays
 * recorded events through the same public calls, so each one is checked again.
 */
#include "match/matchcontroller.h"

#include "ai/levels.h"
#include "core/assertion.h"

namespace vx {

const char* describe(CutRefusal refusal) {
    switch (refusal) {
    case CutRefusal::none: return "the cut was made";
    case CutRefusal::noGame: return "no game is in progress";
    case CutRefusal::notThatSeatsTurn: return "it is the other player's turn";
    case CutRefusal::noSuchLink: return "the board has no such link";
    case CutRefusal::linkAlreadyCut: return "that link is cut already";
    }
    return "the cut was refused";
}

MatchController::MatchController(MatchHost& host) : host_(host) {}

void MatchController::newGame(const MatchSetup& next) { startGame(next, nullptr); }

void MatchController::newGameOn(const MatchSetup& next, std::unique_ptr<Tgraphe> board) {
    check(board != nullptr, "newGameOn: no board");
    startGame(next, std::move(board));
}

// The host hears of the board before it is destroyed, so it can drop its views; with no board
// there is nothing to report.
void MatchController::discardBoard() {
    if (!board_)
        return;
    host_.boardDiscarded(*board_);
    board_.reset();
}

void MatchController::startGame(const MatchSetup& next, std::unique_ptr<Tgraphe> prepared) {
    discardBoard();
    setup_ = next;
    players_ = {};
    sources_ = {makeMoveSource(setup_.seats[0]), makeMoveSource(setup_.seats[1])};
    // The turn passes once before the first cut, so firstSeat makes it.
    currentSeat_ = 1 - firstSeat_;
    plannedCut_ = -1;
    // boardCreated comes before generate, so the host can observe the board while its planets and
    // links are made.
    if (prepared) {
        board_ = std::move(prepared);
        host_.boardCreated(*board_);
    } else {
        board_ = std::make_unique<Tgraphe>();
        host_.boardCreated(*board_);
        board_->generate(setup_.planetCount, host_.laysOutBoards());
    }
    host_.boardGenerated(*board_);
    startPosition_ = startPositionOf(*board_);
    openerOfGame_ = firstSeat_;
    events_.clear();
    cutHistory_.clear();
    hintsGiven_ = 0;
    takeBacks_ = 0;
    // This first afterMove flips currentSeat_ to firstSeat_; a board with no link finishes the
    // game at once, so gameFinished is reported before gameStarted.
    afterMove();
    host_.gameStarted();
}

void MatchController::afterMove() {
    check(board_ != nullptr, "afterMove: no board");
    if (board_->hasAreteLeft())
        prepareTurn();
    else
        finishGame();
}

void MatchController::prepareTurn() {
    // A capture never earns another move.
    currentSeat_ = 1 - currentSeat_;
    // The new seat's source decides now: a computer returns its link, while person and remote
    // seats return none and cut later.
    const TArete* planned = sources_[static_cast<std::size_t>(currentSeat_)]->turnStarted(*board_);
    check(planned == nullptr || !planned->removed, "prepareTurn: a seat planned a cut link");
    check(planned != nullptr || !seatIsComputer(currentSeat_),
          "prepareTurn: the computer chose no edge");
    plannedCut_ = planned ? planned->number : -1;
    host_.turnStarted(currentSeat_, planned);
}

void MatchController::finishGame() {
    plannedCut_ = -1;
    MatchResult result;
    result.scores = {score(0), score(1)};
    totals_[0] += result.scores[0];
    totals_[1] += result.scores[1];
    result.totals = totals_;
    // Scores 7 and 5 give d = 2, so player1Won; equal scores give a draw.
    const std::int32_t d = result.scores[0] - result.scores[1];
    result.outcome = d > 0 ? Outcome::player1Won : d < 0 ? Outcome::player2Won : Outcome::draw;
    result.personPlayed = seatIsPerson(0) || seatIsPerson(1);
    result.hintsGiven = hintsGiven_;
    result.takeBacks = takeBacks_;
    firstSeat_ = 1 - firstSeat_;
    result.nextOpener = firstSeat_;
    lastResult_ = result;
    host_.gameFinished(result);
}

CutRefusal MatchController::cut(int seat, int number) {
    if (!gameInProgress())
        return CutRefusal::noGame;
    if (seat != currentSeat_)
        return CutRefusal::notThatSeatsTurn;
    // Negative numbers are refused first, so the cast to size_t cannot turn them into a large
    // index.
    if (number < 0 || static_cast<std::size_t>(number) >= board_->listAretes.size())
        return CutRefusal::noSuchLink;
    TArete& arete = board_->arete(number);
    if (arete.removed)
        return CutRefusal::linkAlreadyCut;
    plannedCut_ = -1;
    cutHistory_.push_back({number, seat});
    // The event's captured count is the seat's score gain across cutArete: a score of 3 before and
    // 5 after records 2.
    const std::int32_t before = score(seat);
    board_->cutArete(arete, players_[static_cast<std::size_t>(seat)]);
    events_.push_back({MatchEventKind::cut, seat, number, score(seat) - before, 0});
    afterMove();
    return CutRefusal::none;
}

bool MatchController::resumeGame(const MatchSetup& next, int opener,
                                 std::unique_ptr<Tgraphe> board,
                                 const std::vector<MatchEvent>& events) {
    check(opener == 0 || opener == 1, "resumeGame: no such opener");
    // Set before newGameOn, so that startGame gives the first turn to the recorded opener.
    firstSeat_ = opener;
    newGameOn(next, std::move(board));
    for (const MatchEvent& e : events) {
        switch (e.kind) {
        case MatchEventKind::cut:
            // A recorded cut must be accepted and must capture as many planets as recorded;
            // otherwise the record does not fit this board.
            if (cut(e.seat, e.link) != CutRefusal::none || events_.back().captured != e.captured)
                return false;
            break;
        case MatchEventKind::hint:
            // Counts the hint without searching for a link, and only on a person's turn.
            if (e.seat != currentSeat_ || !giveHintCounted())
                return false;
            break;
        case MatchEventKind::takeBack:
            if (e.seat != currentSeat_ || !takeBack() || events_.back().undone != e.undone)
                return false;
            break;
        }
    }
    return true;
}

bool MatchController::playPlannedCut() {
    // Fails when the seat to move planned nothing, as on a person's turn or after a take-back
    // cleared the plan.
    if (plannedCut_ < 0)
        return false;
    return cut(currentSeat_, plannedCut_) == CutRefusal::none;
}

void MatchController::resetTotals() {
    totals_ = {0, 0};
    lastResult_.reset();
}

void MatchController::restoreTally(const MatchTally& tally) {
    totals_ = tally.totals;
    firstSeat_ = tally.firstSeat;
    lastResult_ = tally.lastResult;
}

bool MatchController::canTakeBack() const {
    // During the computer's turn too: the cut it announced is dropped, never made.
    if (!gameInProgress())
        return false;
    // Only cuts by seats that takesBack accepts count, so a game between two computers never takes
    // back.
    for (const CutRecord& r : cutHistory_)
        if (takesBack(r.seat))
            return true;
    return false;
}

bool MatchController::takeBack() {
    if (!canTakeBack())
        return false;
    // Back through the computer's cuts to the person's last one, which is undone too.
    const int asker = currentSeat_;
    int undone = 0;
    // Pops cuts from newest to oldest, handing each link and the player who cut it to
    // restoreArete, until a person's or remote seat's cut is undone. canTakeBack ensures such a
    // cut exists, so the loop ends.
    for (;;) {
        ++undone;
        const CutRecord r = cutHistory_.back();
        cutHistory_.pop_back();
        board_->restoreArete(board_->arete(r.number), players_[static_cast<std::size_t>(r.seat)]);
        if (takesBack(r.seat)) {
            // That seat moves again: with a person's cut followed by a computer's cut, undone is 2
            // and the person is to move.
            currentSeat_ = r.seat;
            break;
        }
    }
    plannedCut_ = -1;
    board_->clearSelection();
    ++takeBacks_;
    events_.push_back({MatchEventKind::takeBack, asker, -1, 0, undone});
    host_.cutsTakenBack();
    return true;
}

TArete* MatchController::hintArete() const {
    if (!board_)
        return nullptr;
    return chooseAreteAtLevel(*board_, ComputerLevel::expert);
}

bool MatchController::giveHintCounted() {
    // The hint is counted as it was when the game was played, without a search for it.
    if (!gameInProgress() || !seatIsPerson(currentSeat_))
        return false;
    ++hintsGiven_;
    events_.push_back({MatchEventKind::hint, currentSeat_, -1, 0, 0});
    return true;
}

// Unlike giveHintCounted, this runs the expert search and counts the hint only when a link is
// found.
TArete* MatchController::giveHint() {
    if (!gameInProgress() || !seatIsPerson(currentSeat_))
        return nullptr;
    TArete* e = hintArete();
    if (e) {
        ++hintsGiven_;
        events_.push_back({MatchEventKind::hint, currentSeat_, -1, 0, 0});
    }
    return e;
}

bool MatchController::gameInProgress() const { return board_ && board_->hasAreteLeft(); }

} // namespace vx
