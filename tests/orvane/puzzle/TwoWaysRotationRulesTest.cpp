// The two-ways rotation rules: turns that wrap round 0/360, whole-degree turn ends, targets met on
// the circle and kept once met, a wheel with two targets, bad boards, and the telescope solved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/types/twoways/TwoWaysRotationRules.h"
#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

const TwoWaysRotationRules kRules;

// One wheel of `step` degrees starting at `angle`, one counter-clockwise area (0) and one clockwise
// area (1) turning it, and the targets given.
std::string OneWheel(const char* angle, const char* step, const char* targets) {
  return std::string(R"({"wheels":[{"angle":)") + angle + R"(,"step":)" + step +
         R"(}],"areas":[{"wheels":[0],"clockwise":false},{"wheels":[0],"clockwise":true}],"targets":)" + targets + "}";
}

// The telescope as the watch room has it: the left handle turns the outer and middle rings
// counter-clockwise, the right handle the middle ring and the inner disc clockwise.
constexpr const char* kTelescope = R"({
  "wheels": [{"angle": 120, "step": 60}, {"angle": 270, "step": 45}, {"angle": 180, "step": 90}],
  "areas": [{"wheels": [0, 1], "clockwise": false}, {"wheels": [1, 2], "clockwise": true}],
  "targets": [{"wheel": 0, "angle": 0}, {"wheel": 1, "angle": 0}, {"wheel": 2, "angle": 0}]})";

TEST(TwoWaysRotationRulesTest, TurnsAndTargetsFromATableOfPositions) {
  struct Row {
    const char* name;
    std::string state;
    const char* move;
    bool refused;
    bool solved;
  };
  const std::vector<Row> rows = {
      {"not solved before a turn, even standing on the target", OneWheel("720", "90", R"([{"wheel":0,"angle":0}])"),
       nullptr, false, false},
      {"counter-clockwise from 270 reaches 360, a target of 0", OneWheel("270", "90", R"([{"wheel":0,"angle":0}])"),
       R"({"tap":0})", false, true},
      {"clockwise from 90 reaches 0, a target of 360", OneWheel("90", "90", R"([{"wheel":0,"angle":360}])"),
       R"({"tap":1})", false, true},
      {"a start of -450 stands at 270", OneWheel("-450", "90", R"([{"wheel":0,"angle":0}])"), R"({"tap":0})", false,
       true},
      {"a start of 720 stands at 0 and a clockwise turn leaves it", OneWheel("720", "90", R"([{"wheel":0,"angle":0}])"),
       R"({"tap":1})", false, false},
      {"clockwise from 40 by 45 wraps to 355", OneWheel("40", "45", R"([{"wheel":0,"angle":355}])"), R"({"tap":1})",
       false, true},
      {"355 is not a target of 2: whole degrees, no leeway", OneWheel("310", "45", R"([{"wheel":0,"angle":2}])"),
       R"({"tap":0})", false, false},
      {"a read-back 269.99997 turned by 90 ends on 0", OneWheel("269.99997", "90", R"([{"wheel":0,"angle":0}])"),
       R"({"tap":0})", false, true},
      {"10.4 clockwise by 45 ends at 325", OneWheel("10.4", "45", R"([{"wheel":0,"angle":325}])"), R"({"tap":1})",
       false, true},
      {"10.4 counter-clockwise by 45 ends at 55", OneWheel("10.4", "45", R"([{"wheel":0,"angle":55}])"), R"({"tap":0})",
       false, true},
      {"a half degree rounds to the even one: 10.5 + 45 is 56", OneWheel("10.5", "45", R"([{"wheel":0,"angle":56}])"),
       R"({"tap":0})", false, true},
      {"and 11.5 + 45 is 56 too", OneWheel("11.5", "45", R"([{"wheel":0,"angle":56}])"), R"({"tap":0})", false, true},
      {"a tap area that does not exist", OneWheel("0", "90", R"([{"wheel":0,"angle":90}])"), R"({"tap":2})", true,
       false},
      {"a negative tap area", OneWheel("0", "90", R"([{"wheel":0,"angle":90}])"), R"({"tap":-1})", true, false},
      {"no taps once every target is met", OneWheel("0", "90", "[]"), R"({"tap":0})", true, true},
      {"the telescope's left handle alone meets no target", kTelescope, R"({"tap":0})", false, false},
  };
  std::vector<Position> table;
  for (const Row& r : rows) table.push_back({r.name, r.state.c_str(), r.move, r.refused, r.solved});
  ExpectPositions(kRules, table);
}

// Plays taps from a state and gives the board after them.
TwoWaysBoard Play(const std::string& state, const std::vector<int32_t>& taps) {
  TwoWaysBoard board = *kRules.StateFromJson(J(state.c_str())).value;
  for (int32_t tap : taps) {
    const RulesOutcome<TwoWaysBoard> out = kRules.ApplyTo(board, {tap});
    EXPECT_TRUE(out.next) << out.refusal;
    if (out.next) board = *out.next;
  }
  return board;
}

