// The game record: what is written reads back as the same game, a resumed record gives the
// same match, and damaged records are refused with their file and line.
#include <gtest/gtest.h>

#include "core/random.h"
#include "match/gamerecord.h"
#include "match/headlessplay.h"
#include "matchfixture.h"

namespace vx {
namespace {

using test::seatsOf;

// Plays a game with the person seats also asking for hints and taking cuts back now and then,
// so that every kind of move is in its record. Stops after `cutLimit` cuts (-1: at the end).
void playMixed(MatchController& match, int cutLimit = -1) {
    int cuts = 0;
    while (match.gameInProgress() && cuts != cutLimit) {
        if (match.computerToMove()) {
            ASSERT_TRUE(match.playPlannedCut());
            ++cuts;
            continue;
        }
        const int roll = randomInt(10);
        if (roll == 0) {
            match.giveHint();
        } else if (roll == 1 && match.canTakeBack()) {
            ASSERT_TRUE(match.takeBack());
        } else {
            TArete* e = randomLiveArete(*match.board());
            ASSERT_EQ(match.cut(match.currentSeat(), e->number), CutRefusal::none);
            ++cuts;
        }
    }
}

struct SeatCase {
    const char* name;
    bool person1, person2;
    ComputerLevel level1, level2;
};

class RecordRoundTrip : public ::testing::TestWithParam<SeatCase> {};

// Whole generated games, finished or stopped midway: the text reads back as the same record,
// writes again as the same text, and the record resumed on a new controller gives the same
// board, scores, turn, hints, take-backs and moves.
TEST_P(RecordRoundTrip, WrittenGamesReadBackAndResumeTheSame) {
    const SeatCase& c = GetParam();
    HeadlessHost host;
    host.logging = false;
    MatchController match(host);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        const int planets = 1 + static_cast<int>(seed * 13 % 45);
        match.newGame(seatsOf(c.person1, c.person2, planets, c.level1, c.level2));
        const bool stopMidway = seed % 3 == 0;
        playMixed(match, stopMidway ? static_cast<int>(seed % 7) + 1 : -1);
        const GameRecord record = recordOf(match, "2026-12-16T16:30:05Z", seed);
        const std::string text = gameRecordText(record);

        GameRecordRead read = readGameRecord(text, "game.txt");
        ASSERT_EQ(read.error, "") << "seed " << seed << "\n" << text;
        ASSERT_TRUE(read.record.has_value());
        EXPECT_TRUE(*read.record == record) << "seed " << seed;
        EXPECT_EQ(gameRecordText(*read.record), text);
        EXPECT_EQ(read.record->result.has_value(), !match.gameInProgress());

        HeadlessHost host2;
        host2.logging = false;
        MatchController resumed(host2);
        ASSERT_TRUE(resumed.resumeGame(read.record->setup, read.record->opener,
                                       boardFrom(read.record->start), read.record->events));
        EXPECT_EQ(resumed.events(), match.events());
        EXPECT_EQ(resumed.score(0), match.score(0));
        EXPECT_EQ(resumed.score(1), match.score(1));
        EXPECT_EQ(resumed.currentSeat(), match.currentSeat());
        EXPECT_EQ(resumed.hintsGiven(), match.hintsGiven());
        EXPECT_EQ(resumed.takeBacks(), match.takeBacks());
        EXPECT_EQ(resumed.canTakeBack(), match.canTakeBack());
        EXPECT_EQ(boardText(*resumed.board()), boardText(*match.board()));
        // The beginner draws its cut at random; every other level plans the same cut again.
        if (match.gameInProgress() &&
            match.setup().seats[static_cast<std::size_t>(match.currentSeat())].level !=
                ComputerLevel::beginner) {
            EXPECT_EQ(resumed.plannedCut(), match.plannedCut());
        }

        const RecordPosition end = positionAfter(*read.record, read.record->events.size());
        EXPECT_EQ(boardText(*end.board), boardText(*match.board()));
        EXPECT_EQ(end.players[0].score, match.score(0));
        EXPECT_EQ(end.players[1].score, match.score(1));
        if (match.gameInProgress()) {
            EXPECT_EQ(end.seatToMove, match.currentSeat());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seats, RecordRoundTrip,
    ::testing::Values(
        SeatCase{"twoComputers", false, false, ComputerLevel::beginner, ComputerLevel::expert},
        SeatCase{"personAgainstComputer", true, false, ComputerLevel::normal, ComputerLevel::easy},
        SeatCase{"computerAgainstPerson", false, true, ComputerLevel::expert, ComputerLevel::normal},
        SeatCase{"twoPersons", true, true, ComputerLevel::normal, ComputerLevel::normal}),
    [](const auto& info) { return std::string(info.param.name); });

// A record written by hand: a triangle with a tail, a link cut before the game, Windows line
// ends, comments, a hint and a take-back against another person, no seed.
const char* const kHandMade =
    "vortalix3d-record 1\r\n"
    "# a hand-made game\r\n"
    "version 1.0.0\r\n"
    "date 2026-01-02T03:04:05Z\r\n"
    "seat 1 person normal\r\n"
    "seat 2 person expert\r\n"
    "opener 2\r\n"
    "planets 4\r\n"
    "planet 0 0 0 0\r\n"
    "planet 1 1.5 0 -2\r\n"
    "planet 2 0 1e-3 0\r\n"
    "planet 3 -4 4 4\r\n"
    "link 0 1\r\n"
    "link 1 2\r\n"
    "link 2 0\r\n"
    "link 2 3 x\r\n"
    "\r\n"
    "cut 2 0 0\r\n"
    "hint 1\r\n"
    "takeback 1 1\r\n"
    "cut 2 1 0\r\n"
    "cut 1 2 1\r\n"
    "cut 2 0 2\r\n"
    "result 1 2\r\n";

TEST(GameRecordText, HandMadeRecordReadsAsWritten) {
    GameRecordRead read = readGameRecord(kHandMade, "hand.txt");
    ASSERT_EQ(read.error, "");
    const GameRecord& r = *read.record;
    EXPECT_EQ(r.gameVersion, "1.0.0");
    EXPECT_EQ(r.date, "2026-01-02T03:04:05Z");
    EXPECT_FALSE(r.seed.has_value());
    EXPECT_EQ(r.setup.seats[1].kind, SeatKind::person);
    EXPECT_EQ(r.setup.seats[1].level, ComputerLevel::expert);
    EXPECT_EQ(r.opener, 1);
    ASSERT_EQ(r.start.planets.size(), 4u);
    EXPECT_EQ(r.start.planets[1].x, 1.5f);
    EXPECT_EQ(r.start.planets[2].y, 1e-3f);
    ASSERT_EQ(r.start.links.size(), 4u);
    EXPECT_TRUE(r.start.links[3].cut);
    ASSERT_EQ(r.events.size(), 6u);
    EXPECT_EQ(r.events[2], (MatchEvent{MatchEventKind::takeBack, 0, -1, 0, 1}));
    EXPECT_EQ(r.result, (std::array<std::int32_t, 2>{1, 2}));
    // Planet 3 lost its only link before the game: nobody's point.
    const RecordPosition end = positionAfter(r, r.events.size());
    EXPECT_EQ(end.cuts.size(), 3u);
    EXPECT_EQ(end.players[0].score + end.players[1].score, 3);
    // Read back from what the game writes, the same record.
    GameRecordRead again = readGameRecord(gameRecordText(r), "again.txt");
    ASSERT_EQ(again.error, "");
    EXPECT_TRUE(*again.record == r);
}

// The camera of a saved game: an optional line, written only when there is a view, read back
// exactly; a record without it reads with no view.
TEST(GameRecordText, TheViewLineIsOptionalAndReadsBackExactly) {
    GameRecordRead read = readGameRecord(kHandMade, "hand.txt");
    ASSERT_EQ(read.error, "");
    EXPECT_FALSE(read.record->view.has_value());
    EXPECT_EQ(gameRecordText(*read.record).find("\nview "), std::string::npos);
    for (bool own : {true, false}) {
        GameRecord r = *read.record;
        r.view = RecordView{Vec3{0.1f, -3.25f, 29.7f}, Vec3{1.0f / 3, 0, -2e-7f}, own};
        const std::string text = gameRecordText(r);
        EXPECT_NE(text.find(own ? " own\n" : " framed\n"), std::string::npos) << text;
        GameRecordRead again = readGameRecord(text, "again.txt");
        ASSERT_EQ(again.error, "") << text;
        EXPECT_TRUE(*again.record == r);
    }
}

// Each damage, put into the hand-made record, is refused with its file, its line and the fault.
TEST(GameRecordText, DamagedRecordsAreRefusedWithFileAndLine) {
    struct Damage {
        const char* from;
        const char* to;
        const char* error;
    };
    const Damage cases[] = {
        {"vortalix3d-record 1", "vortalix3d-record 2",
         "line 1: record format 2 comes from a newer game (this one reads up to 1)"},
        {"vortalix3d-record 1", "4", "line 1: not a game record"},
        {"opener 2", "opener 3", "line 7: seat 3 is outside 1..2"},
        {"seat 2 person expert", "seat 2 robot expert", "line 6: seat kind \"robot\""},
        {"seat 2 person expert", "seat 2 person grand", "line 6: level \"grand\""},
        {"seat 2 person expert", "seat 1 person expert", "line 6: a second seat 1 line"},
        {"planets 4", "planets 1001", "line 8: planet count 1001 is outside 1..1000"},
        {"planet 2 0 1e-3 0", "planet 2 0 nan 0", "line 11: coordinate \"nan\""},
        {"planet 2 0 1e-3 0", "planet 3 0 0 0", "line 11: planet 3 where planet 2 is due"},
        {"link 2 0\r\n", "link 1 0\r\n", "line 15: planets 1 and 0 are linked twice"},
        {"link 2 0\r\n", "link 2 2\r\n", "line 15: planet 2 is linked to itself"},
        {"link 2 0\r\n", "link 2 4\r\n", "line 15: planet 4 is outside 0..3"},
        {"link 2 3 x", "link 2 3 y", "line 16: a link line reads"},
        {"cut 2 0 0", "cut 1 0 0", "line 18: player 1 cuts on player 2's turn"},
        {"cut 2 0 0", "cut 2 3 0", "line 18: link 3 is cut already"},
        {"cut 2 0 0", "cut 2 9 0", "line 18: link 9 is not on the board"},
        {"cut 2 0 0", "cut 2 0 1", "line 18: the cut captures 0, not 1"},
        {"hint 1", "hint 2", "line 19: a hint by player 2 on player 1's turn"},
        {"takeback 1 1", "takeback 1 2", "line 20: the take-back undoes 1 cuts, not 2"},
        {"result 1 2", "result 2 1", "line 24: the result 2-1 differs from the cuts' 1-2"},
        {"result 1 2\r\n", "", "line 24: the result line is missing after the last cut"},
        {"result 1 2\r\n", "result 1 2\r\ncut 1 0 0\r\n", "line 25: a line after the result"},
        {"cut 1 2 1\r\n", "cut 1 2 1\r\nresult 0 0\r\n", "line 23: a result while links are left"},
        {"date 2026-01-02T03:04:05Z\r\n", "", "line 17: a move before the board is complete: the date line is missing"},
        {"planet 3 -4 4 4\r\n", "", "line 12: a link before every planet is placed"},
        {"hint 1", "flip 1", "line 19: unknown line \"flip\""},
        {"version 1.0.0", "version 1.0.0\x01", "line 3: the version \"1.0.0\\x01\" is not plain text"},
        {"opener 2\r\n", "opener 2\r\nview 0 0 30 0 0 0\r\n", "line 8: a view line reads"},
        {"opener 2\r\n", "opener 2\r\nview 0 0 30 0 inf 0 own\r\n", "line 8: coordinate \"inf\""},
        {"opener 2\r\n", "opener 2\r\nview 0 0 30 0 0 0 mine\r\n", "line 8: view \"mine\" is neither"},
        {"opener 2\r\n", "opener 2\r\nview 0 0 1 0 0 0 own\r\nview 0 0 1 0 0 0 own\r\n",
         "line 9: a second view line"},
        {"cut 2 1 0\r\n", "view 0 0 1 0 0 0 own\r\ncut 2 1 0\r\n", "line 21: a view line after the first move"},
    };
    for (const Damage& d : cases) {
        std::string text = kHandMade;
        const std::size_t at = text.find(d.from);
        ASSERT_NE(at, std::string::npos) << d.from;
        text.replace(at, std::string(d.from).size(), d.to);
        GameRecordRead read = readGameRecord(text, "saved/game.txt");
        EXPECT_FALSE(read.record.has_value()) << d.to;
        EXPECT_EQ(read.error.rfind(std::string("saved/game.txt: ") + d.error, 0), 0u)
            << "damage " << d.to << "\n got " << read.error;
    }
}

// A record cut short at any byte is refused (or, cut at a line end before the moves, read as
// the unfinished game it then is), never a crash.
TEST(GameRecordText, EveryTruncationIsReadOrRefused) {
    const std::string text = kHandMade;
    for (std::size_t n = 0; n < text.size(); ++n) {
        GameRecordRead read = readGameRecord(text.substr(0, n), "short.txt");
        if (read.record) {
            EXPECT_EQ(read.error, "");
        } else {
            EXPECT_EQ(read.error.rfind("short.txt: line ", 0), 0u) << read.error;
        }
    }
}

} // namespace
} // namespace vx
