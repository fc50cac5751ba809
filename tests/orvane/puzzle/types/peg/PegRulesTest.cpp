// The peg solitaire rules: a table of jumps (allowed, refused, solved, not solved) on the
// fifteen-hole triangle, the addressing of the holes, bad boards and moves, and the search on the
// authored board and on every start with one empty hole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/types/peg/PegRules.h"
#include "tests/orvane/puzzle/RulesPositionTable.h"

using namespace Orvane::Puzzle;

namespace {

// Checks the peg rules as plain functions of JSON: a board and a move go in, and either the next
// board or a refusal comes out. The one rules object is const and shared by the tests, so no
// position carries over from one to the next. Play chains moves by feeding each resulting board
// into the following Apply. The search tests run the moves that Solve returns back through Play
// and then ask IsSolved, so a solution counts only if the move rules accept every jump in order.
const PegRules kRules;

// The authored start: the top hole empty, one peg to be left.
constexpr const char* kAuthored = R"({"holes": ["0", "11", "111", "1111", "11111"], "unitLeftToWin": 1})";

// Returns the last board reached. A refused move is recorded as a failure and ends the loop, so
// later moves are not tried on a board they were not meant for, and the caller still gets a valid
// state to compare.
RulesJson Play(RulesJson state, const std::vector<RulesJson>& moves) {
  for (const RulesJson& move : moves) {
    RulesOutcome<RulesJson> out = kRules.Apply(state, move);
    EXPECT_TRUE(out.next) << move.dump() << ": " << out.refusal;
    if (!out.next) break;
    state = std::move(*out.next);
  }
  return state;
}

}  // namespace

// After the name and the board, a row gives the move (null to judge the board as it stands),
// whether the move is refused, and whether the result is solved. "Straight down" is allowed but
// unsolved: pegs at (0, 0), (1, 0) and (4, 4) become pegs at (2, 0) and (4, 4), two where one may
// stay.
TEST(PegRulesTest, JumpsFromATableOfPositions) {
  ExpectPositions(kRules, {
      {"along a row, to the left", R"({"holes": ["0", "00", "000", "0000", "01100"], "unitLeftToWin": 1})",
       R"({"from": [4, 2], "to": [4, 0]})", false, true},
      {"along a row, to the right", R"({"holes": ["0", "00", "110", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 0], "to": [2, 2]})", false, true},
      {"straight down", R"({"holes": ["1", "10", "000", "0000", "00001"], "unitLeftToWin": 1})",
       R"({"from": [0, 0], "to": [2, 0]})", false, false},
      {"down and right", R"({"holes": ["1", "01", "000", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [0, 0], "to": [2, 2]})", false, true},
      {"straight up", R"({"holes": ["0", "00", "000", "0100", "01000"], "unitLeftToWin": 1})",
       R"({"from": [4, 1], "to": [2, 1]})", false, true},
      {"up and left", R"({"holes": ["0", "01", "001", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 2], "to": [0, 0]})", false, true},
      // The two jumps over holes that are not in line on the triangle are allowed on purpose.
      {"two rows down, two columns left", R"({"holes": ["0", "00", "001", "0100", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 2], "to": [4, 0]})", false, true},
      {"two rows up, two columns right", R"({"holes": ["0", "00", "000", "0100", "10000"], "unitLeftToWin": 1})",
       R"({"from": [4, 0], "to": [2, 2]})", false, true},
      {"onto an occupied hole", R"({"holes": ["0", "00", "111", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 0], "to": [2, 2]})", true, false},
      {"over an empty hole", R"({"holes": ["0", "00", "100", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 0], "to": [2, 2]})", true, false},
      {"from an empty hole", R"({"holes": ["0", "00", "010", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 0], "to": [2, 2]})", true, false},
      {"onto itself", R"({"holes": ["0", "00", "110", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 0], "to": [2, 0]})", true, false},
      {"three holes along the row", R"({"holes": ["0", "00", "000", "1110", "00000"], "unitLeftToWin": 1})",
       R"({"from": [3, 0], "to": [3, 3]})", true, false},
      {"two rows down, one column over", R"({"holes": ["1", "11", "000", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [0, 0], "to": [2, 1]})", true, false},
      {"one row down", R"({"holes": ["1", "00", "000", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [0, 0], "to": [1, 0]})", true, false},
      {"off the end of a row", R"({"holes": ["0", "00", "011", "0000", "00000"], "unitLeftToWin": 1})",
       R"({"from": [2, 1], "to": [2, 3]})", true, false},
      {"off the bottom", R"({"holes": ["0", "00", "000", "1000", "10000"], "unitLeftToWin": 1})",
       R"({"from": [3, 0], "to": [5, 0]})", true, false},
      {"the last jump but one leaves two", R"({"holes": ["0", "00", "000", "0000", "11001"], "unitLeftToWin": 1})",
       R"({"from": [4, 0], "to": [4, 2]})", false, false},
      {"two pegs left where two may stay", R"({"holes": ["0", "00", "000", "0000", "11001"], "unitLeftToWin": 2})",
       R"({"from": [4, 0], "to": [4, 2]})", false, true},
      {"one peg, one to be left", R"({"holes": ["0", "00", "000", "0000", "00100"], "unitLeftToWin": 1})", nullptr,
       false, true},
      {"an empty board", R"({"holes": ["0", "00", "000", "0000", "00000"], "unitLeftToWin": 0})", nullptr, false, true},
      {"two pegs, one to be left", R"({"holes": ["0", "00", "000", "0000", "10001"], "unitLeftToWin": 1})", nullptr,
       false, false},
      {"the authored start", kAuthored, nullptr, false, false},
  });
}

