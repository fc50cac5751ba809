// The grid board path rules without any presentation: a table of steps forward, back and refused,
// the solved test (ids that differ in case included), a tap on the cell a piece stands on, states
// and moves that do not read, and the piece-by-piece search against the breadth-first one.
#include "orvane/puzzle/types/gridboard/GridBoardRules.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/orvane/puzzle/RulesPositionTable.h"

using namespace Orvane::Puzzle;

namespace {

// A 3 x 3 board: gold starts at the top left and is meant for the left and middle cells of the two
// top rows and the bottom left; blue starts at the top right and is meant for the rest.
//   G g B
//   g g b
//   g b b
constexpr const char* kCells = R"("cells": [
  {"at": [0, 0], "piece": "gold"}, {"at": [0, 1], "piece": "gold"}, {"at": [0, 2], "piece": "blue"},
  {"at": [1, 0], "piece": "gold"}, {"at": [1, 1], "piece": "gold"}, {"at": [1, 2], "piece": "blue"},
  {"at": [2, 0], "piece": "gold"}, {"at": [2, 1], "piece": "blue"}, {"at": [2, 2], "piece": "blue"}])";

std::string Board(const char* goldTrail, const char* blueTrail, const char* cells = kCells) {
  return std::string("{") + cells + R"(, "pieces": [{"id": "gold", "trail": )" + goldTrail +
         R"(}, {"id": "blue", "trail": )" + blueTrail + "}]}";
}

const std::string kStart = Board("[[0, 0]]", "[[0, 2]]");
// Gold has come right and down to the middle.
const std::string kMid = Board("[[0, 0], [0, 1], [1, 1]]", "[[0, 2]]");
// Gold is done and blue needs one step more.
const std::string kLastStep = Board("[[0, 0], [0, 1], [1, 1], [1, 0], [2, 0]]", "[[0, 2], [1, 2], [2, 2]]");
// Every cell is covered, but gold took the bottom row and blue the middle.
const std::string kCoveredWrong = Board("[[0, 0], [1, 0], [2, 0], [2, 1], [2, 2]]", "[[0, 2], [1, 2], [1, 1], [0, 1]]");

// The star chart as the game authors it, 5 x 5 with four stars, each meant for its constellation:
//   b b D a a
//   b B d A a
//   b d d C a
//   B D c c a
//   C c c A a      (capitals: where a trail starts or, by the solution, ends)
constexpr const char* kStarChart = R"({"cells": [
  {"at": [0, 0], "piece": "blue"}, {"at": [0, 1], "piece": "blue"}, {"at": [0, 2], "piece": "green"},
  {"at": [0, 3], "piece": "gold"}, {"at": [0, 4], "piece": "gold"},
  {"at": [1, 0], "piece": "blue"}, {"at": [1, 1], "piece": "blue"}, {"at": [1, 2], "piece": "green"},
  {"at": [1, 3], "piece": "gold"}, {"at": [1, 4], "piece": "gold"},
  {"at": [2, 0], "piece": "blue"}, {"at": [2, 1], "piece": "green"}, {"at": [2, 2], "piece": "green"},
  {"at": [2, 3], "piece": "red"}, {"at": [2, 4], "piece": "gold"},
  {"at": [3, 0], "piece": "blue"}, {"at": [3, 1], "piece": "green"}, {"at": [3, 2], "piece": "red"},
  {"at": [3, 3], "piece": "red"}, {"at": [3, 4], "piece": "gold"},
  {"at": [4, 0], "piece": "red"}, {"at": [4, 1], "piece": "red"}, {"at": [4, 2], "piece": "red"},
  {"at": [4, 3], "piece": "gold"}, {"at": [4, 4], "piece": "gold"}],
  "pieces": [{"id": "gold", "trail": [[1, 3]]}, {"id": "blue", "trail": [[1, 1]]},
             {"id": "red", "trail": [[2, 3]]}, {"id": "green", "trail": [[0, 2]]}]})";

// Plays the moves from the state; the state after the last one.
RulesJson Play(const RulesCore& core, RulesJson state, const std::vector<RulesJson>& moves) {
  for (const RulesJson& move : moves) {
    RulesOutcome<RulesJson> out = core.Apply(state, move);
    EXPECT_TRUE(out.next) << move.dump() << ": " << out.refusal;
    if (!out.next) break;
    state = std::move(*out.next);
  }
  return state;
}

}  // namespace

