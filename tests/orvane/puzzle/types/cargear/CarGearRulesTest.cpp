// The gear rules without any presentation: the gate's legs and their timing (a speed of zero moves
// at once), the near-equality the knob's positions are compared with, a table of positions for
// each puzzle (shifts, refusals, the button, stages and the solve), boards and moves that do not
// read (gear numbers that are no gears among them), and the search over the authored puzzles.
#include "orvane/puzzle/types/cargear/CarGearRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "orvane/puzzle/types/cargear/CarGearGate.h"
#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

using Engine::Vec2;
namespace Gate = CarGearGate;

const CarGearRules kShown(true);
const CarGearRules kPlain(false);

// Three columns of an H round neutral at the origin: gears 0, 2, 4 at the top, 1, 3, 5 below.
#define GATE R"("gears": [[-260, 220], [-260, -220], [0, 220], [0, -220], [260, 220], [260, -220]], "neutral": [0, 0])"

TEST(CarGearGateTest, LegsRunThroughTheNeutralRowBetweenColumns) {
  const Vec2 n{0, 0};
  struct Case {
    const char* name;
    Vec2 from, to;
    std::vector<Vec2> legs;
  };
  for (const Case& c : std::vector<Case>{
           {"neutral up into the middle column", n, {0, 220}, {{0, 220}}},
           {"top of the left column to the bottom of the middle: down, across, down",
            {-260, 220}, {0, -220}, {{-260, 0}, {0, 0}, {0, -220}}},
           {"top to bottom of one column: straight through neutral", {-260, 220}, {-260, -220}, {{-260, -220}}},
           {"from neutral across and up", n, {260, 220}, {{260, 0}, {260, 220}}},
           {"back to neutral from a side column", {260, -220}, n, {{260, 0}, {0, 0}}},
           {"a gear on the neutral row is reached along it", {-260, 220}, {260, 0}, {{-260, 0}, {260, 0}}},
           {"standing there already", {0, 220}, {0, 220.00001f}, {}},
       }) {
    SCOPED_TRACE(c.name);
    const std::vector<Vec2> legs = Gate::Legs(c.from, c.to, n);
    ASSERT_EQ(legs.size(), c.legs.size());
    for (size_t i = 0; i < legs.size(); ++i) EXPECT_TRUE(Gate::Near(legs[i], c.legs[i])) << i;
  }
  // The neutral row is the knob's start row, wherever it is.
  const std::vector<Vec2> raised = Gate::Legs({-260, 300}, {260, 300}, {0, 100});
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_TRUE(Gate::Near(raised[0], {-260, 100}));
}

TEST(CarGearGateTest, NearIsRelativeToTheSizeAndNeverZeroWide) {
  struct Case {
    float a, b;
    bool near;
  };
  for (const Case& c : std::vector<Case>{
           {220.0f, 220.0f, true},
           {220.0f, std::nextafter(220.0f, 300.0f), true},
           {220.0f, 220.001f, false},
           {1e7f, 1e7f + 1.0f, true},  // within a millionth of the size
           {1e7f, 1e7f + 20.0f, false},
           {0.0f, 0.0f, true},
           {0.0f, -0.0f, true},
           {0.0f, 1e-30f, false},
           {0.0f, std::numeric_limits<float>::denorm_min(), true},
       }) {
    EXPECT_EQ(Gate::Near(c.a, c.b), c.near) << c.a << " " << c.b;
  }
}

TEST(CarGearGateTest, ALegTakesItsLengthOverTheSpeedAndASpeedOfZeroMovesAtOnce) {
  EXPECT_FLOAT_EQ(Gate::LegLength({-260, 220}, {-260, 0}), 220.0f);
  EXPECT_FLOAT_EQ(Gate::LegLength({-260, 0}, {0, 0}), 260.0f);
  EXPECT_FLOAT_EQ(Gate::LegSeconds(220.0f, 440.0f), 0.5f);
  for (float speed : {0.0f, -5.0f, std::nanf(""), std::numeric_limits<float>::denorm_min()}) {
    const float seconds = Gate::LegSeconds(220.0f, speed);
    EXPECT_TRUE(std::isfinite(seconds)) << speed;
    EXPECT_EQ(seconds, 0.0f) << speed;
  }
  EXPECT_EQ(Gate::LegSeconds(0.0f, 0.0f), 0.0f);
  EXPECT_EQ(Gate::LegSeconds(0.0f, 400.0f), 0.0f);
}

