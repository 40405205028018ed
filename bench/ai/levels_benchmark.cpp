// Speed of the computer levels; above all the expert's slowest choice once it searches to the
// end of the game, and how far that exact horizon could reach.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ai/exactsearch.h"
#include "ai/levels.h"
#include "board/graphe.h"
#include "core/random.h"

namespace {

using vx::ComputerLevel;

// Processor time of the process in milliseconds: the machine is shared, and a single choice
// timed on the wall clock would also count the time other processes held the core.
double cpuMilliseconds() {
    // Scales clock ticks by a thousand over CLOCKS_PER_SEC; std::clock counts the whole process's
    // processor time, so the difference of two calls gives the processor milliseconds spent
    // between them.
    return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC;
}

// The name is what timeChoices puts in its label when this position holds the slowest choice; the
// position owns its board.
struct Position {
    std::string name;
    std::unique_ptr<vx::Tgraphe> board;
};

// The planet count is one more than the largest index any link names, so links {0,1} and {1,4}
// make five planets, with 2 and 3 left unlinked. Planets sit on a line at x equal to their index.
// Adjacency is built and then components labelled, both after every link is in place.
std::unique_ptr<vx::Tgraphe> boardOf(const std::vector<std::pair<int, int>>& edges) {
    int planets = 0;
    for (const auto& [i, j] : edges)
        planets = std::max({planets, i + 1, j + 1});
    auto board = std::make_unique<vx::Tgraphe>();
    for (int k = 0; k < planets; ++k)
        board->addSommet(static_cast<float>(k), 0, 0);
    for (const auto& [i, j] : edges)
        board->addArete(i, j);
    board->buildAdjacency();
    board->labelComponents();
    return board;
}

// Generated boards of several sizes, played by several levels down to the given live links.
std::vector<Position> generatedPositions(int liveLinks, int count) {
    const int sizes[] = {14, 20, 30, 50, 100};
    const ComputerLevel steering[] = {ComputerLevel::normal, ComputerLevel::easy,
                                      ComputerLevel::beginner};
    std::vector<Position> out;
    // Seeds run from 1 until count positions are kept or seed 100000 is reached. The seed picks
    // the size by seed % 5 and the steering level by seed % 3, so seed 1 gives 20 planets played
    // by easy; seed times 7919 is both the random seed and the name shown.
    for (std::uint64_t seed = 1; static_cast<int>(out.size()) < count && seed < 100000; ++seed) {
        vx::seedRandom(seed * 7919);
        auto board = std::make_unique<vx::Tgraphe>();
        const int size = sizes[seed % 5];
        board->generate(size);
        const ComputerLevel level = steering[seed % 3];
        vx::Tplayer players[2];
        int turn = 0;
        while (board->liveAreteCount() > liveLinks) {
            board->selectArete(vx::chooseAreteAtLevel(*board, level));
            board->removeSelectedArete(players[turn]);
            turn = 1 - turn;
        }
        // A board whose live count ends below the target is dropped, so every kept position has
        // exactly liveLinks live links.
        if (board->liveAreteCount() == liveLinks)
            out.push_back({std::to_string(size) + " planets, seed " + std::to_string(seed * 7919),
                           std::move(board)});
    }
    return out;
}

// Builds count disjoint cycles of the given length, planets numbered from first; the wrap (k + 1)
// % length closes each one, so cycles(2, 4, 9) gives 9-10-11-12-9 and 13-14-15-16-13.
std::vector<std::pair<int, int>> cycles(int count, int length, int first = 0) {
    std::vector<std::pair<int, int>> edges;
    for (int c = 0; c < count; ++c)
        for (int k = 0; k < length; ++k)
            edges.push_back({first + c * length + k, first + c * length + (k + 1) % length});
    return edges;
}

// Planet r * columns + c links right and down, giving rows * (columns - 1) + (rows - 1) * columns
// links: 17 for three by four, 24 for four by four.
std::vector<std::pair<int, int>> grid(int rows, int columns) {
    std::vector<std::pair<int, int>> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (c + 1 < columns)
                edges.push_back({r * columns + c, r * columns + c + 1});
            if (r + 1 < rows)
                edges.push_back({r * columns + c, (r + 1) * columns + c});
        }
    return edges;
}