// Compares the whole board, so a jump that changed a fourth hole would show as well as one that
// missed the peg in the middle.
TEST(PegRulesTest, AJumpMovesThePegAndTakesOffTheOneJumpedOver) {
  const RulesJson after = Play(J(kAuthored), {J(R"({"from": [2, 0], "to": [0, 0]})")});
  // The hole jumped over lies midway between the ends: (2, 0) to (0, 0) passes (1, 0). Rows 0, 1
  // and 2 therefore go from 0, 11, 111 to 1, 01, 011.
  EXPECT_EQ(after["holes"], J(R"(["1", "01", "011", "1111", "11111"])"));
  // The K14 jump two rows down and two columns left takes off the hole one down and one left.
  const RulesJson skew = Play(J(R"({"holes": ["0", "00", "001", "0100", "00000"], "unitLeftToWin": 1})"),
                              {J(R"({"from": [2, 2], "to": [4, 0]})")});
  // Midway between (2, 2) and (4, 0) is (3, 1), so row 3 goes from 0100 to 0000 and the one peg
  // left stands at (4, 0).
  EXPECT_EQ(skew["holes"], J(R"(["0", "00", "000", "0000", "10000"])"));
}

TEST(PegRulesTest, RefusalsSayWhy) {
  // Each text is only a part of the refusal, so the wording around it may change. Row 2 has
  // columns 0 to 2, which is why (2, 3) is named as no hole.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"({"from": [0, 0], "to": [2, 0]})", "holds no peg"},
      {R"({"from": [2, 0], "to": [2, 2]})", "is not empty"},
      {R"({"from": [4, 0], "to": [4, 2]})", "is not empty"},
      {R"({"from": [2, 0], "to": [2, 3]})", "has no hole (2, 3)"},
      {R"({"from": [-1, 0], "to": [1, 0]})", "has no hole (-1, 0)"},
  };
  for (const auto& [move, why] : cases) {
    // The start is parsed afresh for each move, so the cases do not depend on their order.
    const RulesOutcome<RulesJson> out = kRules.Apply(J(kAuthored), J(move));
    EXPECT_FALSE(out.next) << move;
    EXPECT_NE(out.refusal.find(why), std::string::npos) << move << ": " << out.refusal;
  }
  // This refusal needs a board of its own. The authored start has only the top hole empty, and a
  // corner never lies midway between two other holes.
  const RulesOutcome<RulesJson> over =
      kRules.Apply(J(R"({"holes": ["0", "00", "100", "0000", "00000"], "unitLeftToWin": 1})"),
                   J(R"({"from": [2, 0], "to": [2, 2]})"));
  EXPECT_NE(over.refusal.find("no peg to jump over"), std::string::npos) << over.refusal;
}

// The index is row(row + 1)/2 + column, so (3, 3) is 6 + 3 = 9. The formula alone is not enough
// for holes off the board: it would give 3 for (1, 2), 0 for (-1, 0) and 2 for (2, -1), all of
// them indexes of real holes. Row and column must be checked first to get -1.
TEST(PegRulesTest, HolesAreNumberedRowByRow) {
  const PegBoard board(5, std::vector<bool>(15, true), 1);
  const std::vector<std::pair<PegHole, int32_t>> holes = {
      {{0, 0}, 0}, {{1, 0}, 1}, {{1, 1}, 2}, {{2, 0}, 3}, {{3, 3}, 9}, {{4, 0}, 10}, {{4, 4}, 14},
      {{1, 2}, -1}, {{5, 0}, -1}, {{-1, 0}, -1}, {{2, -1}, -1}};
  for (const auto& [hole, index] : holes) {
    EXPECT_EQ(board.IndexOf(hole), index) << hole.m_row << ", " << hole.m_col;
    // The way back is tried only for real holes, since -1 cast to size_t would become a huge
    // index.
    if (index >= 0) {
      EXPECT_EQ(board.HoleAt(static_cast<size_t>(index)), hole);
    }
  }
  // Flags that do not fill the triangle give a board without holes.
  EXPECT_FALSE(PegBoard(5, std::vector<bool>(14, true), 1).Fits());
  EXPECT_TRUE(board.Fits());
}

