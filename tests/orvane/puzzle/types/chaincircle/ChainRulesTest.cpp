// The chain circles' rules without any presentation: a table of positions (turns, refusals, solved
// and unsolved boards), the hand-over of outer and centre turns, a circle without pieces of its own,
// the angles of a turn across 0/360, boards and moves that do not read, and the search over the
// orrery as it is authored.
#include "orvane/puzzle/types/chaincircle/ChainRules.h"

#include <gtest/gtest.h>

#include "orvane/puzzle/Angle.h"
#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

const ChainRules kRules;

// A centre touching two outer circles; circle 1 wants pieces 0 and 1, circle 2 wants 2 and 3.
// Piece 1 waits on circle 2 one turn away from the overlap and piece 2 lies on circle 1's.
constexpr const char* kPair = R"({"circles": [{"centre": [1, 2]},
    {"overlap": 2, "own": [0], "wants": [0, 1]},
    {"overlap": 3, "own": [1], "wants": [2, 3]}]})";
// The orrery: three orbits round the sun's ring, each holding two planets of its colour and one
// stray two turns from the ring's crossing with the sun's (red 0-2, blue 3-5, green 6-8).
constexpr const char* kOrrery = R"({"circles": [{"centre": [1, 2, 3]},
    {"overlap": 0, "own": [1, 6], "wants": [0, 1, 2]},
    {"overlap": 3, "own": [4, 2], "wants": [3, 4, 5]},
    {"overlap": 7, "own": [8, 5], "wants": [6, 7, 8]}]})";

ChainBoard Read(const char* text) {
  RulesRead<ChainBoard> board = kRules.StateFromJson(J(text));
  EXPECT_TRUE(board.value) << board.error;
  return board.value.value_or(ChainBoard{});
}

TEST(ChainRulesTest, Positions) {
  ExpectPositions(kRules, {
      {"as authored, both circles miss a piece", kPair, nullptr, false, false},
      {"an outer turn brings its own piece to the overlap", kPair, R"({"turn": 1})", false, false},
      {"the centre hands the overlap pieces round", kPair, R"({"turn": 0})", false, false},
      {"a piece at the overlap counts for its circle",
       R"({"circles": [{"centre": [1]}, {"overlap": 1, "own": [0], "wants": [0, 1]}]})", nullptr, false, true},
      {"so does a fixed piece at another overlap",
       R"({"circles": [{"centre": [1]}, {"overlap": 1, "fixed": [5], "wants": [5, 1]}]})", nullptr, false, true},
      {"the centre wants nothing",
       R"({"circles": [{"centre": [1]}, {"overlap": 0, "wants": [0]}]})", nullptr, false, true},
      {"the turn that solves it", R"({"circles": [{"centre": [1, 2]},
          {"overlap": 3, "own": [0, 1], "wants": [0, 2]}, {"overlap": 2, "own": [4], "wants": [3, 4]}]})",
       R"({"turn": 0})", false, true},
      {"a circle the board does not have", kPair, R"({"turn": 3})", true, false},
      {"a negative circle", kPair, R"({"turn": -1})", true, false},
      {"no more turns once solved", R"({"circles": [{"centre": [1]}, {"overlap": 0, "wants": [0]}]})",
       R"({"turn": 1})", true, false},
  });
}

TEST(ChainRulesTest, AnOuterTurnCyclesItsPiecesThroughTheOverlap) {
  ChainBoard board = Read(R"({"circles": [{"centre": [1]}, {"overlap": 0, "own": [1, 2, 3], "wants": [9]},
      {"centre": []}, {"overlap": 9, "wants": [0]}]})");
  const std::vector<std::vector<int32_t>> expected = {{1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}, {0, 1, 2, 3}};
  for (const std::vector<int32_t>& arrangement : expected) {
    board.Turn(1);
    const std::vector<int32_t> now = board.Arrangement();
    EXPECT_EQ(std::vector<int32_t>(now.begin(), now.begin() + 4), arrangement);
  }
  EXPECT_EQ(board.m_circles[3].m_overlap, 9);  // another circle's pieces stay
}

