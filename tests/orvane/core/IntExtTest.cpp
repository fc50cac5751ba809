// Powers of two.
#include "orvane/core/IntExt.h"

#include <gtest/gtest.h>

#include <climits>

namespace IntExt = Orvane::Core::IntExt;

// Tests for powers of two and finds the largest power not above a value. Zero and negative numbers
// are not powers, and for them the power below is 0.
TEST(IntExt, PowersOfTwoHaveExactlyOneBit) {
  struct Case {
    int x;
    bool power;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{64, true},
                        Case{100, false}, Case{-2, false}, Case{1 << 30, true}})
    EXPECT_EQ(IntExt::IsPowerOfTwo(c.x), c.power) << c.x;
}

TEST(IntExt, PrevPowerOfTwoIsTheValueItselfOrTheLargestPowerBelow) {
  struct Case {
    int v, prev;
  };
  // INT_MAX lands on 1 << 30, the largest power of two an int can hold.
  for (const Case& c : {Case{100, 64}, Case{64, 64}, Case{65, 64}, Case{1, 1}, Case{3, 2}, Case{0, 0}, Case{-5, 0},
                        Case{INT_MAX, 1 << 30}})
    EXPECT_EQ(IntExt::PrevPowerOfTwo(c.v), c.prev) << c.v;
}
