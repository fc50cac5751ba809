// The rolling rules without any presentation: a table of rolls (stopped by an obstacle, on the
// goal, off the floor, refused), the stages in turn, the check of authored stages, states and moves
// that do not read, and the search on the chart table's three stages as authored.
#include "orvane/puzzle/types/gridrolling/GridRollingRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/orvane/puzzle/RulesPositionTable.h"

using namespace Orvane::Puzzle;
using Orvane::Core::GridData;

namespace {

// One const object can serve several tests because it keeps no game between calls: each state and
// move is passed in as JSON, and Apply hands back the next state.
const GridRollingRules kRules;

// A floor 5 across and 3 down in two stages ('#' an obstacle, 'S' the start, 'G' the goal):
//   stage 0:  . . # . .     stage 1:  G . . . #
//             S . . G .               . . . . .
//             . # . . .               . . . . S
RulesJson Board(int stage, std::vector<int> ball) {
  RulesJson board = J(R"({"floor": [5, 3], "stages": [
      {"start": [0, 1], "goal": [3, 1], "obstacles": [[2, 0], [1, 2]]},
      {"start": [4, 2], "goal": [0, 0], "obstacles": [[4, 0]]}]})");
  // Stage 2 is one past the last index of the two stages, which is how a solved puzzle is written.
  // The table's last row starts from there.
  board["stage"] = stage;
  board["ball"] = ball;
  return board;
}

// The key and the way must match the entries of LegalMoves exactly, since the table test looks
// this object up there by equality.
RulesJson Roll(const char* way) { return {{"roll", way}}; }

}  // namespace

