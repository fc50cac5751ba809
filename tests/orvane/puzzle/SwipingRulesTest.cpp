// The swiping puzzle's rules: a table of releases (legal, refused, solved, not solved) in which dial
// angles are compared on the circle (across 0/360, past a full turn, below 0), a dial's limits as an
// arc that may run through 0, gauges and handles, marks out of reach refused, and the search setting
// the weather gauges.
#include "orvane/puzzle/types/swiping/SwipingRules.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// A dial wanting 355 and one wanting 0, both pointing left, with the default leeway of 10.
constexpr const char* kDial355 = R"({"units":[{"kind":"circular","angle":180,"correct":355}]})";
constexpr const char* kDial0 = R"({"units":[{"kind":"circular","angle":180,"correct":0}]})";
constexpr const char* kDial270 = R"({"units":[{"kind":"circular","angle":180,"correct":270}]})";
// A dial wanting 345, to show the whole-degree reading.
constexpr const char* kDial345 = R"({"units":[{"kind":"circular","angle":180,"correct":345}]})";
// A dial kept to the upper half, and one kept to the arc from 300 through 0 to 60.
constexpr const char* kUpperHalf = R"({"units":[{"kind":"circular","angle":90,"correct":45,"limits":[0,180]}]})";
constexpr const char* kThroughZero = R"({"units":[{"kind":"circular","angle":330,"correct":20,"limits":[300,60]}]})";
// A gauge wanting 0.7, and a handle over -120..120 wanting three quarters of its travel (y 60).
constexpr const char* kGauge = R"({"units":[{"kind":"fill","fill":0.1,"correct":0.7}]})";
constexpr const char* kHandle = R"({"units":[{"kind":"linear","min":-120,"max":120,"at":-120,"correct":0.75}]})";
// The weather gauges as the watch room authors them.
constexpr const char* kWeatherGauges = R"({"units":[
    {"kind":"circular","angle":70,"correct":250,"limits":[225,135]},
    {"kind":"fill","fill":0.1,"correct":0.7},
    {"kind":"linear","min":-120,"max":120,"at":-120,"correct":0.75}]})";

TEST(SwipingRulesTest, DialsAreComparedOnTheCircle) {
  ExpectPositions(SwipingRules(), {
      {"pointing left, far from its mark", kDial355, nullptr, false, false},
      {"2 is 7 from 355, across 0", kDial355, R"({"unit":0,"to":2})", false, true},
      {"350 is 5 below it", kDial355, R"({"unit":0,"to":350})", false, true},
      {"340 is 15 below it", kDial355, R"({"unit":0,"to":340})", false, false},
      {"just short of a full turn meets 0", kDial0, R"({"unit":0,"to":359.99997})", false, true},
      {"a turn and a half below 0 points at 270", kDial270, R"({"unit":0,"to":-450})", false, true},
      {"nor at 0", kDial0, R"({"unit":0,"to":-450})", false, false},
      {"two full turns point at 0", kDial0, R"({"unit":0,"to":720})", false, true},
      {"a whole degree: 354.5 reads 354, 9 from 345", kDial345, R"({"unit":0,"to":354.5})", false, true},
      {"and 355.5 reads 356, 11 from it", kDial345, R"({"unit":0,"to":355.5})", false, false},
      {"a mark below 0 is always met",
       R"({"units":[{"kind":"circular","angle":123,"correct":-1}]})", nullptr, false, true},
      {"authored on its mark", R"({"units":[{"kind":"circular","angle":3,"correct":358}]})", nullptr, false, true},
  }, /*sampled=*/true);
}

TEST(SwipingRulesTest, ADialDoesNotTurnOutsideItsLimits) {
  ExpectPositions(SwipingRules(), {
      {"the upper half: 45 is taken", kUpperHalf, R"({"unit":0,"to":45})", false, true},
      {"the lower half is not", kUpperHalf, R"({"unit":0,"to":270})", true, false},
      {"nor is it below 0", kUpperHalf, R"({"unit":0,"to":-30})", true, false},
      {"the arc through 0: 20 is taken", kThroughZero, R"({"unit":0,"to":20})", false, true},
      {"and 380 is 20", kThroughZero, R"({"unit":0,"to":380})", false, true},
      {"180 lies outside it", kThroughZero, R"({"unit":0,"to":180})", true, false},
  }, /*sampled=*/true);
}

