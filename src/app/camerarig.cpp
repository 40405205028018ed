#include "app/camerarig.h"

#include <algorithm>
#include <cmath>

#include "scene/motion.h"
#include "menu/framesizes.h"

namespace vx {

namespace {
// How fast the camera's aim point and distance follow the framing of the board: the fraction
// of the remaining way per second.
constexpr double framingRate = 1.5;
// The camera never frames the board from closer than this.
constexpr double framingMinDistance = 20;
// The player's zoom keeps the camera between these distances.
constexpr double nearestZoom = 20, farthestZoom = 100;
// One zoom key press brings the camera this much closer or farther.
constexpr double zoomKeyFactor = 1.25;
// How long the player's own zoom holds after the last wheel turn or pointer move.
constexpr double zoomHoldSeconds = 3;
} // namespace

void CameraRig::addSpin(float dx, float dy) {
    spinX_ += dx;
    spinY_ += dy;
}

void CameraRig::setStickSpin(float x, float y) {
    if (x != 0) spinX_ = x;
    if (y != 0) spinY_ = y;
}

void CameraRig::wheelZoom(float notches, double now) {
    wheelAccum_ += 0.2f * notches;
    holdZoom(now);
}

void CameraRig::holdZoom(double now) { zoomHeldUntil_ = now + zoomHoldSeconds; }

void CameraRig::aimAt(const glm::vec3& point) { cameraTarget_->goal = point; }

void CameraRig::buildCamera(Node& root, Node& aim) {
    camera_ = &root.add<Camera>("camera");
    camera_->position = {0, 0, 10};
    camera_->target = &aim;
    camera_->dpi = frame_.dpi();
}

void CameraRig::attachTarget(CameraTarget& target) {
    cameraTarget_ = &target;
    camera_->target = cameraTarget_;
}

void CameraRig::showBoard(const GrapheView* board) {
    board_ = board;
    lastFraming_.reset();
}

void CameraRig::slowSpin(double dt) {
    spinX_ *= static_cast<float>(std::pow(0.5, dt));
    spinY_ *= static_cast<float>(std::pow(0.5, dt));
}

void CameraRig::resetSpin() {
    spinX_ = spinY_ = 0;
    wheelAccum_ = 0;
}

void CameraRig::placeForNewGame() { camera_->setAbsolutePosition({100, 100, 100}); }

void CameraRig::zoomStep(int direction) {
    desiredDistance_ = std::clamp(desiredDistance_ * std::pow(zoomKeyFactor, -direction), nearestZoom,
                                 farthestZoom);
}

void CameraRig::mainlightProgress(OmniLight& light) const {
    glm::vec3 side = glm::cross(camera_->absoluteDirection(), camera_->absoluteUp());
    light.setAbsolutePosition(camera_->absolutePosition() + 2.0f * glm::normalize(side));
}

void CameraRig::cameraProgress(double dt, bool gameView, ScrollBand band, double now) {
    Bounds b = frame_.bounds();
    camera_->viewportWidth = b.width;
    camera_->viewportHeight = b.height;
    glm::vec3 t = camera_->lookPoint();
    if (wheelAccum_ != 0)
        desiredDistance_ = std::clamp(desiredDistance_ * std::pow(1.2, -wheelAccum_ * dt), nearestZoom,
                                     farthestZoom);
    wheelAccum_ = 0;
    // In the game view the camera keeps the live board in the free part of the view, looking
    // the way the player turned it: its aim point and the camera slide together, and its
    // distance follows unless the player's own zoom holds.
    if (board_ && gameView && cameraTarget_ && camera_->target == cameraTarget_) {
        std::vector<FramedPoint> points = framedPoints();
        Lens lens;
        lens.forward = t - camera_->absolutePosition();
        if (glm::length(lens.forward) > 1e-6f) {
            lens.focalPixels = camera_->focalPixels();
            lens.width = b.width;
            lens.height = b.height;
            if (!points.empty())
                lastFraming_ = frameView(points, lens, freeArea(), framingMinDistance);
            if (lastFraming_) {
                const float f = static_cast<float>(std::min(framingRate * dt, 1.0));
                const glm::vec3 slide = (lastFraming_->target - t) * f;
                t += slide;
                cameraTarget_->setAbsolutePosition(t);
                cameraTarget_->goal = t;
                camera_->setAbsolutePosition(camera_->absolutePosition() + slide);
                if (framingLeadsZoom(now))
                    desiredDistance_ = lastFraming_->distance;
            }
        }
    }
    double d = glm::length(camera_->absolutePosition() - t);
    if (d > 0) {
        double factor = std::pow((d + desiredDistance_) / 2 / d, dt);
        camera_->setAbsolutePosition(t +
                                    (camera_->absolutePosition() - t) * static_cast<float>(factor));
    }
    if (board_) {
        for (const auto& s : board_->board().listSommets) {
            glm::vec3 c = camera_->absolutePosition();
            glm::vec3 p = board_->planet(s->index).absolutePosition();
            double di = glm::length(c - p);
            if (di <= 0)
                continue;
            approachPoint(*camera_, c + (c - p) / 9.0f, dt, 2 / di, 0.00001);
        }
    }
    if (band != ScrollBand::None) {
        glm::vec3 c = camera_->absolutePosition();
        glm::vec3 f = glm::normalize(t - c);
        glm::vec3 r = glm::normalize(glm::cross(t - c, glm::vec3(0, 1, 0)));
        glm::vec3 u = glm::cross(r, f);
        float step = static_cast<float>(10 * dt);
        const glm::vec3 moves[5] = {glm::vec3(0), u * step, r * step, -u * step, -r * step};
        camera_->setAbsolutePosition(c + moves[static_cast<int>(band)]);
    }
    orbitCamera(*camera_, -0.1 * spinY_ * dt, -0.2 * spinX_ * dt);
}

int CameraRig::scrollBandWidth() const {
    Bounds b = frame_.bounds();
    // Narrow, so that reaching for a link near the side does not turn the view away from it.
    return std::max(b.width, b.height) * 16 / 800;
}

FreeArea CameraRig::freeArea() const {
    const Bounds b = frame_.bounds();
    // The scroll bands lie just inside the frame and the strips.
    const float band = static_cast<float>(scrollBandWidth());
    FreeArea area;
    area.left = kBorderWidth + band;
    area.right = static_cast<float>(b.width) - kBorderWidth - band;
    area.top = kTopStripHeight + band;
    area.bottom = static_cast<float>(b.height) - kMenuStripHeight - band;
    // The score rings rest around the scores' digits: the marker's place over each score in
    // the game view, and its drawn ring reaches about 58 pixels from its centre.
    const float ring = 62;
    area.holes.push_back({{40 + 29, 90 + 28}, ring});
    area.holes.push_back({{static_cast<float>(b.width - 95 + 29), 90 + 28}, ring});
    return area;
}

std::vector<FramedPoint> CameraRig::framedPoints() const {
    std::vector<FramedPoint> points;
    if (!board_)
        return points;
    const Tgraphe& g = board_->board();
    for (const auto& s : g.listSommets)
        if (!s->isCaptured())
            points.push_back({board_->planet(s->index).absolutePosition(), s->radius});
    for (const auto& a : g.listAretes) {
        if (a->removed)
            continue;
        const glm::vec3 p = board_->planet(a->sommet1->index).absolutePosition();
        const glm::vec3 q = board_->planet(a->sommet2->index).absolutePosition();
        // Along the line as well as its ends, so that no link crosses a score ring; the room
        // around each is the pointer's reach for an asteroid.
        for (float k : {0.25f, 0.5f, 0.75f})
            points.push_back({p + (q - p) * k, 0.2f});
    }
    // With no link left the view stays where it was; a board that never had one shows whole.
    if (points.empty() && !lastFraming_)
        for (const auto& s : g.listSommets)
            points.push_back({board_->planet(s->index).absolutePosition(), s->radius});
    return points;
}

bool CameraRig::boardFramed() const {
    const FreeArea area = freeArea();
    for (const FramedPoint& p : framedPoints()) {
        if (!camera_->inFront(p.position))
            return false;
        if (!area.contains(glm::vec2(camera_->project(p.position))))
            return false;
    }
    return true;
}

} // namespace vx
