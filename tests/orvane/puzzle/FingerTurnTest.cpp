#include "orvane/puzzle/FingerTurn.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::Vec2;
using Orvane::Puzzle::FingerTurn;

Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

// Walks the finger from one angle to another in steps of `step` degrees, adding up the reports.
float Circle(FingerTurn& turn, Vec2 centre, float radius, float from, float to, float step) {
  float sum = 0.0f;
  const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / step));
  for (int i = 1; i <= steps; ++i) sum += turn.Move(OnCircle(centre, radius, from + (to - from) * i / steps));
  return sum;
}

TEST(FingerTurnTest, FollowsTheFingerAcrossZeroAndRoundMoreThanOnce) {
  struct Case {
    const char* name;
    float from, to;
  };
  const std::vector<Case> cases = {
      {"across 0 counter-clockwise", 350.0f, 370.0f},
      {"across 0 clockwise", 10.0f, -15.0f},
      {"twice round and a quarter", 0.0f, 810.0f},
      {"once and a half back", 90.0f, -450.0f},
  };
  const Vec2 centre{400.0f, 300.0f};
  for (const Case& c : cases) {
    FingerTurn turn;
    turn.Begin(centre, OnCircle(centre, 150.0f, c.from));
    const float sum = Circle(turn, centre, 150.0f, c.from, c.to, 7.0f);
    EXPECT_NEAR(sum, c.to - c.from, 0.05f) << c.name;
    EXPECT_NEAR(turn.Total(), c.to - c.from, 0.05f) << c.name;
  }
}

TEST(FingerTurnTest, TheCentreTurnsNothingAndNeverGivesANumberThatIsNot) {
  const Vec2 centre{0.0f, 0.0f};
  FingerTurn turn;
  // Begun right on the centre: no angle yet, the first move outside only sets where it starts.
  turn.Begin(centre, centre);
  EXPECT_EQ(turn.Move(centre), 0.0f);
  EXPECT_EQ(turn.Move({3.0f, 2.0f}), 0.0f);
  EXPECT_EQ(turn.Move({100.0f, 0.0f}), 0.0f);
  EXPECT_NEAR(turn.Move({0.0f, 100.0f}), 90.0f, 1e-3f);
  // Through the centre and out on the far side: no half turn.
  EXPECT_EQ(turn.Move({1.0f, -1.0f}), 0.0f);
  EXPECT_EQ(turn.Move({0.0f, -100.0f}), 0.0f);
  EXPECT_NEAR(turn.Move({100.0f, 0.0f}), 90.0f, 1e-3f);
  EXPECT_NEAR(turn.Total(), 180.0f, 1e-3f);
  // A point that is not a number turns nothing.
  EXPECT_EQ(turn.Move({NAN, 5.0f}), 0.0f);
  EXPECT_TRUE(std::isfinite(turn.Total()));

  FingerTurn noDeadCircle(0.0f);
  noDeadCircle.Begin(centre, centre);
  EXPECT_EQ(noDeadCircle.Move(centre), 0.0f);
  EXPECT_FALSE(noDeadCircle.AngleOf(centre).has_value());
}

TEST(FingerTurnTest, ReportsOnlyWhileFollowing) {
  const Vec2 centre{0.0f, 0.0f};
  FingerTurn turn;
  EXPECT_EQ(turn.Move({0.0f, 50.0f}), 0.0f);
  turn.Begin(centre, {50.0f, 0.0f});
  EXPECT_TRUE(turn.IsFollowing());
  EXPECT_NEAR(turn.Move({0.0f, 50.0f}), 90.0f, 1e-3f);
  turn.End();
  EXPECT_FALSE(turn.IsFollowing());
  EXPECT_EQ(turn.Move({-50.0f, 0.0f}), 0.0f);
  // A new drag starts its total afresh.
  turn.Begin(centre, {-50.0f, 0.0f});
  EXPECT_EQ(turn.Total(), 0.0f);
}

}  // namespace
