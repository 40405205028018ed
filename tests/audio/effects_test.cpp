/*
 * Checks the game's sound effects on the fixture's sound manager. The twelve named samples are
 * loaded from a samples folder. Each effect helper is then run against SoundEmitter objects, and
 * the voice, gain and pitch it leaves are read back. A prepare call fills the emitter's sound
 * template and the matching play call starts a voice from it, so tests prepare before they play
 * wherever a helper has a prepare step. Tests that draw random rates seed the generator first, so
 * their draws repeat from run to run.
 */
#include "audiofixture.h"

#include "audio/effects.h"
#include "audio/samples.h"
#include "audio/soundtriggers.h"
#include "core/random.h"

#include <filesystem>
#include <set>

namespace vx::testing {
namespace {

// Adds the game's sample set and a clock that only moves forward, so a refresh can collect voices
// that have ended.
class EffectsTest : public AudioFixture {
  protected:
    // The game's twelve samples as short tones at 22050 per second, so that a voice at the
    // sample's own rate is told apart from one at a set rate.
    void writeGameSamples(const std::filesystem::path& samples) {
        // create_directories does not fail when the folder already exists, so this can be called
        // twice on one path.
        std::filesystem::create_directories(samples);
        // An ASSERT inside a void helper returns only from the helper, not from the calling test.
        for (const char* name : kSampleNames)
            ASSERT_TRUE(writeTone(
                samples / name, {.sampleRate = 22050, .seconds = 0.08, .format = ToneFormat::Mp3}));
    }

    void loadGameSamples() {
        writeGameSamples(dir.path() / "samples");
        // Twelve is the number of names in kSampleNames; a lower count means a file failed to
        // write or to load.
        ASSERT_EQ(loadSamples(manager->samples(), dir.file("samples")), 12);
    }

    void letShortSoundsEnd() {
        // 0.4 s is five times the 0.08 s tone, so it has ended. The clock then jumps a full
        // second, which clears the 0.1 s refresh gap, so the refresh collects ended voices.
        sleepFor(0.4);
        now += 1.0;
        manager->refresh(now);
    }

