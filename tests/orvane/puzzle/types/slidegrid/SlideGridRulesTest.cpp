// The slide grid's rules, both kinds: which tiles a drag moves and where (a table of grids before
// and after), refusals, the solved tests, a drag with no direction, the dragged gap, states and
// moves that do not read, the deal and the search.
#include "orvane/puzzle/types/slidegrid/SlideGridRules.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tests/orvane/puzzle/RulesPositionTable.h"

using namespace Orvane::Puzzle;

namespace {

const SlideGridRules kSlide(false);
const SlideGridRules kWrap(true);

// A state from its rows, its columns and its tiles row by row, each written as the index of the
// cell it belongs on (row * cols + col), "." for a gap of the sliding kind, or the index and "g"
// for a gap of the wrapping kind, which keeps a cell of its own.
RulesJson Grid(int rows, int cols, const std::string& tiles) {
  RulesJson list = RulesJson::array();
  std::istringstream in(tiles);
  for (std::string t; in >> t;) {
    if (t == ".") {
      list.push_back("gap");
      continue;
    }
    const int cell = std::stoi(t);
    RulesJson tile = RulesJson::array({cell / cols, cell % cols});
    if (t.back() == 'g') tile.push_back("gap");
    list.push_back(tile);
  }
  return {{"rows", rows}, {"cols", cols}, {"tiles", list}};
}

RulesJson Drag(int row, int col, const char* to) { return {{"drag", RulesJson::array({row, col})}, {"to", to}}; }

struct After {
  const char* what;
  RulesJson state;
  RulesJson move;
  RulesJson after;    // null: refused
  const char* why;    // a piece of the refusal
};

void ExpectAfter(const SlideGridRules& rules, const std::vector<After>& table) {
  for (const After& c : table) {
    SCOPED_TRACE(c.what);
    const RulesRead<RulesJson> state = rules.ReadState(c.state);
    ASSERT_TRUE(state.value) << state.error;
    const RulesRead<RulesJson> move = rules.ReadMove(c.move);
    ASSERT_TRUE(move.value) << move.error;
    const RulesOutcome<RulesJson> out = rules.Apply(*state.value, *move.value);
    if (c.after.is_null()) {
      EXPECT_FALSE(out.next);
      EXPECT_NE(out.refusal.find(c.why), std::string::npos) << out.refusal;
      continue;
    }
    ASSERT_TRUE(out.next) << out.refusal;
    EXPECT_EQ(*out.next, *rules.ReadState(c.after).value);
  }
}

}  // namespace

TEST(SlideGridRulesTest, ADraggedTilePushesTheTilesBeforeTheFirstGapOneCellOn) {
  ExpectAfter(kSlide, {
      {"next to the gap", Grid(3, 3, "0 1 2 3 4 5 6 . 7"), Drag(2, 2, "left"), Grid(3, 3, "0 1 2 3 4 5 6 7 ."), ""},
      {"two tiles pushed up a column", Grid(3, 3, "0 1 . 3 4 2 6 7 5"), Drag(2, 2, "up"),
       Grid(3, 3, "0 1 2 3 4 5 6 7 ."), ""},
      {"the dragged tile and the three between move, the gap takes its cell", Grid(1, 5, "1 2 3 4 ."), Drag(0, 0, "right"),
       Grid(1, 5, ". 1 2 3 4"), ""},
      {"of two gaps in the line the walk stops at the first", Grid(1, 4, "2 . . 3"), Drag(0, 0, "right"),
       Grid(1, 4, ". 2 . 3"), ""},
      {"no gap that way", Grid(3, 3, "0 1 2 3 4 5 6 7 ."), Drag(0, 0, "left"), nullptr, "no gap between (0, 0) and the edge to the left"},
      {"the gap lies the other way", Grid(3, 3, "0 1 2 3 4 5 6 7 ."), Drag(2, 1, "left"), nullptr, "to the left"},
      {"a gap in another row", Grid(3, 3, "0 1 2 3 4 5 6 7 ."), Drag(1, 1, "right"), nullptr, "to the right"},
      {"a cell off the grid", Grid(3, 3, "0 1 2 3 4 5 6 7 ."), Drag(3, 2, "up"), nullptr, "no tile at (3, 2)"},
  });
}

