#pragma once
// The heads-up display: the two scores, the turn marker, the banner with the game's name, the
// window's frame and the result of a game, all in window pixels. Each object's per-frame step
// is here; the main window hooks them to the scene and says which view shows.
#include <string>

#include "engine/platform/windowframe.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/node.h"
#include "match/matchcontroller.h"

namespace vx {

class HeadsUpDisplay {
  public:
    HeadsUpDisplay(const WindowFrame& frame, const MatchController& match)
        : frame_(frame), match_(match) {}

    // The banner, the four borders and the turn marker, in this order under the root.
    void buildFrame(Node& root);
    // The two scores and the result texts, in this order under the root.
    void buildScores(Node& root);

    // A player's score as shown: empty with no board, at least two digits.
    std::string scoreText(int index) const;
    // The scores glide in from the sides in the game view and out of it in the menu view.
    void p1scoreProgress(double dt, bool gameView);
    void p2scoreProgress(double dt, bool gameView);
    // The marker glides to the score of the player to move.
    void traitProgress(double dt);
    // Places the result texts, headed by the game's announcement, in the middle of the view
    // while they show.
    void resultProgress(bool shown, const std::string& announcement);
    void banniereProgress();
    void BorderTopProgress();
    void BorderBottomProgress();
    void BorderLeftProgress();
    void BorderRightProgress();

    HudSprite* banniere = nullptr;
    HudText* bannerTitle = nullptr;
    HudSprite* BorderTop = nullptr;
    HudSprite* BorderBottom = nullptr;
    HudSprite* BorderLeft = nullptr;
    HudSprite* BorderRight = nullptr;
    // The turn marker.
    HudSprite* trait = nullptr;
    HudText* p1score = nullptr;
    HudText* p2score = nullptr;
    // The result at the end of a game: who won, and the two scores in the players' colours.
    HudText* resultTitle = nullptr;
    HudText* resultScore1 = nullptr;
    HudText* resultDash = nullptr;
    HudText* resultScore2 = nullptr;

  private:
    const WindowFrame& frame_;
    const MatchController& match_;
};

// A sprite in window pixels under the root, centred on `centre` and turned by `turn` degrees.
HudSprite& addHudSprite(Node& root, const char* name, float width, float height,
                        const char* material, glm::vec2 centre, float turn);

} // namespace vx
