// The laser rules played directly: boards written as text, traced beams compared with expected
// paths, mover turns and the retracing after them, and bad positions.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "orvane/puzzle/types/laser/LaserBoard.h"

using Orvane::Puzzle::Direction;
using Orvane::Puzzle::DirectionFromTo;
using Orvane::Puzzle::LaserBoard;
using Stop = LaserBoard::StopReason;

namespace {

// Each value names a side of a cell, not a heading. A beam going right enters through L and leaves
// through R, and leaving through U leads to the row above, whose cell it enters through D: "12LU
// 02DL" is row 1 followed by row 0.
constexpr Direction U = Direction::Up, R = Direction::Right, D = Direction::Down, L = Direction::Left;

// Any letter other than U, R or D becomes Left, so a mistyped side in a board or beam text does
// not fail by itself.
Direction Side(char c) {
  switch (c) {
    case 'U': return U;
    case 'R': return R;
    case 'D': return D;
    default: return L;
  }
}
char Letter(Direction d) {
  switch (d) {
    case Direction::Up: return 'U';
    case Direction::Right: return 'R';
    case Direction::Down: return 'D';
    case Direction::Left: return 'L';
  }
  // Reached when the value is none of the four directions, such as the 7 cast to a Direction in a
  // test below.
  return '?';
}

// Mirrors as movers with one state: "/" turns a beam going right upwards, "\" turns it downwards.
const LaserBoard::MoverState kSlash = {{L, U}, {U, L}, {D, R}, {R, D}};
// Each pair is entering side, then leaving side. Both ways through the mirror need their own
// entry: {L, D} serves a beam going right, {D, L} one coming up from below.
const LaserBoard::MoverState kBackslash = {{L, D}, {D, L}, {U, R}, {R, U}};
const LaserBoard::MoverState kVertical = {{U, D}, {D, U}};    // refuses beams from the sides
// Every entry leaves by the side it entered, which the trace reports as BounceBack rather than as
// a refusal.
const LaserBoard::MoverState kBounce = {{L, L}, {R, R}, {U, U}, {D, D}};

// One token per cell, separated by spaces:
//   .  plain          /  \  fixed mirrors     |  passes vertical beams only     b  sends every beam back
//   m  a mirror turning "/" -> "\" -> "/"     n  the same, starting at "\"
// and, after any of them, "#" with the sides the cell blocks ("#LU").
LaserBoard Board(const std::vector<std::string>& rows) {
  // The rows are split into tokens first because the board needs its size when it is built. The
  // column count comes from the first row, so there must be at least one row, and none may be
  // longer than the first, or the loop would ask for a cell outside the board.
  std::vector<std::vector<std::string>> tokens;
  for (const std::string& row : rows) {
    std::istringstream in(row);
    tokens.emplace_back();
    for (std::string t; in >> t;) tokens.back().push_back(t);
  }
  LaserBoard board(static_cast<int32_t>(tokens.size()), static_cast<int32_t>(tokens.front().size()));
  for (size_t r = 0; r < tokens.size(); ++r) {
    for (size_t c = 0; c < tokens[r].size(); ++c) {
      const std::string& t = tokens[r][c];
      LaserBoard::Cell& cell = *board.CellAt(static_cast<int32_t>(r), static_cast<int32_t>(c));
      const auto mover = [&](std::vector<LaserBoard::MoverState> states) {
        cell.m_mover = LaserBoard::Mover{std::move(states), 0};
      };
      switch (t[0]) {
        case '/': mover({kSlash}); break;
        case '\\': mover({kBackslash}); break;
        case '|': mover({kVertical}); break;
        case 'b': mover({kBounce}); break;
        case 'm': mover({kSlash, kBackslash}); break;
        case 'n': mover({kBackslash, kSlash}); break;
        default: break;
      }
      // The first character has already chosen the mover, so the sides are read separately and any
      // kind of cell can carry a blocker.
      if (const size_t hash = t.find('#'); hash != std::string::npos) {
        // The blocker is optional: it has to exist before sides can be added, and a cell without
        // "#" keeps none.
        cell.m_blocker.emplace();
        for (char side : t.substr(hash + 1)) cell.m_blocker->push_back(Side(side));
      }
    }
  }
  return board;
}

// "rcFT": start row and column, entering and leaving sides.
LaserBoard::Beam Beam(const std::string& start, int32_t targetRow, int32_t targetCol) {
  // One character per number, so rows and columns run from 0 to 9. "10LR" starts at row 1, column
  // 0, enters on the left and leaves on the right.
  return {start[0] - '0', start[1] - '0', DirectionFromTo(Side(start[2]), Side(start[3])), targetRow, targetCol};
}

// The path in the same "rcFT" form, steps separated by spaces.
std::string PathText(const LaserBoard::BeamPath& path) {
  std::string out;
  for (const LaserBoard::Step& s : path.m_steps) {
    if (!out.empty()) out += ' ';
    out += std::to_string(s.m_row) + std::to_string(s.m_col) + Letter(s.m_dir.m_from) + Letter(s.m_dir.m_to);
  }
  return out;
}

}  // namespace