TEST(GridBoardRulesTest, StepsForwardBackAndRefused) {
  const std::string start = kStart, mid = kMid, last = kLastStep, wrong = kCoveredWrong;
  ExpectPositions(GridBoardRules(), {
      {"at the start nothing is covered as meant", start.c_str(), nullptr, false, false},
      {"onto a free cell next to the trail's end", start.c_str(), R"({"piece": "gold", "to": [0, 1]})", false, false},
      {"down is next to the end as well", start.c_str(), R"({"piece": "gold", "to": [1, 0]})", false, false},
      {"a cell diagonal to the trail's end", start.c_str(), R"({"piece": "gold", "to": [1, 1]})", true, false},
      {"a cell two away from the trail's end", start.c_str(), R"({"piece": "gold", "to": [2, 0]})", true, false},
      {"onto a free cell meant for another piece", start.c_str(), R"({"piece": "blue", "to": [0, 1]})", false, false},
      {"the other piece's start cell", Board("[[0, 0], [0, 1]]", "[[0, 2]]").c_str(),
       R"({"piece": "gold", "to": [0, 2]})", true, false},
      {"the cell the piece stands on, at its start", start.c_str(), R"({"piece": "gold", "to": [0, 0]})", true, false},
      {"the cell the piece stands on, later", mid.c_str(), R"({"piece": "gold", "to": [1, 1]})", true, false},
      {"back onto the cell the trail came from", mid.c_str(), R"({"piece": "gold", "to": [0, 1]})", false, false},
      {"a cell of its own trail that is not the one it came from", mid.c_str(), R"({"piece": "gold", "to": [0, 0]})",
       true, false},
      {"into a cell of another piece's trail", mid.c_str(), R"({"piece": "blue", "to": [0, 1]})", true, false},
      {"the last cell covers the board as meant", last.c_str(), R"({"piece": "blue", "to": [2, 1]})", false, true},
      {"covered, but not by the pieces meant", wrong.c_str(), nullptr, false, false},
  });
}

TEST(GridBoardRulesTest, AStepBackFreesTheCellLeftAndNeverTheStartCell) {
  GridPathBoard board = *GridBoardRules().StateFromJson(J(kMid.c_str())).value;
  const int32_t start = board.CellAt({0, 0}), right = board.CellAt({0, 1}), middle = board.CellAt({1, 1});
  GridPathBoard::Step back = board.StepTo(0, right);
  EXPECT_EQ(back.m_kind, GridPathBoard::StepKind::Back);
  EXPECT_EQ(back.m_freed, middle);
  EXPECT_EQ(board.OccupierOf(middle), -1);
  EXPECT_EQ(board.StepTo(0, start).m_kind, GridPathBoard::StepKind::Back);
  EXPECT_EQ(board.m_pieces[0].m_trail, std::vector<int32_t>{start});
  // On its start cell, a tap there (twice) is refused and leaves the start held: it cannot be
  // freed for another piece, and the trail does not count it twice.
  for (int i = 0; i < 2; ++i) {
    const GridPathBoard::Step again = board.StepTo(0, start);
    EXPECT_EQ(again.m_kind, GridPathBoard::StepKind::Refused);
    EXPECT_NE(again.m_why.find("stands on [0, 0] already"), std::string::npos) << again.m_why;
  }
  EXPECT_EQ(board.m_pieces[0].m_trail, std::vector<int32_t>{start});
  EXPECT_EQ(board.OccupierOf(start), 0);
  EXPECT_EQ(board.StepTo(0, right).m_kind, GridPathBoard::StepKind::Forward);
  EXPECT_EQ(board.OccupierOf(start), 0);
}