// The flag tells which input the text stands for: false for a board, true for a move. The last
// text is the part of the reason that must appear.
TEST(PegRulesTest, BadBoardsAndMovesAreRefusedWithTheirReason) {
  // The limits are tried from both sides: no rows and eleven rows, and a peg count of -1 and of 4
  // on a triangle of three holes. Row r must hold r + 1 holes, so row 1 needs two. The row
  // 99999999999 is a whole number but does not fit in 32 bits.
  ExpectBadInput(kRules, {
      {R"({"holes": [], "unitLeftToWin": 1})", false, "1 to 10 rows"},
      {R"({"holes": ["0","00","000","0000","00000","000000","0000000","00000000","000000000","0000000000","00000000000"],
           "unitLeftToWin": 1})", false, "1 to 10 rows"},
      {R"({"holes": ["0", "000"], "unitLeftToWin": 1})", false, "row 1 must be a text of 2 holes"},
      {R"({"holes": ["0", 11], "unitLeftToWin": 1})", false, "row 1 must be a text"},
      {R"({"holes": ["0", "1x"], "unitLeftToWin": 1})", false, "holds 'x'"},
      {R"({"holes": ["0", "11"], "unitLeftToWin": -1})", false, "\"unitLeftToWin\""},
      {R"({"holes": ["0", "11"], "unitLeftToWin": 4})", false, "\"unitLeftToWin\""},
      {R"({"holes": ["0", "11"]})", false, "\"unitLeftToWin\""},
      {R"(["0", "11"])", false, "JSON object"},
      {R"({"from": [0, 0]})", true, "a peg move must be"},
      {R"({"from": [0, 0, 1], "to": [2, 0]})", true, "a peg move must be"},
      {R"({"from": [0.5, 0], "to": [2, 0]})", true, "a peg move must be"},
      {R"({"from": [0, 0], "to": [99999999999, 0]})", true, "a peg move must be"},
  });
}

TEST(PegRulesTest, TheSearchLeavesOnePegOnTheAuthoredBoard) {
  const RulesSolution solution = kRules.Solve(J(kAuthored));
  ASSERT_TRUE(solution.found) << solution.why;
  // Each jump takes one peg off: fourteen pegs down to one.
  EXPECT_EQ(solution.moves.size(), 13u);
  // Replaying the moves checks that each is legal where it is made, which the count of 13 alone
  // would not show.
  const RulesJson end = Play(J(kAuthored), solution.moves);
  EXPECT_TRUE(kRules.IsSolved(end)) << end.dump();
}

TEST(PegRulesTest, EveryStartWithOneEmptyHoleLeavesOnePeg) {
  // The number is the row-by-row index, so 0 empties the top hole and 14 the last hole of the
  // bottom row.
  for (int32_t hole = 0; hole < 15; ++hole) {
    std::vector<bool> pegs(15, true);
    pegs[static_cast<size_t>(hole)] = false;
    const RulesJson start = kRules.StateToJson(PegBoard(5, pegs, 1));
    const RulesSolution solution = kRules.Solve(start);
    // The assertion ends the test at the first start without a solution and prints that board, so
    // the starts after it are not tried.
    ASSERT_TRUE(solution.found) << start.dump() << ": " << solution.why;
    EXPECT_EQ(solution.moves.size(), 13u) << start.dump();
    EXPECT_TRUE(kRules.IsSolved(Play(start, solution.moves))) << start.dump();
  }
}

TEST(PegRulesTest, TheSearchSaysWhenThereIsNoSolutionOrItGivesUp) {
  // Two pegs that can never meet.
  const RulesSolution none = kRules.Solve(J(R"({"holes": ["1", "00", "000", "0001"], "unitLeftToWin": 1})"));
  EXPECT_FALSE(none.found);
  EXPECT_NE(none.why.find("no solution: every one of the 1 reachable positions"), std::string::npos) << none.why;
  // A start that is already solved needs no move.
  const RulesSolution done = kRules.Solve(J(R"({"holes": ["1", "00", "000", "0001"], "unitLeftToWin": 2})"));
  EXPECT_TRUE(done.found);
  EXPECT_TRUE(done.moves.empty());
  // The second argument bounds how many positions are searched. A solution takes 13 jumps and so
  // passes through 14 positions, which a bound of 3 can't cover.
  const RulesSolution bounded = kRules.Solve(J(kAuthored), 3);
  EXPECT_FALSE(bounded.found);
  EXPECT_NE(bounded.why.find("within 3 positions"), std::string::npos) << bounded.why;
  // A board that can't be read comes back as not found, like a failed search.
  EXPECT_FALSE(kRules.Solve(J(R"({"holes": []})")).found);
}
