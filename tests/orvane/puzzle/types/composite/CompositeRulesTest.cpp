// The composite puzzle's rules: dials on the circle, switches and their reset, the forbidden
// combinations, reading bad boards, and the search on the two authored chest and fuse puzzles.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/composite/CompositeRules.h"

using namespace Orvane::Puzzle;

namespace {

const CompositeRules kRules;

RulesJson Dial(int angle, int turn, std::vector<int> correct) {
  return {{"dial", {{"angle", angle}, {"turn", turn}, {"correct", correct}}}};
}
RulesJson Switch(bool on, bool needOn) { return {{"switch", {{"on", on}, {"needOn", needOn}}}}; }
RulesJson Board(std::vector<RulesJson> pieces, RulesJson forbidden = RulesJson::array(), int resetCount = 0) {
  return {{"pieces", pieces}, {"forbidden", forbidden}, {"resetCount", resetCount}};
}
RulesJson Read(const RulesJson& json) {
  RulesRead<RulesJson> read = kRules.ReadState(json);
  EXPECT_TRUE(read.value) << read.error;
  return read.value ? *read.value : RulesJson();
}
RulesJson Tap(const RulesJson& state, size_t piece) {
  RulesOutcome<RulesJson> out = kRules.Apply(state, {{"tap", piece}});
  EXPECT_TRUE(out.next) << out.refusal;
  return out.next ? *out.next : state;
}

// The tool chest as authored: six symbols every 60 degrees, in a different order on each dial, so
// that ANCHOR, STAR and FISH stand at 0/60/120 on the left dial, 60/180/240 on the middle one and
// 120/240/300 on the right one. The dials start on BELL, MOON and WHEEL; each may stand on any
// chalked symbol, and every arrangement with two dials on one symbol is forbidden.
const std::vector<std::vector<int>> kFaces = {{0, 60, 120}, {60, 180, 240}, {120, 240, 300}};
RulesJson Chest() {
  RulesJson repeats = RulesJson::array();
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      for (int c = 0; c < 3; ++c)
        if (a == b || b == c || a == c) repeats.push_back({kFaces[0][a], kFaces[1][b], kFaces[2][c]});
  return Read(Board({Dial(180, 60, kFaces[0]), Dial(0, 60, kFaces[1]), Dial(0, 60, kFaces[2])}, repeats));
}
// The fuse board: switches 1, 3 and 6 marked; a fourth switch on throws all off.
RulesJson Fuses() {
  return Read(Board({Switch(false, true), Switch(false, false), Switch(false, true), Switch(false, false),
                     Switch(false, false), Switch(false, true)},
                    RulesJson::array(), 4));
}

}  // namespace