TEST(ChainRulesTest, ACentreTurnHandsEachSharedPieceToThePreviousCircleOfItsList) {
  ChainBoard board = Read(R"({"circles": [{"overlap": 10, "own": [11]}, {"overlap": 20, "own": [21]},
      {"centre": [3, 0, 1]}, {"overlap": 30}]})");
  board.Turn(2);
  // Circle 3 gets circle 0's piece, 0 gets 1's and the last, 1, gets the first one's.
  EXPECT_EQ(board.m_circles[3].m_overlap, 10);
  EXPECT_EQ(board.m_circles[0].m_overlap, 20);
  EXPECT_EQ(board.m_circles[1].m_overlap, 30);
  EXPECT_EQ(board.m_circles[0].m_own, std::vector<int32_t>{11});  // own pieces stay on their circles
  board.Turn(2);
  board.Turn(2);
  EXPECT_EQ(board.Arrangement(), (std::vector<int32_t>{10, 11, 20, 21, 30}));
}

// An outer circle whose only piece lies at the overlap has nothing to bring there: its turn hands
// nothing over, and the piece stays where the centre can take it.
TEST(ChainRulesTest, ACircleWithoutPiecesOfItsOwnHandsNothingOver) {
  const RulesOutcome<RulesJson> out = kRules.Apply(
      J(R"({"circles": [{"centre": [1, 2]}, {"overlap": 0, "wants": [1]}, {"overlap": 1, "wants": [0]}]})"),
      J(R"({"turn": 1})"));
  ASSERT_TRUE(out.next) << out.refusal;
  EXPECT_EQ((*out.next)["circles"][1], J(R"({"overlap": 0, "own": [], "wants": [1]})"));
  const RulesOutcome<RulesJson> swapped = kRules.Apply(*out.next, J(R"({"turn": 0})"));
  ASSERT_TRUE(swapped.next);
  EXPECT_TRUE(kRules.IsSolved(*swapped.next));
}

// A turn always goes delta further on from where the circle stands, whichever way its angle reads.
TEST(ChainRulesTest, ATurnGoesDeltaOnFromTheAngleItReads) {
  struct Case {
    float reported, delta, from, to;
  };
  for (const Case& c : std::vector<Case>{
           {0.0f, 90.0f, 0.0f, 90.0f},
           {270.0f, 90.0f, 270.0f, 360.0f},     // ends at 360, not back at 0
           {360.0f, 90.0f, 360.0f, 450.0f},     // the next turn from there: +90, not -270
           {450.0f, 90.0f, 90.0f, 180.0f},
           {359.99997f, 90.0f, 360.0f, 450.0f}, // read to the nearest degree
           {355.0f, 10.0f, 355.0f, 365.0f},     // crosses 0 on the way
           {2.4f, 120.0f, 2.0f, 122.0f},
           {-450.0f, 90.0f, 270.0f, 360.0f},
           {720.0f, 90.0f, 0.0f, 90.0f},
           {-0.3f, 90.0f, 0.0f, 90.0f},
       }) {
    SCOPED_TRACE(c.reported);
    const ChainTurn turn = ChainTurnFrom(c.reported, c.delta);
    EXPECT_FLOAT_EQ(turn.m_from, c.from);
    EXPECT_FLOAT_EQ(turn.m_to, c.to);
    // It starts where the circle stands and turns exactly delta, the way delta says.
    EXPECT_TRUE(SameAngleDeg(turn.m_from, c.reported)) << turn.m_from;
    EXPECT_FLOAT_EQ(turn.m_to - turn.m_from, c.delta);
  }
  // Four quarter turns from 0 come back to where they began.
  float angle = 0.0f;
  for (int i = 0; i < 4; ++i) angle = ChainTurnFrom(angle, 90.0f).m_to;
  EXPECT_TRUE(SameAngleDeg(angle, 0.0f)) << angle;
}

