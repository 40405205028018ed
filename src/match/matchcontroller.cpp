#include "match/matchcontroller.h"

#include "ai/levels.h"
#include "core/assertion.h"
#include "match/players.h"

namespace vx {

namespace {
std::unique_ptr<Tplayer> makePlayer(const Seat& seat) {
    switch (seat.kind) {
    case SeatKind::person:
        return std::make_unique<Thuman>();
    case SeatKind::computer:
        break;
    }
    return std::make_unique<TIA>(seat.level);
}
} // namespace

MatchController::MatchController(MatchHost& host) : host_(host) {}

void MatchController::newGame(const MatchSetup& next) {
    if (board) {
        host_.boardDiscarded(*board);
        board.reset();
    }
    players[0].reset();
    players[1].reset();
    setup = next;
    players[0] = makePlayer(setup.seats[0]);
    players[1] = makePlayer(setup.seats[1]);
    // The turn passes once before the first cut, so firstPlayer makes it.
    currentPlayer = 1 - firstPlayer;
    board = std::make_unique<Tgraphe>();
    host_.boardCreated(*board);
    host_.resetCameraSpin();
    board->generate(setup.planetCount);
    host_.warmUp();
    host_.placeCameraForNewGame();
    cutHistory.clear();
    hintsGiven = 0;
    takeBacks = 0;
    afterMove();
    host_.newGameFinished();
}

void MatchController::afterMove() {
    check(board != nullptr, "mainform", "afterMove: no board");
    if (board->hasAreteLeft())
        prepareTurn();
    else
        finishGame();
}

void MatchController::prepareTurn() {
    host_.clearHoveredPlanet();
    // A capture never earns another move.
    currentPlayer = 1 - currentPlayer;
    if (seatIsComputer(currentPlayer)) {
        const ComputerLevel level = setup.seats[static_cast<std::size_t>(currentPlayer)].level;
        board->selectArete(chooseAreteAtLevel(*board, level));
        check(board->selectedArete != nullptr, "mainform", "afterMove: computer chose no edge");
        const TArete& e = *board->selectedArete;
        host_.setCameraGoal(e.sommet1->position +
                            (e.sommet2->position - e.sommet1->position) * 0.5f);
        host_.setIAtimerEnabled(true);
    } else {
        host_.setIAtimerEnabled(false);
    }
}

void MatchController::finishGame() {
    host_.setIAtimerEnabled(false);
    MatchResult result;
    result.scores = {players[0]->score, players[1]->score};
    totalScore1 += result.scores[0];
    totalScore2 += result.scores[1];
    result.totals = {totalScore1, totalScore2};
    const std::int32_t d = result.scores[0] - result.scores[1];
    result.outcome = d > 0 ? Outcome::player1Won : d < 0 ? Outcome::player2Won : Outcome::draw;
    result.personPlayed = seatIsPerson(0) || seatIsPerson(1);
    result.hintsGiven = hintsGiven;
    result.takeBacks = takeBacks;
    firstPlayer = 1 - firstPlayer;
    result.nextOpener = firstPlayer;
    lastResult = result;
    host_.gameFinished(result);
}

void MatchController::commitSelectedArete() {
    check(board != nullptr, "mainform", "commitSelectedArete: no board");
    check(board->selectedArete != nullptr, "mainform", "commitSelectedArete: no selected edge");
    cutHistory.push_back({board->selectedArete->number, currentPlayer});
    board->removeSelectedArete(*players[static_cast<std::size_t>(currentPlayer)]);
    afterMove();
}

void MatchController::resetTotals() {
    totalScore1 = 0;
    totalScore2 = 0;
    lastResult.reset();
}

bool MatchController::canTakeBack() const {
    if (!gameInProgress() || !seatIsPerson(currentPlayer))
        return false;
    for (const CutRecord& r : cutHistory)
        if (seatIsPerson(r.seat))
            return true;
    return false;
}

bool MatchController::takeBack() {
    if (!canTakeBack())
        return false;
    // Back through the computer's cuts to the person's last one, which is undone too.
    for (;;) {
        const CutRecord r = cutHistory.back();
        cutHistory.pop_back();
        Tplayer& author = *players[static_cast<std::size_t>(r.seat)];
        board->restoreArete(board->arete(r.number), author);
        if (seatIsPerson(r.seat)) {
            currentPlayer = r.seat;
            break;
        }
    }
    board->clearSelection();
    host_.clearHoveredPlanet();
    host_.setIAtimerEnabled(false);
    ++takeBacks;
    return true;
}

TArete* MatchController::hintArete() const {
    if (!board)
        return nullptr;
    return chooseAreteAtLevel(*board, ComputerLevel::expert);
}

bool MatchController::giveHint() {
    if (!gameInProgress() || !seatIsPerson(currentPlayer))
        return false;
    TArete* e = hintArete();
    if (!e)
        return false;
    board->selectArete(e);
    ++hintsGiven;
    return true;
}

bool MatchController::gameInProgress() const {
    return board && board->hasAreteLeft();
}

} // namespace vx
