#pragma once
// The first game that teaches, in the real scene: the menu's "Learn to play" button, the offer
// made once at a first start, and the lesson panel along the bottom of the game view with the
// step's text, its Skip (or Next) and Leave buttons. Each step's board is played as a real
// game; the part hears the match's events every frame and tells the course, which says what to
// do next. A part of the main window.
#include <cstddef>

#include "app/tutorialcourse.h"

namespace vx {

class TForm1;
class MenuForm;
class GuiRoot;
class GuiPanel;
class GuiLabel;
class GuiButton;
class GuiTextView;

class Tutorial {
  public:
    explicit Tutorial(TForm1& form) : form_(form) {}

    // The menu's button, the offer beside the menu's panels and the lesson panel.
    void build(MenuForm& menu, GuiRoot& controls);
    // At the first start of a run whose settings are kept, the offer shows in place of the
    // score panel until the player answers it or starts a game.
    void offerAtFirstStart(bool offeredBefore);
    // Whether the offer was made (kept in the settings, so that it is made once).
    bool offered() const { return offered_; }

    // "Learn to play": from the first step, in the game view.
    void start();
    // The player leaves the course; the menu comes.
    void leave();
    const TutorialCourse& course() const { return course_; }
    bool running() const { return course_.running(); }
    // A step is done and waits for Next: the board takes no cut, no light, no take-back.
    bool holdsBoard() const { return course_.holdsBoard(); }

    // --- input ---
    // The lesson's keys in the game view: N skips the step (or goes on once it is done),
    // X leaves, Return goes on once a step is done. True when the key was the lesson's.
    bool keyDown(int key);
    // Whether a window pixel lies on the lesson panel (a press there is not the board's).
    bool onPanel(int x, int y) const;
    // A game was started: one the course did not start ends the course.
    void gameStarted();

    // --- every frame ---
    // Hears what the match did since the last frame, places the panel and the menu's button,
    // and captions them in the current language.
    void frameStep();
    // Pixels the panel takes above the menu strip in the game view (0 when it is not shown):
    // the board is framed above it.
    float panelReserve() const;

  private:
    void act(LessonAction action);
    void loadBoard();
    void showText();
    void layOut();
    void answerOffer();
    void report(const char* what) const;

    TForm1& form_;
    TutorialCourse course_;
    // The match's events of the step's game heard so far.
    std::size_t eventsHeard_ = 0;
    bool gameOverHeard_ = false;
    // A board of the course is being put in place (its gameStarted is the course's own).
    bool loading_ = false;
    bool offered_ = false;
    MenuForm* menu_ = nullptr;
    GuiButton* learnButton_ = nullptr;
    GuiPanel* offerPanel_ = nullptr;
    GuiTextView* offerText_ = nullptr;
    GuiButton* offerButton_ = nullptr;
    GuiButton* notNowButton_ = nullptr;
    GuiPanel* panel_ = nullptr;
    GuiLabel* stepLabel_ = nullptr;
    GuiTextView* text_ = nullptr;
    GuiButton* skipButton_ = nullptr;
    GuiButton* leaveButton_ = nullptr;
};

} // namespace vx