TEST(SwipingRulesTest, GaugesAndHandles) {
  ExpectPositions(SwipingRules(), {
      {"a gauge at 0.46 is within a quarter of 0.7", kGauge, R"({"unit":0,"to":0.46})", false, true},
      {"at 0.44 it is not", kGauge, R"({"unit":0,"to":0.44})", false, false},
      {"a fill past full stops at full, 0.3 from its mark", kGauge, R"({"unit":0,"to":7})", false, false},
      {"a handle at 70 is within a tenth of its mark at 60", kHandle, R"({"unit":0,"to":70})", false, true},
      {"at 90 it is not", kHandle, R"({"unit":0,"to":90})", false, false},
      {"a handle without a mark is always right",
       R"({"units":[{"kind":"linear","min":0,"max":100,"at":0}]})", nullptr, false, true},
      {"every unit must be right", kWeatherGauges, R"({"unit":0,"to":250})", false, false},
      {"a unit that does not exist", kGauge, R"({"unit":3,"to":0.5})", true, false},
  }, /*sampled=*/true);
}

TEST(SwipingRulesTest, AGaugeFillsByTheDragAndAHandleWithoutTravelIsAtItsStart) {
  // Left or down fills, right or up empties, a thousandth a unit, kept within 0..1.
  EXPECT_FLOAT_EQ(SwipeBoard::FillAfterDrag(0.5f, -100.0f), 0.6f);
  EXPECT_FLOAT_EQ(SwipeBoard::FillAfterDrag(0.5f, 100.0f), 0.4f);
  EXPECT_FLOAT_EQ(SwipeBoard::FillAfterDrag(0.9f, -400.0f), 1.0f);
  EXPECT_FLOAT_EQ(SwipeBoard::FillAfterDrag(0.5f, NAN), 0.5f);
  // A handle whose bounds meet has made no share of its travel, never 0/0.
  SwipeBoard::Unit handle;
  handle.m_kind = SwipeBoard::Kind::Linear;
  handle.m_min = handle.m_max = handle.m_at = 40.0f;
  handle.m_correctRatio = 0.05f;
  handle.m_leeway = SwipeBoard::kLinearLeeway;
  EXPECT_EQ(handle.Ratio(), 0.0f);
  EXPECT_TRUE(handle.IsRight());
  handle.m_correctRatio = 0.5f;
  EXPECT_FALSE(handle.IsRight());
}

TEST(SwipingRulesTest, BoardsWhoseMarksAreOutOfReachAndBadReleasesAreRefused) {
  ExpectBadInput(SwipingRules(), {
      {R"({"units":[]})", false, "one unit or more"},
      {R"({"units":[{"kind":"wheel","angle":0}]})", false, "\"kind\" must be"},
      {R"({"units":[{"kind":"circular","correct":10}]})", false, "\"angle\" must be a number"},
      {R"({"units":[{"kind":"circular","angle":90,"correct":270,"limits":[0,180]}]})", false,
       "unit's mark 270 lies outside its limits 0..180"},
      {R"({"units":[{"kind":"circular","angle":180,"correct":20,"limits":[300,60]}]})", false,
       "\"angle\" lies outside its limits"},
      {R"({"units":[{"kind":"circular","angle":90,"limits":[0]}]})", false, "\"limits\" must be [lowest, highest]"},
      {R"({"units":[{"kind":"fill","fill":0.2,"correct":1.5}]})", false, "unit's mark 1.5 is not a fill of 0 to 1"},
      {R"({"units":[{"kind":"fill","fill":0.2}]})", false, "\"correct\" must be a number"},
      {R"({"units":[{"kind":"linear","min":0,"max":10,"at":0,"correct":1.2}]})", false, "beyond its travel"},
      {R"({"unit":0})", true, "{\"unit\": n, \"to\": a value}"},
      {R"({"unit":0,"to":1e300})", true, "{\"unit\": n, \"to\": a value}"},
  });
}

TEST(SwipingRulesTest, TheSearchSetsTheWeatherGauges) {
  const SwipingRules rules;
  const RulesSolution solution = rules.Solve(*rules.ReadState(J(kWeatherGauges)).value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 3u);
}

}  // namespace
}  // namespace Orvane::Puzzle