TEST(AngleTest, AnglesCompareOnTheCircle) {
  struct Case {
    float a, b, distance;
  };
  for (const Case& c : {Case{355, 2, 7}, Case{0, 358, 2}, Case{355, 340, 15}, Case{10, 190, 180}, Case{-450, 270, 0},
                        Case{360, 0, 0}, Case{720.5f, 0.5f, 0}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    EXPECT_NEAR(AngleDistanceDeg(c.a, c.b), c.distance, 1e-3);
  }
  EXPECT_FLOAT_EQ(SignedAngleDeg(350, 0), 10);
  EXPECT_FLOAT_EQ(SignedAngleDeg(0, 350), -10);
  EXPECT_EQ(WrapDeg(-450), 270);
  EXPECT_EQ(WrapDeg(360), 0);
  EXPECT_FLOAT_EQ(WrapDeg(-1e-6f), 0.0f) << "wrapped angles stay below 360";
  EXPECT_TRUE(SameAngleDeg(359.9997f, 0.0f));
  EXPECT_FALSE(SameAngleDeg(359.0f, 0.0f));
}

TEST(CompositeRulesTest, TapsTurnDialsAndFlipSwitches) {
  struct Case {
    const char* name;
    RulesJson start;
    std::vector<size_t> taps;
    RulesJson piece;  // the first piece afterwards
    bool solved;
  };
  const Case cases[] = {
      {"a dial at 270 turned by 90 stands at 0", Board({Dial(270, 90, {0})}), {0}, Dial(0, 90, {0}), true},
      {"360 among the correct angles is 0", Board({Dial(270, 90, {360})}), {0}, Dial(0, 90, {0}), true},
      {"a negative turn wraps below 0", Board({Dial(0, -90, {180})}), {0}, Dial(270, -90, {180}), false},
      {"a dial authored at -450 stands at 270", Board({Dial(-450, 90, {270})}), {}, Dial(270, 90, {270}), true},
      {"either of two correct angles", Board({Dial(0, 90, {90, 270})}), {0, 0, 0}, Dial(270, 90, {90, 270}), true},
      {"a dial turned past its angle is not solved", Board({Dial(0, 90, {90})}), {0, 0}, Dial(180, 90, {90}), false},
      {"a switch that must be on", Board({Switch(false, true)}), {0}, Switch(true, true), true},
      {"tapped back off", Board({Switch(false, true)}), {0, 0}, Switch(false, true), false},
      {"a switch that must stay off is solved untouched", Board({Switch(false, false)}), {}, Switch(false, false), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesJson state = Read(c.start);
    for (size_t t : c.taps) state = Tap(state, t);
    EXPECT_EQ(state["pieces"][0], c.piece);
    EXPECT_EQ(kRules.IsSolved(state), c.solved);
  }
}

TEST(CompositeRulesTest, ForbiddenCombinationsCompareAsSets) {
  struct Case {
    std::vector<int32_t> values;
    std::vector<std::vector<int32_t>> forbidden;
    bool isForbidden;
  };
  const Case cases[] = {
      {{0, 60, 120}, {{120, 0, 60}}, true},        // order does not matter
      {{0, 60, 120}, {{0, 0, 60}}, true},          // nor repeats: every value of the entry occurs
      {{0, 0, 60}, {{0, 60, 120}}, false},         // 120 does not occur
      {{0, 60}, {{0, 60, 120}}, false},            // a different count never matches
      {{0, 60, 120}, {{360, 60, 120}}, true},      // authored values compare on the circle
      {{}, {{}}, true},
      {{0, 60, 120}, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CompositeBoard::IsForbidden(c.values, c.forbidden), c.isForbidden);

  // Switches expose no value: only the dials are compared.
  const RulesJson mixed = Read(Board({Dial(0, 90, {0}), Switch(false, false), Dial(90, 90, {90})}, {{0, 90}}));
  EXPECT_FALSE(kRules.IsSolved(mixed)) << "every piece right, but the dials' pair is forbidden";
  EXPECT_TRUE(kRules.IsSolved(Read(Board({Dial(0, 90, {0}), Switch(false, false), Dial(90, 90, {90})}, {{0, 180}}))));
}

TEST(CompositeRulesTest, TooManySwitchesOnThrowAllOffUnlessTheTapSolves) {
  RulesJson state = Fuses();
  for (size_t t : {1, 0, 2}) state = Tap(state, t);  // a wrong one and two marked: three on
  EXPECT_FALSE(kRules.IsSolved(state));
  state = Tap(state, 5);  // the fourth
  for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(state["pieces"][i]["switch"]["on"].get<bool>()) << "switch " << i;

  state = Tap(Tap(Tap(Fuses(), 1), 1), 0);  // on and off again: it no longer counts
  state = Tap(Tap(state, 2), 3);
  EXPECT_TRUE(state["pieces"][3]["switch"]["on"].get<bool>()) << "three on: no reset yet";

  // With a count of 3, the third switch on resets, unless that tap solves the puzzle.
  const RulesJson three = Read(Board({Switch(false, true), Switch(false, true), Switch(false, true), Switch(false, false)},
                                     RulesJson::array(), 3));
  EXPECT_TRUE(kRules.IsSolved(Tap(Tap(Tap(three, 0), 1), 2)));
  const RulesJson reset = Tap(Tap(Tap(three, 0), 1), 3);
  EXPECT_EQ(reset, three);
}

TEST(CompositeRulesTest, BadBoardsAndMovesAreRefusedWithTheirReason) {
  struct Case {
    RulesJson state;
    const char* reason;
  };
  const Case cases[] = {
      {RulesJson::array(), "JSON object"},
      {Board({}), "\"pieces\""},
      {Board({Dial(0, 0, {90})}), "piece 0: the dial's turn 0 does not move it"},
      {Board({Dial(0, 360, {90})}), "does not move it"},
      {Board({Switch(false, true), Dial(0, 120, {90})}), "piece 1: turning by 120 from 0 the dial never reaches"},
      {Board({Dial(0, 90, {})}), "no correct angle"},
      {Board({Dial(0, 90, {90})}, {{"north"}}), "forbidden combination"},
      {Board({Switch(false, true)}, RulesJson::array(), -1), "resetCount"},
      {Board({{{"lever", {}}}}), "must be {\"dial\""},
      {Board({RulesJson{{"switch", {{"on", 1}, {"needOn", true}}}}}), "true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state.dump());
    RulesRead<RulesJson> read = kRules.ReadState(c.state);
    EXPECT_FALSE(read.value);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
  const RulesJson one = Read(Board({Switch(false, true)}));
  const std::string refusal = kRules.Apply(one, RulesJson{{"tap", 1}}).refusal;
  EXPECT_NE(refusal.find("no piece 1 among the 1"), std::string::npos) << refusal;
  for (const RulesJson& move : {RulesJson{{"tap", -1}}, RulesJson{{"turn", 0}}, RulesJson{{"tap", "0"}}})
    EXPECT_FALSE(kRules.ReadMove(move).value) << move.dump();
}

TEST(CompositeRulesTest, TheAuthoredChestAndFuseBoardAreSolvedByTheShortestTaps) {
  const RulesSolution chest = kRules.Solve(Chest());
  ASSERT_TRUE(chest.found) << chest.why;
  EXPECT_EQ(chest.moves.size(), 10u) << "STAR, ANCHOR, FISH (4 + 1 + 5) or FISH, STAR, ANCHOR (5 + 3 + 2)";

  // Which symbols (0 ANCHOR, 1 STAR, 2 FISH) on the left, middle and right dial open the chest.
  // Forbidden entries compare as sets, so an entry made for a repeat also refuses each arrangement
  // whose angles hold all of its values: two of the six orders are refused with the repeats.
  const auto opens = [](int a, int b, int c) {
    RulesJson s = Chest();
    s["pieces"][0]["dial"]["angle"] = kFaces[0][a];
    s["pieces"][1]["dial"]["angle"] = kFaces[1][b];
    s["pieces"][2]["dial"]["angle"] = kFaces[2][c];
    return kRules.IsSolved(s);
  };
  EXPECT_TRUE(opens(0, 1, 2)) << "ANCHOR, STAR, FISH as on the blackboard";
  for (auto [a, b, c] : {std::tuple{0, 2, 1}, std::tuple{1, 0, 2}, std::tuple{2, 1, 0}}) EXPECT_TRUE(opens(a, b, c));
  for (auto [a, b, c] : {std::tuple{1, 2, 0}, std::tuple{2, 0, 1}}) EXPECT_FALSE(opens(a, b, c));
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      for (int c = 0; c < 3; ++c)
        if (a == b || b == c || a == c) {
          EXPECT_FALSE(opens(a, b, c)) << "two dials on one symbol: " << a << b << c;
        }

  const RulesSolution fuses = kRules.Solve(Fuses());
  ASSERT_TRUE(fuses.found) << fuses.why;
  EXPECT_EQ(fuses.moves, (std::vector<RulesJson>{{{"tap", 0}}, {{"tap", 2}}, {{"tap", 5}}}));

  // A dial whose correct angle is forbidden together with the others cannot be solved.
  const RulesSolution none = kRules.Solve(Read(Board({Dial(0, 90, {90}), Dial(0, 90, {180})}, {{90, 180}})));
  EXPECT_FALSE(none.found);
  EXPECT_NE(none.why.find("every one of the 16 reachable states"), std::string::npos) << none.why;
}
