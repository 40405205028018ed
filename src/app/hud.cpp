// The heads-up display's per-frame steps: the two scores, the turn marker, the banner and the
// window's frame, all in window pixels.
#include <string>

#include "app/hud.h"

#include <glm/glm.hpp>

#include "core/utils.h"
#include "scene/motion.h"
#include "menu/framesizes.h"

namespace vx {

namespace {
// Where the marker sits over a score's digits, from the text's top-left corner.
constexpr double markerOffsetX = 29;
constexpr double markerOffsetY = 28;
constexpr double scoreGlideRate = 6;
constexpr double markerGlideRate = 4;
constexpr double markerTurnRate = 3;
constexpr double glideEpsilon = 0.0001;
constexpr float scoreRow = 90;
constexpr float bannerRow = 33;
constexpr float borderHalfWidth = 4;
} // namespace

std::string HeadsUpDisplay::scoreText(int index) const {
    if (!match_.board())
        return "";
    return scoreCaption(match_.score(index));
}

std::string HeadsUpDisplay::scoreCaption(std::int32_t score) {
    std::string text = std::to_string(score);
    if (text.size() < 2)
        text = "0" + text;
    return text;
}

void HeadsUpDisplay::p1scoreProgress(double dt, bool gameView) {
    p1score_->text = scoreText(0);
    p1score_->colour = glm::vec4(glm::vec3(playerColour(0)), 0.5f);
    double x = gameView ? 40 : -110;
    approachPlanePoint(*p1score_, x, scoreRow, dt, scoreGlideRate, glideEpsilon);
}

void HeadsUpDisplay::p2scoreProgress(double dt, bool gameView) {
    p2score_->text = scoreText(1);
    p2score_->colour = glm::vec4(glm::vec3(playerColour(1)), 0.5f);
    int w = frame_.bounds().width;
    double x = gameView ? w - 95 : w + 55;
    approachPlanePoint(*p2score_, x, scoreRow, dt, scoreGlideRate, glideEpsilon);
}

void HeadsUpDisplay::turnMarkerProgress(double dt) {
    // No one is to move once the game is over.
    if (!match_.board() || !match_.board()->hasAreteLeft()) {
        turnMarker_->visible = false;
        return;
    }
    turnMarker_->visible = true;
    const HudText* score = match_.currentSeat() == 0 ? p1score_ : p2score_;
    glm::vec3 s = score->position;
    approachPlanePoint(*turnMarker_, s.x + markerOffsetX, s.y + markerOffsetY, dt, markerGlideRate,
                       glideEpsilon);
    // Player 1's turn rests at 0 and player 2's at 360: the marker spins one way to the
    // second player's score and back the other way.
    double goal = match_.currentSeat() == 0 ? 0 : 360;
    turnMarker_->rotation.z = static_cast<float>(
        approachValue(turnMarker_->rotation.z, goal, dt, markerTurnRate, glideEpsilon));
}

namespace {
// The players' colours, as their scores show them, at full strength: red and blue, or for
// red-green colour blindness an orange and a blue that differ in lightness as well as hue.
constexpr glm::vec4 player1Colour{1.0f, 0.4f, 0.25f, 1.0f};
constexpr glm::vec4 player2Colour{0.0f, 0.4f, 0.7f, 1.0f};
constexpr glm::vec4 player1ColourBlind{0.85f, 0.42f, 0.0f, 1.0f};
constexpr glm::vec4 player2ColourBlind{0.2f, 0.45f, 1.0f, 1.0f};
constexpr glm::vec4 drawColour{1.0f, 0.98f, 0.94f, 1.0f};
// The result's plate: as wide as the title may run, from above it to below the scores.
constexpr float resultPlateWidth = 560, resultPlateHeight = 230;
} // namespace

glm::vec4 HeadsUpDisplay::playerColour(int index) const {
    if (colourBlind_) return index == 0 ? player1ColourBlind : player2ColourBlind;
    return index == 0 ? player1Colour : player2Colour;
}

void HeadsUpDisplay::resultProgress(bool showing, const std::string& announcement) {
    const bool shown = showing && match_.board();
    for (HudText* t : {resultTitle_, resultScore1_, resultDash_, resultScore2_}) t->visible = shown;
    resultPlate_->visible = shown;
    if (!shown) return;
    const int s1 = match_.score(0), s2 = match_.score(1);
    resultTitle_->text = announcement;
    resultTitle_->colour = s1 > s2 ? playerColour(0) : s1 < s2 ? playerColour(1) : drawColour;
    resultScore1_->text = std::to_string(s1);
    resultScore1_->colour = playerColour(0);
    resultScore2_->text = std::to_string(s2);
    resultScore2_->colour = playerColour(1);
    resultDash_->colour = drawColour;
    // In the middle of the view, between the strip along the top and the menu strip.
    const Bounds b = frame_.bounds();
    const float x = static_cast<float>(b.width / 2);
    const float y = static_cast<float>((kTopStripHeight + b.height - kMenuStripHeight) / 2);
    resultTitle_->position = {x, y - 100, 0};
    resultScore1_->position = {x - 30, y - 35, 0};
    resultDash_->position = {x, y - 35, 0};
    resultScore2_->position = {x + 30, y - 35, 0};
    resultPlate_->position = {x, y - 45, 0};
    resultPlate_->width = std::min(resultPlateWidth, static_cast<float>(b.width) - 40);
    resultPlate_->height = resultPlateHeight;
}

void HeadsUpDisplay::bannerProgress() {
    int w = frame_.bounds().width;
    banner_->position.x = static_cast<float>(w / 2);
    banner_->position.y = bannerRow;
    banner_->width = static_cast<float>(w);
}

namespace {
void placeBorder(HudSprite& border, int x, int y, int length) {
    border.position.x = static_cast<float>(x);
    border.position.y = static_cast<float>(y);
    border.height = static_cast<float>(length);
}
} // namespace

void HeadsUpDisplay::topBorderProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*topBorder_, b.width / 2, static_cast<int>(borderHalfWidth), b.width);
}

