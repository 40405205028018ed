// The board's sounds as the game wires them: the selection emitter's sequence, a new emitter
// per cut on the cut edge's first planet, the planet's explosion, and the effects box.
#include <gtest/gtest.h>

#include "app/soundwiring.h"
#include "core/random.h"
#include "soundfixture.h"
#include "worldboard.h"

namespace vx::testing {
namespace {

// Three planets linked 0-1 and 1-2, with their sounds wired through FormSounds; the lambda reads
// effects each time a sound fires, so changing it after wiring still counts.
class BoardSoundsTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // A fixed seed makes the varied pitches repeat from run to run.
        seedRandom(17);
        w.link(0, 1);
        w.link(1, 2);
        // The links come before ready(), and wireBoard, which reads *w.view, comes after it.
        w.ready();
        // Capturing this, not a copy of effects, lets each test switch effects later.
        sounds = std::make_unique<FormSounds>(*manager, [this] { return effects; });
        board = sounds->wireBoard(*w.view);
    }
    void TearDown() override {
        // The board's emitters go before the device, as when a game ends.
        board.reset();
        w.view.reset();
        sounds.reset();
    }
    // Pitch bounds are a target rate divided by the sample's own rate, computed in float.
    static float rateOf(const Voice& v) { return static_cast<float>(v.sample().sampleRate()); }

    WorldBoard w{{{0, 0, 0}, {6, 2, 0}, {12, 0, 4}}, octahedron()};
    bool effects = true;
    std::unique_ptr<FormSounds> sounds;
    std::shared_ptr<const BoardSounds> board;
};

TEST_F(BoardSoundsTest, FirstSelectionAtFullVolumeThenSofterAndAtAVariedRate) {
    w.board.selectArete(&w.board.arete(0));
    const Voice* first = board->selection->voice();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sample().name(), "select.mp3");
    // The first selection plays unvaried, at pitch 1.
    EXPECT_FLOAT_EQ(first->gain(), 1.0f);
    EXPECT_FLOAT_EQ(first->pitch(), 1.0f);
    EXPECT_FALSE(first->relativeToListener());
    // Not relative to the listener: the emitter sits at the board view's absolute position.
    EXPECT_EQ(first->position(), w.view->absolutePosition());

    // The first voice must end first, so the second selection starts a fresh voice.
    letShortSoundsEnd();
    w.board.selectArete(&w.board.arete(1));
    const Voice* second = board->selection->voice();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->gain(), 0.8f);
    // A rate between 44050 and 44149 over a 44100 sample gives pitch from about 0.99887 to
    // 1.00111; 1e-6 allows for float rounding.
    EXPECT_GE(second->pitch(), 44050.0f / rateOf(*second) - 1e-6f);
    EXPECT_LE(second->pitch(), 44149.0f / rateOf(*second) + 1e-6f);
}

TEST_F(BoardSoundsTest, CutBreaksAtTheFirstPlanetAndCaptureExplodes) {
    TArete& edge = w.board.arete(0);
    const glm::vec3 first = w.view->planet(edge.sommet1->index).absolutePosition();
    const glm::vec3 second = w.view->planet(edge.sommet2->index).absolutePosition();
    // Distinct ends let the position check tell which planet the breaking sound is on.
    ASSERT_NE(first, second);
    w.cut(0);

    ASSERT_EQ(board->removals.size(), 1u);
    const Voice* removal = board->removals[0]->voice();
    ASSERT_NE(removal, nullptr);
    // rfind from 0 returning 0 means the name starts with "destroyedge", accepting any sample of
    // that family.
    EXPECT_EQ(removal->sample().name().rfind("destroyedge", 0), 0u);
    EXPECT_FLOAT_EQ(removal->gain(), 1.0f);
    // With a 44100 sample the rate range 39100 to 49099 gives pitch from about 0.8866 to 1.1134.
    EXPECT_GE(removal->pitch(), 39100.0f / rateOf(*removal) - 1e-6f);
    EXPECT_LE(removal->pitch(), 49099.0f / rateOf(*removal) + 1e-6f);
    EXPECT_EQ(removal->position(), first);

    // Planet 0 is left alone by the cut: it is captured and explodes where it is.
    ASSERT_EQ(board->explosions.count(0), 1u);
    const Voice* explosion = board->explosions.at(0)->voice();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->sample().name(), "explosion.mp3");
    EXPECT_FLOAT_EQ(explosion->gain(), 0.4f);
    EXPECT_EQ(explosion->position(), w.view->planet(0).absolutePosition());
}

TEST_F(BoardSoundsTest, EachCutHasItsOwnEmitterAndBothAreHeard) {
    w.cut(0);
    w.cut(1);
    // One removal emitter per cut, and both hold a voice at once.
    ASSERT_EQ(board->removals.size(), 2u);
    EXPECT_NE(board->removals[0]->voice(), nullptr);
    EXPECT_NE(board->removals[1]->voice(), nullptr);
}

TEST_F(BoardSoundsTest, NothingSoundsWithEffectsOff) {
    // Switched off after wiring, so this tests the check made as each sound fires.
    effects = false;
    w.board.selectArete(&w.board.arete(1));
    w.cut(0);
    EXPECT_EQ(board->selection->voice(), nullptr);
    for (const auto& removal : board->removals)
        EXPECT_EQ(removal->voice(), nullptr);
    for (const auto& [index, explosion] : board->explosions)
        EXPECT_EQ(explosion->voice(), nullptr);
    // No voice is even allocated, not merely silenced.
    EXPECT_EQ(manager->voicesInUse(), 0);
}

} // namespace
} // namespace vx::testing
