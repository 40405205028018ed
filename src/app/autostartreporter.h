#pragma once
// What the game says on the standard output when asked to (--autostart, --report): lines that a
// test or a script waits for instead of watching the screen, and the back-to-back games of
// --autostart. A part of the main window: it reads the menu, the match and the window's glide.
#include <cstddef>
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace vx {

class TForm1;

class AutostartReporter {
  public:
    explicit AutostartReporter(TForm1& form) : form_(form) {}

    // Whether cuts, picks and games are reported on the standard output.
    bool reportingGames() const;
    // With --report, a line for each change since the last frame: the menu coming to rest,
    // a box ticked or unticked, a field's text, the focus, the volume, the language.
    void reportMenuState();
    // With --report, during a person's turn in a still view: where to point to cut each live
    // link, once for each turn and view ("aim view: ..." with the window's place, then
    // "aim N X Y CLEARANCE" in window pixels, then "aim ready").
    void reportAimPoints();
    // With --report, a line when the frames slow down to the resting rate or come back.
    void reportFramePace(bool resting);
    // With --report, the frames per second of the last second while the game view is shown
    // ("frame rate 57.3"), for measuring what a player sees in play.
    void reportFrameRate(double framesPerSecond) const;
    // With autostart, a line when the view switches between the menu and the game.
    void reportView(bool game) const;
    // A line for the cut of edge `number` by seat `seat` (0 or 1) and the scores after it.
    void reportCut(int number, int seat) const;
    // With --seed, reseeds the generator for the board about to be made.
    void seedBoard();
    // A new game is set up: it is counted and its line goes out; a board without a link is
    // over at once.
    void gameStarted();
    // The end of a game: its line, and with autostart the next game's start time.
    void gameEnded();
    // With autostart and more games to play, the next one starts once its time has come.
    void startNextGameWhenDue();
    // With autostart, a next game is waiting for its start time.
    bool nextGameDue() const { return nextGameAt_ >= 0; }

  private:
    TForm1& form_;
    // What the last report said, so that only changes make lines.
    bool reportedRest_ = false;
    std::map<std::string, std::string> reportedControls_;
    std::string reportedLanguage_;
    std::string reportedVolume_;
    bool reportedResting_ = false;
    // The view and the turn the last aim points were for.
    struct AimKey {
        glm::vec3 eye{0.0f}, look{0.0f};
        std::size_t cuts = 0;
        // Every cut, hint and take-back: a cut taken back is a new turn on the same links.
        std::size_t events = 0;
        int width = 0, height = 0;
        bool operator==(const AimKey&) const = default;
    };
    AimKey reportedAim_;
    AimKey lastFrameAim_;
    // Games begun in this run; with autostart, when the next game starts (negative: none due).
    long gamesStarted_ = 0;
    double nextGameAt_ = -1;
};

} // namespace vx
