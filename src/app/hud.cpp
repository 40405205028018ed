// The heads-up display's per-frame steps: the two scores, the turn marker, the banner and the
// window's frame, all in window pixels.
#include <string>

#include "app/hud.h"

#include <glm/glm.hpp>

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

std::string HeadsUpDisplay::scoreText(int index) const {
    if (!match_.board)
        return "";
    std::string text = std::to_string(match_.players.at(index)->score);
    if (text.size() < 2)
        text = "0" + text;
    return text;
}

void HeadsUpDisplay::p1scoreProgress(double dt, bool gameView) {
    p1score->text = scoreText(0);
    double x = gameView ? 40 : -110;
    approachPlanePoint(*p1score, x, scoreRow, dt, scoreGlideRate, glideEpsilon);
}

void HeadsUpDisplay::p2scoreProgress(double dt, bool gameView) {
    p2score->text = scoreText(1);
    int w = frame_.bounds().width;
    double x = gameView ? w - 95 : w + 55;
    approachPlanePoint(*p2score, x, scoreRow, dt, scoreGlideRate, glideEpsilon);
}

void HeadsUpDisplay::traitProgress(double dt) {
    // No one is to move once the game is over.
    if (!match_.board || !match_.board->hasAreteLeft()) {
        trait->visible = false;
        return;
    }
    trait->visible = true;
    const HudText* score = match_.currentPlayer == 0 ? p1score : p2score;
    glm::vec3 s = score->position;
    approachPlanePoint(*trait, s.x + markerOffsetX, s.y + markerOffsetY, dt, markerGlideRate,
                       glideEpsilon);
    // Player 1's turn rests at 0 and player 2's at 360: the marker spins one way to the
    // second player's score and back the other way.
    double goal = match_.currentPlayer == 0 ? 0 : 360;
    trait->rotation.z = static_cast<float>(
        approachValue(trait->rotation.z, goal, dt, markerTurnRate, glideEpsilon));
}

namespace {
// The players' colours, as their scores show them, at full strength.
constexpr glm::vec4 player1Colour{1.0f, 0.4f, 0.25f, 1.0f};
constexpr glm::vec4 player2Colour{0.0f, 0.4f, 0.7f, 1.0f};
constexpr glm::vec4 drawColour{1.0f, 0.98f, 0.94f, 1.0f};
} // namespace

void HeadsUpDisplay::resultProgress(bool showing, const std::string& announcement) {
    const bool shown = showing && match_.board;
    for (HudText* t : {resultTitle, resultScore1, resultDash, resultScore2}) t->visible = shown;
    if (!shown) return;
    const int s1 = match_.players[0]->score, s2 = match_.players[1]->score;
    resultTitle->text = announcement;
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

void HeadsUpDisplay::banniereProgress() {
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

void HeadsUpDisplay::BorderTopProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderTop, b.width / 2, static_cast<int>(borderHalfWidth), b.width);
}

void HeadsUpDisplay::BorderBottomProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderBottom, b.width / 2, b.height - static_cast<int>(borderHalfWidth), b.width);
}

void HeadsUpDisplay::BorderLeftProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderLeft, static_cast<int>(borderHalfWidth), b.height / 2, b.height);
}

void HeadsUpDisplay::BorderRightProgress() {
    Bounds b = frame_.bounds();
    placeBorder(*BorderRight, b.width - static_cast<int>(borderHalfWidth), b.height / 2, b.height);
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
    banniere = &addHudSprite(root, "banniere", 800, 50, "banniere", {400, 33}, 0);
    // The game's name on the banner's middle plate, in the light of the frame's rules; it
    // rides on the banner, so it stays in the middle whatever the window's width.
    bannerTitle = &banniere->add<HudText>("bannerTitle");
    bannerTitle->text = "Vortalix 3D";
    bannerTitle->font = Font{"DejaVu Sans Condensed", true, 20};
    bannerTitle->colour = {0.35f, 0.85f, 1.0f, 1.0f};
    bannerTitle->centred = true;
    BorderTop = &addHudSprite(root, "BorderTop", 8, 800, "bordure", {400, 0}, 90);
    BorderBottom = &addHudSprite(root, "BorderBottom", 8, 800, "bordure", {400, 600}, -90);
    BorderBottom->mirrorU = BorderBottom->mirrorV = true;
    BorderLeft = &addHudSprite(root, "BorderLeft", 8, 800, "bordure", {4, 300}, 0);
    BorderRight = &addHudSprite(root, "BorderRight", 8, 600, "bordure", {800, 300}, 180);
    trait = &addHudSprite(root, "trait", 128, 128, "score", {0, 0}, 0);
    trait->visible = false;
    banniere->onProgress = [this](double, double) { banniereProgress(); };
    BorderTop->onProgress = [this](double, double) { BorderTopProgress(); };
    BorderBottom->onProgress = [this](double, double) { BorderBottomProgress(); };
    BorderLeft->onProgress = [this](double, double) { BorderLeftProgress(); };
    BorderRight->onProgress = [this](double, double) { BorderRightProgress(); };
    trait->onProgress = [this](double dt, double) { traitProgress(dt); };
}

void HeadsUpDisplay::buildScores(Node& root) {
    Font scoreFont{"DejaVu Sans", true, 43};
    p1score = &root.add<HudText>("p1score");
    p1score->font = scoreFont;
    p1score->colour = {1.0f, 0.4f, 0.25f, 0.5f};
    p1score->position = {20, -60, 0};
    p2score = &root.add<HudText>("p2score");
    p2score->font = scoreFont;
    p2score->colour = {0.0f, 0.4f, 0.7f, 0.5f};
    p2score->position = {725, -60, 0};
    auto resultText = [&root](const char* name, int size, TextAlign align) {
        auto& t = root.add<HudText>(name);
        t.font = Font{"DejaVu Sans", true, size};
        t.align = align;
        t.visible = false;
        return &t;
    };
    resultTitle = resultText("resulttitle", 48, TextAlign::Centre);
    resultScore1 = resultText("resultscore1", 96, TextAlign::Right);
    resultDash = resultText("resultdash", 96, TextAlign::Centre);
    resultDash->text = "-";
    resultScore2 = resultText("resultscore2", 96, TextAlign::Left);
}

} // namespace vx