TEST(CarGearRulesTest, ShownPuzzlePositions) {
  const char* waiting = "{" GATE R"(, "stages": [[0, 2], [5]]})";
  const char* shown = "{" GATE R"(, "stages": [[0, 2], [5]], "triggered": true})";
  const char* oneIn = "{" GATE R"(, "stages": [[0, 2], [5]], "triggered": true, "knob": [-260, 220], "entered": 1})";
  const char* lastStage = "{" GATE R"(, "stages": [[0, 2], [5]], "triggered": true, "stage": 1})";
  ExpectPositions(kShown, {
      {"a shift before the order was shown", waiting, R"({"gear": 0})", true, false},
      {"the button shows it", waiting, R"({"trigger": true})", false, false},
      {"then the first gear counts", shown, R"({"gear": 0})", false, false},
      {"the second completes the first stage", oneIn, R"({"gear": 2})", false, false},
      {"a later gear of the order out of turn", shown, R"({"gear": 2})", false, false},
      {"the gear the knob stands in", oneIn, R"({"gear": 0})", true, false},
      {"a gear that is no gear", shown, R"({"gear": 6})", true, false},
      {"a negative gear", shown, R"({"gear": -2})", true, false},
      {"the button again mid-stage", oneIn, R"({"trigger": true})", false, false},
      {"the last gear of the last stage solves it", lastStage, R"({"gear": 5})", false, true},
      {"a wrong gear on the last stage does not", lastStage, R"({"gear": 4})", false, false},
      {"every stage done", "{" GATE R"(, "stages": [[0, 2], [5]], "stage": 2})", nullptr, false, true},
      {"nothing moves once solved", "{" GATE R"(, "stages": [[0]], "stage": 1})", R"({"trigger": true})", true, true},
  });
}

TEST(CarGearRulesTest, AShiftIsJudgedAgainstTheStageAndTheButtonStartsItOver) {
  const RulesJson start = *kShown.ReadState(J("{" GATE R"(, "stages": [[0, 2], [5]]})")).value;
  RulesJson state = *kShown.Apply(start, J(R"({"trigger": true})")).next;
  state = *kShown.Apply(state, J(R"({"gear": 0})")).next;
  EXPECT_EQ(state["entered"], 1);
  // Out of order: the stage starts over, the knob stays where it went.
  const RulesJson wrong = *kShown.Apply(state, J(R"({"gear": 4})")).next;
  EXPECT_EQ(wrong["entered"], 0);
  EXPECT_EQ(wrong["knob"], J("[260, 220]"));
  // Done: the next stage waits for the button again.
  const RulesJson done = *kShown.Apply(state, J(R"({"gear": 2})")).next;
  EXPECT_EQ(done["stage"], 1);
  EXPECT_EQ(done["entered"], 0);
  EXPECT_EQ(done["triggered"], false);
  EXPECT_EQ(kShown.LegalMoves(done), std::vector<RulesJson>{J(R"({"trigger": true})")});
  // The button sends the knob back to neutral and the player begins again.
  const RulesJson again = *kShown.Apply(state, J(R"({"trigger": true})")).next;
  EXPECT_EQ(again["entered"], 0);
  EXPECT_EQ(again["knob"], J("[0, 0]"));
}

TEST(CarGearRulesTest, PlainPuzzlePositions) {
  const char* start = "{" GATE R"(, "stages": [[0, 3, 4]]})";
  const char* twoIn = "{" GATE R"(, "stages": [[0, 3, 4]], "knob": [0, -220], "entered": 2})";
  ExpectPositions(kPlain, {
      {"a shift needs no button", start, R"({"gear": 0})", false, false},
      {"there is no button", start, R"({"trigger": true})", true, false},
      {"the last gear of the order solves it", twoIn, R"({"gear": 4})", false, true},
      {"a right gear too early", start, R"({"gear": 3})", false, false},
      {"the gear the knob stands in", twoIn, R"({"gear": 3})", true, false},
      {"a gear that is no gear", start, R"({"gear": 6})", true, false},
  });
}

