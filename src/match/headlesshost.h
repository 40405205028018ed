#pragma once
// A host without window or scene, for tests and the command-line tool: the seat kinds and the
// count text are plain settings, the result texts come from a small table, and every call the
// controller makes is written down.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "match/matchhost.h"

namespace vx {

class HeadlessHost : public MatchHost {
  public:
    // Seat kinds as the menu's boxes would give them: true = human.
    std::array<bool, 2> human{false, false};
    // The level of each computer seat.
    std::array<ComputerLevel, 2> levels{ComputerLevel::normal, ComputerLevel::normal};
    std::string countText = "20";
    std::map<int, std::string> texts{{18, "Player 1 wins"}, {19, "Player 2 wins"}, {20, "Draw"},
                                   {36, "Hints:"}, {37, "Take-backs:"}};

    // Every call, in order ("boardCreated", "setIAtimerEnabled(true)", ...), while logging.
    bool logging = true;
    std::vector<std::string> calls;
    // What the presentation would now show.
    bool iaTimerEnabled = false;
    Vec3 cameraGoal;
    bool menuShown = false;
    int boardsCreated = 0;
    int boardsDiscarded = 0;

    bool playerIsHuman(int seat) const override;
    ComputerLevel computerLevel(int seat) const override;
    std::string planetCountText() const override { return countText; }
    std::string text(int index) const override;
    void boardDiscarded(Tgraphe&) override;
    void boardCreated(Tgraphe&) override;
    void resetCameraSpin() override { log("resetCameraSpin"); }
    void warmUp() override { log("warmUp"); }
    void placeCameraForNewGame() override { log("placeCameraForNewGame"); }
    void newGameFinished() override;
    void clearHoveredPlanet() override { log("clearHoveredPlanet"); }
    void setCameraGoal(const Vec3& goal) override;
    void setIAtimerEnabled(bool enabled) override;
    void showMenu() override;

  private:
    void log(std::string call);
};

} // namespace vx