TEST(TwoWaysRotationRulesTest, ATargetMetOnceStaysMetWhenTheWheelTurnsOn) {
  const std::string state = OneWheel("0", "90", R"([{"wheel":0,"angle":90},{"wheel":0,"angle":0}])");
  // Through 90 and on to 180: the first target is met and gone; the second still waits for 0.
  TwoWaysBoard board = Play(state, {0, 0});
  EXPECT_FLOAT_EQ(board.m_wheels[0].m_angle, 180.0f);
  ASSERT_EQ(board.m_targets.size(), 1u);
  EXPECT_FLOAT_EQ(board.m_targets[0].m_angle, 0.0f);
  board = Play(state, {0, 0, 0, 0});
  EXPECT_TRUE(board.IsSolved());
}

TEST(TwoWaysRotationRulesTest, AWheelListedTwiceNeedsTwoTurnEndsOneAtEachAngle) {
  // Both targets stand at 90: one turn end meets the first only, the second needs another visit.
  const std::string same = OneWheel("0", "90", R"([{"wheel":0,"angle":90},{"wheel":0,"angle":90}])");
  EXPECT_EQ(Play(same, {0}).m_targets.size(), 1u);
  EXPECT_FALSE(Play(same, {0, 0, 0, 0}).IsSolved());
  EXPECT_TRUE(Play(same, {0, 1, 0}).IsSolved());
  // The order of the list does not matter for meeting: 180 first, then 90 on the way back.
  EXPECT_TRUE(Play(OneWheel("0", "90", R"([{"wheel":0,"angle":90},{"wheel":0,"angle":180}])"), {0, 0}).IsSolved());
}

TEST(TwoWaysRotationRulesTest, ATapTurnsEveryWheelOfItsAreaAndEachMeetsItsOwnTarget) {
  TwoWaysBoard board = *kRules.StateFromJson(J(kTelescope)).value;
  // The right handle twice: the middle ring from 270 to 180, the inner disc from 180 to 0.
  EXPECT_TRUE(board.Tap(1).empty());
  EXPECT_EQ(board.Tap(1), std::vector<int32_t>{2});
  EXPECT_FLOAT_EQ(board.m_wheels[0].m_angle, 120.0f);  // the outer ring is not the right handle's
  EXPECT_FLOAT_EQ(board.m_wheels[1].m_angle, 180.0f);
  EXPECT_FLOAT_EQ(board.m_wheels[2].m_angle, 0.0f);
  // Four times the left handle: the outer ring reaches 0 and the middle ring 0 on the same tap.
  for (int i = 0; i < 3; ++i) board.Tap(0);
  EXPECT_EQ(board.Tap(0), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(board.IsSolved());
}

TEST(TwoWaysRotationRulesTest, TargetsAreComparedOnTheCircleWithinHalfADegree) {
  struct Case {
    float target, wheel;
    bool met;
  };
  for (const Case& c : std::vector<Case>{{0, 359.99997f, true},
                                         {360, 0, true},
                                         {0, 360, true},
                                         {90, 90.4f, true},
                                         {355, 2, false},
                                         {0, 359, false},
                                         {-90, 270, true},
                                         {720, 0.2f, true}}) {
    EXPECT_EQ(TwoWaysBoard::MeetsTarget(c.target, c.wheel), c.met) << c.target << " at " << c.wheel;
  }
  // The turn end is not wrapped, so that a tween to it runs the wheel's way round.
  EXPECT_FLOAT_EQ(TwoWaysBoard::TurnEnd(10.4f, 45, true), -35.0f);
  EXPECT_FLOAT_EQ(TwoWaysBoard::TurnEnd(350, 45, false), 395.0f);
}

TEST(TwoWaysRotationRulesTest, TheTelescopeIsSolvedInSixTaps) {
  const RulesJson start = *kRules.ReadState(J(kTelescope)).value;
  const RulesSolution solution = kRules.Solve(start);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 6u);
  RulesJson state = start;
  for (const RulesJson& move : solution.moves) state = *kRules.Apply(state, move).next;
  EXPECT_TRUE(kRules.IsSolved(state));
  EXPECT_TRUE(kRules.LegalMoves(state).empty());
}

TEST(TwoWaysRotationRulesTest, BadBoardsAndMovesAreRefusedWithTheirReason) {
  ExpectBadInput(kRules, {
      {R"([])", false, "JSON object"},
      {R"({"wheels":[],"areas":[],"targets":[]})", false, "no wheels"},
      {R"({"wheels":[{"angle":0,"step":90}],"targets":[]})", false, "must be lists"},
      {R"({"wheels":[{"angle":0}],"areas":[{"wheels":[0],"clockwise":true}],"targets":[]})", false, "\"step\""},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[],"targets":[]})", false, "no tap areas"},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[{"wheels":[],"clockwise":true}],"targets":[]})", false,
       "turns no wheels"},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[{"wheels":[0,0],"clockwise":true}],"targets":[]})", false,
       "twice"},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[{"wheels":[1],"clockwise":true}],"targets":[]})", false,
       "not one of the 1"},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[{"wheels":[0]}],"targets":[]})", false, "\"clockwise\""},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[{"wheels":[0],"clockwise":true}],"targets":[{"wheel":3,"angle":0}]})",
       false, "target 0 names wheel 3"},
      {R"({"wheels":[{"angle":0,"step":90}],"areas":[{"wheels":[0],"clockwise":true}],"targets":[{"wheel":0}]})", false,
       "\"angle\""},
      {R"({"tap":"left"})", true, "{\"tap\": area}"},
      {R"({"tap":0,"hold":true})", true, "{\"tap\": area}"},
  });
}

}  // namespace
}  // namespace Orvane::Puzzle
