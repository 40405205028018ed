#include "match/matchcontroller.h"

#include <charconv>

#include "ai/levels.h"
#include "core/assertion.h"
#include "match/players.h"

namespace vx {

namespace {
std::unique_ptr<Tplayer> makePlayer(bool human, ComputerLevel level) {
    if (human)
        return std::make_unique<Thuman>();
    return std::make_unique<TIA>(level);
}
} // namespace

MatchController::MatchController(MatchHost& host) : host_(host) {}

int MatchController::planetCountFromText(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    int n = 0;
    auto [ptr, ec] = std::from_chars(first, last, n);
    if (first == last || ec != std::errc() || ptr != last)
        return defaultPlanetCountOnBadText;
    return n;
}

void MatchController::newGame() {
    if (board) {
        host_.boardDiscarded(*board);
        board.reset();
    }
    players[0].reset();
    players[1].reset();
    players[0] = makePlayer(host_.playerIsHuman(0), host_.computerLevel(0));
    players[1] = makePlayer(host_.playerIsHuman(1), host_.computerLevel(1));
    // The turn passes once before the first cut, so firstPlayer makes it.
    currentPlayer = 1 - firstPlayer;
    board = std::make_unique<Tgraphe>();
    host_.boardCreated(*board);
    host_.resetCameraSpin();
    board->generate(planetCountFromText(host_.planetCountText()));
    host_.warmUp();
    host_.placeCameraForNewGame();
    // Cleared before the first turn, not after it: a board without edges ends inside that
    // call and its draw must stay announced.
    annonceCaption.clear();
    helpCaption.clear();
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
    const auto* computer =
        dynamic_cast<const TIA*>(players[static_cast<std::size_t>(currentPlayer)].get());
    if (computer) {
        board->selectArete(chooseAreteAtLevel(*board, computer->level));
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
    host_.showMenu();
    host_.setIAtimerEnabled(false);
    const std::int32_t s1 = players[0]->score;
    const std::int32_t s2 = players[1]->score;
    const std::int32_t d = s1 - s2;
    totalScore1 += s1;
    totalScore2 += s2;
    if (d > 0) {
        annonceCaption = host_.text(textPlayer1Won);
        general1 = "gen1content";
        general2 = "gen2pascontent";
    } else if (d < 0) {
        annonceCaption = host_.text(textPlayer2Won);
        general1 = "gen1pascontent";
        general2 = "gen2content";
    } else {
        annonceCaption = host_.text(textDraw);
        general1 = "gen1pascontent";
        general2 = "gen2pascontent";
    }
    p1ScoreCaption = std::to_string(totalScore1);
    p2ScoreCaption = std::to_string(totalScore2);
    helpCaption.clear();
    if (isHuman(*players[0]) || isHuman(*players[1]))
        helpCaption = host_.text(textHintsGiven) + " " + std::to_string(hintsGiven) + "   " +
                      host_.text(textTakeBacks) + " " + std::to_string(takeBacks);
    firstPlayer = 1 - firstPlayer;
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
    p1ScoreCaption = "0";
    p2ScoreCaption = "0";
    annonceCaption.clear();
    helpCaption.clear();
    general1 = "gen1pascontent";
    general2 = "gen2pascontent";
}

bool MatchController::canTakeBack() const {
    if (!gameInProgress() || !isHuman(*players[static_cast<std::size_t>(currentPlayer)]))
        return false;
    for (const CutRecord& r : cutHistory)
        if (isHuman(*players[static_cast<std::size_t>(r.seat)]))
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
        if (isHuman(author)) {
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
    if (!gameInProgress() || !isHuman(*players[static_cast<std::size_t>(currentPlayer)]))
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
