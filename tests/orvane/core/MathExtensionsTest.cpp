// Number helpers: clamping, rounding (halves to even), angles, time text, the float equality, and
// random draws of integers.
#include "orvane/core/MathExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

namespace Math = Orvane::Core::MathExtensions;

// Checks the number helpers against tables of inputs and results, many of them at the edges: ties
// in rounding, angles at the wrap, inverted ranges and the ends of int. IsWithin includes both of
// its ends, while the random draws leave out the upper one. The random tests use fixed seeds and
// check properties such as range, count and repeats, or compare two generators started from the
// same seed, so they do not depend on particular numbers.
TEST(MathExtensions, ClampKeepsTheValueInsideAndTheLowerEndWinsAnInvertedRange) {
  EXPECT_EQ(Math::Clamp(5, 0, 10), 5);
  EXPECT_EQ(Math::Clamp(-1, 0, 10), 0);
  EXPECT_EQ(Math::Clamp(11, 0, 10), 10);
  EXPECT_EQ(Math::Clamp(10, 0, 10), 10);
  EXPECT_EQ(Math::Clamp(2.5f, 3.0f, 1.0f), 3.0f);  // below lower
  EXPECT_EQ(Math::Clamp(5.0f, 3.0f, 1.0f), 1.0f);  // above upper
  EXPECT_TRUE(Math::IsWithin(3, 3, 5));
  EXPECT_TRUE(Math::IsWithin(5, 3, 5));
  EXPECT_FALSE(Math::IsWithin(6, 3, 5));
  EXPECT_FALSE(Math::IsWithin(2, 3, 5));
}

TEST(MathExtensions, FlipNegates) {
  EXPECT_EQ(Math::Flip(5), -5);
  EXPECT_EQ(Math::Flip(-3), 3);
  EXPECT_EQ(Math::Flip(0), 0);
  EXPECT_EQ(Math::Flip(INT_MIN), INT_MIN);  // no positive counterpart, and no overflow
}

TEST(MathExtensions, RoundGoesToTwoDecimalsWithHalvesToEvenInSinglePrecision) {
  struct Case {
    float in, out;
  };
  // The scaling by 100 has to stay in single precision for the ties to be ties. As a float, 2.345
  // is slightly above its decimal value, but times 100 it rounds to exactly 234.5, which goes to
  // the even 234. In double precision the excess would survive and give 2.35.
  const Case cases[] = {
      {2.345f, 2.34f}, {2.355f, 2.36f}, {-1.005f, -1.0f}, {0.125f, 0.12f}, {0.135f, 0.14f},
      {1.0f, 1.0f},    {2.5f, 2.5f},    {10.004f, 10.0f}, {10.006f, 10.01f}, {-2.345f, -2.34f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Math::Round(c.in), c.out) << c.in;
}

TEST(MathExtensions, RoundHalfToEven) {
  struct Case {
    float in, out;
  };
  // Negative zero equals zero in this comparison, so the -0.5 case does not pin down the sign of
  // the result.
  const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},    {2.5f, 2.0f},    {-0.5f, 0.0f},  {-1.5f, -2.0f},
                        {-2.5f, -2.0f}, {359.6f, 360.0f}, {359.4f, 359.0f}, {2.4999f, 2.0f}, {7.0f, 7.0f}};
  for (const Case& c : cases) EXPECT_EQ(Math::RoundHalfToEven(c.in), c.out) << c.in;
}

TEST(MathExtensions, SecToStringShowsMinutesWithinTheHourAndTwoDigitSeconds) {
  struct Case {
    int sec;
    const char* text;
  };
  // Whole hours are dropped: 3675 is 3600 + 75 and shows 1:15, and 7265 leaves 65 seconds, shown
  // as 1:05. Minutes carry no leading zero.
  const Case cases[] = {{75, "1:15"},    {3675, "1:15"}, {0, "0:00"},     {59, "0:59"},
                        {600, "10:00"}, {3599, "59:59"}, {3600, "0:00"}, {7265, "1:05"}};
  for (const Case& c : cases) EXPECT_EQ(Math::SecToString(c.sec), c.text) << c.sec;
}

