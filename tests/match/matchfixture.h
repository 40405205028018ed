#pragma once
// A controller on a headless host, and a way to put a hand-made position on its board.
#include <gtest/gtest.h>

#include "board/boardtext.h"
#include "match/headlesshost.h"
#include "match/matchcontroller.h"

namespace vx::test {

// A set-up with a person (true) or a normal computer (false) in each seat.
inline MatchSetup seatsOf(bool person1, bool person2, int planets = kDefaultPlanetCount,
                          ComputerLevel level1 = ComputerLevel::normal,
                          ComputerLevel level2 = ComputerLevel::normal) {
    MatchSetup setup;
    setup.planetCount = planets;
    setup.seats = {Seat{person1 ? SeatKind::person : SeatKind::computer, level1},
                   Seat{person2 ? SeatKind::person : SeatKind::computer, level2}};
    return setup;
}

class MatchFixture : public ::testing::Test {
  protected:
    HeadlessHost host;
    MatchController match{host};

    // Starts a game between two humans on the position read from the text.
    void startHumanGameOn(const std::string& text) {
        auto r = readBoardText(text);
        ASSERT_EQ(r.error, "");
        match.newGameOn(seatsOf(true, true), std::move(r.board));
    }

    // The current seat cuts edge number k, as the pointer would.
    void humanCuts(int k) { ASSERT_EQ(match.cut(match.currentSeat(), k), CutRefusal::none); }

    int planetsWithAnEdge() const { return match.board()->liveSommetCount(); }
};

} // namespace vx::test