// Shapes of 20 links built to be hard: many like parts, long cycles, dense cores.
std::vector<Position> shapedPositions() {
    std::vector<Position> out;
    auto add = [&](std::string name, std::vector<std::pair<int, int>> edges) {
        out.push_back({std::move(name), boardOf(edges)});
    };
    add("five squares", cycles(5, 4));
    add("four pentagons", cycles(4, 5));
    // Each lambda is called at once, and the edge list it returns is what add receives.
    add("six triangles and two lone links", [] {
        auto e = cycles(6, 3);
        e.push_back({18, 19});
        e.push_back({20, 21});
        return e;
    }());
    add("ten paths of two links", [] {
        std::vector<std::pair<int, int>> e;
        for (int k = 0; k < 10; ++k) {
            e.push_back({3 * k, 3 * k + 1});
            e.push_back({3 * k + 1, 3 * k + 2});
        }
        return e;
    }());
    add("twenty lone links", [] {
        std::vector<std::pair<int, int>> e;
        for (int k = 0; k < 20; ++k)
            e.push_back({2 * k, 2 * k + 1});
        return e;
    }());
    add("one cycle of twenty", cycles(1, 20));
    add("three by four grid and a triangle", [] {
        // The grid's 17 links plus a triangle on planets 12 to 14 make 20.
        auto e = grid(3, 4);
        for (auto t : cycles(1, 3, 12))
            e.push_back(t);
        return e;
    }());
    add("four by four grid less four links", [] {
        auto e = grid(4, 4);
        // Links are pushed row by row, so the four dropped are 11-15 and the three links of the
        // bottom row; no remaining link names planet 15, so boardOf makes only 15 planets.
        e.resize(20);
        return e;
    }());
    add("six-clique and five lone links", [] {
        std::vector<std::pair<int, int>> e;
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                e.push_back({i, j});
        for (int k = 0; k < 5; ++k)
            e.push_back({6 + 2 * k, 7 + 2 * k});
        return e;
    }());
    add("wheel of ten spokes", [] {
        std::vector<std::pair<int, int>> e;
        for (int k = 1; k <= 10; ++k) {
            e.push_back({0, k});
            // k % 10 + 1 closes the rim, so planet 10 links back to planet 1.
            e.push_back({k, k % 10 + 1});
        }
        return e;
    }());
    add("three triangles, two squares, a path of three", [] {
        auto e = cycles(3, 3);
        for (auto s : cycles(2, 4, 9))
            e.push_back(s);
        e.push_back({17, 18});
        e.push_back({18, 19});
        e.push_back({19, 20});
        return e;
    }());
    return out;
}

// Times every choice of the level on the positions; the slowest one names its position.
void timeChoices(benchmark::State& state, const std::vector<Position>& positions,
                 ComputerLevel level) {
    // Slowest, total and the count of choices build up over every iteration; the mean divides by
    // at least one, so an empty position list reports zero rather than dividing by zero.
    double slowest = 0, total = 0;
    std::string slowestName;
    int choices = 0;
    for (auto _ : state) {
        for (const Position& p : positions) {
            const double start = cpuMilliseconds();
            benchmark::DoNotOptimize(vx::chooseAreteAtLevel(*p.board, level));
            const double took = cpuMilliseconds() - start;
            total += took;
            ++choices;
            if (took > slowest) {
                slowest = took;
                slowestName = p.name;
            }
        }
    }
    state.counters["slowestCpuMs"] = slowest;
    state.counters["meanCpuMs"] = total / std::max(choices, 1);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.SetLabel("slowest: " + slowestName);
}

void BM_ExpertChoiceGenerated(benchmark::State& state) {
    // Generation and play run inside the benchmark but outside the timed choices, which are each
    // measured on their own.
    const auto positions = generatedPositions(static_cast<int>(state.range(0)), 300);
    timeChoices(state, positions, ComputerLevel::expert);
}
BENCHMARK(BM_ExpertChoiceGenerated)
    ->ArgName("liveLinks")
    ->Arg(vx::kExpertHorizon)
    ->Arg(16)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ExpertChoiceShaped(benchmark::State& state) {
    // Static, so the shapes are built once and reused whenever this benchmark runs again.
    static const auto positions = shapedPositions();
    timeChoices(state, positions, ComputerLevel::expert);
}
BENCHMARK(BM_ExpertChoiceShaped)->Iterations(1)->Unit(benchmark::kMillisecond);

// The exact search alone past the horizon: how many live links it could take within a budget.
void BM_ExactSearchBeyondHorizon(benchmark::State& state) {
    const auto positions = generatedPositions(static_cast<int>(state.range(0)), 40);
    double slowest = 0, total = 0;
    std::uint64_t mostNodes = 0;
    for (auto _ : state) {
        for (const Position& p : positions) {
            const double start = cpuMilliseconds();
            // Building the search from the board's live links lies inside the timed span; the node
            // count is read after bestLink has run.
            vx::ExactSearch search(vx::liveLinksOf(*p.board));
            benchmark::DoNotOptimize(search.bestLink());
            const double took = cpuMilliseconds() - start;
            total += took;
            slowest = std::max(slowest, took);
            mostNodes = std::max(mostNodes, search.nodes());
        }
    }
    state.counters["slowestCpuMs"] = slowest;
    // Divides by the number of positions, not by positions times iterations; the two agree only
    // because the benchmark is registered with one iteration.
    state.counters["meanCpuMs"] = total / std::max<std::size_t>(positions.size(), 1);
    state.counters["mostNodes"] = static_cast<double>(mostNodes);
}
BENCHMARK(BM_ExactSearchBeyondHorizon)
    ->ArgName("liveLinks")
    ->DenseRange(20, 24, 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The quick levels on a fresh 100-planet board.
void BM_QuickLevels(benchmark::State& state) {
    // A fixed seed, so each level is timed on the same board.
    vx::seedRandom(20261215);
    vx::Tgraphe board;
    board.generate(100);
    // The argument is cast straight to ComputerLevel, so the registered range 0 to 2 covers the
    // enumeration's first three values.
    const auto level = static_cast<ComputerLevel>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::chooseAreteAtLevel(board, level));
    state.SetLabel(vx::levelName(level));
}
BENCHMARK(BM_QuickLevels)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