TEST(MathExtensions, AngleBetweenIsTheCounterClockwiseDirectionPlusTheOffsetInZeroTo360) {
  struct Case {
    float x, y, offset, angle;
  };
  // The offset is added before the wrap: (0, 1) is 90, and 90 + 300 = 390 gives 30. One turn may
  // not be enough, as -450 needs two to reach 270. A full 360 comes out as 0.
  const Case cases[] = {
      {0, 1, 0, 90},    {0, -1, 0, 270},  {1, 0, 0, 0},     {-1, 0, 0, 180},    {1, 1, 0, 45},
      {1, 0, -90, 270}, {0, 1, 300, 30},  {1, 0, 360, 0},   {1, 0, -450, 270},  {-1, -1, 0, 225},
  };
  for (const Case& c : cases) {
    const float angle = Math::AngleBetween(c.x, c.y, c.offset);
    EXPECT_NEAR(angle, c.angle, 1e-4f) << c.x << "," << c.y << " + " << c.offset;
    // Checked apart from the expected value, because the tolerance above would accept an angle
    // slightly below zero.
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
}

TEST(MathExtensions, ClampAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, out;
  };
  // The wrap comes first: -30 becomes 330, which a maximum of 180 cuts to 180, so an angle just
  // below zero ends at the upper bound and not at the lower. 400 becomes 40 and then fits, and 200
  // needs no wrap and is only clamped to 90.
  const Case cases[] = {{-30, 0, 360, 330}, {400, 0, 90, 40}, {-30, 0, 180, 180}, {200, 0, 90, 90}, {45, 10, 80, 45}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Math::ClampAngle(c.angle, c.min, c.max), c.out) << c.angle;
}

TEST(MathExtensions, ApproximatelyAllowsAMillionthOfTheLargerMagnitude) {
  EXPECT_TRUE(Math::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(Math::Approximately(1.0f, 1.00001f));
  // The allowance grows with the numbers: at a million it is about 1, so 0.5 passes and 2 does
  // not.
  EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Math::Approximately(1e6f, 1e6f + 2.0f));
  EXPECT_TRUE(Math::Approximately(0.0f, 0.0f));
  // 1e-45 stands for the smallest float above zero. A millionth of it would vanish, so a tiny
  // fixed allowance must exist, yet it has to stay below 1e-30.
  EXPECT_TRUE(Math::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Math::Approximately(0.0f, 1e-30f));
}

TEST(MathExtensions, GetRandomGivesAGeneratorThatDoesNotDisturbItsSource) {
  Engine::Random source(11), twin(11);
  Engine::Random child = Math::GetRandom(source);
  twin.NextBits();  // the child's seed took one draw of the source
  // Had the child shared state with its source, these ten draws would have moved the source on and
  // the comparison with the twin would fail.
  for (int i = 0; i < 10; ++i) child.NextBits();
  EXPECT_EQ(source.NextBits(), twin.NextBits());

  Engine::Random parent(11);
  Engine::Random first = Math::GetRandom(parent), second = Math::GetRandom(parent);
  EXPECT_NE(first.NextBits(), second.NextBits());  // each call an independent sequence
}

TEST(MathExtensions, GetRandomValueDrawsCountValuesFromTheHalfOpenRangeWithRepeats) {
  Engine::Random random(5);
  // 200 draws from just three values cannot do without repeats, and the set shows that 3 is
  // included and 6 is not.
  const std::vector<int> values = Math::GetRandomValue(3, 6, 200, random);
  ASSERT_EQ(values.size(), 200u);
  const std::set<int> seen(values.begin(), values.end());
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  EXPECT_TRUE(Math::GetRandomValue(0, 10, 0, random).empty());
  // A negative count is taken as none and must not become a huge size.
  EXPECT_TRUE(Math::GetRandomValue(0, 10, -4, random).empty());
}

