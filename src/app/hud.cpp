// The heads-up display's per-frame steps: the two scores, the turn marker, the banner and the
// window's frame, all in window pixels.
#include <string>

#include "app/mainform.h"
#include "core/utils.h"
#include "scene/motion.h"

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

std::string TForm1::scoreText(int index) const {
    if (!match.board)
        return "";
    std::string text = std::to_string(match.players.at(index)->score);
    if (text.size() < 2)
        text = "0" + text;
    return text;
}

void TForm1::p1scoreProgress(double dt) {
    p1score->text = scoreText(0);
    double x = inGameView ? 40 : -110;
    approachPlanePoint(*p1score, x, scoreRow, dt, scoreGlideRate, glideEpsilon);
}

void TForm1::p2scoreProgress(double dt) {
    p2score->text = scoreText(1);
    int w = frame_.bounds().width;
    double x = inGameView ? w - 95 : w + 55;
    approachPlanePoint(*p2score, x, scoreRow, dt, scoreGlideRate, glideEpsilon);
}

void TForm1::traitProgress(double dt) {
    // No one is to move once the game is over.
    if (!match.board || !match.board->hasAreteLeft()) {
        trait->visible = false;
        return;
    }
    trait->visible = true;
    const HudText* score = match.currentPlayer == 0 ? p1score : p2score;
    glm::vec3 s = score->position;
    approachPlanePoint(*trait, s.x + markerOffsetX, s.y + markerOffsetY, dt, markerGlideRate,
                       glideEpsilon);
    // Player 1's turn rests at 0 and player 2's at 360: the marker spins one way to the
    // second player's score and back the other way.
    double goal = match.currentPlayer == 0 ? 0 : 360;
    trait->rotation.z = static_cast<float>(
        approachValue(trait->rotation.z, goal, dt, markerTurnRate, glideEpsilon));
}

namespace {
// The players' colours, as their scores show them, at full strength.
constexpr glm::vec4 player1Colour{1.0f, 0.4f, 0.25f, 1.0f};
constexpr glm::vec4 player2Colour{0.0f, 0.4f, 0.7f, 1.0f};
constexpr glm::vec4 drawColour{1.0f, 0.98f, 0.94f, 1.0f};
} // namespace

void TForm1::resultProgress() {
    const bool shown = resultShowing && inGameView && match.board;
    for (HudText* t : {resultTitle, resultScore1, resultDash, resultScore2}) t->visible = shown;
    if (!shown) return;
    const int s1 = match.players[0]->score, s2 = match.players[1]->score;
    resultTitle->text = resultTexts.announcement;
    resultTitle->colour = s1 > s2 ? player1Colour : s1 < s2 ? player2Colour : drawColour;
    resultScore1->text = std::to_string(s1);
    resultScore1->colour = player1Colour;
    resultScore2->text = std::to_string(s2);
    resultScore2->colour = player2Colour;
    resultDash->colour = drawColour;
    // In the middle of the view, between the strip along the top and the menu strip.
    const Bounds b = frame_.bounds();
    const float x = static_cast<float>(b.width / 2);
    const float y = static_cast<float>((58 + b.height - 36) / 2);
    resultTitle->position = {x, y - 100, 0};
    resultScore1->position = {x - 30, y - 35, 0};
    resultDash->position = {x, y - 35, 0};
    resultScore2->position = {x + 30, y - 35, 0};
}

void TForm1::banniereProgress() {
    int w = frame_.bounds().width;
    banniere->position.x = static_cast<float>(w / 2);
    banniere->position.y = bannerRow;
    banniere->width = static_cast<float>(w);
}

namespace {
void placeBorder(HudSprite& border, int x, int y, int length) {
    border.position.x = static_cast<float>(x);
    border.position.y = static_cast<float>(y);
    border.height = static_cast<float>(length);
}
} // namespace

void TForm1::BorderTopProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderTop, b.width / 2, static_cast<int>(borderHalfWidth), b.width);
}

void TForm1::BorderBottomProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderBottom, b.width / 2, b.height - static_cast<int>(borderHalfWidth), b.width);
}

void TForm1::BorderLeftProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderLeft, static_cast<int>(borderHalfWidth), b.height / 2, b.height);
}

void TForm1::BorderRightProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderRight, b.width - static_cast<int>(borderHalfWidth), b.height / 2, b.height);
}

void TForm1::hookHudSteps() {
    p1score->onProgress = [this](double dt, double) { p1scoreProgress(dt); };
    p2score->onProgress = [this](double dt, double) { p2scoreProgress(dt); };
    trait->onProgress = [this](double dt, double) { traitProgress(dt); };
    resultTitle->onProgress = [this](double, double) { resultProgress(); };
    banniere->onProgress = [this](double, double) { banniereProgress(); };
    BorderTop->onProgress = [this](double, double) { BorderTopProgress(); };
    BorderBottom->onProgress = [this](double, double) { BorderBottomProgress(); };
    BorderLeft->onProgress = [this](double, double) { BorderLeftProgress(); };
    BorderRight->onProgress = [this](double, double) { BorderRightProgress(); };
}

} // namespace vx
