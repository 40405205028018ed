#pragma once
// A controller on a headless host, and a way to put a hand-made position on its board.
#include <gtest/gtest.h>

#include "board/boardtext.h"
#include "match/headlesshost.h"
#include "match/matchcontroller.h"

namespace vx::test {

class MatchFixture : public ::testing::Test {
  protected:
    HeadlessHost host;
    MatchController match{host};

    // Starts a game between two humans, then swaps in the position read from the text.
    void startHumanGameOn(const std::string& text) {
        host.human = {true, true};
        match.newGame();
        auto r = readBoardText(text);
        ASSERT_EQ(r.error, "");
        match.board = std::move(r.board);
    }

    // The current seat cuts edge number k, as the pointer would.
    void humanCuts(int k) {
        match.board->selectArete(&match.board->arete(k));
        match.commitSelectedArete();
    }

    int planetsWithAnEdge() const { return match.board->liveSommetCount(); }
};

} // namespace vx::test