TEST(ChainRulesTest, BadBoardsAndMovesAreRefusedWithTheirReason) {
  ExpectBadInput(kRules, {
      {R"({"circles": []})", false, "one circle or more"},
      {R"({"rings": []})", false, "\"circles\""},
      {R"({"circles": [{"own": [1]}]})", false, "\"overlap\" must be a piece"},
      {R"({"circles": [{"overlap": 300}]})", false, "\"overlap\" must be a piece"},
      {R"({"circles": [{"overlap": 0, "own": [0]}]})", false, "lies in two places"},
      {R"({"circles": [{"overlap": 0}, {"overlap": 1, "own": [0]}]})", false, "lies in two places"},
      {R"({"circles": [{"overlap": 0, "own": [1.5]}]})", false, "not a whole number"},
      {R"({"circles": [{"overlap": 0, "own": [-2]}]})", false, "outside 0 .. 255"},
      {R"({"circles": [{"centre": [1, 1]}, {"overlap": 0}]})", false, "twice"},
      {R"({"circles": [{"centre": [0]}]})", false, "no outer circle"},
      {R"({"circles": [{"centre": [4]}, {"overlap": 0}]})", false, "no outer circle"},
      {R"({"circles": [{"overlap": 0, "wants": [7]}]})", false, "which no circle carries"},
      {R"({"circles": [3]})", false, "a circle must be"},
      {R"({"turn": "left"})", true, "{\"turn\": circle}"},
      {R"({"turn": 4294967296})", true, "{\"turn\": circle}"},
  });
}

TEST(ChainRulesTest, AStateReadsBackAsItWasWritten) {
  const RulesRead<RulesJson> read = kRules.ReadState(J(kOrrery));
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(kRules.ReadState(*read.value).value, read.value);
  EXPECT_EQ((*read.value)["circles"][1], J(R"({"overlap": 0, "own": [1, 6], "wants": [0, 1, 2]})"));
}

TEST(ChainRulesTest, AnArrangementIsTakenBackOnlyWhenItRearrangesTheBoardsPieces) {
  ChainBoard board = Read(kOrrery);
  const ChainBoard authored = board;
  EXPECT_FALSE(board.SetArrangement({0, 1, 2}));                       // too few
  EXPECT_FALSE(board.SetArrangement({0, 1, 6, 3, 4, 2, 7, 8, 8}));     // a piece twice, one missing
  EXPECT_EQ(board.Arrangement(), authored.Arrangement());
  ASSERT_TRUE(board.SetArrangement({6, 0, 1, 2, 3, 4, 5, 7, 8}));
  EXPECT_EQ(board.m_circles[1].m_overlap, 6);
  EXPECT_EQ(board.m_circles[2].m_own, (std::vector<int32_t>{3, 4}));
}

TEST(ChainRulesTest, TheOrreryIsSolvedInSevenTurns) {
  const RulesJson start = *kRules.ReadState(J(kOrrery)).value;
  const RulesSolution solution = kRules.Solve(start);
  ASSERT_TRUE(solution.found) << solution.why;
  ASSERT_EQ(solution.moves.size(), 7u);
  RulesJson state = start;
  for (const RulesJson& move : solution.moves) state = *kRules.Apply(state, move).next;
  EXPECT_TRUE(kRules.IsSolved(state));
  // Each orbit's stray brought to the crossing in two turns, and the sun's ring turned once.
  RulesJson byHand = start;
  for (int circle : {1, 1, 2, 2, 3, 3, 0}) {
    EXPECT_FALSE(kRules.IsSolved(byHand));
    byHand = *kRules.Apply(byHand, {{"turn", circle}}).next;
  }
  EXPECT_TRUE(kRules.IsSolved(byHand));
}

}  // namespace
}  // namespace Orvane::Puzzle