TEST(SlideGridRulesTest, ADragTurnsItsWholeRowOrColumnTheTileOverTheEdgeComingInAtTheOtherEnd) {
  const RulesJson twoRows = Grid(2, 4, "0 1 2 3 4 5 6 7");
  ExpectAfter(kWrap, {
      {"any tile of a row of four, to the right", twoRows, Drag(0, 2, "right"), Grid(2, 4, "3 0 1 2 4 5 6 7"), ""},
      {"to the left", twoRows, RulesJson::parse(R"({"row": 1, "to": "left"})"), Grid(2, 4, "0 1 2 3 5 6 7 4"), ""},
      {"a column down", twoRows, RulesJson::parse(R"({"col": 3, "to": "down"})"), Grid(2, 4, "0 1 2 7 4 5 6 3"), ""},
      {"a column up, of three", Grid(3, 3, "0 1 2 3 4 5 6 7 8"), Drag(2, 1, "up"), Grid(3, 3, "0 4 2 3 7 5 6 1 8"), ""},
      // A tile marked as a gap ends the walk from the edge: only the tiles up to it turn.
      {"a gap stops the turn short", Grid(1, 3, "0 1g 2"), Drag(0, 2, "right"), Grid(1, 3, "1g 0 2"), ""},
      {"a row off the grid", twoRows, RulesJson::parse(R"({"row": 2, "to": "left"})"), nullptr, "no tile at (2, 0)"},
  });
}

TEST(SlideGridRulesTest, SolvedWhenTheTilesStandOnTheirCellsTheSlidingKindsGapsAnywhere) {
  ExpectPositions(kSlide, {
      {"the picture whole", Grid(3, 3, "0 1 2 3 4 5 6 7 .").dump().c_str(), nullptr, false, true},
      {"two tiles changed", Grid(3, 3, "1 0 2 3 4 5 6 7 .").dump().c_str(), nullptr, false, false},
      {"gaps where tiles would belong", Grid(1, 3, ". 1 .").dump().c_str(), nullptr, false, true},
      {"the last tile slid home", Grid(3, 3, "0 1 2 3 4 5 6 . 7").dump().c_str(), Drag(2, 2, "left").dump().c_str(),
       false, true},
      {"slid out again", Grid(3, 3, "0 1 2 3 4 5 6 7 .").dump().c_str(), Drag(1, 2, "down").dump().c_str(), false, false},
      {"refused", Grid(3, 3, "0 1 2 3 4 5 6 7 .").dump().c_str(), Drag(0, 1, "up").dump().c_str(), true, true},
  });
  ExpectPositions(kWrap, {
      {"every tile home", Grid(2, 2, "0 1 2 3").dump().c_str(), nullptr, false, true},
      {"a gap of the wrapping kind must come home too", Grid(1, 3, "1g 0 2").dump().c_str(), nullptr, false, false},
      {"turned home", Grid(2, 2, "1 0 2 3").dump().c_str(), R"({"row": 0, "to": "left"})", false, true},
      {"turned away", Grid(2, 2, "0 1 2 3").dump().c_str(), R"({"col": 1, "to": "up"})", false, false},
  });
}

// A drag that ends with no movement has no direction: it is refused at once, and the walk along
// the line takes no step rather than stepping on the spot for ever.
TEST(SlideGridRulesTest, ADragWithoutADirectionIsRefusedAndTheWalkStaysEmpty) {
  const SlideGridBoard board = *kSlide.StateFromJson(Grid(3, 3, "0 1 2 3 4 5 6 . 7")).value;
  for (const int32_t direction : {0, 2, -3}) {
    for (const SlideAxis axis : {SlideAxis::Horizontal, SlideAxis::Vertical}) {
      SCOPED_TRACE(std::to_string(direction) + (axis == SlideAxis::Horizontal ? " across" : " down"));
      EXPECT_TRUE(board.Walk(axis, direction, 2, 2).empty());
      EXPECT_TRUE(board.WrapLine({2, 2, axis, direction}).empty());
      for (const SlideGridRules* rules : {&kSlide, &kWrap}) {
        const RulesOutcome<SlideGridBoard> out = rules->ApplyTo(board, {2, 2, axis, direction});
        EXPECT_FALSE(out.next);
        EXPECT_NE(out.refusal.find("must go left, right, up or down"), std::string::npos) << out.refusal;
      }
    }
  }
}

