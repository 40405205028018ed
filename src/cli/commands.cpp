#include "cli/commands.h"

#include <istream>
#include <ostream>

#include "ai/levels.h"
#include "board/boardtext.h"
#include "core/random.h"
#include "match/headlesshost.h"
#include "match/headlessplay.h"
#include "match/matchcontroller.h"

namespace vx::cli {

namespace {

void seed(const Arguments& args) {
    if (args.seed)
        seedRandom(*args.seed);
    else
        seedRandomFromClock();
}

} // namespace

int runPlay(const Arguments& args, std::ostream& out) {
    seed(args);
    HeadlessHost host;
    host.logging = false;
    // A random seat is a human seat whose pointer lands on a random live edge.
    host.human = {args.p1 == SeatKind::random, args.p2 == SeatKind::random};
    host.levels = {args.p1Level, args.p2Level};
    host.countText = std::to_string(args.planets);
    MatchController match(host);
    for (int game = 1; game <= args.games; ++game) {
        match.newGame();
        const int linked = match.board->liveSommetCount();
        playToEnd(match, randomLiveArete);
        out << "game " << game << ": " << match.board->listSommets.size() << " planets (" << linked
            << " with an edge), player 1 " << match.players[0]->score << ", player 2 "
            << match.players[1]->score << ": " << match.annonceCaption << '\n';
    }
    out << "totals: player 1 " << match.totalScore1 << ", player 2 " << match.totalScore2 << '\n';
    return 0;
}

int runGenerate(const Arguments& args, std::ostream& out) {
    seed(args);
    Tgraphe board;
    board.generate(args.planets);
    writeBoardText(board, out);
    return 0;
}

int runChoose(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err) {
    BoardTextResult r = readBoardText(in);
    if (!r.board) {
        err << "vortalix3d-cli: " << r.error << '\n';
        return exitBadInput;
    }
    seed(args);
    TArete* edge = chooseAreteAtLevel(*r.board, args.level);
    if (edge)
        out << edge->number << '\n';
    else
        out << "none\n";
    return 0;
}

} // namespace vx::cli
