// The quick look-ahead against the copy-everything one, over many positions of many games.
#include <gtest/gtest.h>

#include "ai/boardconfiguration.h"
#include "ai/choose.h"
#include "ai/levels.h"
#include "core/random.h"
#include "testboards.h"

namespace vx::test {
namespace {

// Counts k down over the links not yet removed only, so removed links in the list never shift the
// draw; with three live links and k = 1, the second live link in list order is returned.
TArete* randomLiveArete(const Tgraphe& board) {
    int k = randomInt(board.liveAreteCount());
    for (const auto& e : board.listAretes)
        if (!e->removed && k-- == 0)
            return e.get();
    return nullptr;
}

// Half the games mix random cuts into the computer's so the positions are not only the ones
// the computer steers towards.
TEST(SearchEquivalence, QuickLookAheadAgreesOnEveryPositionOfManyGames) {
    const int sizes[] = {3, 5, 8, 12, 17, 25, 40, 60, 100};
    int positions = 0;
    int differences = 0;
    for (int size : sizes) {
        // Boards of 60 and 100 planets play 4 games instead of 12, which keeps the run short.
        const int games = size >= 60 ? 4 : 12;
        for (int game = 0; game < games; ++game) {
            // Each size and game pair gets its own seed, so every game repeats exactly; size 12,
            // game 3 uses seed 12003.
            seedRandom(static_cast<std::uint64_t>(1000 * size + game));
            Tgraphe board;
            board.generate(size);
            const int expectedTotal = board.liveSommetCount();
            const bool mixed = game % 2 == 1;
            Tplayer players[2];
            int turn = 0;
            while (board.hasAreteLeft()) {
                // Each search runs on its own configuration built from the same board.
                auto quick = configurationFromBoard(board);
                auto reference = configurationFromBoard(board);
                std::int32_t a = quick->search();
                std::int32_t b = reference->searchReference();
                ++positions;
                if (a != b) {
                    ++differences;
                    ADD_FAILURE() << "size " << size << " game " << game << ": quick " << a
                                  << ", reference " << b;
                }
                // The normal level must pick exactly the link the computer picks.
                EXPECT_EQ(chooseAreteAtLevel(board, ComputerLevel::normal),
                          chooseComputerArete(board));
                // In mixed games a coin flip picks either a random live link or the computer's
                // cut.
                TArete* chosen = mixed && randomInt(2) == 0 ? randomLiveArete(board)
                                                            : chooseComputerArete(board);
                ASSERT_NE(chosen, nullptr);
                ASSERT_FALSE(chosen->removed);
                board.selectArete(chosen);
                board.removeSelectedArete(players[turn]);
                turn = 1 - turn;
            }
            // Every planet ends up captured by one player, so the two scores add up to the live
            // planets at the start.
            EXPECT_EQ(players[0].score + players[1].score, expectedTotal);
            EXPECT_EQ(chooseComputerArete(board), nullptr);
        }
    }
    EXPECT_EQ(differences, 0);
    // Stops the test from passing on too few checked positions.
    EXPECT_GT(positions, 2500);
    RecordProperty("positions", positions);
}

} // namespace
} // namespace vx::test
