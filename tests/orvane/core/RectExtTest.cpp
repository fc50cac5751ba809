// Overlap of centre-and-size rectangles: touching counts, on either axis.
#include "orvane/core/RectExt.h"

#include <gtest/gtest.h>

using Engine::Rect;
namespace RectExt = Orvane::Core::RectExt;

TEST(RectExt, RectanglesOverlapWhenTheirCentresAreWithinHalfTheSumOfTheirSizes) {
  struct Case {
    const char* name;
    Rect a, b;
    bool overlap;
  };
  // In the corner case the centres are 10.5 apart against (20 + 2) / 2 = 11, and 2.5 against (4 +
  // 2) / 2 = 3, so they overlap. In the last case 3.5 exceeds 3, which is enough to separate them
  // although x is well within reach.
  const Case cases[] = {
      {"touching on the right", {0, 0, 10, 10}, {10, 0, 10, 10}, true},
      {"just apart on the right", {0, 0, 10, 10}, {10.01f, 0, 10, 10}, false},
      {"touching above", {0, 0, 10, 10}, {0, 10, 10, 10}, true},
      {"just apart below", {0, 0, 10, 10}, {0, -10.01f, 10, 10}, false},
      {"inside", {0, 0, 10, 10}, {1, 1, 2, 2}, true},
      {"different sizes, corner overlap", {0, 0, 20, 4}, {10.5f, 2.5f, 2, 2}, true},
      {"apart on one axis only", {0, 0, 20, 4}, {5, 3.5f, 2, 2}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectExt::Intersects(c.a, c.b), c.overlap) << c.name;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(RectExt::Intersects(c.b, c.a), c.overlap) << c.name << " (reversed)";
  }
}
