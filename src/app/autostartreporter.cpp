#include "app/autostartreporter.h"

#include <cstdio>

#include "ai/levels.h"
#include "app/aimpoints.h"
#include "app/mainform.h"
#include "core/random.h"
#include "engine/gui/checkbox.h"
#include "engine/gui/edit.h"
#include "menu/languages.h"

namespace vx {

namespace {

// Every check box's tick, every field's text and the focus under a node, by control name.
void collectControls(const Node& node, std::map<std::string, std::string>& out) {
    for (const auto& child : node.children()) {
        if (auto* box = dynamic_cast<const GuiCheckBox*>(child.get()))
            out[box->name] = box->checked() ? "ticked" : "unticked";
        else if (auto* edit = dynamic_cast<const GuiEdit*>(child.get()))
            out[edit->name] = "text \"" + edit->caption + "\"";
        if (auto* control = dynamic_cast<const GuiControl*>(child.get());
            control && control->focused())
            out["focus"] = control->name;
        collectControls(*child, out);
    }
}

} // namespace

bool AutostartReporter::reportingGames() const {
    return form_.options().autostart || form_.options().report;
}

void AutostartReporter::reportMenuState() {
    std::map<std::string, std::string> now;
    now["focus"] = "";
    collectControls(form_.world.controls(), now);
    // The level buttons step through the computer's levels; their state is the level.
    now["p1LevelButton"] =
        std::string("level ") + levelName(ComputerLevel(form_.menuBridge.menu().computerLevel(0)));
    now["p2LevelButton"] =
        std::string("level ") + levelName(ComputerLevel(form_.menuBridge.menu().computerLevel(1)));
    bool changed = false;
    for (const auto& [name, state] : now) {
        auto was = reportedControls_.find(name);
        if (was != reportedControls_.end() && was->second == state)
            continue;
        if (name == "focus")
            std::printf("focus %s\n", state.empty() ? "none" : state.c_str());
        else
            std::printf("control %s %s\n", name.c_str(), state.c_str());
        changed = true;
    }
    reportedControls_ = std::move(now);
    char volume[32];
    std::snprintf(volume, sizeof volume, "%g", form_.menuBridge.menu().settings().volume);
    if (volume != reportedVolume_) {
        reportedVolume_ = volume;
        std::printf("volume %s\n", volume);
        changed = true;
    }
    if (currentLanguage() != reportedLanguage_) {
        reportedLanguage_ = currentLanguage();
        std::printf("language %s\n", reportedLanguage_.c_str());
        changed = true;
    }
    // At rest: the window has glided to its place and size and the menu stands where the view
    // puts it, so a point of the menu's layout is where a click lands.
    const Bounds b = form_.frame().bounds();
    const bool gameView = form_.inGameView();
    const bool rest = form_.windowGlide.atTarget() &&
                      form_.menuBridge.menu().menuAtRest(b.width, b.height, gameView);
    if (rest && !reportedRest_) {
        std::printf("menu at rest: %s view, window %dx%d at %d,%d\n", gameView ? "game" : "menu",
                    b.width, b.height, b.left, b.top);
        changed = true;
    }
    reportedRest_ = rest;
    if (changed)
        std::fflush(stdout);
}

void AutostartReporter::reportAimPoints() {
    const TForm1& f = form_;
    const GrapheView* board = f.matchLink.board();
    if (!f.options().report || !board || !f.inGameView() || !f.match.gameInProgress() ||
        !f.match.personToMove() || f.cameraRig.gliding() || f.matchLink.resultShowing())
        return;
    const Camera& camera = f.cameraRig.camera();
    const Bounds b = f.frame().bounds();
    AimKey key{camera.absolutePosition(), camera.lookPoint(), f.match.cutHistory().size(),
               f.match.events().size(), b.width, b.height};
    // Once the view has held still for a frame, and not again until it or the turn changes.
    const bool still = key == lastFrameAim_;
    lastFrameAim_ = key;
    if (!still || key == reportedAim_)
        return;
    reportedAim_ = key;
    const std::vector<AimPoint> points = aimPoints(*board, camera, f.cameraRig.freeArea());
    std::size_t live = 0;
    for (const auto& a : board->board().listAretes)
        live += a->removed ? 0 : 1;
    std::printf("aim view: %zu cuts, %zu of %zu live links in view, window %dx%d at %d,%d\n",
                key.cuts, points.size(), live, b.width, b.height, b.left, b.top);
    for (const AimPoint& p : points)
        std::printf("aim %d %.1f %.1f %.1f\n", p.number, p.pixel.x, p.pixel.y, p.clearance);
    const AimPoint sky = skyPoint(*board, camera, f.cameraRig.freeArea());
    std::printf("aim sky %.1f %.1f %.1f\n", sky.pixel.x, sky.pixel.y, sky.clearance);
    std::printf("aim ready\n");
    std::fflush(stdout);
}

void AutostartReporter::reportView(bool game) const {
    if (!form_.options().autostart || game == form_.inGameView())
        return;
    std::printf("view: %s\n", game ? "game" : "menu");
    std::fflush(stdout);
}

void AutostartReporter::reportCut(int number, int seat) const {
    if (!reportingGames())
        return;
    const MatchController& match = form_.match;
    const int s1 = match.score(0), s2 = match.score(1);
    std::printf("cut %d by player %d: %d-%d\n", number, seat + 1, s1, s2);
    std::fflush(stdout);
}

void AutostartReporter::seedBoard() {
    if (!form_.options().seed)
        return;
    // Game k of the run gets its own seed, the same for the same --seed whatever happened
    // between the games (frames, particles and sounds draw from the generator too).
    const std::uint64_t k = static_cast<std::uint64_t>(gamesStarted_);
    seedRandom(*form_.options().seed ^ (k * 0x9E3779B97F4A7C15ULL));
}

void AutostartReporter::gameStarted() {
    const MatchController& match = form_.match;
    ++gamesStarted_;
    nextGameAt_ = -1;
    if (reportingGames() && match.board()) {
        std::printf("game %ld: %zu planets, %d linked\n", gamesStarted_,
                    match.board()->listSommets.size(), match.board()->liveSommetCount());
        std::fflush(stdout);
    }
    // A board without a link is over before its first cut.
    if (match.board() && !match.gameInProgress())
        gameEnded();
}

void AutostartReporter::gameEnded() {
    const MatchController& match = form_.match;
    if (reportingGames()) {
        std::printf("game over: %d-%d\n", match.score(0), match.score(1));
        if (match.lastResult() && match.lastResult()->personPlayed)
            std::printf("help: %d hints, %d take-backs\n", match.hintsGiven(), match.takeBacks());
        std::fflush(stdout);
    }
    const FormOptions& options = form_.options();
    if (options.autostart && (options.games == 0 || gamesStarted_ < options.games))
        nextGameAt_ = form_.now() + 1.0;
}

void AutostartReporter::startNextGameWhenDue() {
    if (nextGameAt_ < 0 || form_.now() < nextGameAt_)
        return;
    nextGameAt_ = -1;
    // Back-to-back games go straight on: the last game's result gives way to the next board.
    form_.matchLink.putResultAway();
    form_.match.newGame(form_.menuBridge.menu().matchSetup());
    form_.setView(true);
}

void AutostartReporter::reportFramePace(bool resting) {
    if (!form_.options().report || resting == reportedResting_)
        return;
    reportedResting_ = resting;
    std::printf(resting ? "frames at the resting rate\n" : "frames at the full rate\n");
    std::fflush(stdout);
}

void AutostartReporter::reportFrameRate(double framesPerSecond) const {
    if (!form_.options().report || !form_.inGameView())
        return;
    std::printf("frame rate %.1f\n", framesPerSecond);
    std::fflush(stdout);
}

} // namespace vx