void HeadsUpDisplay::bottomBorderProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*bottomBorder_, b.width / 2, b.height - static_cast<int>(borderHalfWidth), b.width);
}

void HeadsUpDisplay::leftBorderProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*leftBorder_, static_cast<int>(borderHalfWidth), b.height / 2, b.height);
}

void HeadsUpDisplay::rightBorderProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*rightBorder_, b.width - static_cast<int>(borderHalfWidth), b.height / 2, b.height);
}

HudSprite& addHudSprite(Node& root, const char* name, float width, float height,
                        const char* material, glm::vec2 centre, float turn) {
    auto& s = root.add<HudSprite>(name);
    s.width = width;
    s.height = height;
    s.material = material;
    s.position = {centre, 0};
    s.rotation.z = turn;
    return s;
}

void HeadsUpDisplay::buildFrame(Node& root) {
    banner_ = &addHudSprite(root, "banner", 800, 50, "banner", {400, 33}, 0);
    // The game's name on the banner's middle plate, in the light of the frame's rules; it
    // rides on the banner, so it stays in the middle whatever the window's width.
    bannerTitle_ = &banner_->add<HudText>("bannerTitle");
    bannerTitle_->text = "Vortalix 3D";
    bannerTitle_->font = Font{"DejaVu Sans Condensed", true, 20};
    bannerTitle_->colour = {0.35f, 0.85f, 1.0f, 1.0f};
    bannerTitle_->centred = true;
    topBorder_ = &addHudSprite(root, "topBorder", 8, 800, "bordure", {400, 0}, 90);
    bottomBorder_ = &addHudSprite(root, "bottomBorder", 8, 800, "bordure", {400, 600}, -90);
    bottomBorder_->mirrorU = bottomBorder_->mirrorV = true;
    leftBorder_ = &addHudSprite(root, "leftBorder", 8, 800, "bordure", {4, 300}, 0);
    rightBorder_ = &addHudSprite(root, "rightBorder", 8, 600, "bordure", {800, 300}, 180);
    turnMarker_ = &addHudSprite(root, "turnMarker", 128, 128, "score", {0, 0}, 0);
    turnMarker_->visible = false;
    banner_->onProgress = [this](double, double) { bannerProgress(); };
    topBorder_->onProgress = [this](double, double) { topBorderProgress(); };
    bottomBorder_->onProgress = [this](double, double) { bottomBorderProgress(); };
    leftBorder_->onProgress = [this](double, double) { leftBorderProgress(); };
    rightBorder_->onProgress = [this](double, double) { rightBorderProgress(); };
    turnMarker_->onProgress = [this](double dt, double) { turnMarkerProgress(dt); };
}

void HeadsUpDisplay::buildScores(Node& root, Queries queries) {
    Font scoreFont{"DejaVu Sans", true, 43};
    p1score_ = &root.add<HudText>("p1score");
    p1score_->font = scoreFont;
    p1score_->colour = {1.0f, 0.4f, 0.25f, 0.5f};
    p1score_->position = {20, -60, 0};
    p2score_ = &root.add<HudText>("p2score");
    p2score_->font = scoreFont;
    p2score_->colour = {0.0f, 0.4f, 0.7f, 0.5f};
    p2score_->position = {725, -60, 0};
    auto resultText = [&root](const char* name, int size, TextAlign align) {
        auto& t = root.add<HudText>(name);
        t.font = Font{"DejaVu Sans", true, size};
        t.align = align;
        t.visible = false;
        return &t;
    };
    // The plate goes first, so that it is drawn under the texts and over the board.
    resultPlate_ = &addHudSprite(root, "resultPlate", resultPlateWidth, resultPlateHeight,
                                 "resultplate", {0, 0}, 0);
    resultPlate_->visible = false;
    resultTitle_ = resultText("resulttitle", 48, TextAlign::Centre);
    resultScore1_ = resultText("resultscore1", 96, TextAlign::Right);
    resultDash_ = resultText("resultdash", 96, TextAlign::Centre);
    resultDash_->text = "-";
    resultScore2_ = resultText("resultscore2", 96, TextAlign::Left);
    // The scores and the result show by the view the window is in.
    p1score_->onProgress = [this, queries](double dt, double) {
        p1scoreProgress(dt, queries.gameView());
    };
    p2score_->onProgress = [this, queries](double dt, double) {
        p2scoreProgress(dt, queries.gameView());
    };
    resultTitle_->onProgress = [this, queries](double, double) {
        resultProgress(queries.resultShown() && queries.gameView(), queries.announcement());
    };
}

} // namespace vx