// Arrival is judged by the last step of the path. A refusing mover's cell is still a step, written
// with U as its leaving side ("01LU"), so it can be the target; a cell whose blocker stops the
// beam is not a step. In the "never passed twice" case the beam goes (0,1), (1,1), (1,2), (0,2)
// and would enter (0,1) again from the right, so it ends at (0,2), the target.
TEST(LaserBoardTrace, BeamsFollowTheRulesOfEachCell) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    const char* start;
    int32_t targetRow, targetCol;
    const char* path;
    Stop stop;
    bool arrived;
  };
  const Case cases[] = {
      {"straight to the edge, which is the target", {". . ."}, "00LR", 0, 2, "00LR 01LR 02LR", Stop::Edge, true},
      {"through the target and on: only the last cell counts", {". . ."}, "00LR", 0, 1, "00LR 01LR 02LR", Stop::Edge,
       false},
      {"a blocked entering side ends the beam before that cell", {". .#L ."}, "00LR", 0, 0, "00LR", Stop::Blocked,
       true},
      {"other blocked sides let it through", {". .#UD ."}, "00LR", 0, 2, "00LR 01LR 02LR", Stop::Edge, true},
      {"a mirror turns the beam", {". \\", ". ."}, "00LR", 1, 1, "00LR 01LD 11UD", Stop::Edge, true},
      {"a mirror next to the edge sends it off the board", {". /"}, "00LR", 0, 1, "00LR 01LU", Stop::Edge, true},
      {"a mover without an entry for the side ends it there", {". | ."}, "00LR", 0, 1, "00LR 01LU", Stop::MoverRefuses,
       true},
      {"a mover that sends it back ends it there", {". b ."}, "00LR", 0, 1, "00LR 01LL", Stop::BounceBack, true},
      {"a mover is never passed twice", {". \\ \\", ". \\ /"}, "00LR", 0, 2, "00LR 01LD 11UR 12LU 02DL",
       Stop::MoverRevisited, true},
      {"a plain cell may be crossed twice", {". / \\", ". . /", ". . ."}, "10LR", 2, 1,
       "10LR 11LR 12LU 02DL 01RD 11UD 21UD", Stop::Edge, true},
      {"the start segment is the authored one, whatever the mover there says", {"\\ ."}, "00LR", 0, 1, "00LR 01LR",
       Stop::Edge, true},
      {"a mover on the start cell still refuses or returns the beam", {"b ."}, "00LR", 0, 0, "00LR", Stop::BounceBack,
       true},
      {"a blocker on the start cell plays no part", {".#LR ."}, "00LR", 0, 1, "00LR 01LR", Stop::Edge, true},
      {"a beam blocked by the next cell's blocker after a turn", {". \\", ". .#U"}, "00LR", 0, 1, "00LR 01LD",
       Stop::Blocked, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaserBoard board = Board(c.board);
    // AddBeam returns the new beam's index, which the checks below use to ask for its path.
    ASSERT_EQ(board.AddBeam(Beam(c.start, c.targetRow, c.targetCol)), 0);
    board.TraceAll();
    EXPECT_EQ(PathText(board.PathOf(0)), c.path);
    EXPECT_EQ(board.PathOf(0).m_stop, c.stop);
    EXPECT_EQ(board.IsArrived(0), c.arrived);
    // With a single beam on the board, solved and arrived must agree.
    EXPECT_EQ(board.IsSolved(), c.arrived);
  }
}

