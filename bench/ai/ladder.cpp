// The ladder of computer levels: each pair of neighbouring levels plays games on fresh boards,
// each board twice with the other level opening, and the stronger one's mean margin and share of
// wins are printed per board size.
//   ai_ladder [games per pair, default 400] [seed, default 1]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ai/levels.h"
#include "board/graphe.h"
#include "core/random.h"

namespace {

using vx::ComputerLevel;

struct Tally {
    long margin = 0;
    int wins = 0, draws = 0, losses = 0;
};

// One game on a fresh board; the result is the first level's points minus the second's.
int playGame(int planets, ComputerLevel first, ComputerLevel second, bool firstOpens) {
    vx::Tgraphe board;
    board.generate(planets);
    vx::Tplayer players[2];
    int turn = firstOpens ? 0 : 1;
    while (board.hasAreteLeft()) {
        board.selectArete(vx::chooseAreteAtLevel(board, turn == 0 ? first : second));
        board.removeSelectedArete(players[turn]);
        turn = 1 - turn;
    }
    return players[0].score - players[1].score;
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 400;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (games < 2) {
        std::fprintf(stderr, "ai_ladder: games per pair must be 2 or more\n");
        return 2;
    }
    const std::pair<ComputerLevel, ComputerLevel> pairs[] = {
        {ComputerLevel::easy, ComputerLevel::beginner},
        {ComputerLevel::normal, ComputerLevel::easy},
        {ComputerLevel::expert, ComputerLevel::normal}};
    std::printf("%-18s %7s %6s %12s %6s %6s %6s\n", "pair", "planets", "games", "mean margin",
                "won", "drawn", "lost");
    for (int planets : {14, 30}) {
        for (const auto& [strong, weak] : pairs) {
            Tally t;
            for (int g = 0; g < games; ++g) {
                // Every pair meets on the same boards, each board twice with the opener swapped.
                vx::seedRandom(seed * 1000003 + static_cast<std::uint64_t>(planets) * 10007 +
                               static_cast<std::uint64_t>(g / 2));
                const int margin = playGame(planets, strong, weak, g % 2 == 0);
                t.margin += margin;
                margin > 0 ? ++t.wins : margin < 0 ? ++t.losses : ++t.draws;
            }
            const std::string name =
                std::string(vx::levelName(strong)) + " - " + vx::levelName(weak);
            std::printf("%-18s %7d %6d %+12.2f %5.1f%% %5.1f%% %5.1f%%\n", name.c_str(), planets,
                        games, static_cast<double>(t.margin) / games, 100.0 * t.wins / games,
                        100.0 * t.draws / games, 100.0 * t.losses / games);
            std::fflush(stdout);
        }
    }
    return 0;
}
