// What the game says on the standard output when asked to (--autostart, --report): lines that a
// test or a script waits for instead of watching the screen, and the back-to-back games.
#include <cstdio>

#include "app/mainform.h"
#include "ai/levels.h"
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

void TForm1::reportMenuState() {
    std::map<std::string, std::string> now;
    now["focus"] = "";
    collectControls(*world.GLBaseControl1, now);
    // The level buttons step through the computer's levels; their state is the level.
    now["p1LevelButton"] = std::string("level ") + levelName(ComputerLevel(menu->computerLevel(0)));
    now["p2LevelButton"] = std::string("level ") + levelName(ComputerLevel(menu->computerLevel(1)));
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
    std::snprintf(volume, sizeof volume, "%g", menuLink_->masterVolume());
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
    Bounds b = frame_.bounds();
    const bool rest = b.left == targetLeft && b.top == targetTop && b.width == targetWidth &&
                      b.height == targetHeight && menu->menuAtRest(b.width, b.height, inGameView);
    if (rest && !reportedRest_) {
        std::printf("menu at rest: %s view, window %dx%d at %d,%d\n", inGameView ? "game" : "menu",
                    b.width, b.height, b.left, b.top);
        changed = true;
    }
    reportedRest_ = rest;
    if (changed)
        std::fflush(stdout);
}

void TForm1::seedBoard() {
    if (!options_.seed)
        return;
    // Game k of the run gets its own seed, the same for the same --seed whatever happened
    // between the games (frames, particles and sounds draw from the generator too).
    const std::uint64_t k = static_cast<std::uint64_t>(gamesStarted_);
    seedRandom(*options_.seed ^ (k * 0x9E3779B97F4A7C15ULL));
}

void TForm1::newGameFinished() {
    pointer.buttonDown = false;
    ++gamesStarted_;
    nextGameAt_ = -1;
    if (reportingGames() && match.board) {
        std::printf("game %ld: %zu planets, %d linked\n", gamesStarted_,
                    match.board->listSommets.size(), match.board->liveSommetCount());
        std::fflush(stdout);
    }
    // A board without a link is over before its first cut.
    if (match.board && !match.gameInProgress())
        gameEnded();
}

void TForm1::gameEnded() {
    if (reportingGames()) {
        std::printf("game over: %d-%d\n", match.players[0]->score, match.players[1]->score);
        if (!match.helpCaption.empty())
            std::printf("help: %d hints, %d take-backs\n", match.hintsGiven, match.takeBacks);
        std::fflush(stdout);
    }
    if (options_.autostart && (options_.games == 0 || gamesStarted_ < options_.games))
        nextGameAt_ = now_ + 1.0;
}

void TForm1::startNextGameWhenDue() {
    if (nextGameAt_ < 0 || now_ < nextGameAt_)
        return;
    nextGameAt_ = -1;
    // Back-to-back games go straight on: the last game's result gives way to the next board.
    resultShowing = false;
    match.newGame();
    setView(true);
}

void TForm1::reportFramePace(bool resting) {
    if (!options_.report || resting == reportedResting_)
        return;
    reportedResting_ = resting;
    std::printf(resting ? "frames at the resting rate\n" : "frames at the full rate\n");
    std::fflush(stdout);
}

} // namespace vx
