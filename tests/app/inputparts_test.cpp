// The input parts on their own: a window event becomes the intent a player means, read off a
// view of the game that the test sets by hand, with no main window, scene or match behind it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/keyplay.h"
#include "app/pointer.h"
#include "board/graphe.h"
#include "engine/platform/memorywindowframe.h"
#include "engine/scene/camera.h"
#include "engine/scene/firemanager.h"
#include "scene/grapheview.h"

namespace vx {
namespace {

// The game as the input parts see it, set field by field.
struct StubView : InputView {
    // The window sits at left 100, top 50 on a 1024 by 768 screen, so a screen pointer at (500,
    // 70) is (400, 20) inside it.
    MemoryWindowFrame frame{1024, 768, {100, 50, 800, 600}};
    Camera cam;
    // Null stands for no game: personToMove, computerToMove, gameInProgress and canTakeBack are
    // all false until a test points this at a view.
    const GrapheView* board = nullptr;
    bool gameView = true;
    bool person = true;
    bool computer = false;
    bool result = false;
    bool keysLead = false;
    // The stub never acts on intents, so a test that starts a window drag sets this itself to play
    // the window's part.
    bool dragging = false;
    // onGameControl ignores its coordinates and returns this, so when true every point counts as
    // on a control.
    bool controlUnder = false;
    // A person's cut can be taken back (the match says so, in the computer's pause as well).
    bool takeBackable = true;
    StubView() {
        // The viewport matches the window's 800 by 600, which puts the window's middle at (400,
        // 300).
        cam.viewportWidth = 800;
        cam.viewportHeight = 600;
        // Looking down the z axis at the middle of LitBoard's link: it crosses the window's
        // middle, (400, 300).
        cam.position = {2, 0, 20};
    }

