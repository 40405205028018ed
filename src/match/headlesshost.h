#pragma once
// A host without window or scene, for tests and the command-line tool: every call the
// controller makes is written down, with the last result it reported.
#include <optional>
#include <string>
#include <vector>

#include "match/matchhost.h"

namespace vx {

class HeadlessHost : public MatchHost {
  public:
    // Every call, in order ("boardCreated", "turnStarted(1, planned)", ...), while logging.
    bool logging = true;
    // Whether the boards are laid out; those of a match nobody looks at need not be.
    bool layOut = true;
    std::vector<std::string> calls;
    // The seat whose turn began last, and the cut it planned (-1: none).
    int seatToMove = -1;
    int plannedCut = -1;
    bool menuShown = false;
    // What the last gameFinished reported.
    std::optional<MatchResult> finished;
    int boardsCreated = 0;
    int boardsDiscarded = 0;

    void boardDiscarded(Tgraphe&) override;
    void boardCreated(Tgraphe&) override;
    void boardGenerated(Tgraphe&) override { log("boardGenerated"); }
    bool laysOutBoards() const override { return layOut; }
    void gameStarted() override;
    void turnStarted(int seat, const TArete* plannedCut) override;
    void cutsTakenBack() override;
    void gameFinished(const MatchResult& result) override;

  private:
    void log(std::string call);
};

} // namespace vx