TEST(CarGearRulesTest, BoardsWithGearsThatAreNoGearsAndBadMovesAreRefused) {
  ExpectBadInput(kShown, {
      {R"({"gears": [[0, 1]], "stages": [[0]]})", false, "\"neutral\""},
      {R"({"gears": [], "neutral": [0, 0], "stages": [[0]]})", false, "no gears"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": []})", false, "no stage"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[0], []]})", false, "stage 1 has no gears"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[0, 1]]})", false,
       "stage 0 entry 1 is gear 1, but there are 1 gears"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[-1]]})", false, "is gear -1"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[4294967296]]})", false, "is gear -1"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [["0"]]})", false, "not a gear number"},
      {R"({"gears": [[0]], "neutral": [0, 0], "stages": [[0]]})", false, "gear 0 must be an [x, y]"},
      {R"({"gears": [[0, 1e60]], "neutral": [0, 0], "stages": [[0]]})", false, "gear 0 must be an [x, y]"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[0]], "stage": 3})", false, "not one of the 1"},
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[0]], "entered": 1})", false, "cannot have 1"},
      {R"({"gear": "1"})", true, "{\"gear\": n}"},
      {R"({"gear": 1, "trigger": true})", true, "{\"gear\": n}"},
      {R"({"trigger": false})", true, "{\"trigger\": true}"},
  });
  ExpectBadInput(kPlain, {
      {R"({"gears": [[0, 1]], "neutral": [0, 0], "stages": [[0]], "triggered": true})", false, "no button"},
  });
}

// The search plays a board from its start to solved, and every move it gives is one the rules take.
size_t SolvedIn(const CarGearRules& rules, const char* text) {
  const RulesRead<RulesJson> start = rules.ReadState(J(text));
  EXPECT_TRUE(start.value) << start.error;
  if (!start.value) return 0;
  const RulesSolution solution = rules.Solve(*start.value);
  EXPECT_TRUE(solution.found) << solution.why;
  RulesJson state = *start.value;
  for (const RulesJson& move : solution.moves) {
    const RulesOutcome<RulesJson> next = rules.Apply(state, move);
    EXPECT_TRUE(next.next) << next.refusal;
    if (!next.next) return 0;
    state = *next.next;
  }
  EXPECT_TRUE(rules.IsSolved(state));
  return solution.moves.size();
}

TEST(CarGearRulesTest, TheAuthoredPuzzlesAreSolvedByShowingEachStageAndShiftingItsOrder) {
  // The clock room's gearbox: three stages, each shown by the button first.
  EXPECT_EQ(SolvedIn(kShown, "{" GATE R"(, "stages": [[0, 2, 1], [2, 5, 0, 3], [4, 1, 3, 0, 5]]})"), 3u + 12u);
  // The watch room's winch: the order on its plate, no button.
  EXPECT_EQ(SolvedIn(kPlain, "{" GATE R"(, "stages": [[0, 3, 4, 1, 2]]})"), 5u);
}

TEST(CarGearRulesTest, AnOrderThatAsksForTheSameGearTwiceRunningCannotBePlayed) {
  // The second 1 asks for the gear the knob stands in, which is no shift; any other starts over.
  const RulesRead<RulesJson> start = kPlain.ReadState(J("{" GATE R"(, "stages": [[2, 1, 1]]})"));
  ASSERT_TRUE(start.value) << start.error;
  EXPECT_FALSE(kPlain.Solve(*start.value).found);
  // A stage beginning where the last one left the knob is played by shifting away and back.
  const RulesRead<RulesJson> next = kPlain.ReadState(J("{" GATE R"(, "stages": [[2], [2, 3]]})"));
  ASSERT_TRUE(next.value) << next.error;
  const RulesSolution solution = kPlain.Solve(*next.value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 4u);
}

}  // namespace
}  // namespace Orvane::Puzzle
