/*
 * Runs the replay part of the main window: a list of kept games, paged in a modal window, and a
 * control bar over the game view for stepping through one record. Opening a row reads the file,
 * rebuilds the match board at cut 0 and starts a background analysis. Each move through the record
 * goes through moveReplay with saves held and the match tally restored afterwards, so replayed
 * positions neither save nor count. frameStep, called each frame, collects the finished analysis,
 * advances playback on a timer and lays out the bar. playOn hands the current position back to
 * normal play.
 */
#include "app/replayview.h"

#include <algorithm>
#include <cstdio>

#include "app/mainform.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/root.h"
#include "engine/gui/window.h"
#include "engine/platform/event.h"
#include "menu/framesizes.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "menu/textid.h"

namespace vx {

namespace {

// Puts each {name} of a line's template in its place.
void fill(std::string& text, const std::string& name, const std::string& value) {
    const std::string key = "{" + name + "}";
    // The search resumes after the inserted value, so a value that itself contains the key is not
    // expanded again.
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// --- the list window, in the menu's 800 x 600 design ---
constexpr float kListLeft = 90, kListTop = 96, kListWidth = 620, kListHeight = 450;
constexpr float kRowLeft = 110, kRowTop = 136, kRowWidth = 580, kRowHeight = 30, kRowPitch = 33;
constexpr float kListFooterTop = 510;

// --- the replay's controls above the game view's strip ---
constexpr float kBarHeight = 28, kBarGap = 6, kLabelHeight = 22;

const glm::vec4 kFlagColour = rgb255(255, 140, 90);
const glm::vec4 kFineColour = rgb255(160, 230, 160);
const glm::vec4 kPlainColour = rgb255(255, 251, 240);
const glm::vec4 kDamagedColour = rgb255(190, 150, 150);

} // namespace

ReplayView::~ReplayView() {
    // Analysis threads may still run after a replay closes; each is joined here, so the view
    // outlives every worker that holds a job.
    for (std::thread& t : workers_)
        if (t.joinable())
            t.join();
}

std::string ReplayView::text(TextId id, const char* fallback) const { return textOr(id, fallback); }

// ===== the part's life =====

void ReplayView::build(MenuForm& menu, GuiRoot& controls) {
    // In the score panel's bottom-left corner, beside the reset button; a child of the window,
    // so that it stays while the first start's offer stands in place of the panel.
    GuiButton& open = menu.menuWindow->add<GuiButton>("replaysButton");
    open.rect = GuiRect{590, 505, 95, 25};
    open.onClick = [this](GuiButton&) { openList(); };
    open.visible = false;
    menu.attachButtonSounds(open);
    replaysButton_ = &open;

    GuiWindow& w = menu.menuWindow->add<GuiWindow>("replayList");
    w.rect = GuiRect{kListLeft, kListTop, kListWidth, kListHeight};
    w.modal = true;
    w.visible = false;
    listWindow_ = &w;
    for (int k = 0; k < kReplayRowsPerPage; ++k) {
        GuiButton& row = w.add<GuiButton>("replayRow" + std::to_string(k));
        row.rect = GuiRect{kRowLeft, kRowTop + kRowPitch * static_cast<float>(k), kRowWidth,
                           kRowHeight};
        row.font = Font{"DejaVu Sans Condensed", false, 13};
        // The row index is fixed at build time; the entry it opens is worked out on click from the
        // current page.
        row.onClick = [this, k](GuiButton&) { openRow(page_ * kReplayRowsPerPage + k); };
        menu.attachButtonSounds(row);
        rows_.push_back(&row);
    }
    GuiLabel& status = w.add<GuiLabel>("replayStatusLabel");
    status.rect = GuiRect{kRowLeft, kRowTop + kRowPitch * kReplayRowsPerPage, kRowWidth, 40};
    status.font = Font{"DejaVu Sans Condensed", false, 11};
    status.colour = kDamagedColour;
    status.keepEnd = true;
    statusLabel_ = &status;
    auto footerButton = [&](const char* name, float left, float width, auto action) {
        GuiButton& b = w.add<GuiButton>(name);
        b.rect = GuiRect{left, kListFooterTop, width, 26};
        b.onClick = [this, action](GuiButton&) { (this->*action)(); };
        menu.attachButtonSounds(b);
        return &b;
    };
    previousButton_ = footerButton("replayPreviousButton", kRowLeft, 120, &ReplayView::openList);
    previousButton_->onClick = [this](GuiButton&) {
        // Paging back stops at the first page; the button is also hidden there by fillList.
        if (page_ > 0) {
            --page_;
            fillList();
        }
    };
    nextButton_ = footerButton("replayNextButton", kRowLeft + 130, 120, &ReplayView::openList);
    nextButton_->onClick = [this](GuiButton&) {
        // Moves on only when the next page starts inside the list: with ten rows per page and 25
        // games, page 2 starts at index 20, which is below 25, while page 3 would start at 30.
        if ((page_ + 1) * kReplayRowsPerPage < list_.size()) {
            ++page_;
            fillList();
        }
    };
    GuiLabel& page = w.add<GuiLabel>("replayPageLabel");
    page.rect = GuiRect{kRowLeft + 260, kListFooterTop, 200, 26};
    page.font = Font{"DejaVu Sans Condensed", false, 12};
    pageLabel_ = &page;
    closeButton_ =
        footerButton("replayCloseButton", kRowLeft + kRowWidth - 110, 110, &ReplayView::closeList);

    // The replay's controls: a bar over the game view's strip, and the step's line over it.
    auto barButton = [&](const char* name, float width) {
        GuiButton& b = controls.add<GuiButton>(name);
        b.rect = GuiRect{0, 0, width, kBarHeight};
        b.visible = false;
        b.font = Font{"DejaVu Sans Condensed", true, 13};
        return &b;
    };
    backButton_ = barButton("replayBackButton", 40);
    backButton_->caption = "<";
    backButton_->onClick = [this](GuiButton&) { stepBy(-1); };
    playButton_ = barButton("replayPlayButton", 90);
    playButton_->onClick = [this](GuiButton&) { togglePlay(); };
    forwardButton_ = barButton("replayForwardButton", 40);
    forwardButton_->caption = ">";
    forwardButton_->onClick = [this](GuiButton&) { stepBy(1); };
    speedButton_ = barButton("replaySpeedButton", 110);
    // The button cycles through the speeds: below the last one it adds 1, and at the last it adds
    // -speed_, which brings the speed back to 0.
    speedButton_->onClick = [this](GuiButton&) { changeSpeed(speed_ + 1 < kReplaySpeeds ? 1 : -speed_); };
    bestButton_ = barButton("replayBestButton", 140);
    bestButton_->onClick = [this](GuiButton&) { showBest(); };
    playOnButton_ = barButton("replayPlayOnButton", 160);
    playOnButton_->onClick = [this](GuiButton&) { playOn(); };
    GuiLabel& step = controls.add<GuiLabel>("replayStepLabel");
    step.font = Font{"DejaVu Sans", true, 14};
    step.visible = false;
    stepLabel_ = &step;
    GuiLabel& title = controls.add<GuiLabel>("replayTitleLabel");
    title.font = Font{"DejaVu Sans Condensed", false, 12};
    title.visible = false;
    titleLabel_ = &title;
}

void ReplayView::refresh() {
    if (!replaysButton_)
        return;
    replaysButton_->caption = text(TextId::replaysButton, "Replays");
    // The entry button appears only while the keeper keeps games; captions are reread so that a
    // language change takes effect.
    replaysButton_->visible = form_.keeper.keeping();
    listWindow_->caption = text(TextId::replayListTitle, "Kept games");
    previousButton_->caption = text(TextId::replayPrevious, "Previous");
    nextButton_->caption = text(TextId::replayNext, "Next");
    closeButton_->caption = text(TextId::replayClose, "Close");
    if (listShown())
        fillList();
}

void ReplayView::boardCreated() {
    // Boards built by the replay itself arrive while moving_ is set and are ignored; any other new
    // board ends the showing and drops the tally saved at the start.
    if (moving_ || !showing_)
        return;
    showing_ = false;
    playing_ = false;
    bestLitAt_ = -1;
    tally_.reset();
    report("replay closed");
}

void ReplayView::report(const std::string& line) const {
    if (!form_.options().report)
        return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// ===== the list =====

bool ReplayView::listShown() const { return listWindow_ && listWindow_->visible; }

void ReplayView::openList() {
    list_.scan(form_.keeper.gamesFolder());
    page_ = 0;
    statusLabel_->caption.clear();
    listWindow_->visible = true;
    fillList();
    // Focus goes to the first row, or to Close when there is nothing to pick, so the keys always
    // land on a shown control.
    form_.world.controls().setFocus(list_.size() > 0 ? static_cast<GuiControl*>(rows_[0])
                                                     : static_cast<GuiControl*>(closeButton_));
    report("replay list: " + std::to_string(list_.size()) + " games");
}

void ReplayView::closeList() {
    if (!listWindow_->visible)
        return;
    listWindow_->visible = false;
    form_.world.controls().setFocus(replaysButton_);
    report("replay list closed");
}

std::string ReplayView::seatsText(const std::array<Seat, 2>& seats) const {
    auto seat = [&](const Seat& st) {
        if (st.kind == SeatKind::person)
            return text(TextId::person, "human");
        const int level = static_cast<int>(st.level);
        return text(TextId::computer, "computer") + " (" +
               text(levelTextId(level), levelName(st.level)) + ")";
    };
    return seat(seats[0]) + " \u2013 " + seat(seats[1]);
}

void ReplayView::fillList() {
    const std::string damaged = text(TextId::replayDamaged, "damaged:");
    for (int k = 0; k < kReplayRowsPerPage; ++k) {
        GuiButton& row = *rows_[static_cast<std::size_t>(k)];
        const int index = page_ * kReplayRowsPerPage + k;
        // Rows past the end of the list are hidden, which leaves the last page partly empty.
        row.visible = index < list_.size();
        if (!row.visible)
            continue;
        const ReplayEntry& e = list_.entry(index);
        if (e.damaged()) {
            const std::string path = e.path;
            // A damaged entry shows only its file name after the last slash; the full error goes
            // to the status line when the row is opened.
            row.caption = damaged + " " + path.substr(path.find_last_of('/') + 1);
            row.colour = kDamagedColour;
            continue;
        }
        std::string caption = localDateText(e.date) + "    " + seatsText(e.seats);
        if (e.result)
            caption += "    " + std::to_string((*e.result)[0]) + " \u2013 " +
                       std::to_string((*e.result)[1]);
        row.caption = caption;
        row.colour = kPlainColour;
    }
    // The page count rounds up and is at least 1, so an empty list still reads as one page and the
    // Next button stays hidden.
    const int pages = std::max(1, (list_.size() + kReplayRowsPerPage - 1) / kReplayRowsPerPage);
    if (list_.size() == 0) {
        pageLabel_->caption = text(TextId::replayListEmpty, "No game kept yet");
    } else {
        std::string line = text(TextId::replayPage, "Page {page} of {pages}");
        fill(line, "page", std::to_string(page_ + 1));
        fill(line, "pages", std::to_string(pages));
        pageLabel_->caption = line;
    }
    previousButton_->visible = page_ > 0;
    nextButton_->visible = page_ + 1 < pages;
    GuiControl* focus = form_.world.controls().focus();
    // After a page change the focused row may now be hidden; focus then returns to the first row.
    if (focus && !focus->shown() && list_.size() > 0)
        form_.world.controls().setFocus(rows_[0]);
    report("replay page " + std::to_string(page_ + 1) + " of " + std::to_string(pages));
}

bool ReplayView::menuKey(int key) {
    if (!listShown())
        return false;
    switch (key) {
    case keys::Escape: closeList(); return true;
    case keys::PageDown:
        // Page keys are consumed even when there is no page to go to, so they do not reach other
        // handlers.
        if (nextButton_->visible)
            nextButton_->onClick(*nextButton_);
        return true;
    case keys::PageUp:
        if (previousButton_->visible)
            previousButton_->onClick(*previousButton_);
        return true;
    default: return false;
    }
}

void ReplayView::openRow(int row) {
    if (row < 0 || row >= list_.size())
        return;
    const ReplayEntry& e = list_.entry(row);
    if (e.damaged()) {
        statusLabel_->caption = e.error;
        std::fprintf(stderr, "%s\n", e.error.c_str());
        report("replay damaged: " + e.path);
        return;
    }
    openFile(e.path);
}

// ===== the replay =====

bool ReplayView::openFile(const std::string& path) {
    GameRecordRead read = readRecordFile(path);
    if (!read.record) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        if (listShown())
            statusLabel_->caption = read.error;
        report("replay refused: " + path);
        return false;
    }
    start(std::move(*read.record), path);
    return true;
}

void ReplayView::start(GameRecord record, const std::string& name) {
    // The tally is captured only when no replay is showing, so opening a second record keeps the
    // totals from before the first one.
    if (!showing_)
        tally_ = form_.match.tally();
    cursor_.emplace(std::move(record));
    name_ = name;
    playing_ = false;
    bestLitAt_ = -1;
    analysis_.reset();
    analysisReported_ = false;
    // Showing from the start: a board that ends as it is made is no game of the player's.
    showing_ = true;
    // moving_ keeps boardCreated from ending the showing while the board is rebuilt, and held
    // saves keep the replay's boards out of the save file.
    moving_ = true;
    form_.keeper.holdSaves(true);
    // A step of -1 means there is no board yet: the record is built up from nothing to cut 0.
    const bool fits = moveReplay(form_.match, *cursor_, -1, 0);
    form_.keeper.holdSaves(false);
    moving_ = false;
    // Restored whether or not the record fits, so a failed replay leaves the totals as they were.
    form_.match.restoreTally(*tally_);
    if (!fits) {
        showing_ = false;
        std::fprintf(stderr, "vortalix3d: %s: the game does not replay\n", name.c_str());
        return;
    }
    // The new board put the saved game aside: it is still on disk, to be continued.
    form_.keeper.open(form_.options().dataFolder);
    startAnalysis();
    if (listWindow_)
        listWindow_->visible = false;
    form_.setView(true);
    const std::string shortName = name.substr(name.find_last_of('/') + 1);
    report("replay open: " + shortName + ", " + std::to_string(cursor_->stepCount()) + " cuts");
}

void ReplayView::moveTo(int step) {
    if (!cursor_)
        return;
    // An out-of-range target is clamped: step 7 in a record of 5 cuts goes to 5, and -1 goes to 0.
    step = std::clamp(step, 0, cursor_->stepCount());
    moving_ = true;
    form_.keeper.holdSaves(true);
    const bool moved = moveReplay(form_.match, *cursor_, cursor_->step(), step);
    form_.keeper.holdSaves(false);
    moving_ = false;
    form_.match.restoreTally(*tally_);
    // On failure the cursor is not moved, so it still matches whatever the board held before.
    if (!moved) {
        std::fprintf(stderr, "vortalix3d: %s: the game does not replay at cut %d\n",
                     name_.c_str(), step);
        return;
    }
    cursor_->seek(step);
    // A lit best cut and a selection belong to the previous position, so both are cleared.
    bestLitAt_ = -1;
    if (GrapheView* view = form_.matchLink.board())
        view->board().clearSelection();
    report("replay step " + std::to_string(step) + " of " + std::to_string(cursor_->stepCount()) +
           ": " + std::to_string(form_.match.score(0)) + "-" + std::to_string(form_.match.score(1)));
}

void ReplayView::stepBy(int delta) {
    if (!showing_)
        return;
    playing_ = false;
    moveTo(cursor_->step() + delta);
}

void ReplayView::seek(int step) {
    if (!showing_)
        return;
    playing_ = false;
    moveTo(step);
}

void ReplayView::togglePlay() {
    if (!showing_)
        return;
    playing_ = !playing_;
    // Starting playback at the end restarts it from cut 0 rather than stopping at once.
    if (playing_ && cursor_->atEnd())
        moveTo(0);
    nextCutAt_ = now_ + kReplayCutSeconds[speed_];
    report(playing_ ? "replay playing" : "replay paused");
}

void ReplayView::changeSpeed(int delta) {
    speed_ = std::clamp(speed_ + delta, 0, kReplaySpeeds - 1);
    // The earlier deadline is kept, so a switch to a faster speed takes effect without waiting out
    // the slower interval.
    nextCutAt_ = std::min(nextCutAt_, now_ + kReplayCutSeconds[speed_]);
    report("replay speed " + std::to_string(speed_ + 1) + " of " + std::to_string(kReplaySpeeds));
}

void ReplayView::showBest() {
    if (!showing_ || !analysis_)
        return;
    playing_ = false;
    // The position where the cut shown was chosen: one step back.
    int at = cursor_->step();
    // The first press steps back one cut, to the position where the shown cut was chosen; a second
    // press at that same position does not step back again. From step 5 it moves to 4, lights the
    // best move for cut 5 and records 4.
    if (at > 0 && bestLitAt_ != at)
        moveTo(--at);
    // This is reached only at step 0 of a record with no cuts, where there is no cut to analyse.
    if (at >= cursor_->stepCount())
        return;
    const CutAnalysis* cut = analysisOf(at + 1);
    GrapheView* view = form_.matchLink.board();
    if (!cut || cut->bestLink < 0 || !view)
        return;
    Tgraphe& board = view->board();
    board.selectArete(&board.arete(cut->bestLink));
    bestLitAt_ = at;
    report("replay best lit: link " + std::to_string(cut->bestLink) + " at step " +
           std::to_string(at) + ", played link " + std::to_string(cut->link));
}

void ReplayView::playOn() {
    if (!showing_)
        return;
    const int step = cursor_->step();
    showing_ = false;
    playing_ = false;
    bestLitAt_ = -1;
    // The played-on game is a new one with the record's seats: saved as it goes, kept at its
    // end, counted in the totals.
    form_.match.restoreTally(*tally_);
    tally_.reset();
    form_.keeper.holdSaves(true);
    const bool fits = playOnFrom(form_.match, *cursor_, step);
    form_.keeper.holdSaves(false);
    // Called after saves are released, so the played-on position is handed to the keeper as a
    // normal game.
    form_.keeper.gameMoved(form_.match);
    if (!fits) {
        std::fprintf(stderr, "vortalix3d: %s: the game does not replay\n", name_.c_str());
        return;
    }
    form_.setView(true);
    report("replay played on at step " + std::to_string(step) + ": " +
           std::to_string(form_.match.score(0)) + "-" + std::to_string(form_.match.score(1)) +
           ", player " + std::to_string(form_.match.currentSeat() + 1) + " to move");
}

bool ReplayView::gameKey(int key) {
    if (!showing_)
        return false;
    switch (key) {
    case keys::Space: togglePlay(); return true;
    case keys::Right: stepBy(1); return true;
    case keys::Left: stepBy(-1); return true;
    case keys::Home: seek(0); return true;
    case keys::End: seek(cursor_->stepCount()); return true;
    case '+':
    case '=': changeSpeed(1); return true;
    case '-': changeSpeed(-1); return true;
    case 'b': showBest(); return true;
    case keys::Escape:
        playing_ = false;
        // Escape leaves the game view but keeps the replay showing, so the menu can return to it.
        form_.setView(false);
        return true;
    default: return false;
    }
}

void ReplayView::frameStep(double now) {
    now_ = now;
    // The acquire load pairs with the worker's release store, so the result is read only after it
    // has been fully written.
    if (job_ && job_->done.load(std::memory_order_acquire)) {
        analysis_ = std::move(job_->result);
        job_.reset();
    }
    // The summary is reported once per analysis; a cut counts as costly when it lost at least one
    // point.
    if (analysis_ && !analysisReported_) {
        analysisReported_ = true;
        int mistakes = 0;
        for (const CutAnalysis& c : analysis_->cuts)
            mistakes += c.lost > 0;
        report("replay analysis ready: " + std::to_string(mistakes) + " costly cuts of " +
               std::to_string(analysis_->cuts.size()));
    }
    // Playback advances only while the game view is on screen; one cut is taken per frame at most,
    // and the next deadline is set from the current time.
    if (showing_ && playing_ && form_.inGameView() && now >= nextCutAt_) {
        if (cursor_->atEnd()) {
            playing_ = false;
            report("replay paused");
        } else {
            moveTo(cursor_->step() + 1);
            nextCutAt_ = now + kReplayCutSeconds[speed_];
        }
    }
    placeControls();
}

// ===== the analysis =====

void ReplayView::startAnalysis() {
    // Each record is looked over on a thread of its own; a replay closed before its analysis
    // ends leaves the thread to finish, joined when the window goes.
    auto job = std::make_shared<AnalysisJob>();
    // The shared job keeps its result alive for the worker even after job_ is replaced by a later
    // start.
    job_ = job;
    // The record is copied into the worker, so the thread never touches cursor_, which later steps
    // change.
    GameRecord record = cursor_->record();
    workers_.emplace_back([job, record = std::move(record)] {
        job->result = analyseGame(record);
        job->done.store(true, std::memory_order_release);
    });
}

const CutAnalysis* ReplayView::analysisOf(int cut) const {
    // Cuts are numbered from 1: cut 1 is cuts[0], and cut 0, the starting position, has no
    // analysis.
    if (!analysis_ || cut < 1 || cut > static_cast<int>(analysis_->cuts.size()))
        return nullptr;
    return &analysis_->cuts[static_cast<std::size_t>(cut - 1)];
}

// ===== drawing the controls =====

void ReplayView::updateStepLabel() {
    const int step = cursor_->step();
    std::string line = text(TextId::replayCutOf, "Cut {cut} of {cuts}");
    fill(line, "cut", std::to_string(step));
    fill(line, "cuts", std::to_string(cursor_->stepCount()));
    glm::vec4 colour = kPlainColour;
    // A lit best move describes the next cut, the one about to be played from this position,
    // instead of the cut that led here.
    if (bestLitAt_ == step && step < cursor_->stepCount()) {
        if (const CutAnalysis* next = analysisOf(step + 1)) {
            std::string best = text(TextId::replayBestLit, "best cut lit: link {best}, played: link {played}");
            fill(best, "best", std::to_string(next->bestLink));
            fill(best, "played", std::to_string(next->link));
            line += "  \u00b7  " + best;
            colour = kFineColour;
        }
    } else if (step > 0 && !analysis_) {
        line += "  \u00b7  " + text(TextId::replayAnalysing, "analysing\u2026");
    } else if (const CutAnalysis* cut = analysisOf(step)) {
        std::string mark;
        if (cut->lost > 0) {
            mark = text(cut->lost == 1 ? TextId::replayLostOne : TextId::replayLostMany,
                        cut->lost == 1 ? "\u22121 point, best: link {best}"
                                       : "\u2212{points} points, best: link {best}");
            fill(mark, "points", std::to_string(cut->lost));
            fill(mark, "best", std::to_string(cut->bestLink));
            colour = kFlagColour;
        } else {
            mark = text(TextId::replayNoPointLost, "no point lost");
            colour = kFineColour;
        }
        if (!cut->exact)
            mark += " (" + text(TextId::replayEstimate, "estimate") + ")";
        line += "  \u00b7  " + mark;
    }
    stepLabel_->caption = line;
    stepLabel_->colour = colour;
}

void ReplayView::placeControls() {
    const bool shown = showing_ && form_.inGameView();
    for (GuiControl* c : std::initializer_list<GuiControl*>{
             backButton_, playButton_, forwardButton_, speedButton_, bestButton_, playOnButton_,
             stepLabel_, titleLabel_})
        c->visible = shown;
    if (!shown)
        return;
    const Bounds b = form_.frame().bounds();
    float left = 0, right = static_cast<float>(b.width);
    const MenuForm& menu = form_.menuBridge.menu();
    if (menu.menuWindow) {
        // The bar stays within the menu window's horizontal span when that window is narrower than
        // the frame, then is inset by 14 pixels on each side.
        left = std::max(left, menu.menuWindow->left());
        right = std::min(right, menu.menuWindow->left() + menu.menuWindow->rect.width);
    }
    left += 14;
    right -= 14;
    // The bar sits kBarGap pixels above the bottom strip, and the step label sits 4 pixels above
    // the bar.
    const float barTop = static_cast<float>(b.height - kMenuStripHeight) - kBarGap - kBarHeight;
    float x = left;
    // The left buttons are placed 6 pixels apart: with widths 40, 90, 40 and 110 they start at
    // left, left+46, left+142 and left+188.
    for (GuiButton* button : {backButton_, playButton_, forwardButton_, speedButton_}) {
        button->rect.left = x;
        button->rect.top = barTop;
        x += button->rect.width + 6;
    }
    playOnButton_->rect.left = right - playOnButton_->rect.width;
    // The right pair is packed from the right edge: Play on starts at right-160 and Show best at
    // right-306.
    bestButton_->rect.left = playOnButton_->rect.left - 6 - bestButton_->rect.width;
    playOnButton_->rect.top = bestButton_->rect.top = barTop;
    stepLabel_->rect = GuiRect{left, barTop - kLabelHeight - 4, right - left, kLabelHeight};
    // The game's date and seats at the top, between the two score rings.
    titleLabel_->rect = GuiRect{left, static_cast<float>(kTopStripHeight) + 6, right - left, 20};
    titleLabel_->centred = true;
    titleLabel_->caption = localDateText(cursor_->record().date) + "  \u00b7  " +
                           seatsText(cursor_->record().setup.seats);

    playButton_->caption = playing_ ? text(TextId::replayPause, "Pause") : text(TextId::replayPlay, "Play");
    // The speeds read as a multiple of the normal pace: 1/2, 1, 2, 4.
    static const char* const kSpeedNames[] = {"\u00bd", "1", "2", "4"};
    std::string speed = text(TextId::replaySpeed, "Speed {speed}");
    fill(speed, "speed", std::string("\u00d7") + kSpeedNames[speed_]);
    speedButton_->caption = speed;
    bestButton_->caption = text(TextId::replayShowBest, "Show best");
    // Show best appears only once the analysis has arrived, and Play on is hidden at the end of
    // the record, where there is nothing left to continue.
    bestButton_->visible = analysis_.has_value();
    playOnButton_->caption = text(TextId::replayPlayOn, "Play on from here");
    playOnButton_->visible = !cursor_->atEnd();
    updateStepLabel();
}

} // namespace vx
