// The rotating circles rules: a table of taps (moves into a neighbouring ring, turns, refusals,
// solved and not solved), the order in which the neighbours are tried, the turn's angle across
// 0/360, bad rings and taps, and the search on the authored fountain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleRules.h"
#include "tests/orvane/puzzle/RulesPositionTable.h"

using namespace Orvane::Puzzle;

namespace {

const RotatingCircleRules kRules;

// The fountain as the garden has it: the inner, middle and outer basins, the outer one fixed.
constexpr const char* kFountain = R"({"rings": [
    {"static": false, "slots": [-1, -1, 2, -1, -1, 1]},
    {"static": false, "slots": [-1, 0, -1, 2, -1, -1]},
    {"static": true, "slots": [-1, 0, -1, -1, -1, 1]}]})";

RulesJson Play(RulesJson state, const std::vector<RulesJson>& moves) {
  for (const RulesJson& move : moves) {
    RulesOutcome<RulesJson> out = kRules.Apply(state, move);
    EXPECT_TRUE(out.next) << move.dump() << ": " << out.refusal;
    if (!out.next) break;
    state = std::move(*out.next);
  }
  return state;
}

RulesJson Slots(const RulesJson& state, int ring) { return state["rings"][static_cast<size_t>(ring)]["slots"]; }

}  // namespace

TEST(RotatingCircleRulesTest, TapsFromATableOfPositions) {
  ExpectPositions(kRules, {
      {"the last stray token moves out into its ring",
       R"({"rings": [{"slots": [1, -1, -1]}, {"slots": [-1, 1, -1]}]})", R"({"ring": 0, "slot": 0})", false, true},
      {"the last stray token moves in into its ring",
       R"({"rings": [{"slots": [0, -1, -1]}, {"slots": [-1, 0, 1]}]})", R"({"ring": 1, "slot": 1})", false, true},
      {"a token moves out of its own ring",
       R"({"rings": [{"slots": [0, -1, -1]}, {"slots": [-1, -1, 1]}]})", R"({"ring": 0, "slot": 0})", false, false},
      {"a full neighbour: the ring turns",
       R"({"rings": [{"slots": [1, -1, -1]}, {"slots": [1, 1, 1]}]})", R"({"ring": 0, "slot": 0})", false, false},
      {"a turn never solves", R"({"rings": [{"slots": [0, 1, 0]}, {"slots": [1, 1, 1]}]})",
       R"({"ring": 0, "slot": 1})", false, false},
      {"a fixed ring with no room does not turn",
       R"({"rings": [{"slots": [0, 0, 0]}, {"static": true, "slots": [0, -1, 1]}]})", R"({"ring": 1, "slot": 0})",
       true, false},
      {"a token of a fixed ring still moves where there is room",
       R"({"rings": [{"slots": [-1, 0, 0]}, {"static": true, "slots": [0, -1, 1]}]})", R"({"ring": 1, "slot": 0})",
       false, true},
      {"an empty place", R"({"rings": [{"slots": [1, -1, -1]}, {"slots": [-1, -1, 1]}]})",
       R"({"ring": 0, "slot": 1})", true, false},
      {"past the last slot", R"({"rings": [{"slots": [0, -1, -1]}]})", R"({"ring": 0, "slot": 3})", true, false},
      {"below slot 0", R"({"rings": [{"slots": [0, -1, -1]}]})", R"({"ring": 0, "slot": -1})", true, false},
      {"no such ring", R"({"rings": [{"slots": [0, -1, -1]}]})", R"({"ring": 1, "slot": 0})", true, false},
      // A neighbour with fewer slots has no slot at that position, so the ring turns.
      {"a smaller neighbour has no such slot", R"({"rings": [{"slots": [-1, -1]}, {"slots": [-1, -1, 0, -1]}]})",
       R"({"ring": 1, "slot": 2})", false, false},
      {"every token in its ring", R"({"rings": [{"slots": [0, -1]}, {"slots": [-1, 1]}, {"slots": [2, 2]}]})", nullptr,
       false, true},
      {"only empty places", R"({"rings": [{"slots": [-1, -1]}]})", nullptr, false, true},
      {"the authored fountain", kFountain, nullptr, false, false},
  });
}