// The gap itself dragged: a walk of the gap alone, accepted, and nothing changes. It is no move a
// search or a deal would play.
TEST(SlideGridRulesTest, DraggingTheGapIsAcceptedAndChangesNothing) {
  const RulesJson start = Grid(3, 3, "0 1 2 3 . 5 6 4 7");
  for (const char* to : {"left", "right", "up", "down"}) {
    SCOPED_TRACE(to);
    const RulesOutcome<RulesJson> out = kSlide.Apply(start, Drag(1, 1, to));
    ASSERT_TRUE(out.next) << out.refusal;
    EXPECT_EQ(*out.next, start);
    const std::vector<RulesJson> legal = kSlide.LegalMoves(start);
    EXPECT_EQ(std::count(legal.begin(), legal.end(), Drag(1, 1, to)), 0);
  }
  // The four tiles next to the gap in the middle.
  EXPECT_EQ(kSlide.LegalMoves(start).size(), 4u);
  // From a corner: the two next to it and the two beyond them.
  EXPECT_EQ(kSlide.LegalMoves(Grid(3, 3, "0 1 2 3 4 5 6 7 .")),
            (std::vector<RulesJson>{Drag(0, 2, "down"), Drag(1, 2, "down"), Drag(2, 0, "right"), Drag(2, 1, "right")}));
  // The wrapping kind turns each row both ways, then each column.
  EXPECT_EQ(kWrap.LegalMoves(Grid(2, 2, "0 1 2 3")).size(), 8u);
}

TEST(SlideGridRulesTest, StatesAndMovesThatDoNotFitAreRefusedWithTheirReason) {
  ExpectBadInput(kSlide, {
      {R"({"rows": 2, "cols": 2})", false, "must be {\"rows\""},
      {R"({"rows": 0, "cols": 2, "tiles": []})", false, "1 to 10 rows"},
      {R"({"rows": 11, "cols": 1, "tiles": []})", false, "1 to 10 rows"},
      {R"({"rows": 2, "cols": 2, "tiles": [[0, 0], [0, 1], "gap"]})", false, "3 tiles for a grid of 2 x 2"},
      {R"({"rows": 2, "cols": 2, "tiles": [[0, 0], [0, 1], [1, 0], [1, 0, 7], "gap"]})", false, "tile 3 must be"},
      {R"({"rows": 2, "cols": 2, "tiles": [[0, 0], [0, 1], [2, 0], "gap"]})", false, "tile 2 belongs on (2, 0), outside"},
      {R"({"rows": 2, "cols": 2, "tiles": [[0, 0], [0, 1], [0, 1], "gap"]})", false, "tiles 1 and 2 both belong on (0, 1)"},
      {R"({"rows": 1, "cols": 2, "tiles": [[0, 0], [0, 1]]})", false, "needs a gap"},
      {R"({"drag": [0, 0], "to": "sideways"})", true, "must be {\"drag\""},
      {R"({"row": 0, "to": "left"})", true, "must be {\"drag\""},
      {R"({"drag": [0], "to": "left"})", true, "must be {\"drag\""},
  });
  ExpectBadInput(kWrap, {
      {R"({"rows": 1, "cols": 2, "tiles": [[0, 0], "gap"]})", false, "a cell of its own"},
      {R"({"rows": 1, "cols": 2, "tiles": [[0, 1, "gap"], [0, 1]]})", false, "tiles 0 and 1 both belong on (0, 1)"},
      {R"({"row": 0, "to": "up"})", true, "must be {\"row\""},
      {R"({"col": "a", "to": "down"})", true, "must be {\"row\""},
  });
  // A wrapping grid needs no gap; a sliding grid's marked gap loses its cell.
  EXPECT_TRUE(kWrap.ReadState(Grid(1, 2, "0 1")).value);
  EXPECT_EQ(*kSlide.ReadState(Grid(1, 2, "1g 1")).value, Grid(1, 2, ". 1"));
  // A tile's place along its row does not count for the wrapping kind.
  EXPECT_EQ(*kWrap.ReadMove(Drag(1, 2, "right")).value, RulesJson::parse(R"({"row": 1, "to": "right"})"));
  EXPECT_EQ(*kWrap.ReadMove(Drag(1, 2, "up")).value, RulesJson::parse(R"({"col": 2, "to": "up"})"));
}

