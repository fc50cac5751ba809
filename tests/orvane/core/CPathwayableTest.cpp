// Paths of segments: moving on from one segment to the next and back, the path's ends, placing the
// path at a point, and paths too short to have a segment.
#include "orvane/core/CPathwayable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Engine::Vec2;
using Orvane::Core::CPathwayable;

namespace {

// Right 10, then up 10, then left 10; each segment takes 1 s forwards.
const std::vector<Vec2> kHook{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

}  // namespace

// Builds paths from point lists and steps them in time, checking the current point, the segment
// index and the progress stored in each segment. A move advances the current segment's progress
// and, at its end, hands over to the neighbouring one; it returns false when the path has no
// further segment in that direction. Because each segment keeps its own progress, travelling back,
// resetting and placing the path all depend on those stored values. The current point is refreshed
// by moving, not by placing.
TEST(CPathwayable, OneSegmentBetweenEachPairOfPoints) {
  CPathwayable path(kHook, 1.0f);
  ASSERT_EQ(path.GetWayPoints().size(), 3u);
  EXPECT_EQ(path.GetWayPoints()[1].Min, (Vec2{10, 0}));
  EXPECT_EQ(path.GetWayPoints()[1].Max, (Vec2{10, 10}));
  EXPECT_EQ(path.GetCurIdx(), 0);
  EXPECT_EQ(path.Cur, (Vec2{0, 0}));
}

TEST(CPathwayable, ForwardsPastASegmentsEndContinuesOnTheNextUntilThePathEnds) {
  const std::vector<Vec2> points{{0, 0}, {10, 0}, {10, 10}};
  CPathwayable path(points, 1.0f);
  EXPECT_TRUE(path.Moving(0.5f, false));
  EXPECT_EQ(path.Cur, (Vec2{5, 0}));
  // Progress would reach 1.1 but stops at 1. The extra 0.1 is not carried over, which is why the
  // next 0.5 gives (10, 5) and not (10, 6).
  EXPECT_TRUE(path.Moving(0.6f, false));  // leaves segment 0 at its end
  EXPECT_EQ(path.Cur, (Vec2{10, 0}));
  EXPECT_EQ(path.GetCurIdx(), 1);
  EXPECT_TRUE(path.Moving(0.5f, false));  // segment 1 from its start
  EXPECT_EQ(path.Cur, (Vec2{10, 5}));
  // There is no segment after this one, so passing its end stops at the last point and the index
  // stays put.
  EXPECT_FALSE(path.Moving(0.6f, false));
  EXPECT_EQ(path.Cur, (Vec2{10, 10}));
  EXPECT_FALSE(path.Moving(0.1f, false));
  EXPECT_EQ(path.Cur, (Vec2{10, 10}));
  EXPECT_EQ(path.GetCurIdx(), 1);
}

TEST(CPathwayable, BackwardsIntoATravelledSegmentStartsAtItsEnd) {
  const std::vector<Vec2> points{{0, 0}, {10, 0}, {10, 10}};
  CPathwayable path(points, 1.0f);
  // One call leaves at most one segment: the 0.5 beyond the end is dropped, and the path waits at
  // the start of segment 1.
  path.Moving(1.5f, false);  // segment 0 travelled
  path.Moving(0.5f, false);  // half of segment 1
  ASSERT_EQ(path.Cur, (Vec2{10, 5}));

  // Backwards, 0.5 s takes off 1.0 of progress, so 0.5 drops below 0 and the path steps back.
  // Segment 0 still holds progress 1, which puts the point at its end.
  EXPECT_TRUE(path.Moving(0.5f, true));  // backwards twice as fast: leaves segment 1 at its start
  EXPECT_EQ(path.GetCurIdx(), 0);
  EXPECT_EQ(path.Cur, (Vec2{10, 0}));
  // 0.25 s takes off 0.5, from 1 to 0.5, half of the ten units.
  EXPECT_TRUE(path.Moving(0.25f, true));
  EXPECT_EQ(path.Cur, (Vec2{5, 0}));
  EXPECT_FALSE(path.Moving(0.5f, true));  // back at the start of the path
  EXPECT_EQ(path.Cur, (Vec2{0, 0}));
  EXPECT_EQ(path.GetCurIdx(), 0);
}

TEST(CPathwayable, ResetStartsThePathOver) {
  CPathwayable path(kHook, 1.0f);
  path.Moving(1.5f, false);
  path.Moving(0.5f, false);
  path.Reset();
  EXPECT_EQ(path.GetCurIdx(), 0);
  // Every segment has to return to 0, not just the current one; leftover progress in segment 0
  // would make the next run start partway.
  for (const auto& segment : path.GetWayPoints()) EXPECT_EQ(segment.Progress, 0.0f);
  EXPECT_TRUE(path.Moving(0.5f, false));
  EXPECT_EQ(path.Cur, (Vec2{5, 0}));
}

TEST(CPathwayable, SetProgressPlacesThePathOnTheSegmentWithTheNearestMidpoint) {
  struct Case {
    const char* name;
    Vec2 at;
    int segment;
    float progress;
  };
  // The midpoints are (5,0), (10,5) and (5,10). Progress is the straight distance from the
  // segment's start over its length, not a projection: (7.5, 2.5) gives sqrt(62.5) / 10 = 0.79,
  // where a projection would give 0.75. For (30, 5) the ratio is about 2.06 and is clamped to 1.
  const Case cases[] = {
      {"on the middle segment", {10, 6}, 1, 0.6f},
      {"beside the last segment", {3, 12}, 2, 0.7280110f},  // |(3,12) - (10,10)| / 10
      {"beyond a segment's end: clamped", {30, 5}, 1, 1.0f},
      {"equally near two midpoints: the first", {7.5f, 2.5f}, 0, 0.7905694f},
  };
  for (const Case& c : cases) {
    CPathwayable path(kHook, 1.0f);
    // Leaves 0.5 in segment 0, so the check below shows that placing the path also clears the
    // segments it does not choose.
    path.Moving(0.5f, false);
    path.SetProgress(c.at);
    EXPECT_EQ(path.GetCurIdx(), c.segment) << c.name;
    for (int i = 0; i < 3; ++i) {
      const float expected = i == c.segment ? c.progress : 0.0f;
      EXPECT_NEAR(path.GetWayPoints()[static_cast<size_t>(i)].Progress, expected, 1e-5f) << c.name << ", segment " << i;
    }
  }
}

TEST(CPathwayable, CurFollowsSetProgressOnTheNextMove) {
  CPathwayable path(kHook, 1.0f);
  path.SetProgress({10, 6});
  EXPECT_EQ(path.Cur, (Vec2{0, 0}));
  // Continues from the placed progress: 0.6 + 0.1 = 0.7 of segment 1, at height 7.
  EXPECT_TRUE(path.Moving(0.1f, false));
  EXPECT_NEAR(path.Cur.x, 10.0f, 1e-5f);
  EXPECT_NEAR(path.Cur.y, 7.0f, 1e-5f);
}

TEST(CPathwayable, AZeroLengthSegmentCountsAsTravelled) {
  const std::vector<Vec2> points{{0, 0}, {0, 0}, {10, 0}};
  CPathwayable path(points, 1.0f);
  path.SetProgress({0, 0});
  EXPECT_EQ(path.GetCurIdx(), 0);
  // Distance over length would be 0 / 0 here; a progress of 1 keeps NaN out of the point and lets
  // the next move go on.
  EXPECT_EQ(path.GetWayPoints()[0].Progress, 1.0f);
  EXPECT_TRUE(path.Moving(0.1f, false));  // passes straight on to the next segment
  EXPECT_EQ(path.GetCurIdx(), 1);
  EXPECT_FALSE(std::isnan(path.Cur.x));
}

TEST(CPathwayable, APathOfFewerThanTwoPointsNeverMovesAndReportsItsEnd) {
  const std::vector<Vec2> one{{4, 5}};
  const std::vector<Vec2> none;
  for (const auto* points : {&one, &none}) {
    CPathwayable path(*points, 1.0f);
    // Remembered rather than written out, since the two lists start at different points and the
    // check is only that nothing moves it.
    const Vec2 start = path.Cur;
    EXPECT_FALSE(path.Moving(0.5f, false));
    EXPECT_FALSE(path.Moving(0.5f, true));
    // With no segments there is no midpoint to choose, so the far point must have no effect.
    path.SetProgress({100, 100});
    path.Reset();
    EXPECT_FALSE(path.Moving(0.5f, false));
    EXPECT_EQ(path.Cur, start);
    EXPECT_EQ(path.GetCurIdx(), 0);
  }
  EXPECT_EQ(CPathwayable(one, 1.0f).Cur, (Vec2{4, 5}));
}