    double now = 0.0;
};

TEST_F(EffectsTest, AnEffectPlaysOnlyWhileEffectsAreOnAndOtherwiseStops) {
    loadGameSamples();
    SoundEmitter emitter(*manager);
    emitter.sound().sampleName = "bouge.mp3";

    // With effects off nothing starts. A second call with effects on must keep the voice already
    // sounding, and turning effects off stops that voice and frees it in the manager.
    playEffect(emitter, false);
    EXPECT_EQ(emitter.voice(), nullptr);
    playEffect(emitter, true);
    EXPECT_TRUE(emitter.sounding());
    const Voice* first = emitter.voice();
    playEffect(emitter, true);
    EXPECT_EQ(emitter.voice(), first);
    playEffect(emitter, false);
    EXPECT_FALSE(emitter.sounding());
    EXPECT_EQ(manager->voicesInUse(), 0);
}

TEST_F(EffectsTest, LoadsTheTwelveSamplesWhateverTheirLetterCase) {
    loadGameSamples();
    EXPECT_EQ(manager->samples().size(), 12u);
    // Lookups ignore letter case, so mixed-case names still find the files.
    EXPECT_NE(manager->samples().find("DestroyEdge3.MP3"), nullptr);
    EXPECT_NE(manager->samples().find("CLICKGAME.mp3"), nullptr);
}

TEST_F(EffectsTest, AMissingSamplesDirectoryIsSaidOnceAndTheGameStartsWithoutEffects) {
    ::testing::internal::CaptureStderr();
    // With no folder, nothing loads and stderr gets exactly one line naming the folder, not one
    // line per sample.
    EXPECT_EQ(loadSamples(manager->samples(), dir.file("samples")), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("samples"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(manager->samples().size(), 0u);

    SoundEmitter emitter(*manager);
    // The selection helpers then run against an empty library and start no voice.
    prepareSelection(emitter);
    playSelection(emitter, true);
    EXPECT_EQ(emitter.voice(), nullptr);
}

TEST_F(EffectsTest, EachMissingSampleIsNamedAndTheOthersLoad) {
    writeGameSamples(dir.path() / "samples");
    // One removed file leaves eleven loaded; only that one is named on stderr and missing from the
    // library.
    std::filesystem::remove(dir.path() / "samples" / "select.mp3");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(loadSamples(manager->samples(), dir.file("samples")), 11);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("select.mp3"), std::string::npos) << said;
    EXPECT_EQ(manager->samples().find("select.mp3"), nullptr);
    EXPECT_NE(manager->samples().find("bouge.mp3"), nullptr);
}

TEST_F(EffectsTest, TheFirstSelectionOfABoardIsFullAndAtItsOwnRateTheNextOnesAreSofter) {
    loadGameSamples();
    // Seed 7 makes the fifty draws below the same on every run.
    seedRandom(7);
    // A position callback makes this a scene emitter rather than an interface one.
    SoundEmitter board(*manager, [] { return glm::vec3(0.0f); });
    prepareSelection(board);

    playSelection(board, true);
    ASSERT_NE(board.voice(), nullptr);
    // The first selection ignores any drawn rate: volume 1.0 and pitch 1.0, that is the tone's own
    // 22050 Hz.
    EXPECT_FLOAT_EQ(board.voice()->gain(), 1.0f);
    EXPECT_FLOAT_EQ(board.voice()->pitch(), 1.0f);
    // Pointing at edges while it still sounds replays nothing, but each selection draws a
    // new rate for the next one.
    const Voice* first = board.voice();
    std::set<int> rates;
    // While the voice sounds, each call keeps the same voice but redraws the rate. Fifty draws
    // over a 100-value range should hit more than ten rates.
    for (int i = 0; i < 50; ++i) {
        playSelection(board, true);
        EXPECT_EQ(board.voice(), first);
        rates.insert(*board.sound().frequency);
    }
    EXPECT_GE(*rates.begin(), 44050);
    EXPECT_LE(*rates.rbegin(), 44149);
    EXPECT_GT(rates.size(), 10u);

    // The rate drawn last is the one the next voice plays at; a draw of 44100, for example, gives
    // pitch 44100 / 22050 = 2.0.
    const int drawn = *board.sound().frequency;
    letShortSoundsEnd();
    playSelection(board, true);
    ASSERT_NE(board.voice(), nullptr);
    // Selections after the first play at the softer 0.8.
    EXPECT_FLOAT_EQ(board.voice()->gain(), 0.8f);
    EXPECT_FLOAT_EQ(board.voice()->pitch(), drawn / 22050.0f);
}

TEST_F(EffectsTest, WithEffectsOffASelectionPlaysNothingButStillSetsTheNextOne) {
    loadGameSamples();
    SoundEmitter board(*manager, [] { return glm::vec3(0.0f); });
    prepareSelection(board);
    playSelection(board, true);
    ASSERT_TRUE(board.sounding());
    // Effects off stops the sounding voice, yet the call still readies the template at 0.8 for the
    // next selection.
    playSelection(board, false);
    EXPECT_FALSE(board.sounding());
    EXPECT_FLOAT_EQ(board.sound().volume, 0.8f);
}

TEST_F(EffectsTest, EveryCutHasItsOwnBreakingSoundAndTheyOverlap) {
    loadGameSamples();
    // Seed 11 fixes the forty sample and rate draws.
    seedRandom(11);
    std::set<std::string> samples;
    std::vector<std::unique_ptr<SoundEmitter>> cuts;
    // Each cut gets its own emitter, so the breaking sounds can overlap instead of one replacing
    // another.
    for (int cut = 0; cut < 40; ++cut) {
        glm::vec3 planet(float(cut), 0.0f, 0.0f);
        cuts.push_back(std::make_unique<SoundEmitter>(*manager, [planet] { return planet; }));
        prepareRemoval(*cuts.back());
        const SoundTemplate& sound = cuts.back()->sound();
        samples.insert(sound.sampleName);
        // Removal rates lie in 39100..49099 and always come with volume 1.0.
        EXPECT_GE(*sound.frequency, 39100);
        EXPECT_LE(*sound.frequency, 49099);
        EXPECT_FLOAT_EQ(sound.volume, 1.0f);
        // Only two cuts are played, which is enough to show overlap and stays well below the
        // 32-voice limit.
        if (cut < 2) {
            playEffect(*cuts.back(), true);
            ASSERT_NE(cuts.back()->voice(), nullptr);
            EXPECT_FLOAT_EQ(cuts.back()->voice()->pitch(), *sound.frequency / 22050.0f);
        }
    }
    // Forty draws must use all four breaking samples and no others.
    EXPECT_EQ(samples, (std::set<std::string>{"destroyedge1.mp3", "destroyedge2.mp3",
                                              "destroyedge3.mp3", "destroyedge4.mp3"}));
    // Both played cuts sound at once, so starting the second did not stop the first.
    EXPECT_TRUE(cuts[0]->sounding());
    EXPECT_TRUE(cuts[1]->sounding());
}

TEST_F(EffectsTest, InterfaceSoundsHaveTheirSamplesLoudnessAndRates) {
    loadGameSamples();
    seedRandom(3);
    // Each case triggers one interface sound on a fresh emitter and gives the sample, gain and
    // rate bounds it must have.
    struct Case {
        const char* what;
        std::function<void(SoundEmitter&)> trigger;
        const char* sample;
        float volume;
        int lowestRate, highestRate; // 0: the sample's own rate
    };
    const Case cases[] = {
        {"enter", [](SoundEmitter& e) { playButtonEnter(e, true); }, "enterbutton.mp3", 0.3f, 0, 0},
        {"leave", [](SoundEmitter& e) { playButtonLeave(e, true); }, "leavebutton.mp3", 0.3f, 0, 0},
        {"box",
         [](SoundEmitter& e) {
             prepareCheckBoxClick(e);
             playCheckBoxClick(e, false, true);
         },
         "checkboxclick.mp3", 1.0f, 0, 0},
        {"softer box",
         [](SoundEmitter& e) {
             prepareCheckBoxClick(e);
             playCheckBoxClick(e, true, true);
         },
         "checkboxclick.mp3", 0.6f, 0, 0},
        {"menu click", [](SoundEmitter& e) { playPointerClick(e, false, true); }, "clickmenu.mp3",
         1.0f, 43100, 45099},
        {"game click", [](SoundEmitter& e) { playPointerClick(e, true, true); }, "clickgame.mp3",
         1.0f, 43100, 45099},
        {"view",
         [](SoundEmitter& e) {
             prepareViewSwitch(e);
             playEffect(e, true);
         },
         "bouge.mp3", 1.0f, 22050, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundEmitter emitter(*manager);
        c.trigger(emitter);
        ASSERT_NE(emitter.voice(), nullptr);
        // Compares addresses, so the voice must use the very sample object the library holds.
        EXPECT_EQ(&emitter.voice()->sample(), manager->samples().find(c.sample));
        EXPECT_FLOAT_EQ(emitter.voice()->gain(), c.volume);
        // A bound of 0 maps to pitch 1.0. Otherwise the bound is divided by the tone's 22050 Hz;
        // the click range 43100..45099, for example, gives pitch about 1.955..2.045.
        float lowest = c.lowestRate ? c.lowestRate / 22050.0f : 1.0f;
        float highest = c.highestRate ? c.highestRate / 22050.0f : 1.0f;
        EXPECT_GE(emitter.voice()->pitch(), lowest);
        EXPECT_LE(emitter.voice()->pitch(), highest);
    }
}

TEST_F(EffectsTest, APlanetExplodesSoftlyAtItsPlace) {
    loadGameSamples();
    glm::vec3 planet(4.0f, 5.0f, 6.0f);
    // Passing a pointer to planet makes the emitter take its position from that vector.
    SoundEmitter emitter(*manager, &planet);
    // Preparing only fills the template; playEffect is what starts the voice.
    prepareExplosion(emitter);
    EXPECT_EQ(emitter.voice(), nullptr);
    playEffect(emitter, true);
    ASSERT_NE(emitter.voice(), nullptr);
    EXPECT_EQ(emitter.voice()->sample().name(), "explosion.mp3");
    // The explosion plays at 0.4, at the sample's own rate, placed at the planet.
    EXPECT_FLOAT_EQ(emitter.voice()->gain(), 0.4f);
    EXPECT_FLOAT_EQ(emitter.voice()->pitch(), 1.0f);
    EXPECT_EQ(emitter.voice()->position(), planet);
}

} // namespace
} // namespace vx::testing
