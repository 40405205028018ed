// Cost of the audio work the frame tick does: the manager's refresh over a board's emitters,
// starting and stopping a voice, feeding the music. Runs on a device that mixes into nothing.
#include "audio/musics.h"
#include "engine/audio/soundemitter.h"
#include "engine/audio/soundmanager.h"
#include "tonefiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace vx;
using vx::testing::TempDir;
using vx::testing::Tone;
using vx::testing::ToneFormat;

// A board of N planets carries about N explosion emitters and 1.5 N cut-edge emitters.
void BM_RefreshWithEmitters(benchmark::State& state) {
    TempDir dir;
    testing::writeTone(dir.path() / "long.wav", {.seconds = 30.0});
    SoundManager manager;
    manager.samples().add("long.wav", dir.file("long.wav"));
    std::vector<glm::vec3> places(static_cast<std::size_t>(state.range(0)));
    std::vector<std::unique_ptr<SoundEmitter>> emitters;
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = glm::vec3(float(i), 0.0f, 0.0f);
        emitters.push_back(std::make_unique<SoundEmitter>(manager, &places[i]));
        emitters.back()->sound().sampleName = "long.wav";
        if (i % 8 == 0)
            emitters.back()->start();
    }
    double now = 0.0;
    for (auto _ : state) {
        now += 0.1;
        benchmark::DoNotOptimize(manager.refresh(now));
    }
    state.counters["voices"] = manager.voicesInUse();
}
BENCHMARK(BM_RefreshWithEmitters)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_StartAndStopAVoice(benchmark::State& state) {
    TempDir dir;
    testing::writeTone(dir.path() / "select.mp3", {.format = ToneFormat::Mp3});
    SoundManager manager;
    manager.samples().add("select.mp3", dir.file("select.mp3"));
    glm::vec3 place(1.0f, 2.0f, 3.0f);
    SoundEmitter emitter(manager, &place);
    emitter.sound().sampleName = "SELECT.MP3";
    for (auto _ : state) {
        emitter.start();
        emitter.stop();
    }
}
BENCHMARK(BM_StartAndStopAVoice)->Unit(benchmark::kMicrosecond);

// One frame's music update; most frames find nothing to refill.
void BM_MusicUpdate(benchmark::State& state) {
    TempDir dir;
    testing::writeTone(dir.path() / "space.mp3",
                       {.channels = 2, .seconds = 5.0, .format = ToneFormat::Mp3});
    SoundManager manager;
    Musics musics(manager);
    musics.startMusic(dir.file("space.mp3"), true);
    for (auto _ : state)
        musics.update();
}
BENCHMARK(BM_MusicUpdate)->Unit(benchmark::kMicrosecond);

// Opening the music decodes its whole queue, four quarter-seconds: a quarter of this is the
// spike a frame sees when one buffer is refilled.
void BM_MusicStartFillsTheQueue(benchmark::State& state) {
    TempDir dir;
    testing::writeTone(dir.path() / "space.mp3",
                       {.channels = 2, .seconds = 5.0, .format = ToneFormat::Mp3});
    SoundManager manager;
    for (auto _ : state) {
        Musics musics(manager);
        musics.startMusic(dir.file("space.mp3"), true);
        musics.stopMusic();
    }
}
BENCHMARK(BM_MusicStartFillsTheQueue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No sound card is needed to measure the work.
    setenv("ALSOFT_DRIVERS", "null", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