// The search is breadth-first from the solved order, kept between starts: its answer is as short
// as the plain search's (on grids small enough for that), and it replays to the solved order.
TEST(SlideGridRulesTest, TheSearchFindsAShortestSolutionForEveryDealtStart) {
  for (const SlideGridRules* rules : {&kSlide, &kWrap}) {
    SCOPED_TRACE(rules->TypeName());
    for (const RulesJson& order : {rules->Wraps() ? Grid(2, 3, "0 1 2 3 4 5") : Grid(2, 3, "0 1 2 3 4 ."),
                                   rules->Wraps() ? Grid(3, 3, "0 1 2 3 4 5 6 7 8") : Grid(3, 3, "0 1 2 3 4 5 6 7 .")}) {
      const SlideGridBoard solved = *rules->StateFromJson(order).value;
      const bool small = solved.Tiles().size() == 6;
      for (uint64_t seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(order.dump() + " seed " + std::to_string(seed));
        Engine::Random random(seed);
        const RulesJson start = rules->StateToJson(rules->Deal(solved, random));
        const RulesSolution found = rules->Solve(start);
        ASSERT_TRUE(found.found) << found.why;
        EXPECT_FALSE(found.moves.empty());
        if (small) {
          EXPECT_EQ(found.moves.size(), rules->RulesCore::Solve(start).moves.size());
        }
        RulesJson state = start;
        for (const RulesJson& move : found.moves) {
          RulesOutcome<RulesJson> out = rules->Apply(state, move);
          ASSERT_TRUE(out.next) << move.dump() << ": " << out.refusal;
          state = *out.next;
        }
        EXPECT_TRUE(rules->IsSolved(state));
      }
    }
  }
  EXPECT_EQ(kSlide.Solve(Grid(3, 3, "0 1 2 3 4 5 6 . 7")).moves, std::vector<RulesJson>{Drag(2, 2, "left")});
  EXPECT_TRUE(kSlide.Solve(Grid(3, 3, "0 1 2 3 4 5 6 7 .")).moves.empty());
}

TEST(SlideGridRulesTest, AStartThatCannotReachTheSolvedOrderHasNoSolution) {
  // Two tiles changed round on a small grid: no slide of the gap undoes that.
  const RulesSolution swapped = kSlide.Solve(Grid(2, 2, "1 0 2 ."));
  EXPECT_FALSE(swapped.found);
  EXPECT_NE(swapped.why.find("cannot be reached from this start (none of the 12 states"), std::string::npos) << swapped.why;
  // Turns of a row of three are even, so one exchange of two tiles cannot be undone.
  const RulesSolution odd = kWrap.Solve(Grid(3, 3, "1 0 2 3 4 5 6 7 8"));
  EXPECT_FALSE(odd.found);
  EXPECT_NE(odd.why.find("none of the 181440 states"), std::string::npos) << odd.why;
  // A search of its own, so that no tree grown by another start answers it.
  const SlideGridRules fresh(false);
  const RulesSolution bounded = fresh.Solve(Grid(3, 3, "8 7 6 5 4 3 2 1 ."), 50);
  EXPECT_FALSE(bounded.found);
  EXPECT_NE(bounded.why.find("within 50 states"), std::string::npos) << bounded.why;
}

// With a gap in a turning row a drag back does not undo a drag, so the search runs forwards.
TEST(SlideGridRulesTest, AWrappingGridWithAGapIsSearchedFromItsStart) {
  // The top row changed round, the gap on its own cell below them.
  const RulesSolution found = kWrap.Solve(Grid(2, 2, "1 0 2 3g"));
  ASSERT_TRUE(found.found) << found.why;
  EXPECT_EQ(found.moves.size(), 1u);
  RulesJson state = Grid(2, 2, "1 0 2 3g");
  for (const RulesJson& move : found.moves) state = *kWrap.Apply(state, move).next;
  EXPECT_TRUE(kWrap.IsSolved(state));
}

TEST(SlideGridRulesTest, ASeedDealsOneSolvableStartThatIsNeverSolved) {
  for (const SlideGridRules* rules : {&kSlide, &kWrap}) {
    SCOPED_TRACE(rules->TypeName());
    const SlideGridBoard solved =
        *rules->StateFromJson(rules->Wraps() ? Grid(2, 3, "0 1 2 3 4 5") : Grid(2, 3, "0 1 2 3 4 .")).value;
    std::set<std::string> starts;
    for (uint64_t seed = 0; seed < 100; ++seed) {
      SCOPED_TRACE(seed);
      Engine::Random a(seed), b(seed);
      const SlideGridBoard dealt = rules->Deal(solved, a);
      EXPECT_EQ(dealt, rules->Deal(solved, b));
      EXPECT_FALSE(rules->IsSolvedState(dealt));
      EXPECT_TRUE(rules->Solve(rules->StateToJson(dealt)).found);
      starts.insert(rules->StateToJson(dealt).dump());
    }
    EXPECT_GT(starts.size(), 50u);
  }
}
