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
// The steady view: the nearest the camera comes to the point it looks at (a few planets fill
// the view), and the farthest, as a multiple of the whole board's framing.
constexpr double steadyNearest = 4, steadyFarthestFactor = 1.6, steadyFarthestAtLeast = 60;
// One wheel notch (120) brings the camera this much closer.
constexpr double notchZoomFactor = 1.15;
// A drag's pixel turns the view by these degrees, across and up and down.
constexpr double dragTurnAcross = 0.29, dragTurnUpDown = 0.145;
// The glides of the steady view: the opening flight, the framing between turns and a lit link
// brought into view, in seconds.
constexpr double openingGlideSeconds = 1.0, framingGlideSeconds = 0.45, bringGlideSeconds = 0.3;
// The edge bands pan the view by this share of the camera's distance per second.
constexpr double bandPanRate = 0.6;
// A point is in view when this many pixels inside the free area.
constexpr float inViewMargin = 12;
// The camera has reached its distance when this share of it away, and a spin slower than this
// has stopped.
constexpr double arrivedShare = 1e-3;
constexpr float stoppedSpin = 1e-2f;
// How fast the camera behind the menu closes on its distance.
constexpr double menuHalvingsPerSecond = 5;

double eased(double s) { return s * s * (3 - 2 * s); }
} // namespace

void CameraRig::setSteady(bool steady) {
    if (steady == steady_)
        return;
    steady_ = steady;
    glide_.reset();
    savedView_.reset();
    ownView_ = false;
    framePending_ = steady;
    if (cameraTarget_)
        cameraTarget_->goal = cameraTarget_->absolutePosition();
}

void CameraRig::place(const glm::vec3& eye, const glm::vec3& look) {
    cameraTarget_->setAbsolutePosition(look);
    cameraTarget_->goal = look;
    camera_->setAbsolutePosition(eye);
}

void CameraRig::glideTo(const glm::vec3& eye, const glm::vec3& look, double seconds, double now) {
    // A short move takes a short glide, and none at all when nothing would show: the computer
    // waits for the glide before its cut.
    const float distance = glm::length(cameraTarget_->absolutePosition() - camera_->absolutePosition());
    const float moved = std::max(glm::length(eye - camera_->absolutePosition()),
                                 glm::length(look - cameraTarget_->absolutePosition()));
    if (moved <= 0.002f * distance) {
        place(eye, look);
        glide_.reset();
        return;
    }
    seconds *= std::clamp(moved / (0.1f * std::max(distance, 1e-3f)), 0.25f, 1.0f);
    Glide g;
    g.fromEye = camera_->absolutePosition();
    g.fromLook = cameraTarget_->absolutePosition();
    g.toEye = eye;
    g.toLook = look;
    g.start = now;
    g.seconds = seconds;
    glide_ = g;
}

void CameraRig::enterGameView() {
    if (!steady_ || !cameraTarget_)
        return;
    if (savedView_ && ownView_) {
        glideTo(savedView_->toEye, savedView_->toLook, framingGlideSeconds, lastNow_);
    } else {
        framePending_ = true;
    }
    savedView_.reset();
}

std::optional<CameraRig::KeptView> CameraRig::keptView(bool inGameView) const {
    if (!camera_ || !cameraTarget_)
        return std::nullopt;
    // A glide under way is kept as where it ends.
    if (inGameView && glide_)
        return KeptView{glide_->toEye, glide_->toLook, ownView_};
    if (inGameView)
        return KeptView{camera_->absolutePosition(), cameraTarget_->absolutePosition(), ownView_};
    if (savedView_)
        return KeptView{savedView_->toEye, savedView_->toLook, ownView_};
    return std::nullopt;
}

void CameraRig::restoreView(const KeptView& view, double now) {
    if (!steady_ || !cameraTarget_ || !view.own)
        return;
    framePending_ = false;
    savedView_.reset();
    ownView_ = true;
    glideTo(view.eye, view.look, framingGlideSeconds, now);
}

void CameraRig::leaveGameView() {
    if (!steady_ || !cameraTarget_)
        return;
    glide_.reset();
    Glide here;
    here.toEye = camera_->absolutePosition();
    here.toLook = cameraTarget_->absolutePosition();
    savedView_ = here;
}