TEST(LaserBoardTrace, AnUnknownLeavingSideEndsTheBeamAsIfAtTheEdge) {
  LaserBoard board = Board({". ."});
  // The direction 7 leads to no neighbouring cell, so the path holds just the start step.
  board.AddBeam({0, 0, DirectionFromTo(L, static_cast<Direction>(7)), 0, 1});
  board.TraceAll();
  EXPECT_EQ(board.PathOf(0).m_steps.size(), 1u);
  EXPECT_EQ(board.PathOf(0).m_stop, Stop::Edge);
}

TEST(LaserBoardTrace, TheBoardIsSolvedOnlyWhenEveryBeamArrives) {
  // Two beams cross one plain cell; each has its own target.
  LaserBoard board = Board({". . .", ". . .", ". . ."});
  board.AddBeam(Beam("10LR", 1, 2));
  board.AddBeam(Beam("01UD", 2, 1));
  board.TraceAll();
  EXPECT_EQ(PathText(board.PathOf(0)), "10LR 11LR 12LR");
  EXPECT_EQ(PathText(board.PathOf(1)), "01UD 11UD 21UD");
  EXPECT_TRUE(board.IsSolved());

  LaserBoard other = Board({". . .", ". . .", ". . ."});
  other.AddBeam(Beam("10LR", 1, 2));
  // This beam runs on through (1,1) to (2,1), so its last cell is not its target, and one beam
  // that misses keeps the whole board unsolved.
  other.AddBeam(Beam("01UD", 1, 1));  // passes its target
  other.TraceAll();
  EXPECT_TRUE(other.IsArrived(0));
  EXPECT_FALSE(other.IsArrived(1));
  EXPECT_FALSE(other.IsSolved());
}

TEST(LaserBoardTurn, ATurnRetracesEveryBeamThatPassesTheMoverFromTheMoverOn) {
  // Beam 0 runs along the top row into the turning mirror at (0,2); beam 1 comes up column 2 into it.
  LaserBoard board = Board({". . m", ". . .", ". . ."});
  board.AddBeam(Beam("00LR", 2, 2));
  board.AddBeam(Beam("22DU", 0, 0));
  board.AddBeam(Beam("20LR", 2, 2));  // never meets the mover
  board.TraceAll();
  EXPECT_EQ(PathText(board.PathOf(0)), "00LR 01LR 02LU");
  EXPECT_EQ(PathText(board.PathOf(1)), "22DU 12DU 02DR");
  EXPECT_FALSE(board.IsSolved());

  const LaserBoard::TurnResult turn = board.TurnMover(0, 2);
  EXPECT_TRUE(turn.m_turned);
  // Each pair is a beam index and the step the retrace began at. Both beams reach (0,2) as their
  // step 2, so steps 0 and 1 stay as they were; beam 2 is absent because its path lies in the
  // bottom row.
  EXPECT_EQ(turn.m_retraced, (std::vector<LaserBoard::Retrace>{{0, 2}, {1, 2}}));
  EXPECT_EQ(PathText(board.PathOf(0)), "00LR 01LR 02LD 12UD 22UD");
  EXPECT_EQ(PathText(board.PathOf(1)), "22DU 12DU 02DL 01RL 00RL");
  EXPECT_EQ(PathText(board.PathOf(2)), "20LR 21LR 22LR");
  EXPECT_TRUE(board.IsSolved());

  // Turning again wraps to the first state and brings the first paths back.
  board.TurnMover(0, 2);
  EXPECT_EQ(PathText(board.PathOf(0)), "00LR 01LR 02LU");
  EXPECT_EQ(PathText(board.PathOf(1)), "22DU 12DU 02DR");
}

