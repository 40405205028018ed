// Speed of the computer's choice on 100-planet boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "ai/boardconfiguration.h"
#include "ai/choose.h"
#include "board/graphe.h"
#include "core/random.h"

namespace {

constexpr int planets = 100;
constexpr std::uint64_t boardSeed = 20261215;

// A fresh 100-planet board after the computer has played the given share (in percent) of its
// edges against itself.
std::unique_ptr<vx::Tgraphe> boardAtStage(int percent, std::uint64_t seed = boardSeed) {
    vx::seedRandom(seed);
    auto board = std::make_unique<vx::Tgraphe>();
    board->generate(planets);
    const int cuts = board->liveAreteCount() * percent / 100;
    vx::Tplayer players[2];
    for (int k = 0; k < cuts; ++k) {
        board->selectArete(vx::chooseComputerArete(*board));
        board->removeSelectedArete(players[k % 2]);
    }
    return board;
}

void BM_ChooseComputerArete(benchmark::State& state) {
    auto board = boardAtStage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::chooseComputerArete(*board));
    state.counters["liveEdges"] = board->liveAreteCount();
    state.counters["components"] = board->componentCount;
}
BENCHMARK(BM_ChooseComputerArete)
    ->ArgName("percentCut")
    ->Arg(0)
    ->Arg(25)
    ->Arg(50)
    ->Arg(75)
    ->Unit(benchmark::kMicrosecond);

// The look-ahead alone, on the quick path and on whole copies of the position.
void BM_Search(benchmark::State& state) {
    auto board = boardAtStage(static_cast<int>(state.range(0)));
    auto config = vx::configurationFromBoard(*board);
    const bool reference = state.range(1) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(reference ? config->searchReference() : config->search());
}
BENCHMARK(BM_Search)
    ->ArgNames({"percentCut", "reference"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMicrosecond);

// A whole computer-against-computer game; board generation is left out of the time.
void BM_WholeGame(benchmark::State& state) {
    std::uint64_t seed = boardSeed;
    int moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vx::seedRandom(seed++);
        auto board = std::make_unique<vx::Tgraphe>();
        board->generate(planets);
        vx::Tplayer players[2];
        state.ResumeTiming();
        int turn = 0;
        while (vx::TArete* e = vx::chooseComputerArete(*board)) {
            board->selectArete(e);
            board->removeSelectedArete(players[turn]);
            turn = 1 - turn;
            ++moves;
        }
        benchmark::DoNotOptimize(players[0].score);
    }
    state.counters["movesPerGame"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

// Processor time of the process in microseconds: the machine is shared, and a single choice
// timed on the wall clock also counts the time other processes held the core.
double cpuMicroseconds() {
    return static_cast<double>(std::clock()) * 1e6 / CLOCKS_PER_SEC;
}

// The slowest single choice over whole games on different boards, timed choice by choice.
void BM_SlowestChoiceOfAGame(benchmark::State& state) {
    std::uint64_t seed = boardSeed;
    double slowest = 0;
    for (auto _ : state) {
        vx::seedRandom(seed++);
        vx::Tgraphe board;
        board.generate(planets);
        vx::Tplayer players[2];
        int turn = 0;
        double gameSlowest = 0;
        for (;;) {
            double start = cpuMicroseconds();
            vx::TArete* e = vx::chooseComputerArete(board);
            gameSlowest = std::max(gameSlowest, cpuMicroseconds() - start);
            if (!e)
                break;
            board.selectArete(e);
            board.removeSelectedArete(players[turn]);
            turn = 1 - turn;
        }
        slowest = std::max(slowest, gameSlowest);
    }
    state.counters["slowestChoiceCpuUs"] = slowest;
}
BENCHMARK(BM_SlowestChoiceOfAGame)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
