// One path segment: forwards at its speed, backwards twice as fast, and when it counts as under way.
#include "orvane/core/Waypoint.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Vec2;
using Orvane::Core::Waypoint;

TEST(Waypoint, ForwardsAtItsSpeedAndBackwardsTwiceAsFast) {
  Waypoint segment({0, 0}, {10, 20}, 0.5f);
  EXPECT_EQ(segment.Mid(), (Vec2{5, 10}));

  // Forwards: 2 s for the whole segment; reaching the end exactly is still under way.
  EXPECT_TRUE(segment.Moving(1.0f, false));
  EXPECT_EQ(segment.Cur, (Vec2{5, 10}));
  EXPECT_TRUE(segment.Moving(1.0f, false));
  EXPECT_EQ(segment.Cur, (Vec2{10, 20}));
  EXPECT_FALSE(segment.Moving(0.1f, false));
  EXPECT_EQ(segment.Progress, 1.0f);
  EXPECT_EQ(segment.Cur, (Vec2{10, 20}));

  // Backwards: 1 s for the whole segment; arriving at the start has left it.
  EXPECT_TRUE(segment.Moving(0.5f, true));
  EXPECT_EQ(segment.Cur, (Vec2{5, 10}));
  EXPECT_FALSE(segment.Moving(0.5f, true));
  EXPECT_EQ(segment.Progress, 0.0f);
  EXPECT_EQ(segment.Cur, (Vec2{0, 0}));
}

TEST(Waypoint, OvershootIsClampedToTheEnds) {
  Waypoint segment({0, 0}, {10, 0}, 1.0f);
  EXPECT_FALSE(segment.Moving(5.0f, false));
  EXPECT_EQ(segment.Cur, (Vec2{10, 0}));
  EXPECT_FALSE(segment.Moving(5.0f, true));
  EXPECT_EQ(segment.Cur, (Vec2{0, 0}));
}

TEST(Waypoint, ResetReturnsToTheStart) {
  Waypoint segment({2, 2}, {4, 2}, 1.0f);
  segment.Moving(0.5f, false);
  segment.Reset();
  EXPECT_EQ(segment.Progress, 0.0f);
  EXPECT_EQ(segment.Cur, (Vec2{2, 2}));
}