void CameraRig::dragTurn(float dx, float dy) {
    glide_.reset();
    // In steps of a degree at most: one orbit step turns by the sine of its angle.
    const double pitch = -dragTurnUpDown * dy, turn = -dragTurnAcross * dx;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(pitch), std::abs(turn)))));
    for (int k = 0; k < steps; ++k)
        orbitCamera(*camera_, pitch / steps, turn / steps);
}

void CameraRig::pan(float dx, float dy) {
    if (!cameraTarget_)
        return;
    glide_.reset();
    const glm::vec3 eye = camera_->absolutePosition(), look = cameraTarget_->absolutePosition();
    const glm::vec3 forward = look - eye;
    const float distance = glm::length(forward);
    if (distance <= 0)
        return;
    const glm::vec3 right = glm::normalize(glm::cross(forward, camera_->absoluteUp()));
    const glm::vec3 up = glm::cross(right, forward / distance);
    // One pixel at the depth of the aim point is this much of the world.
    const float perPixel = distance / static_cast<float>(camera_->focalPixels());
    const glm::vec3 shift = (-dx * right + dy * up) * perPixel;
    place(eye + shift, look + shift);
    ownView_ = true;
}

void CameraRig::zoomAt(float notches, glm::vec2 pixel) {
    if (!cameraTarget_ || notches == 0)
        return;
    glide_.reset();
    const glm::vec3 eye = camera_->absolutePosition(), look = cameraTarget_->absolutePosition();
    const float distance = glm::length(look - eye);
    if (distance <= 0)
        return;
    // The point under the pixel on the plane through the aim point, across the view.
    const Ray ray = screenToRay(*camera_, pixel.x, pixel.y);
    const glm::vec3 forward = (look - eye) / distance;
    const float along = glm::dot(ray.direction, forward);
    glm::vec3 anchor = look;
    if (along > 1e-4f)
        anchor = ray.start + ray.direction * (glm::dot(look - ray.start, forward) / along);
    const double wanted =
        std::clamp(distance * std::pow(notchZoomFactor, -notches), steadyNearest,
                   std::max(farthestSteadyZoom(), static_cast<double>(distance)));
    const float scale = static_cast<float>(wanted / distance);
    place(anchor + (eye - anchor) * scale, anchor + (look - anchor) * scale);
    ownView_ = true;
}

void CameraRig::frameBoard(double now) {
    ownView_ = false;
    const std::optional<Framing> framing = liveBoardFraming();
    if (!framing)
        return;
    const glm::vec3 forward =
        glm::normalize(cameraTarget_->absolutePosition() - camera_->absolutePosition());
    glideTo(framing->target - forward * static_cast<float>(framing->distance), framing->target,
            framingGlideSeconds, now);
}

void CameraRig::showComputerCut(const glm::vec3& point, double now) {
    if (!steady_)
        return;
    if (ownView_)
        bringIntoView(point, now);
    else
        frameBoard(now);
}

void CameraRig::bringIntoView(const glm::vec3& point, double now) {
    if (!steady_ || !cameraTarget_)
        return;
    if (camera_->inFront(point) &&
        freeArea().contains(glm::vec2(camera_->project(point)), inViewMargin))
        return;
    const glm::vec3 eye = camera_->absolutePosition(), look = cameraTarget_->absolutePosition();
    glideTo(point + (eye - look), point, bringGlideSeconds, now);
}

bool CameraRig::readyForComputerCut(const glm::vec3& aim) const {
    if (glide_ || framePending_)
        return false;
    return camera_->inFront(aim) && freeArea().contains(glm::vec2(camera_->project(aim)));
}

std::optional<Framing> CameraRig::liveBoardFraming() const {
    if (!board_ || !cameraTarget_)
        return std::nullopt;
    const Bounds b = frame_.bounds();
    Lens lens;
    lens.forward = cameraTarget_->absolutePosition() - camera_->absolutePosition();
    if (glm::length(lens.forward) <= 1e-6f)
        return std::nullopt;
    lens.focalPixels = camera_->focalPixels();
    lens.width = b.width;
    lens.height = b.height;
    std::vector<FramedPoint> points = framedPoints();
    if (points.empty())
        for (const auto& s : board_->board().listSommets)
            points.push_back({board_->planet(s->index).absolutePosition(), s->radius});
    if (points.empty())
        return std::nullopt;
    return frameView(points, lens, freeArea(), framingMinDistance);
}

