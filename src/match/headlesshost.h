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
    // Every call, in order ("boardCreated", "setIAtimerEnabled(true)", ...), while logging.
    bool logging = true;
    std::vector<std::string> calls;
    // What the presentation would now show.
    bool iaTimerEnabled = false;
    Vec3 cameraGoal;
    bool menuShown = false;
    // What the last gameFinished reported.
    std::optional<MatchResult> finished;
    int boardsCreated = 0;
    int boardsDiscarded = 0;

    void boardDiscarded(Tgraphe&) override;
    void boardCreated(Tgraphe&) override;
    void resetCameraSpin() override { log("resetCameraSpin"); }
    void warmUp() override { log("warmUp"); }
    void placeCameraForNewGame() override { log("placeCameraForNewGame"); }
    void newGameFinished() override;
    void clearHoveredPlanet() override { log("clearHoveredPlanet"); }
    void setCameraGoal(const Vec3& goal) override;
    void setIAtimerEnabled(bool enabled) override;
    void gameFinished(const MatchResult& result) override;

  private:
    void log(std::string call);
};

} // namespace vx