TEST(GridBoardRulesTest, IdsThatDifferOnlyInCaseAreTheSamePiece) {
  const GridBoardRules rules;
  // The cells name their pieces in other cases than the pieces' own ids.
  const std::string shouting = Board("[[0, 0], [0, 1], [1, 1], [1, 0], [2, 0]]", "[[0, 2], [1, 2], [2, 2], [2, 1]]",
                                     R"("cells": [
      {"at": [0, 0], "piece": "GOLD"}, {"at": [0, 1], "piece": "Gold"}, {"at": [0, 2], "piece": "BLUE"},
      {"at": [1, 0], "piece": "gOLD"}, {"at": [1, 1], "piece": "gold"}, {"at": [1, 2], "piece": "Blue"},
      {"at": [2, 0], "piece": "GOLD"}, {"at": [2, 1], "piece": "bluE"}, {"at": [2, 2], "piece": "BLUE"}])");
  EXPECT_TRUE(rules.IsSolved(J(shouting.c_str())));
  // A move may name its piece in any case.
  const RulesOutcome<RulesJson> out = rules.Apply(J(kStart.c_str()), J(R"({"piece": "GOLD", "to": [0, 1]})"));
  ASSERT_TRUE(out.next) << out.refusal;
  EXPECT_EQ((*out.next)["pieces"][0]["trail"].size(), 2u);
  // And two pieces whose ids differ only in case cannot be told apart, so such a board is refused.
  const RulesRead<RulesJson> twins = rules.ReadState(J(std::string(std::string("{") + kCells + R"(, "pieces": [
      {"id": "gold", "trail": [[0, 0]]}, {"id": "GOLD", "trail": [[0, 2]]}]})").c_str()));
  EXPECT_FALSE(twins.value);
}

TEST(GridBoardRulesTest, StatesAndMovesThatDoNotRead) {
  const std::string one = R"("cells": [{"at": [0, 0], "piece": "gold"}, {"at": [0, 1], "piece": "gold"},
                                       {"at": [0, 2], "piece": "gold"}])";
  const auto state = [&](const char* pieces) { return "{" + one + R"(, "pieces": )" + pieces + "}"; };
  const std::string cases[][2] = {
      {"[1, 2]", "must be {\"cells\""},
      {R"({"cells": [{"at": [0], "piece": "gold"}], "pieces": []})", "cell 0 must be"},
      {R"({"cells": [{"at": [0, 0]}], "pieces": []})", "cell 0 must be"},
      {R"({"cells": [], "pieces": []})", "no cells"},
      {state("[]"), "no pieces"},
      {R"({"cells": [{"at": [0, 0], "piece": "gold"}, {"at": [0, 0], "piece": "gold"}],
           "pieces": [{"id": "gold", "trail": [[0, 0]]}]})", "two cells stand at [0, 0]"},
      {state(R"([{"id": "", "trail": [[0, 0]]}])"), "has no id"},
      {state(R"([{"id": "gold", "trail": [[0, 0]]}, {"id": "Gold", "trail": [[0, 2]]}])"), "two pieces have the id"},
      {R"({"cells": [{"at": [0, 0], "piece": "silver"}], "pieces": [{"id": "gold", "trail": [[0, 0]]}]})",
       "meant for silver, which is none of the pieces"},
      {state(R"([{"id": "gold", "trail": []}])"), "stands on no cell"},
      {state(R"([{"id": "gold", "trail": [[0, 0], [1, 0]]}])"), "leaves the board at [1,0]"},
      {state(R"([{"id": "gold", "trail": [[0, 0], [0, 2]]}])"), "jumps from [0, 0] to [0, 2]"},
      {state(R"([{"id": "gold", "trail": [[0, 0], [0, 1], [0, 0]]}])"), "lies twice"},
      {state(R"([{"id": "gold", "trail": [[0, 0], [0, 1]]}, {"id": "blue", "trail": [[0, 1]]}])"), "lies twice"},
      {state(R"([{"id": "gold", "trail": [[0, 0.5]]}])"), "[row, col] addresses"},
  };
  const GridBoardRules rules;
  for (const auto& [json, why] : cases) {
    SCOPED_TRACE(json);
    const RulesRead<RulesJson> read = rules.ReadState(RulesJson::parse(json));
    EXPECT_FALSE(read.value);
    EXPECT_NE(read.error.find(why), std::string::npos) << read.error;
  }
  ExpectBadInput(rules, {
      {R"({"piece": "gold"})", true, "must be {\"piece\""},
      {R"({"piece": 3, "to": [0, 1]})", true, "must be {\"piece\""},
      {R"({"piece": "gold", "to": [0, 4294967296]})", true, "must be {\"piece\""},
  });
  // Moves that read but name nothing on the board.
  const RulesOutcome<RulesJson> nobody = rules.Apply(J(kStart.c_str()), J(R"({"piece": "silver", "to": [0, 1]})"));
  EXPECT_NE(nobody.refusal.find("no piece \"silver\""), std::string::npos) << nobody.refusal;
  const RulesOutcome<RulesJson> offBoard = rules.Apply(J(kStart.c_str()), J(R"({"piece": "gold", "to": [-1, 0]})"));
  EXPECT_NE(offBoard.refusal.find("[-1, 0] is no cell"), std::string::npos) << offBoard.refusal;
}