    bool inGameView() const override { return gameView; }
    const WindowFrame& window() const override { return frame; }
    // Screen pointer minus the window's top-left corner gives window coordinates.
    void pointerInWindow(int& x, int& y) const override {
        x = frame.pointerX - frame.bounds().left;
        y = frame.pointerY - frame.bounds().top;
    }
    int windowTargetLeft() const override { return frame.bounds().left; }
    int windowTargetTop() const override { return frame.bounds().top; }
    bool windowDragging() const override { return dragging; }
    const GrapheView* boardView() const override { return board; }
    const Camera& camera() const override { return cam; }
    int scrollBandWidth() const override { return 16; }
    bool framingLeadsZoom() const override { return true; }
    // These four answers are gated on board, so without a board no one is to move and nothing can
    // be taken back.
    bool personToMove() const override { return board && person; }
    bool computerToMove() const override { return board && computer; }
    bool gameInProgress() const override { return board != nullptr; }
    bool canTakeBack() const override { return board && takeBackable; }
    bool resultShowing() const override { return result; }
    bool onGameControl(int, int) const override { return controlUnder; }
    bool keysLeadLight() const override { return keysLead; }
    // The hint never holds against a point here, so no test is affected by a hint.
    bool hintHoldsAgainst(int, int) const override { return false; }
};

// Collects every intent applied, in order; kinds() lists their kinds and has() checks for any
// intent of one kind.
struct Recorder : IntentSink {
    std::vector<Intent> intents;
    void apply(const Intent& i) override { intents.push_back(i); }
    std::vector<IntentKind> kinds() const {
        std::vector<IntentKind> k;
        for (const Intent& i : intents) k.push_back(i.kind);
        return k;
    }
    bool has(IntentKind kind) const {
        for (const Intent& i : intents)
            if (i.kind == kind) return true;
        return false;
    }
};

// A board of two planets and one link, with its view, and the link lit.
struct LitBoard {
    FireManager fires;
    Tgraphe graphe;
    std::unique_ptr<GrapheView> view;
    // The view is created and set as the board's observer before the planets and the link are
    // added.
    LitBoard() {
        WorldContext world;
        world.fireManager = &fires;
        view = std::make_unique<GrapheView>(graphe, world);
        graphe.setObserver(view.get());
        graphe.addSommet(0, 0, 0);
        graphe.addSommet(2, 0, 0);
        graphe.addArete(0, 1);
        graphe.buildAdjacency();
        graphe.labelComponents();
        // Link 0 starts lit, the one the cut tests expect back as intent number 0; the image test
        // clears it again.
        graphe.selectArete(&graphe.arete(0));
    }
};

// Each test gets a fresh stub, recorder and pointer; the lit board exists, but view.board stays
// null until a test points it there.
class PointerAlone : public ::testing::Test {
  protected:
    StubView view;
    Recorder sink;
    GuiRoot controls{"controls"};
    HudSprite sprite{"pointerSprite"};
    Sphere halo{"hoverHalo"};
    // Declared after view and sink because members are built in declaration order, so both exist
    // when the pointer is constructed with them.
    PointerInput pointer{view, sink};
    LitBoard lit;
    // attach hands the pointer its controls, sprite and halo before every test body runs.
    void SetUp() override { pointer.attach(controls, sprite, halo); }
};

// The press's own intents are cleared, so the cut must come from the release alone.
TEST_F(PointerAlone, PressAndReleaseOnALitLinkCutsItForThePersonToMove) {
    view.board = lit.view.get();
    pointer.pointerDown(PointerButton::Left, 400, 300);
    // A press on the link starts no turn of the view.
    EXPECT_FALSE(pointer.turning());
    sink.intents.clear();
    pointer.pointerUp(PointerButton::Left, 400, 300);
    ASSERT_TRUE(sink.has(IntentKind::cutArete));
    EXPECT_EQ(sink.intents.front().kind, IntentKind::cutArete);
    EXPECT_EQ(sink.intents.front().number, 0);
    EXPECT_EQ(sink.intents.front().source, LightSource::pointer);
}

// Each case changes one thing from the working cut of the test above, and each must leave no
// cutArete.
TEST_F(PointerAlone, NoCutOffTheLinksOrOnTheComputersTurnOrOnAGameControl) {
    struct Case {
        const char* name;
        bool offLink, computersTurn, onControl;
    };
    // Off the link, with the link lit (by the keys or a hint, say): a press there cuts nothing.
    for (const Case c : {Case{"off the link", true, false, false},
                         Case{"computer's turn", false, true, false},
                         Case{"on the Undo control", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case, so no case starts from a link cut by an earlier one.
        LitBoard board;
        view.board = board.view.get();
        view.person = !c.computersTurn;
        view.computer = c.computersTurn;
        view.controlUnder = c.onControl;
        sink.intents.clear();
        // y 300 lies on the link through the window's middle; y 100 lies off it.
        const int y = c.offLink ? 100 : 300;
        pointer.pointerDown(PointerButton::Left, 400, y);
        pointer.pointerUp(PointerButton::Left, 400, y);
        EXPECT_FALSE(sink.has(IntentKind::cutArete));
    }
}

// A press off the links at (400, 100) starts a turn; the move to (430, 90) must give a spin of dx
// 30, dy -10.
TEST_F(PointerAlone, APressOffTheLinksTurnsTheViewByTheDrag) {
    view.board = lit.view.get();
    pointer.pointerDown(PointerButton::Left, 400, 100);
    EXPECT_TRUE(pointer.turning());
    pointer.pointerMove(430, 90);
    ASSERT_TRUE(sink.has(IntentKind::spin));
    for (const Intent& i : sink.intents) {
        if (i.kind != IntentKind::spin) continue;
        EXPECT_EQ(i.dx, 30);
        EXPECT_EQ(i.dy, -10);
    }
    // A turning drag must not light links as it passes over them.
    EXPECT_FALSE(sink.has(IntentKind::lightArete));
    pointer.pointerUp(PointerButton::Left, 430, 90);
    EXPECT_FALSE(pointer.turning());
}

// The window moves by the pointer's screen motion: 100 + 25 = 125 and 50 + 7 = 57.
TEST_F(PointerAlone, TheFrameDragsTheWindowOneToOneWithThePointer) {
    // The press on the strip along the top; the screen pointer moves 25 right, 7 down.
    view.frame.pointerX = 400 + 100;
    view.frame.pointerY = 20 + 50;
    pointer.pointerDown(PointerButton::Left, 400, 20);
    EXPECT_TRUE(sink.has(IntentKind::startWindowDrag));
    view.dragging = true;
    view.frame.pointerX += 25;
    view.frame.pointerY += 7;
    sink.intents.clear();
    pointer.pointerMove(425, 27);
    // Once dragging, a move gives only the new window position and nothing else.
    ASSERT_EQ(sink.kinds(), std::vector<IntentKind>{IntentKind::dragWindowTo});
    EXPECT_EQ(sink.intents[0].x, 125);
    EXPECT_EQ(sink.intents[0].y, 57);
    pointer.pointerUp(PointerButton::Left, 425, 27);
    EXPECT_TRUE(sink.has(IntentKind::endWindowDrag));
}

// With the result showing, the press must yield exactly these three intents in this order, and no
// cut on the lit link under it.
TEST_F(PointerAlone, APressWhileTheResultShowsOnlyPutsItAway) {
    view.board = lit.view.get();
    view.result = true;
    pointer.pointerDown(PointerButton::Left, 400, 300);
    EXPECT_EQ(sink.kinds(), (std::vector<IntentKind>{IntentKind::holdWindow,
                                                     IntentKind::pointerPressed,
                                                     IntentKind::endResult}));
}

TEST_F(PointerAlone, ThePressOnTheMenuStripOpensTheMenu) {
    // y 590 is 10 above the bottom edge of the 600-high window.
    pointer.pointerDown(PointerButton::Left, 400, 600 - 10);
    EXPECT_TRUE(sink.has(IntentKind::showMenu));
}

// Each key must give exactly one intent: dx and dy carry the arrow directions, steps the zoom; '='
// zooms in like '+', and 'z' takes back only with ctrl.
TEST_F(PointerAlone, KeysInTheGameViewAndInTheMenu) {
    struct Case {
        int key;
        bool ctrl;
        IntentKind kind;
        float dx, dy, steps;
    };
    const Case cases[] = {
        {keys::Escape, false, IntentKind::showMenu, 0, 0, 0},
        {keys::Tab, false, IntentKind::showMenu, 0, 0, 0},
        {keys::Space, false, IntentKind::showMenu, 0, 0, 0},
        {keys::Left, false, IntentKind::moveLight, -1, 0, 0},
        {keys::Right, false, IntentKind::moveLight, 1, 0, 0},
        {keys::Up, false, IntentKind::moveLight, 0, -1, 0},
        {keys::Down, false, IntentKind::moveLight, 0, 1, 0},
        {keys::Return, false, IntentKind::cutLitArete, 0, 0, 0},
        {keys::Backspace, false, IntentKind::takeBack, 0, 0, 0},
        {'z', true, IntentKind::takeBack, 0, 0, 0},
        {'h', false, IntentKind::hint, 0, 0, 0},
        {'+', false, IntentKind::keyZoom, 0, 0, 1},
        {'=', false, IntentKind::keyZoom, 0, 0, 1},
        {'-', false, IntentKind::keyZoom, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        sink.intents.clear();
        pointer.keyDown(c.key, c.ctrl);
        ASSERT_EQ(sink.intents.size(), 1u);
        EXPECT_EQ(sink.intents[0].kind, c.kind);
        EXPECT_EQ(sink.intents[0].dx, c.dx);
        EXPECT_EQ(sink.intents[0].dy, c.dy);
        EXPECT_EQ(sink.intents[0].steps, c.steps);
    }
    // A plain 'z' in the game does nothing; in the menu every key is the menu's.
    sink.intents.clear();
    pointer.keyDown('z', false);
    EXPECT_TRUE(sink.intents.empty());
    // Leaving the game view hands keys to the menu as menuKey, with the key code in number.
    view.gameView = false;
    pointer.keyDown(keys::Escape, false);
    ASSERT_EQ(sink.intents.size(), 1u);
    EXPECT_EQ(sink.intents[0].kind, IntentKind::menuKey);
    EXPECT_EQ(sink.intents[0].number, keys::Escape);
}

// Intents keep call order: wheelZoom with steps 2 in the game view, then menuWheel with -1 after
// the switch to the menu.
TEST_F(PointerAlone, TheWheelZoomsTheGameAndScrollsTheMenuFirst) {
    pointer.wheel(2);
    view.gameView = false;
    pointer.wheel(-1);
    ASSERT_EQ(sink.intents.size(), 2u);
    EXPECT_EQ(sink.intents[0].kind, IntentKind::wheelZoom);
    EXPECT_EQ(sink.intents[0].steps, 2);
    EXPECT_EQ(sink.intents[1].kind, IntentKind::menuWheel);
    EXPECT_EQ(sink.intents[1].steps, -1);
}

// While the keys lead the light, a real move hands it back to the pointer; repeating the last
// position must not.
TEST_F(PointerAlone, AMoveTakesTheLightBackFromTheKeysOnlyWhenThePointerReallyMoved) {
    view.board = lit.view.get();
    view.keysLead = true;
    pointer.pointerMove(300, 300);
    EXPECT_TRUE(sink.has(IntentKind::pointerLeadsLight));
    sink.intents.clear();
    // The same position reported again is no move.
    pointer.pointerMove(300, 300);
    EXPECT_FALSE(sink.has(IntentKind::pointerLeadsLight));
}

// The pointer's image: the first rule that holds chooses it, each state reached by input.
TEST(PointerImage, TheFirstRuleThatHoldsChoosesTheImage) {
    // Cases run from the highest rule down; each one sets up the conditions of two rules and
    // expects the image of the higher one.
    struct Case {
        const char* what;
        std::function<void(StubView&, PointerInput&, LitBoard&)> set;
        const char* image;
    };
    const Case cases[] = {
        {"band over drag",
         [](StubView& v, PointerInput& p, LitBoard&) {
             p.pointerMove(400, 600 - 36 - 5);
             v.dragging = true;
         },
         "mousedir"},
        {"drag over turn",
         [](StubView& v, PointerInput& p, LitBoard&) {
             p.pointerDown(PointerButton::Left, 400, 100);
             v.dragging = true;
         },
         "mousedrag"},
        {"turn over cut",
         [](StubView&, PointerInput& p, LitBoard& b) {
             p.pointerDown(PointerButton::Left, 400, 100);
             b.graphe.selectArete(&b.graphe.arete(0));
         },
         "mouseturn"},
        {"the person's lit link",
         [](StubView&, PointerInput& p, LitBoard& b) {
             b.graphe.selectArete(&b.graphe.arete(0));
             p.pointerDown(PointerButton::Left, 400, 300);
         },
         "mousedestroy"},
        {"the computer's lit link",
         [](StubView& v, PointerInput&, LitBoard& b) {
             b.graphe.selectArete(&b.graphe.arete(0));
             v.person = false;
             v.computer = true;
         },
         "mouseattend"},
        {"a lit link behind the menu",
         [](StubView& v, PointerInput& p, LitBoard& b) {
             b.graphe.selectArete(&b.graphe.arete(0));
             v.gameView = false;
             p.pointerDown(PointerButton::Left, 400, 300);
         },
         "mousesel"},
        {"a press on a game view control",
         [](StubView& v, PointerInput& p, LitBoard&) {
             v.controlUnder = true;
             p.pointerDown(PointerButton::Left, 400, 300);
         },
         "mousesel"},
        {"idle", [](StubView&, PointerInput&, LitBoard&) {}, "mouse"},
    };
    for (const Case& c : cases) {
        // Every case builds its own state from scratch, so no pointer state carries between cases.
        StubView view;
        Recorder sink;
        GuiRoot controls{"controls"};
        HudSprite sprite{"pointerSprite"};
        Sphere halo{"hoverHalo"};
        LitBoard board;
        // Clears the link LitBoard lit, so only cases that select it again have a lit link; with
        // nothing set, the idle case must give "mouse".
        board.graphe.clearSelection();
        view.board = board.view.get();
        PointerInput pointer(view, sink);
        pointer.attach(controls, sprite, halo);
        c.set(view, pointer, board);
        EXPECT_EQ(pointer.pointerImage(), c.image) << c.what;
    }
}

// Three presses: the game view with no board shows the menu, the menu with no board does nothing,
// and the menu with a board shows the game, so exactly two intents come out.
TEST(KeyPlayAlone, ThePadsStartButtonTogglesTheViewsOnlyWithABoard) {
    StubView view;
    Recorder sink;
    KeyPlay keys(view, sink);
    LitBoard lit;
    keys.padButtonDown(PadButton::Start);
    view.gameView = false;
    keys.padButtonDown(PadButton::Start);
    view.board = lit.view.get();
    keys.padButtonDown(PadButton::Start);
    EXPECT_EQ(sink.kinds(), (std::vector<IntentKind>{IntentKind::showMenu, IntentKind::showGame}));
}

TEST(KeyPlayAlone, CutAndHintOnlyForThePersonToMoveTakeBackWheneverTheMatchAllowsIt) {
    StubView view;
    Recorder sink;
    KeyPlay keys(view, sink);
    LitBoard lit;
    view.board = lit.view.get();
    // A cuts lit link 0 with the keys as source, B takes back and Y asks for a hint, one intent
    // each, in press order.
    keys.padButtonDown(PadButton::A);
    keys.padButtonDown(PadButton::B);
    keys.padButtonDown(PadButton::Y);
    ASSERT_EQ(sink.kinds(), (std::vector<IntentKind>{IntentKind::cutArete, IntentKind::takeBack,
                                                     IntentKind::hint}));
    EXPECT_EQ(sink.intents[0].number, 0);
    EXPECT_EQ(sink.intents[0].source, LightSource::keys);
    sink.intents.clear();
    // In the computer's pause only a take-back goes through, and only with a cut to take back.
    view.person = false;
    view.computer = true;
    // On the computer's turn, A, Y and the Left button give nothing and B alone goes through.
    for (PadButton b : {PadButton::A, PadButton::B, PadButton::Y, PadButton::Left})
        keys.padButtonDown(b);
    EXPECT_EQ(sink.kinds(), (std::vector<IntentKind>{IntentKind::takeBack}));
    sink.intents.clear();
    // With nothing to take back, B gives nothing either.
    view.takeBackable = false;
    keys.padButtonDown(PadButton::B);
    EXPECT_TRUE(sink.intents.empty());
}

TEST(KeyPlayAlone, TheRightStickTurnsTheViewPastItsDeadZone) {
    StubView view;
    Recorder sink;
    KeyPlay keys(view, sink);
    // 0.1 lies within the dead zone, so applyStickSpin sends nothing.
    keys.padAxis(PadAxis::RightX, 0.1f);
    keys.applyStickSpin();
    EXPECT_TRUE(sink.intents.empty());
    keys.padAxis(PadAxis::RightX, 0.5f);
    keys.padAxis(PadAxis::RightY, -1.0f);
    keys.applyStickSpin();
    ASSERT_EQ(sink.intents.size(), 1u);
    EXPECT_EQ(sink.intents[0].kind, IntentKind::stickSpin);
    // The expected values scale each axis by 300: 0.5 gives 150 and -1.0 gives -300, both in a
    // single stickSpin.
    EXPECT_FLOAT_EQ(sink.intents[0].dx, 150);
    EXPECT_FLOAT_EQ(sink.intents[0].dy, -300);
}

} // namespace
} // namespace vx