double CameraRig::farthestSteadyZoom() const {
    double farthest = steadyFarthestAtLeast;
    if (const std::optional<Framing> framing = liveBoardFraming())
        farthest = std::max(farthest, steadyFarthestFactor * framing->distance);
    return farthest;
}

void CameraRig::steadyProgress(double dt, ScrollBand band, double now) {
    // A board coming back from the menu grows to its size first: framed small, it would
    // overflow the view once grown.
    const bool fullSize = glm::length(board_->scale - glm::vec3(1.0f)) < 0.01f;
    if (framePending_ && fullSize) {
        framePending_ = false;
        const std::optional<Framing> framing = liveBoardFraming();
        if (framing) {
            const glm::vec3 forward =
                glm::normalize(cameraTarget_->absolutePosition() - camera_->absolutePosition());
            // From afar (a new game) it is the opening flight.
            const bool fromAfar =
                glm::length(camera_->absolutePosition() - framing->target) > 2.5 * framing->distance;
            glideTo(framing->target - forward * static_cast<float>(framing->distance),
                    framing->target, fromAfar ? openingGlideSeconds : framingGlideSeconds, now);
        }
    }
    if (glide_) {
        const Glide& g = *glide_;
        const double s = g.seconds > 0 ? std::clamp((now - g.start) / g.seconds, 0.0, 1.0) : 1.0;
        const float e = static_cast<float>(eased(s));
        place(g.fromEye + (g.toEye - g.fromEye) * e, g.fromLook + (g.toLook - g.fromLook) * e);
        if (s >= 1)
            glide_.reset();
        return;
    }
    // Keep the aim point where it is: it glides only in a glide.
    cameraTarget_->goal = cameraTarget_->absolutePosition();
    if (band != ScrollBand::None) {
        const float step = static_cast<float>(bandPanRate * dt * camera_->focalPixels());
        static const glm::vec2 ways[5] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        const glm::vec2 way = ways[static_cast<int>(band)];
        pan(way.x * step, way.y * step);
    }
    // The pad's right stick turns the view while it is held.
    if (spinX_ != 0 || spinY_ != 0)
        orbitCamera(*camera_, -0.1 * spinY_ * dt, -0.2 * spinX_ * dt);
}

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
    // A spin this slow turns the view by a pixel or two a second: it has stopped.
    if (std::abs(spinX_) < stoppedSpin)
        spinX_ = 0;
    if (std::abs(spinY_) < stoppedSpin)
        spinY_ = 0;
}

void CameraRig::resetSpin() {
    spinX_ = spinY_ = 0;
    wheelAccum_ = 0;
}

void CameraRig::placeForNewGame() {
    camera_->setAbsolutePosition({100, 100, 100});
    glide_.reset();
    savedView_.reset();
    ownView_ = false;
    framePending_ = steady_;
}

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
    lastNow_ = now;
    if (steady_ && gameView && board_ && cameraTarget_ && camera_->target == cameraTarget_) {
        wheelAccum_ = 0;
        steadyProgress(dt, band, now);
        return;
    }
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
    // Within a thousandth of its distance the camera has arrived and stays still: the
    // halving steps would go on moving it by ever smaller amounts, redrawing a view that no
    // longer changes.
    if (d > 0 && std::abs(d - desiredDistance_) > arrivedShare * desiredDistance_) {
        // In the game the gap halves every second, a zoom the eye can follow. Behind the menu
        // it halves five times a second, so that the flight in from afar at start-up is over
        // in under three seconds and the menu then rests.
        double factor = std::pow((d + desiredDistance_) / 2 / d, dt);
        if (!gameView)
            factor = (desiredDistance_ + (d - desiredDistance_) * std::exp2(-menuHalvingsPerSecond * dt)) / d;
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
    area.bottom = static_cast<float>(b.height) - kMenuStripHeight - bottomReserve_ - band;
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
