/*
 * Checks the SampleLibrary held by the fixture's manager. Names match regardless of letter case,
 * and each entry keeps the rate and length of its file. Adding under a known name replaces the old
 * entry, and loadDirectory returns the names it could not load. Samples come from tones written
 * into the fixture's folder with addTone or writeTone.
 */
#include "audiofixture.h"

namespace vx::testing {
namespace {

using SampleLibraryTest = AudioFixture;

TEST_F(SampleLibraryTest, FindsSamplesWhateverTheLetterCase) {
    addTone("select.mp3", {.seconds = 0.1, .format = ToneFormat::Mp3});
    addTone("Bouge.WAV", {.seconds = 0.1});
    const SampleLibrary& library = manager->samples();
    ASSERT_NE(library.find("select.mp3"), nullptr);
    EXPECT_EQ(library.find("SELECT.MP3"), library.find("select.mp3"));
    EXPECT_EQ(library.find("bouge.wav"), library.find("Bouge.WAV"));
    EXPECT_NE(library.find("bouge.wav"), library.find("select.mp3"));
    // Only the full file name matches; a name without its extension, or an empty name, finds
    // nothing.
    EXPECT_EQ(library.find("select"), nullptr);
    EXPECT_EQ(library.find(""), nullptr);
}

TEST_F(SampleLibraryTest, EachSampleKeepsItsOwnRateAndLength) {
    struct Case {
        const char* name;
        Tone tone;
    };
    // The cases cover rates from 22050 to 48000, mono and stereo, and both wav and mp3.
    const Case cases[] = {
        {"low.wav", {.sampleRate = 22050, .seconds = 0.5}},
        {"cd.wav", {.sampleRate = 44100, .seconds = 0.25}},
        {"stereo.wav", {.sampleRate = 48000, .channels = 2, .seconds = 0.125}},
        {"coded.mp3", {.sampleRate = 44100, .seconds = 0.5, .format = ToneFormat::Mp3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addTone(c.name, c.tone);
        const Sample* sample = manager->samples().find(c.name);
        ASSERT_NE(sample, nullptr);
        // The stored rate is the file's own, not the device's 44100.
        EXPECT_EQ(sample->sampleRate(), c.tone.sampleRate);
        // A coded file may carry a little padding of its encoder.
        EXPECT_NEAR(sample->duration(), c.tone.seconds, 0.06);
    }
}

TEST_F(SampleLibraryTest, AddingUnderAKnownNameReplacesTheSample) {
    addTone("click.wav", {.sampleRate = 22050});
    ASSERT_TRUE(writeTone(dir.path() / "other.wav", {.sampleRate = 11025}));
    // CLICK.wav is the same key as click.wav, so the size stays 1 and the rate becomes the new
    // file's 11025.
    ASSERT_TRUE(manager->samples().add("CLICK.wav", dir.file("other.wav")));
    EXPECT_EQ(manager->samples().size(), 1u);
    EXPECT_EQ(manager->samples().find("click.wav")->sampleRate(), 11025);
}

TEST_F(SampleLibraryTest, FilesThatCannotBeReadAreReportedAndSkipped) {
    ASSERT_TRUE(writeTone(dir.path() / "a.wav", {}));
    ASSERT_TRUE(writeTone(dir.path() / "c.mp3", {.format = ToneFormat::Mp3}));
    std::FILE* junk = std::fopen(dir.file("b.wav").c_str(), "w");
    ASSERT_NE(junk, nullptr);
    std::fputs("not a sound at all", junk);
    std::fclose(junk);

    // Failures come back in the order the names were given. A file that cannot be decoded and a
    // missing file are both reported, and the good files still load.
    std::vector<std::string> failed = manager->samples().loadDirectory(
        dir.path().string(), {"a.wav", "b.wav", "missing.wav", "c.mp3"});
    EXPECT_EQ(failed, (std::vector<std::string>{"b.wav", "missing.wav"}));
    EXPECT_EQ(manager->samples().size(), 2u);
    EXPECT_NE(manager->samples().find("a.wav"), nullptr);
    EXPECT_NE(manager->samples().find("c.mp3"), nullptr);
}

} // namespace
} // namespace vx::testing
