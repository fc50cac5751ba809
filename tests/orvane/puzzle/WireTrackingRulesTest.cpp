// The steady-hand wire's rules: following, passing points, straying, letting go, the wire that is
// travelled from the start, segments of zero length, the ring's turn, bad wires, and the walk that
// proves a wire can be followed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "orvane/puzzle/types/wiretracking/WireRules.h"

using namespace Orvane::Puzzle;

namespace {

const WireRules kRules;

// An L-shaped wire: 300 right, then 200 up.
WireTrack LWire() { return WireTrack({{0, 0}, {300, 0}, {300, 200}}, 50.0f); }

}  // namespace

TEST(WireTrackingRulesTest, ReportsFromATableOfPositions) {
  struct Case {
    const char* what;
    std::vector<Engine::Vec2> reports;
    WireTrack::Step last;
    int32_t point;
    Engine::Vec2 ring;
  };
  const std::vector<Case> cases = {
      {"along the wire", {{100, 10}}, WireTrack::Step::Moved, 0, {100, 10}},
      {"inside the band", {{100, 30}}, WireTrack::Step::Moved, 0, {100, 30}},
      // 49 above the wire is 50.3 from the wire's point as far from the start: outside.
      {"above the point as far from the start", {{100, 49}}, WireTrack::Step::Strayed, 0, {0, 0}},
      // One report that leaves the band: back at the start.
      {"off the band", {{100, 60}}, WireTrack::Step::Strayed, 0, {0, 0}},
      // The ring is not moved by the report that passes a point.
      {"far enough to pass the corner", {{150, 0}, {290, 30}, {300, 1}}, WireTrack::Step::Passed, 1, {290, 30}},
      // Past the corner the second segment is measured: up from (300, 0).
      {"up the second segment", {{150, 0}, {300, 0}, {310, 100}}, WireTrack::Step::Moved, 1, {310, 100}},
      {"straying on the second segment", {{150, 0}, {300, 0}, {200, 100}}, WireTrack::Step::Strayed, 0, {0, 0}},
      // As far from the start as the corner, but not near it: a jump passes no point.
      {"a jump as far as the corner but elsewhere", {{0, 400}}, WireTrack::Step::Strayed, 0, {0, 0}},
      {"a jump far past the corner", {{150, 0}, {600, 0}}, WireTrack::Step::Strayed, 0, {0, 0}},
      {"a swipe to and fro never gets past the first point",
       {{320, 60}, {-250, 0}, {320, 60}}, WireTrack::Step::Strayed, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    WireTrack wire = LWire();
    WireTrack::Step step = WireTrack::Step::Ignored;
    for (Engine::Vec2 report : c.reports) step = wire.Track(report);
    EXPECT_EQ(step, c.last) << c.what;
    EXPECT_EQ(wire.CurrentPoint(), c.point) << c.what;
    EXPECT_EQ(wire.Ring(), c.ring) << c.what;
    EXPECT_FALSE(wire.IsSolved()) << c.what;
  }
}

TEST(WireTrackingRulesTest, SolvedAtTheLastPointAndLateReportsAreIgnored) {
  WireTrack wire = LWire();
  for (Engine::Vec2 report : {Engine::Vec2(300, 0), Engine::Vec2(300, 100), Engine::Vec2(300, 200)}) wire.Track(report);
  EXPECT_TRUE(wire.IsSolved());
  // A report after the last point, in the same drag, would read past the wire.
  EXPECT_EQ(wire.Track({5000, 5000}), WireTrack::Step::Ignored);
  EXPECT_TRUE(wire.IsSolved());
  EXPECT_FALSE(kRules.Apply(kRules.StateToJson(wire), {{"to", {1, 1}}}).next);
}

TEST(WireTrackingRulesTest, AOnePointWireIsSolvedFromTheStartAndIgnoresReports) {
  WireTrack wire({{10, 10}});
  EXPECT_TRUE(wire.IsSolved());
  EXPECT_EQ(wire.Track({20, 20}), WireTrack::Step::Ignored);
  EXPECT_TRUE(wire.IsSolved());
  EXPECT_TRUE(kRules.IsSolved(kRules.StateToJson(wire)));
}

TEST(WireTrackingRulesTest, TwoEqualPointsCountAsTravelledWithoutNaN) {
  WireTrack wire({{0, 0}, {0, 0}, {100, 0}});
  EXPECT_EQ(wire.Track({3, 0}), WireTrack::Step::Passed);
  EXPECT_EQ(wire.CurrentPoint(), 1);
  EXPECT_EQ(wire.Track({40, 0}), WireTrack::Step::Moved);
  EXPECT_TRUE(std::isfinite(wire.Ring().x) && std::isfinite(wire.Ring().y));
  EXPECT_TRUE(kRules.Solve(kRules.StateToJson(WireTrack({{0, 0}, {0, 0}, {100, 0}}))).found);
}

TEST(WireTrackingRulesTest, LettingGoPutsTheRingBackAtTheStart) {
  const RulesJson start = kRules.StateToJson(LWire());
  RulesJson state = *kRules.Apply(start, {{"to", {300, 0}}}).next;
  state = *kRules.Apply(state, {{"to", {300, 80}}}).next;
  ASSERT_EQ(state["at"], 1);
  EXPECT_EQ(*kRules.Apply(state, {{"letgo", true}}).next, start);
}

TEST(WireTrackingRulesTest, TheRingFacesFromTheCurrentPointToTheFinger) {
  const std::vector<std::pair<Engine::Vec2, float>> facing = {
      {{0, 10}, 0.0f}, {{10, 0}, 270.0f}, {{0, -10}, 180.0f}, {{-10, 0}, 90.0f}, {{10, 10}, 315.0f}};
  for (const auto& [to, degrees] : facing) EXPECT_NEAR(WireTrack::FacingDegrees({0, 0}, to), degrees, 1e-3f);
}

TEST(WireTrackingRulesTest, TheWalkFollowsTheWireCornerByCornerEvenBackAlongItself) {
  for (const WireTrack& wire : {LWire(), WireTrack({{0, 0}, {300, 0}, {300, 1}, {0, 1}}, 10.0f)}) {
    const RulesJson start = kRules.StateToJson(wire);
    const RulesSolution walk = kRules.Solve(start);
    ASSERT_TRUE(walk.found) << walk.why;
    // Every step is a report no longer than half the tolerance, and none strays.
    RulesJson state = start;
    for (const RulesJson& move : walk.moves) {
      const RulesJson next = *kRules.Apply(state, move).next;
      EXPECT_TRUE(next["at"] > state["at"] || next["ring"] != start["ring"]) << "strayed at " << move.dump();
      state = next;
    }
    EXPECT_TRUE(kRules.IsSolved(state));
  }
}

TEST(WireTrackingRulesTest, BadWiresAreRefusedWithTheirReason) {
  const std::vector<std::pair<RulesJson, const char*>> bad = {
      {{{"points", RulesJson::array()}}, "\"points\""},
      {{{"points", {{0, 0}, {1}}}}, "a point must be [x, y]"},
      {{{"points", {{0, 0}, {1, 1}}}, {"tolerance", 0}}, "\"tolerance\""},
      {{{"points", {{0, 0}, {1, 1}}}, {"at", 2}}, "\"at\""},
      {RulesJson::array(), "JSON object"},
  };
  for (const auto& [state, reason] : bad) {
    const RulesRead<RulesJson> read = kRules.ReadState(state);
    EXPECT_FALSE(read.value) << state.dump();
    EXPECT_NE(read.error.find(reason), std::string::npos) << state.dump() << ": " << read.error;
  }
  EXPECT_FALSE(kRules.ReadMove({{"to", {1, 2}}, {"letgo", true}}).value);
}