TEST(GridBoardRulesTest, TheStarChartIsSolvedStarByStar) {
  const GridBoardRules rules;
  const RulesJson start = *rules.ReadState(J(kStarChart)).value;
  const RulesSolution solution = rules.Solve(start);
  ASSERT_TRUE(solution.found) << solution.why;
  // Every cell but the four start cells is stepped onto once.
  EXPECT_EQ(solution.moves.size(), 21u);
  EXPECT_TRUE(rules.IsSolved(Play(rules, start, solution.moves)));
  // Gold must go north first, round the top right and down the east side.
  EXPECT_EQ(solution.moves[0], J(R"({"piece": "gold", "to": [0, 3]})"));
}

// The piece-by-piece search finds solutions as short as the breadth-first search over every
// move, from the start and from boards where trails wander into cells meant for other pieces.
TEST(GridBoardRulesTest, TheSearchIsAsShortAsBreadthFirst) {
  const GridBoardRules rules;
  const std::string starts[] = {
      kStart, kMid, kCoveredWrong,
      // Gold has gone down the left, off the trail it needs (it must turn right at the top).
      Board("[[0, 0], [1, 0], [2, 0]]", "[[0, 2], [1, 2]]"),
      // Blue has wandered into gold's middle cell and up; gold waits.
      Board("[[0, 0]]", "[[0, 2], [1, 2], [1, 1], [0, 1]]"),
  };
  for (const std::string& text : starts) {
    SCOPED_TRACE(text);
    const RulesJson start = *rules.ReadState(J(text.c_str())).value;
    const RulesSolution own = rules.Solve(start);
    const RulesSolution wide = rules.RulesCore::Solve(start);
    ASSERT_TRUE(wide.found) << wide.why;
    ASSERT_TRUE(own.found) << own.why;
    EXPECT_EQ(own.moves.size(), wide.moves.size());
    EXPECT_TRUE(rules.IsSolved(Play(rules, start, own.moves)));
  }
  EXPECT_TRUE(rules.Solve(J(kLastStep.c_str())).found);
  const RulesSolution done = rules.Solve(*rules.ReadState(J(Board("[[0, 0], [0, 1], [1, 1], [1, 0], [2, 0]]",
                                                                   "[[0, 2], [1, 2], [2, 2], [2, 1]]").c_str())).value);
  EXPECT_TRUE(done.found);
  EXPECT_TRUE(done.moves.empty());
}

TEST(GridBoardRulesTest, BoardsWithoutASolutionSayWhy) {
  const GridBoardRules rules;
  struct Case {
    const char* what;
    const char* state;
    const char* why;
  };
  const Case cases[] = {
      {"a start in the middle of its row cannot reach both ends",
       R"({"cells": [{"at": [0, 0], "piece": "gold"}, {"at": [0, 1], "piece": "gold"}, {"at": [0, 2], "piece": "gold"}],
           "pieces": [{"id": "gold", "trail": [[0, 1]]}]})",
       "no trail of gold from [0, 1]"},
      {"a start cell meant for another piece",
       R"({"cells": [{"at": [0, 0], "piece": "blue"}, {"at": [0, 1], "piece": "blue"}],
           "pieces": [{"id": "gold", "trail": [[0, 0]]}, {"id": "blue", "trail": [[0, 1]]}]})",
       "no trail of gold"},
      {"a cell meant for no piece",
       R"({"cells": [{"at": [0, 0], "piece": "gold"}, {"at": [0, 1], "piece": ""}],
           "pieces": [{"id": "gold", "trail": [[0, 0]]}]})",
       "[0, 1] is meant for no piece"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RulesSolution solution = rules.Solve(*rules.ReadState(J(c.state)).value);
    EXPECT_FALSE(solution.found);
    EXPECT_NE(solution.why.find(c.why), std::string::npos) << solution.why;
  }
  const RulesSolution cut = rules.Solve(*rules.ReadState(J(kStarChart)).value, 3);
  EXPECT_FALSE(cut.found);
  EXPECT_NE(cut.why.find("within 3 states"), std::string::npos) << cut.why;
}