// Each row is checked twice, through Apply and through LegalMoves, so the two cannot drift apart:
// a roll that Apply takes must be listed, and a refused one must not be.
TEST(GridRollingRulesTest, ARollGoesOnUntilSomethingStopsIt) {
  struct Case {
    const char* what;
    RulesJson state;
    const char* roll;
    int stageAfter;           // -1: refused
    std::vector<int> ballAfter;
    const char* refusal;      // a part of the reason
  };
  // Cells are [across, down], with down growing towards the bottom, so "up" lowers the second
  // number. The second row runs from [0, 1] over [1, 1] and [2, 1] to the goal [3, 1]. It does not
  // go on to [4, 1], and the ball is then given as [4, 2], the start of stage 1. The third runs
  // from [1, 1] to [1, 0] and over the edge, so the ball is back on the start [0, 1] with the
  // stage unchanged.
  const std::vector<Case> cases = {
      {"stops on the cell before an obstacle", Board(0, {2, 2}), "up", 0, {2, 1}, ""},
      {"stops on the goal though the floor goes on, and the next stage starts", Board(0, {0, 1}), "right", 1, {4, 2}, ""},
      {"over the edge: the stage starts over", Board(0, {1, 1}), "up", 0, {0, 1}, ""},
      {"along the edge up to an obstacle", Board(0, {4, 2}), "left", 0, {2, 2}, ""},
      {"an obstacle right beside the ball", Board(0, {1, 1}), "down", -1, {}, "an obstacle stands beside it"},
      {"on the edge, rolling outwards", Board(0, {0, 1}), "left", -1, {}, "stands on the edge"},
      {"the first stage's obstacles are gone in the second: over them and off", Board(1, {2, 2}), "up", 1, {4, 2}, ""},
      {"an obstacle of the stage stops it short of the far edge", Board(1, {4, 2}), "up", 1, {4, 1}, ""},
      {"the last stage's goal solves the puzzle, the ball resting there", Board(1, {0, 2}), "up", 2, {0, 0}, ""},
      {"solved: no roll is taken", Board(2, {0, 0}), "down", -1, {}, "solved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RulesRead<RulesJson> state = kRules.ReadState(c.state);
    // The value is dereferenced below, so a state that does not read must end the test here; the
    // rows after it are then not run.
    ASSERT_TRUE(state.value) << state.error;
    const RulesOutcome<RulesJson> out = kRules.Apply(*state.value, Roll(c.roll));
    const std::vector<RulesJson> legal = kRules.LegalMoves(*state.value);
    const bool listed = std::find(legal.begin(), legal.end(), Roll(c.roll)) != legal.end();
    // A refused roll has no next state to look into, so the row ends after the reason and the
    // missing list entry are checked.
    if (c.stageAfter < 0) {
      EXPECT_FALSE(out.next);
      EXPECT_NE(out.refusal.find(c.refusal), std::string::npos) << out.refusal;
      EXPECT_FALSE(listed);
      continue;
    }
    ASSERT_TRUE(out.next) << out.refusal;
    EXPECT_TRUE(listed);
    EXPECT_EQ((*out.next)["stage"], c.stageAfter);
    EXPECT_EQ((*out.next)["ball"], RulesJson(c.ballAfter));
    // Solved must hold exactly when the stage has reached 2, the number of stages, and not merely
    // when some goal was reached: the second row reaches a goal and is still unsolved.
    EXPECT_EQ(kRules.IsSolved(*out.next), c.stageAfter == 2);
  }
}

TEST(GridRollingRulesTest, ThePathStopsOnTheGoalAndBeforeObstaclesAndGivesWhyItEnds) {
  GridRollingBoard board(GridData(5, 3), {{GridData(0, 1), GridData(3, 1), {GridData(2, 0), GridData(1, 2)}}});
  using End = GridRollingBoard::RollEnd;
  // The path begins with the cell the ball stands on, so three steps give four cells. PathOf only
  // looks ahead: the next path starts from [0, 1] again.
  const GridRollingBoard::RollPath toGoal = board.PathOf(GridRollingBoard::kRight);
  EXPECT_EQ(toGoal.m_cells, (std::vector<GridData>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(toGoal.m_end, End::Goal);
  const GridRollingBoard::RollPath offEdge = board.PathOf(GridRollingBoard::kLeft);
  EXPECT_EQ(offEdge.m_cells, std::vector<GridData>{GridData(0, 1)});
  EXPECT_EQ(offEdge.m_end, End::OffFloor);
  // The end alone does not tell whether the ball moves. Here it is OffFloor, as for a roll that
  // crosses cells first, but the path holds only the ball's own cell, so this one is no roll.
  EXPECT_FALSE(offEdge.Rolls());
  // No step: the ball's own cell, nothing rolls (and the search ends).
  const GridRollingBoard::RollPath still = board.PathOf({0, 0});
  EXPECT_EQ(still.m_cells, std::vector<GridData>{GridData(0, 1)});
  EXPECT_FALSE(still.Rolls());
  EXPECT_EQ(board.Apply({0, 0}), GridRollingBoard::Outcome::Refused);
  EXPECT_EQ(board.Ball(), GridData(0, 1));

  // An obstacle on the goal does not stop the ball short of it.
  GridRollingBoard covered(GridData(4, 1), {{GridData(0, 0), GridData(2, 0), {GridData(2, 0)}}});
  EXPECT_FALSE(covered.IsBlocked(GridData(2, 0)));
  // The ball passes [1, 0] and stops on [2, 0] although [3, 0] is still floor. With a single
  // stage, reaching its goal gives Solved at once.
  EXPECT_EQ(covered.Apply(GridRollingBoard::kRight), GridRollingBoard::Outcome::Solved);
}

// Faults come in two grades. A bad obstacle is dropped and the rest stays playable; a bad start,
// goal or floor size, or an empty stage list, makes the whole set unplayable.
TEST(GridRollingRulesTest, AuthoredStagesOffTheFloorOrBeyondThePicturesAreLeftOutWithAnErrorLine) {
  struct Case {
    const char* what;
    GridData size;
    std::vector<GridRollingStage> stages;
    // The limit holds for each stage by itself, not for the sum: with 2 pictures, stages of 1 and
    // 3 obstacles keep 1 and 2.
    size_t pictures;
    bool playable;
    std::vector<std::vector<GridData>> obstaclesKept;  // per stage, when playable
    std::vector<const char*> errors;                   // a part of each line, in order
  };
  const GridData s(0, 0), g(3, 2);
  // Obstacles off the floor are dropped before pictures are counted, so with one picture {9, 9}
  // goes and {1, 1} still gets it. Error lines give an obstacle's place in the authored list: [2,
  // -1] is reported as 2, though [4, 0] before it is dropped too. Surplus obstacles share one line
  // for the stage.
  const std::vector<Case> cases = {
      {"all on the floor", {4, 3}, {{s, g, {{1, 1}, {2, 0}}}}, 2, true, {{{1, 1}, {2, 0}}}, {}},
      {"an obstacle off the floor is left out",
       {4, 3},
       {{s, g, {{1, 1}, {4, 0}, {2, -1}, {2, 0}}}},
       5,
       true,
       {{{1, 1}, {2, 0}}},
       {"stage 0: obstacle 1 [4, 0] lies off the floor of [4, 3]; it is left out", "obstacle 2 [2, -1]"}},
      {"more obstacles than pictures: the later ones are left out",
       {4, 3},
       {{s, g, {{1, 1}}}, {s, g, {{1, 1}, {2, 0}, {2, 1}}}},
       2,
       true,
       {{{1, 1}}, {{1, 1}, {2, 0}}},
       {"stage 1: obstacles from 2 on have none of the 2 obstacle pictures left"}},
      {"an obstacle off the floor frees its picture", {4, 3}, {{s, g, {{9, 9}, {1, 1}}}}, 1, true, {{{1, 1}}},
       {"obstacle 0 [9, 9]"}},
      {"a start off the floor", {4, 3}, {{s, g, {}}, {{0, 3}, g, {}}}, 0, false, {}, {"stage 1: its start [0, 3] lies off"}},
      {"a goal off the floor", {4, 3}, {{s, {-1, 0}, {}}}, 0, false, {}, {"stage 0: its goal [-1, 0]"}},
      {"no stages", {4, 3}, {}, 0, false, {}, {"no stages"}},
      {"a floor without cells", {0, 3}, {{s, g, {}}}, 0, false, {}, {"1 x 1 cells or more, found [0, 3]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GridRollingBoard::StageCheck check = GridRollingBoard::PlayableStages(c.size, c.stages, c.pictures);
    EXPECT_EQ(check.m_playable, c.playable);
    // The counts must agree before the loop indexes both lists.
    ASSERT_EQ(check.m_errors.size(), c.errors.size()) << (check.m_errors.empty() ? "" : check.m_errors.front());
    for (size_t i = 0; i < c.errors.size(); ++i)
      EXPECT_NE(check.m_errors[i].find(c.errors[i]), std::string::npos) << check.m_errors[i];
    if (!c.playable) {
      // No stage is handed back when one is unusable, not even a good one: in the row with the
      // start [0, 3], stage 0 is fine by itself.
      EXPECT_TRUE(check.m_stages.empty());
      continue;
    }
    ASSERT_EQ(check.m_stages.size(), c.obstaclesKept.size());
    for (size_t i = 0; i < c.obstaclesKept.size(); ++i) EXPECT_EQ(check.m_stages[i].m_obstacles, c.obstaclesKept[i]);
  }
}

TEST(GridRollingRulesTest, StatesAndMovesThatDoNotReadSayWhy) {
  // The flag is false for a state and true for a move. Unlike authored stages, a state with an
  // obstacle off the floor is refused as a whole. With one stage, "stage" may be 0 or 1, where 1
  // means solved, so 2 is out of range. The start 4294967296 is 2 to the power 32, which would
  // wrap to 0 in a 32-bit integer and pass for a cell on the floor.
  ExpectBadInput(kRules, {
      {R"({"floor": [0, 3], "stages": [{"start": [0, 0], "goal": [1, 0]}]})", false, "\"floor\" must be"},
      {R"({"floor": [33, 3], "stages": [{"start": [0, 0], "goal": [1, 0]}]})", false, "1 to 32 cells"},
      {R"({"floor": [3, 3], "stages": []})", false, "\"stages\" must list"},
      {R"({"floor": [3, 3], "stages": [{"start": [0, 0]}]})", false, "\"start\" and \"goal\""},
      {R"({"floor": [3, 3], "stages": [{"start": [0, 0], "goal": [3, 0]}]})", false, "its goal [3, 0] lies off"},
      {R"({"floor": [3, 3], "stages": [{"start": [0, 0], "goal": [1, 0], "obstacles": [[1, 5]]}]})", false,
       "obstacle 0 [1, 5] lies off"},
      {R"({"floor": [3, 3], "stages": [{"start": [0, 0], "goal": [1, 0], "obstacles": [[1]]}]})", false,
       "an obstacle must be a cell"},
      {R"({"floor": [3, 3], "stages": [{"start": [0, 0], "goal": [1, 0]}], "stage": 2})", false, "0 to 1"},
      {R"({"floor": [3, 3], "stages": [{"start": [0, 0], "goal": [1, 0]}], "ball": [3, 1]})", false,
       "ball's cell [3, 1] lies off"},
      {R"({"floor": [3, 3], "stages": [{"start": [4294967296, 0], "goal": [1, 0]}]})", false, "must be cells"},
      {R"({"roll": "north"})", true, "{\"roll\": \"left\"}"},
      {R"({"roll": [1, 0]})", true, "{\"roll\": \"left\"}"},
  });
  // Left out, the stage is the first and the ball stands on its start; written back in full.
  const RulesRead<RulesJson> read = kRules.ReadState(J(R"({"floor": [3, 2], "stages": [{"start": [2, 1], "goal": [0, 0]}]})"));
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(*read.value, J(R"({"floor": [3, 2], "stages": [{"start": [2, 1], "goal": [0, 0], "obstacles": []}],
                              "stage": 0, "ball": [2, 1]})"));
}

// The chart table as authored: each stage solvable from its start, the whole in turn, and no roll
// ever leaves the marble where the harbour cannot be reached.
TEST(GridRollingRulesTest, TheChartTablesStagesAreSolvedAndNeverStuck) {
  std::ifstream file(std::filesystem::path(BRACKMERE_ASSETS_DIR) / "templates" / "puzzles" / "GridRolling.json");
  ASSERT_TRUE(file) << "no GridRolling template";
  const RulesJson doc = RulesJson::parse(file);
  RulesJson puzzle;
  // The puzzle may sit at any depth, so the walk looks at a node's components, then at its
  // children. It is a std::function because it calls itself by name. If several components
  // matched, the last one visited would be kept.
  const std::function<void(const RulesJson&)> find = [&](const RulesJson& node) {
    for (const RulesJson& c : node.value("components", RulesJson::array()))
      if (c.value("type", "") == "PuzzleGridRolling") puzzle = c;
    for (const RulesJson& child : node.value("children", RulesJson::array())) find(child);
  };
  find(doc);
  ASSERT_TRUE(puzzle.is_object()) << "no PuzzleGridRolling in the template";
  // The authored m_row is the across value and m_col the down value, so m_row goes first to give
  // the [across, down] order of the rules.
  const auto cell = [](const RulesJson& g) { return RulesJson::array({g["m_row"], g["m_col"]}); };
  RulesJson stages = RulesJson::array();
  for (const RulesJson& s : puzzle["m_stages"]) {
    RulesJson obstacles = RulesJson::array();
    for (const RulesJson& o : s["m_obstacles"]) obstacles.push_back(cell(o));
    stages.push_back({{"start", cell(s["m_initial"])}, {"goal", cell(s["m_goal"])}, {"obstacles", obstacles}});
  }
  ASSERT_EQ(stages.size(), 3u);
  const RulesJson floor = cell(puzzle["m_width"]);

  size_t alone = 0;
  for (const RulesJson& stage : stages) {
    SCOPED_TRACE(stage.dump());
    // The stage is wrapped as a puzzle of its own, so its goal solves it and the search counts the
    // rolls of this stage only.
    const RulesRead<RulesJson> start = kRules.ReadState({{"floor", floor}, {"stages", {stage}}});
    ASSERT_TRUE(start.value) << start.error;
    const RulesSolution solution = kRules.Solve(*start.value);
    ASSERT_TRUE(solution.found) << solution.why;
    EXPECT_GE(solution.moves.size(), 4u) << "a stage solved in fewer than four rolls";
    alone += solution.moves.size();
    EXPECT_TRUE(kRules.IsNeverStuck(*start.value));
  }
  const RulesRead<RulesJson> whole = kRules.ReadState({{"floor", floor}, {"stages", stages}});
  ASSERT_TRUE(whole.value) << whole.error;
  const RulesSolution solution = kRules.Solve(*whole.value);
  ASSERT_TRUE(solution.found) << solution.why;
  // Reaching a goal puts the ball on the next stage's own start, wherever it came from, so no
  // stage affects the length of another and the counts add up: stages of 4, 5 and 6 rolls would
  // make 15.
  EXPECT_EQ(solution.moves.size(), alone);
  RulesJson state = *whole.value;
  // The moves are replayed in order, each on the state the one before it left, so the solution is
  // checked against Apply and not just taken from the search.
  for (const RulesJson& move : solution.moves) state = *kRules.Apply(state, move).next;
  EXPECT_TRUE(kRules.IsSolved(state));
  // Three is the number of stages asserted above, one past the last index 2.
  EXPECT_EQ(state["stage"], 3);
}