TEST(MathExtensions, GetUniqueRandomValueClampsTheCountToTheValuesAllowed) {
  struct Case {
    int min, max, count;
    std::vector<int> excluded;
    size_t size;
  };
  // The size is the smaller of the count and the values left. 0..3 holds three, so asking for 5
  // gives 3. In 0..4 without {2, 2, 9} the repeated 2 is taken off once and 9 lies outside, so
  // three remain. An empty or inverted range gives nothing, and so does a negative count.
  const Case cases[] = {
      {0, 3, 5, {}, 3},  {5, 7, 3, {}, 2},      {0, 2, 2, {0, 1}, 0}, {0, 10, 10, {3}, 9},
      {0, 10, 4, {}, 4}, {0, 4, 3, {2, 2, 9}, 3}, {4, 4, 2, {}, 0},     {6, 2, 1, {}, 0},
      {0, 5, -1, {}, 0},
  };
  Engine::Random random(9);
  for (const Case& c : cases) {
    const std::vector<int> values = Math::GetUniqueRandomValue(c.min, c.max, c.count, c.excluded, random);
    const std::string name = std::to_string(c.min) + ".." + std::to_string(c.max) + " x" + std::to_string(c.count);
    EXPECT_EQ(values.size(), c.size) << name;
    // A set drops repeats, so equal sizes mean that the values are all different.
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size()) << name << ": repeats";
    for (int v : values) {
      EXPECT_TRUE(v >= c.min && v < c.max) << name << ": " << v;
      EXPECT_EQ(std::count(c.excluded.begin(), c.excluded.end(), v), 0) << name << ": " << v;
    }
  }
}

TEST(MathExtensions, GetUniqueRandomValueReturnsTheValuesInDrawingOrder) {
  // Over many draws of all five values, every one of them comes first at some point: the result is
  // the order drawn, not a sorted set.
  Engine::Random random(21);
  std::set<int> firsts;
  for (int i = 0; i < 100; ++i) firsts.insert(Math::GetUniqueRandomValue(0, 5, 5, {}, random).front());
  EXPECT_EQ(firsts.size(), 5u);

  // Two generators with the same seed must give equal lists, so both variants have to consume
  // their draws in the same way.
  Engine::Random a(4), b(4);
  EXPECT_EQ(Math::GetUniqueRandomValueArr(0, 20, 6, {}, a), Math::GetUniqueRandomValue(0, 20, 6, {}, b));
}

TEST(MathExtensions, GetNearestPointPicksTheFirstOfTheClosestAndTheCandidateForAnEmptyList) {
  const std::vector<float> floats{1, 2, 3};
  EXPECT_EQ(Math::GetNearestPointf(2.6f, floats), 3.0f);
  // 2.5 is equally far from 2 and 3, and the earlier item wins.
  EXPECT_EQ(Math::GetNearestPointf(2.5f, floats), 2.0f);
  EXPECT_EQ(Math::GetNearestPointf(-10.0f, floats), 1.0f);
  // With no points to choose from, the value asked about comes back unchanged.
  EXPECT_EQ(Math::GetNearestPointf(7.5f, {}), 7.5f);

  const std::vector<int> ints{9, 1, 5};
  EXPECT_EQ(Math::GetNearestPointi(3, ints), 1);  // 1 and 5 equally close: 1 comes first
  EXPECT_EQ(Math::GetNearestPointi(8, ints), 9);
  // The distance from INT_MIN to INT_MAX is 4294967295, and even the one to 0 is 2147483648, too
  // large for an int. Distances need a wider type, or an overflow could pick the wrong point.
  EXPECT_EQ(Math::GetNearestPointi(INT_MIN, std::vector<int>{INT_MAX, 0}), 0);
  EXPECT_EQ(Math::GetNearestPointi(42, {}), 42);
  const std::vector<int> one{7};
  EXPECT_EQ(Math::GetNearestPointi(-100, one), 7);
}
