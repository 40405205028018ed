// Analysing a whole recorded game: every cut valued, exactly near the end and by the normal
// computer's estimate before. The budget for a 100-planet game is 5 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/random.h"
#include "match/headlessplay.h"
#include "match/recordanalysis.h"

namespace vx {
namespace {

constexpr double kBudgetSeconds = 5.0;

// A finished game between a normal and an easy computer on a board of `planets`.
GameRecord playedGame(int planets, std::uint64_t seed) {
    return playedRecord(planets,
                        {Seat{SeatKind::computer, ComputerLevel::normal},
                         Seat{SeatKind::computer, ComputerLevel::easy}},
                        seed, "2026-12-16T00:00:00Z", seed);
}

void BM_AnalyseGame(benchmark::State& state) {
    const GameRecord record = playedGame(static_cast<int>(state.range(0)), 7);
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameAnalysis analysis = analyseGame(record);
        benchmark::DoNotOptimize(analysis);
        longest = std::max(longest, std::chrono::duration<double>(
                                        std::chrono::steady_clock::now() - start).count());
    }
    state.counters["cuts"] = static_cast<double>(record.events.size());
    state.counters["longest_s"] = longest;
    state.counters["budget_s"] = kBudgetSeconds;
    state.counters["within_budget"] = longest <= kBudgetSeconds ? 1 : 0;
}
BENCHMARK(BM_AnalyseGame)->Arg(20)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace vx
