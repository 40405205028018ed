// The first game that teaches, in the real scene.
//
// Sections (search for "// ===== N."):
//   1. Building   the menu's button, the offer and the lesson panel
//   2. The course starting, leaving, the keys, the boards of the steps
//   3. Frames     hearing the match, laying out and captioning
#include "app/tutorial.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/mainform.h"
#include "board/boardtext.h"
#include "core/assertion.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/textview.h"
#include "engine/gui/window.h"
#include "engine/platform/event.h"
#include "menu/framesizes.h"
#include "menu/languages.h"
#include "menu/menuform.h"

namespace vx {

namespace {

// The menu window's place in the design layout: its controls are laid out from (0, 50).
constexpr float kMenuDesignTop = 50;
// "Learn to play" takes the fourth place of the row of Quit, Help and About; while the Back
// button holds that place (a board exists), it takes the Continue button's, which shows only
// before any board.
constexpr GuiRect kLearnPlace{430, 470, 130, 50};
constexpr GuiRect kLearnPlaceBesideBack{48, 530, 215, 40};
// The lesson panel along the bottom of the game view, above the menu strip.
constexpr float kPanelHeight = 104, kPanelGap = 6, kPanelMaxWidth = 860, kPanelButtonWidth = 150;

template <class T>
T& make(Node& parent, const char* name, GuiRect rect, bool visible = true) {
    T& c = parent.add<T>(name);
    c.rect = rect;
    c.visible = visible;
    return c;
}

// Puts the value in place of each {name} of the text.
void fill(std::string& text, const std::string& name, const std::string& value) {
    const std::string key = "{" + name + "}";
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// The paragraph of a text view, set again only when it changed (a new layout otherwise).
void showParagraph(GuiTextView& view, const std::string& text) {
    if (view.paragraphs().size() == 1 && view.paragraphs()[0].text == text)
        return;
    GuiTextView::Paragraph p;
    p.text = text;
    view.setParagraphs({p});
    view.scrollToTop();
}

// The built-in English of the lesson's lines, for a language file that lacks them.
const char* englishOf(TextId id) {
    switch (id) {
    case TextId::lessonCut: return "Cutting a link. Move the pointer onto a link: it lights up. Click to cut it.";
    case TextId::lessonCutDone: return "Well done: the link is cut.";
    case TextId::lessonCapture: return "A capture. Cut the last link of a planet.";
    case TextId::lessonCaptureRetry: return "That cut captured nothing, so it is taken back.";
    case TextId::lessonCaptureDone: return "Captured!";
    case TextId::lessonDoubleCapture: return "A double capture. Cut the link of two planets linked only to each other.";
    case TextId::lessonDoubleCaptureRetry: return "That cut did not capture two planets, so it is taken back.";
    case TextId::lessonDoubleCaptureDone: return "Two planets with one cut!";
    case TextId::lessonTurnPasses: return "The turn always passes. Capture the planet with one link.";
    case TextId::lessonTurnPassesDone: return "Even after a capture, the turn went to the computer.";
    case TextId::lessonCarelessCut: return "A careless cut. Cut any link and watch the computer.";
    case TextId::lessonCarelessCutDone: return "Your cut left a planet with one link, and the computer took it.";
    case TextId::lessonHint: return "Hints. Press H or click Hint.";
    case TextId::lessonTakeBack: return "Take-back. Cut a link, then press Backspace or click Undo.";
    case TextId::lessonTakeBackDone: return "Well done.";
    case TextId::lessonBeginnerGame: return "Now a short game against the beginner. Good luck!";
    default: return "That is all.";
    }
}

} // namespace

// ===== 1. Building =====

void Tutorial::build(MenuForm& menu, GuiRoot& controls) {
    menu_ = &menu;
    GuiWindow& w = *menu.menuWindow;
    learnButton_ = &make<GuiButton>(w, "learnToPlayButton", kLearnPlace);
    learnButton_->caption = "Learn to play";
    learnButton_->onClick = [this](GuiButton&) { start(); };
    menu.attachButtonSounds(*learnButton_);

    // The offer stands where the score panel does, which has nothing to show before a game; the
    // row under it (the kept games and the reset) stays free.
    offerPanel_ = &make<GuiPanel>(w, "tutorialOfferPanel", GuiRect{570, 100, 200, 395}, false);
    offerText_ = &make<GuiTextView>(*offerPanel_, "tutorialOfferText", GuiRect{580, 115, 180, 120});
    offerButton_ = &make<GuiButton>(*offerPanel_, "tutorialOfferButton", GuiRect{585, 250, 170, 46});
    notNowButton_ = &make<GuiButton>(*offerPanel_, "tutorialNotNowButton", GuiRect{585, 306, 170, 32});
    offerButton_->onClick = [this](GuiButton&) { start(); };
    notNowButton_->onClick = [this](GuiButton&) {
        answerOffer();
        menu_->controls.setFocus(learnButton_);
    };
    menu.attachButtonSounds(*offerButton_);
    menu.attachButtonSounds(*notNowButton_);

    panel_ = &make<GuiPanel>(controls, "tutorialPanel", GuiRect{0, 0, 10, 10}, false);
    stepLabel_ = &make<GuiLabel>(*panel_, "tutorialStepLabel", GuiRect{0, 0, 10, 10});
    stepLabel_->font = Font{"DejaVu Sans Condensed", true, 12};
    stepLabel_->colour = rgb255(166, 202, 240);
    text_ = &make<GuiTextView>(*panel_, "tutorialText", GuiRect{0, 0, 10, 10});
    skipButton_ = &make<GuiButton>(*panel_, "tutorialSkipButton", GuiRect{0, 0, 10, 10});
    leaveButton_ = &make<GuiButton>(*panel_, "tutorialLeaveButton", GuiRect{0, 0, 10, 10});
    skipButton_->onClick = [this](GuiButton&) { act(course_.skip()); };
    leaveButton_->onClick = [this](GuiButton&) { leave(); };
}

void Tutorial::offerAtFirstStart(bool offeredBefore) {
    // A run shaped by the command line keeps no settings: the offer would come back each time.
    const FormOptions& options = form_.options();
    if (offeredBefore || !offerPanel_ || options.autostart || options.iaSpeed > 0)
        return;
    offered_ = true;
    offerPanel_->visible = true;
    menu_->scorePanel->visible = false;
    report("offered");
}

void Tutorial::answerOffer() {
    if (!offerPanel_ || !offerPanel_->visible)
        return;
    offerPanel_->visible = false;
    menu_->scorePanel->visible = true;
}

// ===== 2. The course =====

void Tutorial::start() {
    answerOffer();
    act(course_.begin());
}

void Tutorial::leave() {
    if (!course_.running())
        return;
    course_.leave();
    report("left");
    panel_->visible = false;
    // The lesson's board stays behind the menu; the next game replaces it.
    form_.setView(false);
}

bool Tutorial::keyDown(int key) {
    if (!course_.running() || !form_.inGameView())
        return false;
    const bool lastStep = course_.step() == LessonStep::beginnerGame;
    if (key == 'x') {
        leave();
        return true;
    }
    // At the end of the last game the result takes the other keys.
    if (lastStep && course_.phase() == LessonPhase::done)
        return false;
    if (key == 'n' || (key == keys::Return && course_.phase() == LessonPhase::done)) {
        act(course_.skip());
        return true;
    }
    return false;
}

bool Tutorial::onPanel(int x, int y) const {
    return panel_ && panel_->visible &&
           panel_->rect.contains(static_cast<float>(x), static_cast<float>(y));
}

void Tutorial::gameStarted() {
    if (loading_)
        return;
    // A game of the menu's (New game, Continue) replaces the lesson, and answers the offer.
    answerOffer();
    form_.keeper.holdSaves(false);
    if (course_.running()) {
        course_.leave();
        report("left");
    }
}

void Tutorial::act(LessonAction action) {
    switch (action) {
    case LessonAction::nothing: return;
    case LessonAction::loadBoard: loadBoard(); break;
    case LessonAction::takeBackCut:
        form_.match.takeBack();
        report("cut taken back");
        break;
    case LessonAction::showText: break;
    }
    showText();
    if (!course_.running()) {
        report("over");
        return;
    }
    char line[80];
    std::snprintf(line, sizeof line, "step %d %s%s", course_.stepNumber(),
                  TutorialCourse::name(course_.step()),
                  course_.phase() == LessonPhase::done ? " done" : "");
    if (action != LessonAction::takeBackCut)
        report(line);
}

void Tutorial::loadBoard() {
    const LessonStep step = course_.step();
    const LessonBoard board = lessonBoard(step);
    // The lessons' boards are not games to continue or to keep; the last game is a real one.
    form_.keeper.holdSaves(board.text != nullptr);
    form_.matchLink.putResultAway();
    // The new board is framed above the panel from its first frame.
    form_.cameraRig.reserveBottom(kPanelHeight + 2 * kPanelGap);
    loading_ = true;
    if (board.text) {
        BoardTextResult read = readBoardText(std::string(board.text));
        check(read.board != nullptr, "a lesson's board reads");
        // The learner opens every lesson.
        form_.match.resumeGame(lessonSetup(step), 0, std::move(read.board), {});
    } else {
        form_.match.newGame(lessonSetup(step));
    }
    loading_ = false;
    eventsHeard_ = 0;
    gameOverHeard_ = false;
    form_.setView(true);
}

// ===== 3. Frames =====

void Tutorial::frameStep() {
    if (!panel_)
        return;
    if (course_.running() && form_.match.board()) {
        // The events of the step's game in their order; a take-back the course asks for is
        // heard too, and changes nothing.
        while (course_.running() && eventsHeard_ < form_.match.events().size()) {
            const MatchEvent event = form_.match.events()[eventsHeard_++];
            act(course_.heard(event));
        }
        if (course_.running() && course_.step() == LessonStep::beginnerGame && !gameOverHeard_ &&
            !form_.match.gameInProgress()) {
            gameOverHeard_ = true;
            act(course_.gameOver());
        }
    }
    if (!form_.pointer.buttonDown())
        for (GuiButton* b : {learnButton_, offerButton_, notNowButton_, skipButton_, leaveButton_})
            b->pressed = false;
    layOut();
}

void Tutorial::showText() {
    if (!course_.running()) {
        panel_->visible = false;
        return;
    }
    const TextId id = course_.text();
    showParagraph(*text_, textOr(id, englishOf(id)));
}

void Tutorial::layOut() {
    const MenuForm& m = *menu_;
    // The menu's button follows the menu window, which slides.
    const GuiRect place = m.backButton->visible ? kLearnPlaceBesideBack : kLearnPlace;
    learnButton_->rect = GuiRect{m.menuWindow->left() + place.left,
                                 m.menuWindow->top() - kMenuDesignTop + place.top, place.width,
                                 place.height};
    learnButton_->caption = textOr(TextId::learnToPlay, "Learn to play");
    if (offerPanel_->visible) {
        showParagraph(*offerText_,
                      textOr(TextId::tutorialOffer,
                             "New to Vortalix 3D? A short guided game shows you how to play."));
        offerButton_->caption = learnButton_->caption;
        notNowButton_->caption = textOr(TextId::notNow, "Not now");
    }

    const bool show = form_.inGameView() && course_.running();
    panel_->visible = show;
    if (!show)
        return;
    const Bounds b = form_.frame().bounds();
    const float width =
        std::min(static_cast<float>(b.width - 2 * kBorderWidth - 16), kPanelMaxWidth);
    const float left = (static_cast<float>(b.width) - width) / 2;
    const float top = static_cast<float>(b.height - kMenuStripHeight) - kPanelGap - kPanelHeight;
    panel_->rect = GuiRect{left, top, width, kPanelHeight};
    const float textWidth = width - kPanelButtonWidth - 26;
    stepLabel_->rect = GuiRect{left + 10, top + 4, textWidth, 18};
    text_->rect = GuiRect{left + 4, top + 22, textWidth + 6, kPanelHeight - 26};
    const float buttonLeft = left + width - kPanelButtonWidth - 10;
    skipButton_->rect = GuiRect{buttonLeft, top + 10, kPanelButtonWidth, 38};
    leaveButton_->rect = GuiRect{buttonLeft, top + 56, kPanelButtonWidth, 38};

    std::string count = textOr(TextId::tutorialStepCount, "Step {step} of {steps}");
    fill(count, "step", std::to_string(course_.stepNumber()));
    fill(count, "steps", std::to_string(kLessonStepCount));
    stepLabel_->caption = count;
    const bool done = course_.phase() == LessonPhase::done;
    const bool end = done && course_.step() == LessonStep::beginnerGame;
    skipButton_->visible = !end;
    skipButton_->caption = done ? textOr(TextId::tutorialNext, "Next (N)")
                                : textOr(TextId::tutorialSkip, "Skip (N)");
    leaveButton_->caption = textOr(TextId::tutorialLeave, "Leave (X)");
    showText();
}

float Tutorial::panelReserve() const {
    return panel_ && panel_->visible ? kPanelHeight + 2 * kPanelGap : 0;
}

void Tutorial::report(const char* what) const {
    if (!form_.reporter.reportingGames())
        return;
    std::printf("tutorial: %s\n", what);
    std::fflush(stdout);
}

} // namespace vx