TEST(LaserBoardTurn, RetracingAgreesWithAFreshTraceAfterAnySeriesOfTurns) {
  // Three turning mirrors and a blocker; the beam starts on a plain cell.
  const std::vector<std::string> rows = {". m . n", ". . .#D .", "m . n .", ". . . ."};
  LaserBoard board = Board(rows);
  board.AddBeam(Beam("00LR", 3, 3));
  board.AddBeam(Beam("30DU", 0, 3));
  board.TraceAll();
  const int32_t movers[][2] = {{0, 1}, {0, 3}, {2, 0}, {2, 2}};
  unsigned seed = 7;
  for (int turn = 0; turn < 40; ++turn) {
    // The fixed seed makes every run use the same turns, and unsigned arithmetic wraps by
    // definition. The mover is picked from the higher bits because the lowest bits of such a
    // generator repeat after a few steps.
    seed = seed * 1103515245u + 12345u;
    const auto& m = movers[(seed >> 16) % 4];
    board.TurnMover(m[0], m[1]);
    // The fresh board takes over the movers' current states but none of the retracing history.
    // Both beams must start on plain cells for this comparison: a mover on a start cell answers
    // differently after a turn than in a first trace, as the next test shows.
    LaserBoard fresh = Board(rows);
    for (const auto& n : movers)
      fresh.CellAt(n[0], n[1])->m_mover->m_current = board.CellAt(n[0], n[1])->m_mover->m_current;
    fresh.AddBeam(Beam("00LR", 3, 3));
    fresh.AddBeam(Beam("30DU", 0, 3));
    fresh.TraceAll();
    for (size_t b = 0; b < 2; ++b) {
      SCOPED_TRACE("turn " + std::to_string(turn) + ", beam " + std::to_string(b));
      EXPECT_EQ(PathText(board.PathOf(b)), PathText(fresh.PathOf(b)));
      // Two paths can have the same steps and still end for different reasons, so the stop reason
      // is compared as well.
      EXPECT_EQ(board.PathOf(b).m_stop, fresh.PathOf(b).m_stop);
    }
  }
}

TEST(LaserBoardTurn, AMoverOnTheStartCellAnswersForItselfOnceTurned) {
  // At start the authored start segment (L -> R) is used; after a turn the mover's new answer is.
  LaserBoard board = Board({"n .", ". ."});
  board.AddBeam(Beam("00LR", 1, 0));
  board.TraceAll();
  EXPECT_EQ(PathText(board.PathOf(0)), "00LR 01LR");
  const LaserBoard::TurnResult turn = board.TurnMover(0, 0);  // now "/": L -> U, off the board
  // The retrace begins at step 0, so the authored start step itself is replaced.
  EXPECT_EQ(turn.m_retraced, (std::vector<LaserBoard::Retrace>{{0, 0}}));
  EXPECT_EQ(PathText(board.PathOf(0)), "00LU");
  board.TurnMover(0, 0);  // back to "\": L -> D
  // The mover is back in the state it began with, yet the path differs from the first one: "00LD"
  // instead of "00LR". The authored direction does not return once the mover has turned.
  EXPECT_EQ(PathText(board.PathOf(0)), "00LD 10UD");
  EXPECT_TRUE(board.IsSolved());
}

