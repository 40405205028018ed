/*
 * Checks that misuse of the board raises an AssertFailure and leaves the board and score as they
 * were: cutting an edge twice, removing when the selection is missing or already cut, or linking a
 * planet to itself or to a missing one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/graphe.h"
#include "boardbuilder.h"
#include "core/assertion.h"

namespace vx {
namespace {

using test::makeBoard;

// Runs the action and returns the text of the assertion failure it must raise.
std::string failureText(const std::function<void()>& action) {
    // Only AssertFailure is caught, so any other exception escapes and fails the test. An action
    // that raises nothing gives "no failure", which lacks the searched marker.
    try {
        action();
    } catch (const AssertFailure& e) {
        return e.what();
    }
    return "no failure";
}

TEST(Failures, RemoveWithNothingSelected) {
    auto board = makeBoard(2, {{0, 1}});
    Tplayer p;
    EXPECT_NE(failureText([&] { board->removeSelectedArete(p); }).find("Echec de l'assert"),
              std::string::npos);
    EXPECT_FALSE(board->arete(0).removed);
    EXPECT_EQ(p.score, 0);
}

TEST(Failures, RemoveWhenTheSelectedEdgeIsAlreadyCut) {
    auto board = makeBoard(3, {{0, 1}, {1, 2}});
    Tplayer p;
    board->removeAreteBetween(0, 1, p);
    board->selectArete(&board->arete(0));
    EXPECT_NE(failureText([&] { board->removeSelectedArete(p); }).find("Echec de l'assert"),
              std::string::npos);
    // The score of 1 and degree 1 come from the first, lawful cut alone; the failed removal adds
    // nothing.
    EXPECT_EQ(p.score, 1);
    EXPECT_EQ(board->sommet(1).degree, 1);
}

TEST(Failures, CutTwice) {
    auto board = makeBoard(3, {{0, 1}, {1, 2}});
    Tplayer p;
    board->arete(1).cut(p);
    EXPECT_NE(failureText([&] { board->arete(1).cut(p); }).find("Echec de l'assert"),
              std::string::npos);
    EXPECT_EQ(board->sommet(1).degree, 1);
    EXPECT_EQ(p.score, 1);
}

TEST(Failures, EdgeFromAPlanetToItself) {
    Tgraphe board;
    board.addSommet(0, 0, 0);
    EXPECT_NE(failureText([&] { board.addArete(0, 0); }).find("Echec de l'assert"),
              std::string::npos);
    // The assertion fires before the edge is stored or any degree changes.
    EXPECT_TRUE(board.listAretes.empty());
    EXPECT_EQ(board.sommet(0).degree, 0);
}

TEST(Failures, EdgeToAMissingPlanet) {
    Tgraphe board;
    board.addSommet(0, 0, 0);
    EXPECT_NE(failureText([&] { board.addArete(0, 1); }).find("Echec de l'assert"),
              std::string::npos);
    EXPECT_TRUE(board.listAretes.empty());
    EXPECT_EQ(board.sommet(0).degree, 0);
}

} // namespace
} // namespace vx
