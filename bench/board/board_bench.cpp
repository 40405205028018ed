// Cost of making a board and of playing a whole game without a window.
#include <benchmark/benchmark.h>

#include "board/graphe.h"
#include "core/random.h"
#include "match/headlesshost.h"
#include "match/headlessplay.h"
#include "match/matchcontroller.h"

namespace {

// Placement, linking, labelling and the 151 relaxation passes.
void BM_Generate(benchmark::State& state) {
    vx::seedRandom(1);
    const int planets = static_cast<int>(state.range(0));
    for (auto _ : state) {
        vx::Tgraphe board;
        board.generate(planets);
        benchmark::DoNotOptimize(board.listAretes.data());
    }
}
BENCHMARK(BM_Generate)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// newGame and every cut to the end, both seats the computer, as the command-line tool plays.
void BM_HeadlessGame(benchmark::State& state) {
    vx::seedRandom(2);
    vx::HeadlessHost host;
    host.logging = false;
    vx::MatchSetup setup;
    setup.planetCount = static_cast<int>(state.range(0));
    setup.seats = {vx::Seat{vx::SeatKind::computer}, vx::Seat{vx::SeatKind::computer}};
    vx::MatchController match(host);
    for (auto _ : state) {
        match.newGame(setup);
        vx::playToEnd(match, vx::randomLiveArete);
        benchmark::DoNotOptimize(match.totals());
    }
}
BENCHMARK(BM_HeadlessGame)->Arg(100)->Unit(benchmark::kMillisecond);

// The cuts alone: the board is made outside the timed part.
void BM_PlayOutBoard(benchmark::State& state) {
    vx::seedRandom(3);
    vx::HeadlessHost host;
    host.logging = false;
    vx::MatchSetup setup;
    setup.planetCount = static_cast<int>(state.range(0));
    setup.seats = {vx::Seat{vx::SeatKind::computer}, vx::Seat{vx::SeatKind::computer}};
    vx::MatchController match(host);
    for (auto _ : state) {
        state.PauseTiming();
        match.newGame(setup);
        state.ResumeTiming();
        vx::playToEnd(match, vx::randomLiveArete);
    }
}
BENCHMARK(BM_PlayOutBoard)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