TEST(LaserBoardTurn, ATurnThatNoBeamPassesRetracesNothing) {
  LaserBoard board = Board({". . .", ". m ."});
  board.AddBeam(Beam("00LR", 0, 2));
  board.TraceAll();
  const LaserBoard::TurnResult turn = board.TurnMover(1, 1);
  // A turn counts as done even when no beam is affected; an empty retrace list does not mean that
  // the turn was refused.
  EXPECT_TRUE(turn.m_turned);
  EXPECT_TRUE(turn.m_retraced.empty());
  EXPECT_EQ(board.CellAt(1, 1)->m_mover->m_current, 1);
  EXPECT_EQ(PathText(board.PathOf(0)), "00LR 01LR 02LR");
}

TEST(LaserBoardTurn, NothingTurnsWithoutAMoverWithStates) {
  Engine::LogCapture log;
  LaserBoard board = Board({". m"});
  // The mover itself stays in the cell, so this differs from (0,0), which has none. TurnMover
  // declines both without an error line, unlike a position outside the board.
  board.CellAt(0, 1)->m_mover->m_states.clear();  // a mover without states refuses every beam
  board.AddBeam(Beam("00LR", 0, 1));
  board.TraceAll();
  EXPECT_EQ(board.PathOf(0).m_stop, Stop::MoverRefuses);
  EXPECT_FALSE(board.TurnMover(0, 0).m_turned);
  EXPECT_FALSE(board.TurnMover(0, 1).m_turned);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(LaserBoardTurn, AMoverStateIndexOutsideItsStatesRefusesAndTurnsToTheFirst) {
  LaserBoard board = Board({". m", ". ."});
  // The mover has two states, 0 and 1, so index 5 selects none and the beam is refused until a
  // turn brings the index back into range.
  board.CellAt(0, 1)->m_mover->m_current = 5;
  board.AddBeam(Beam("00LR", 1, 1));
  board.TraceAll();
  EXPECT_EQ(board.PathOf(0).m_stop, Stop::MoverRefuses);
  board.TurnMover(0, 1);
  EXPECT_EQ(board.CellAt(0, 1)->m_mover->m_current, 0);
  EXPECT_EQ(PathText(board.PathOf(0)), "00LR 01LU");
}

TEST(LaserBoardBadInput, PositionsOutsideTheBoardAreRefusedWithOneErrorLine) {
  struct Case {
    const char* name;
    LaserBoard::Beam beam;
  };
  // The board has 2 rows and 3 columns, so row 2, column -1 and column 3 each lie one step outside
  // the valid range.
  const Case cases[] = {
      {"start row below", {2, 0, DirectionFromTo(L, R), 0, 0}},
      {"start column left", {0, -1, DirectionFromTo(L, R), 0, 0}},
      {"target column right", {0, 0, DirectionFromTo(L, R), 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the count at one line per refused beam.
    Engine::LogCapture log;
    LaserBoard board = Board({". . .", ". . ."});
    EXPECT_EQ(board.AddBeam(c.beam), -1);
    // A refused beam is not stored, so it takes no index.
    EXPECT_EQ(board.BeamCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  }

  Engine::LogCapture log;
  LaserBoard board = Board({". m"});
  board.AddBeam(Beam("00LR", 0, 1));
  board.TraceAll();
  const std::string before = PathText(board.PathOf(0));
  EXPECT_FALSE(board.TurnMover(1, 1).m_turned);
  EXPECT_FALSE(board.TurnMover(0, -1).m_turned);
  // One error for each of the two turns: row 1 is outside this one-row board, and so is column -1.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_EQ(PathText(board.PathOf(0)), before);
  // An index with no beam gives an empty path and counts as not arrived.
  EXPECT_EQ(board.PathOf(5).m_steps.size(), 0u);
  EXPECT_FALSE(board.IsArrived(5));
}

TEST(LaserBoardBadInput, ABoardWithoutRowsOrColumnsHasNoCells) {
  for (auto [rows, cols] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, -1}}) {
    LaserBoard board(rows, cols);
    // For -1 by -1 the sizes as given would multiply to 1, so a product of 0 shows that negative
    // sizes are not kept as they are.
    EXPECT_EQ(board.Rows() * board.Cols(), 0);
    EXPECT_EQ(board.CellAt(0, 0), nullptr);
  }
}
