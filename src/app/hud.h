#pragma once
// The heads-up display: the two scores, the turn marker, the banner with the game's name, the
// window's frame and the result of a game, all in window pixels. Each object's per-frame step
// is here; the main window hooks them to the scene and says which view shows.
#include <cstdint>
#include <functional>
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
    // What the display asks of the window as it steps: which view shows, and whether the
    // result stands in the scene, with its headline.
    struct Queries {
        std::function<bool()> gameView;
        std::function<bool()> resultShown;
        std::function<std::string()> announcement;
    };
    // The two scores and the result texts, in this order under the root.
    void buildScores(Node& root, Queries queries);

    // The players' colours for red-green colour blindness (orange and blue) or the usual ones
    // (red and blue), in the scores, the result and the score panel.
    void setColourBlind(bool on) { colourBlind_ = on; }
    // The flag the board's lit link reads.
    const bool& colourBlind() const { return colourBlind_; }
    // Player index's colour at full strength in the palette shown.
    glm::vec4 playerColour(int index) const;

    // A player's score as shown: empty with no board, at least two digits.
    std::string scoreText(int index) const;
    static std::string scoreCaption(std::int32_t score);
    // The scores glide in from the sides in the game view and out of it in the menu view.
    void p1scoreProgress(double dt, bool gameView);
    void p2scoreProgress(double dt, bool gameView);
    // The marker glides to the score of the player to move.
    void turnMarkerProgress(double dt);
    // Places the result texts, headed by the game's announcement, in the middle of the view
    // while they show.
    void resultProgress(bool shown, const std::string& announcement);
    void bannerProgress();
    void topBorderProgress();
    void bottomBorderProgress();
    void leftBorderProgress();
    void rightBorderProgress();

    HudSprite& banner() const { return *banner_; }
    HudText& bannerTitle() const { return *bannerTitle_; }
    HudSprite& topBorder() const { return *topBorder_; }
    HudSprite& bottomBorder() const { return *bottomBorder_; }
    HudSprite& leftBorder() const { return *leftBorder_; }
    HudSprite& rightBorder() const { return *rightBorder_; }
    // The turn marker.
    HudSprite& turnMarker() const { return *turnMarker_; }
    HudText& p1score() const { return *p1score_; }
    HudText& p2score() const { return *p2score_; }
    // The result at the end of a game: who won, and the two scores in the players' colours.
    HudText& resultTitle() const { return *resultTitle_; }
    HudText& resultScore1() const { return *resultScore1_; }
    HudText& resultDash() const { return *resultDash_; }
    HudText& resultScore2() const { return *resultScore2_; }
    HudSprite& resultPlate() const { return *resultPlate_; }

  private:
    const WindowFrame& frame_;
    const MatchController& match_;
    HudSprite* banner_ = nullptr;
    HudText* bannerTitle_ = nullptr;
    HudSprite* topBorder_ = nullptr;
    HudSprite* bottomBorder_ = nullptr;
    HudSprite* leftBorder_ = nullptr;
    HudSprite* rightBorder_ = nullptr;
    HudSprite* turnMarker_ = nullptr;
    HudText* p1score_ = nullptr;
    HudText* p2score_ = nullptr;
    HudText* resultTitle_ = nullptr;
    HudText* resultScore1_ = nullptr;
    HudText* resultDash_ = nullptr;
    HudText* resultScore2_ = nullptr;
    // A dark plate behind the result, which keeps it readable over the last explosions.
    HudSprite* resultPlate_ = nullptr;
    bool colourBlind_ = false;
};

// A sprite in window pixels under the root, centred on `centre` and turned by `turn` degrees.
HudSprite& addHudSprite(Node& root, const char* name, float width, float height,
                        const char* material, glm::vec2 centre, float turn);

} // namespace vx
