// The computer's cut waits for its timer, the game view and the edge in sight.
#include <gtest/gtest.h>

#include "formfixture.h"
#include "scene/vecconvert.h"

namespace vx {
namespace {

using testing::FormFixture;

// Two computer seats on a fresh board in the game view.
struct ComputerMatch : FormFixture {
    explicit ComputerMatch(int planets = 40) {
        form->menuBridge.menu().setPlayer1Human(false);
        form->menuBridge.menu().setPlayer2Human(false);
        form->menuBridge.menu().setPlanetCount(planets);
        form->match.newGame(form->menuBridge.menu().matchSetup());
        form->setView(true);
    }
    int liveEdges() const { return form->match.board()->liveAreteCount(); }
    // Runs frames of 1/60 s and services the timers, as the game loop does.
    void run(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            tick(1.0 / 60);
            form->timers.service(time);
        }
    }
};

TEST(ComputerPacing, OneCutPerIntervalOnceTheEdgeIsInSight) {
    ComputerMatch m;
    ASSERT_TRUE(m.form->timers.computerArmed());
    ASSERT_NE(m.form->match.board()->selectedArete, nullptr);
    const int before = m.liveEdges();
    m.run(1.4); // the interval is 1500 ms
    EXPECT_EQ(m.liveEdges(), before);
    // Let the camera settle on the board, then count cuts over a few intervals.
    m.run(10);
    ASSERT_TRUE(m.form->match.gameInProgress());
    const int settled = m.liveEdges();
    m.run(1.5 * 4 + 0.1);
    EXPECT_GE(settled - m.liveEdges(), 3);
    EXPECT_LE(settled - m.liveEdges(), 4);
}

// Each turn of the computer lights the link it will cut and aims the camera's wait at its
// middle; its timer then cuts that very link.
TEST(ComputerPacing, TheLinkLitAndAimedAtIsTheLinkCut) {
    ComputerMatch m(12);
    for (int turn = 0; turn < 3 && m.form->match.gameInProgress(); ++turn) {
        const int planned = m.form->match.plannedCut();
        ASSERT_GE(planned, 0);
        const TArete& link = m.form->match.board()->arete(planned);
        EXPECT_EQ(m.form->match.board()->selectedArete, &link);
        const glm::vec3 middle = toGlm(link.midpoint());
        EXPECT_NEAR(glm::length(m.form->cameraRig.computerAim() - middle), 0, 1e-4f);
        const std::size_t cuts = m.form->match.cutHistory().size();
        for (int i = 0; i < 60 * 20 && m.form->match.cutHistory().size() == cuts; ++i)
            m.run(1.0 / 60);
        ASSERT_EQ(m.form->match.cutHistory().size(), cuts + 1);
        EXPECT_EQ(m.form->match.cutHistory().back().number, planned);
        EXPECT_TRUE(link.removed);
    }
}

TEST(ComputerPacing, MenuViewHoldsTheCutUntilTheGameViewReturns) {
    ComputerMatch m;
    m.run(10);
    m.form->setView(false);
    const int held = m.liveEdges();
    m.run(6);
    EXPECT_EQ(m.liveEdges(), held);
    EXPECT_NE(m.form->match.board()->selectedArete, nullptr);
    m.form->setView(true);
    // Back in the game view the board grows to its size and the view frames it; the cut comes
    // at the next beat of the computer's timer after that.
    for (int frame = 0; frame < 5 * 60 && m.liveEdges() == held; ++frame) m.run(1.0 / 60);
    EXPECT_EQ(m.liveEdges(), held - 1);
}

TEST(ComputerPacing, EdgeOutOfSightIsNotCut) {
    ComputerMatch m;
    m.run(10);
    const int held = m.liveEdges();
    TArete* chosen = m.form->match.board()->selectedArete;
    ASSERT_NE(chosen, nullptr);
    const glm::vec3 mid = toGlm(chosen->midpoint());
    const glm::vec3 eye = m.form->cameraRig.camera().absolutePosition();
    // The camera aimed far to the side of the edge, then straight away from it.
    const glm::vec3 side = glm::normalize(glm::cross(mid - eye, glm::vec3(0, 1, 0)));
    for (glm::vec3 aim : {eye + 3.0f * glm::length(mid - eye) * side, eye + (eye - mid)}) {
        m.form->cameraRig.camera().target = &m.form->world.menuAimPoint();
        m.form->world.menuAimPoint().position = aim;
        m.form->computerTimerFired();
        EXPECT_EQ(m.liveEdges(), held);
        EXPECT_TRUE(m.form->timers.computerArmed());
    }
    // Aimed back at the edge, the next tick cuts it.
    m.form->cameraRig.camera().target = &m.form->cameraRig.target();
    m.form->computerTimerFired();
    EXPECT_EQ(m.liveEdges(), held - 1);
}

TEST(ComputerPacing, AWholeMatchEndsWithItsResultThenTheMenuWithEveryLinkedPlanetScored) {
    ComputerMatch m(8);
    // A planet generated without an edge can never be captured.
    const int capturable = m.form->match.board()->liveSommetCount();
    for (int i = 0; i < 200 && m.form->match.gameInProgress(); ++i)
        m.run(1.5);
    ASSERT_FALSE(m.form->match.gameInProgress());
    // The result stands in the game view until the player acts, then the menu comes.
    EXPECT_TRUE(m.form->inGameView());
    EXPECT_TRUE(m.form->matchLink.resultShowing());
    m.run(3.5);
    EXPECT_TRUE(m.form->matchLink.resultShowing());
    m.form->pointer.keyDown(keys::Return);
    EXPECT_FALSE(m.form->inGameView());
    EXPECT_FALSE(m.form->timers.computerArmed());
    EXPECT_EQ(m.form->match.score(0) + m.form->match.score(1), capturable);
    EXPECT_EQ(m.form->match.totals()[0] + m.form->match.totals()[1], capturable);
}

} // namespace
} // namespace vx