TEST(RotatingCircleRulesTest, ATokenTriesTheRingBeforeItsOwnFirstAndAFullOneTurns) {
  // Room at the same position in both neighbours: the token goes into the ring listed before.
  const RulesJson both = *kRules.ReadState(J(R"({"rings": [{"slots": [-1, 0]}, {"slots": [2, 0]}, {"slots": [-1, 2]}]})")).value;
  RulesJson after = Play(both, {J(R"({"ring": 1, "slot": 0})")});
  EXPECT_EQ(Slots(after, 0), J("[2, 0]"));
  EXPECT_EQ(Slots(after, 1), J("[-1, 0]"));
  EXPECT_EQ(Slots(after, 2), J("[-1, 2]"));
  // No room at slot 1 in either neighbour: the token's ring turns, and only that ring.
  after = Play(both, {J(R"({"ring": 1, "slot": 1})")});
  EXPECT_EQ(Slots(after, 0), J("[-1, 0]"));
  EXPECT_EQ(Slots(after, 1), J("[0, 2]"));
  EXPECT_EQ(Slots(after, 2), J("[-1, 2]"));
  // A turn of eight slots advances every slot position by one, the last wrapping to 0.
  RulesRead<RulesJson> wide =
      kRules.ReadState(J(R"({"rings": [{"slots": [0, 0, -1, -1, -1, -1, 1, 0]}, {"slots": [1, 1, 1, 1, 1, 1, 1, 1]}]})"));
  ASSERT_TRUE(wide.value) << wide.error;
  after = Play(*wide.value, {J(R"({"ring": 0, "slot": 7})")});
  EXPECT_EQ(Slots(after, 0), J("[0, 0, 0, -1, -1, -1, -1, 1]"));
  // Eight turns of a full ring bring it back, and never solve it.
  const RulesJson full = *kRules.ReadState(J(R"({"rings": [{"slots": [0, 1, 0, 1, 1, 0, 0, 1]}, {"slots": [1, 1, 1, 1, 1, 1, 1, 1]}]})")).value;
  RulesJson round = full;
  for (int i = 0; i < 8; ++i) {
    round = Play(round, {J(R"({"ring": 0, "slot": 3})")});
    EXPECT_FALSE(kRules.IsSolved(round));
  }
  EXPECT_EQ(round, full);
}

TEST(RotatingCircleRulesTest, ARingTurnsBySlotFromItsAngleOnTheCircle) {
  struct Case {
    float current;
    int32_t slots;
    float target;
  };
  const std::vector<Case> cases = {
      {0.0f, 8, -45.0f},      {-45.0f, 8, -90.0f},   {720.0f, 8, -45.0f},    {-450.0f, 4, -180.0f},
      {359.99997f, 6, -60.0f}, {355.0f, 8, -50.0f},  {2.0f, 8, -43.0f},      {-180.0f, 6, -240.0f},
      {180.0f, 6, 120.0f},    {-1080.0f, 3, -120.0f}, {540.0f, 2, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " with " + std::to_string(c.slots) + " slots");
    const float target = RingTurnTargetDeg(c.current, c.slots);
    EXPECT_TRUE(SameAngleDeg(target, c.target)) << target;
    // From (-180, 180], never more than one slot's turn below it: a tween never spins round.
    EXPECT_GT(target, -180.0f - 360.0f / static_cast<float>(c.slots) - 0.001f) << target;
    EXPECT_LE(target, 180.0f) << target;
  }
  EXPECT_EQ(RingTurnTargetDeg(30.0f, 0), 30.0f) << "a ring without slots does not turn";
}

TEST(RotatingCircleRulesTest, BadRingsAndTapsAreRefusedWithTheirReason) {
  ExpectBadInput(kRules, {
      {R"({"rings": []})", false, "1 to 8 rings"},
      {R"({"rings": [{"slots": [-1]}, {"slots": [-1]}, {"slots": [-1]}, {"slots": [-1]}, {"slots": [-1]},
                     {"slots": [-1]}, {"slots": [-1]}, {"slots": [-1]}, {"slots": [-1]}]})", false, "1 to 8 rings"},
      {R"({"rings": [{"slots": []}]})", false, "ring 0 needs 1 to 24 slots"},
      {R"({"rings": [{"slots": [-1, 1]}]})", false, "ring 0 slot 1 holds 1"},
      {R"({"rings": [{"slots": [-2]}]})", false, "ring 0 holds -2"},
      {R"({"rings": [{"slots": [0.5]}]})", false, "ring 0 holds 0.5"},
      {R"({"rings": [{"static": 1, "slots": [0]}]})", false, "ring 0 must be"},
      {R"({"rings": [[0, 1]]})", false, "ring 0 must be"},
      {R"({"slots": [0]})", false, "a rotating circles state must be"},
      {R"({"ring": 0})", true, "a rotating circles move must be"},
      {R"({"ring": 0, "slot": 1.5})", true, "a rotating circles move must be"},
      {R"({"ring": 99999999999, "slot": 0})", true, "a rotating circles move must be"},
  });
  const RulesOutcome<RulesJson> fixed = kRules.Apply(J(kFountain), J(R"({"ring": 2, "slot": 1})"));
  EXPECT_NE(fixed.refusal.find("the ring is fixed"), std::string::npos) << fixed.refusal;
  const RulesOutcome<RulesJson> empty = kRules.Apply(J(kFountain), J(R"({"ring": 0, "slot": 0})"));
  EXPECT_NE(empty.refusal.find("is an empty place"), std::string::npos) << empty.refusal;
}

TEST(RotatingCircleRulesTest, TheSearchSolvesTheAuthoredFountain) {
  const RulesRead<RulesJson> start = kRules.ReadState(J(kFountain));
  ASSERT_TRUE(start.value) << start.error;
  const RulesSolution solution = kRules.Solve(*start.value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 10u);
  EXPECT_TRUE(kRules.IsSolved(Play(*start.value, solution.moves)));
  // A fixed ring whose token can never find room: every reachable position is unsolved.
  const RulesSolution none = kRules.Solve(J(R"({"rings": [{"slots": [1, 1]}, {"static": true, "slots": [0, 0]}]})"));
  EXPECT_FALSE(none.found);
  EXPECT_NE(none.why.find("no solution"), std::string::npos) << none.why;
}
