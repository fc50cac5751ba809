// The seedable generator: fixed sequences per seed (replays depend on them), and the ranges.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

using namespace Engine;

namespace {

// A mix of every kind of draw, so that a change to any of them shows.
std::vector<double> Draws(Random& random) {
  std::vector<double> draws;
  for (int i = 0; i < 20; ++i) {
    draws.push_back(random.Value());
    // Integer arguments pick the integer overload of Range; the f suffixes on the next line pick
    // the float one.
    draws.push_back(random.Range(-5, 17));
    draws.push_back(random.Range(-1.5f, 2.5f));
  }
  return draws;
}

}  // namespace

TEST(Random, TheSequenceOfASeedIsFixed) {
  // Known answers of xoshiro256** seeded through splitmix64, worked out apart from this code: a
  // replay recorded with a seed must play the same on every build.
  Random zero(0);
  EXPECT_EQ(zero.NextBits(), 0x99ec5f36cb75f2b4ull);
  EXPECT_EQ(zero.NextBits(), 0xbf6e1f784956452aull);
  EXPECT_EQ(zero.NextBits(), 0x1a5f849d4933e6e0ull);
  Random answer(42);
  EXPECT_EQ(answer.NextBits(), 0x15780b2e0c2ec716ull);
  EXPECT_EQ(answer.NextBits(), 0x6104d9866d113a7eull);
  EXPECT_EQ(answer.NextBits(), 0xae17533239e499a1ull);
}

TEST(Random, SameSeedSameDrawsAndReseedingStartsOver) {
  Random a(1234);
  Random b(1234);
  const std::vector<double> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  // By now a has made 60 draws, so equal results show that Seed drops everything left from the
  // earlier sequence.
  a.Seed(1234);
  EXPECT_EQ(Draws(a), first);
  Random other(1235);
  EXPECT_NE(Draws(other), first);
}

TEST(Random, ValueStaysInTheHalfOpenUnitRangeAndSpreadsEvenly) {
  Random random(7);
  int low = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    low += v < 0.5f;
  }
  // For 100000 fair draws the standard deviation is the root of 100000 / 4, about 158, so 1500
  // leaves more than nine deviations of room. The fixed seed makes the outcome the same on each
  // run.
  EXPECT_NEAR(low, 50000, 1500);
}

TEST(Random, IntegerRangeIsHalfOpenAndGivesTheLowEndWhenEmpty) {
  Random random(11);
  struct Case {
    int a, b;
    int lowest, highest;
  };
  // The first two numbers are the arguments, the last two the smallest and largest result, both
  // included. {10, 13} gives 10 to 12; {5, 2} is reversed, counts as empty and gives 5.
  const Case cases[] = {
      {0, 1, 0, 0}, {3, 3, 3, 3}, {5, 2, 5, 5}, {-2, 2, -2, 1}, {10, 13, 10, 12}, {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(c.a, c.b));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.a << ".." << c.b;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.a << ".." << c.b;
    // No value in between may be missing: -2..2 must give 1 - (-2) + 1 = 4 different results. With
    // at most four values, 2000 draws are plenty to meet each one.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.a << ".." << c.b;
  }
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which does not fit an int, so a plain b - a would
    // overflow.
    const int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, IntegerRangeFavoursNoValue) {
  Random random(3);
  std::map<int, int> counts;
  for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
  ASSERT_EQ(counts.size(), 6u);
  // The standard deviation of each count is about 91, so 500 allows more than five of them.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 500) << value;
}

TEST(Random, FloatRangeIsClosedAndGivesTheLowEndWhenEmptyOrNotANumber) {
  Random random(5);
  EXPECT_EQ(random.Range(1.0f, 1.0f), 1.0f);
  EXPECT_EQ(random.Range(2.0f, 1.0f), 2.0f);
  EXPECT_EQ(random.Range(2.0f, NAN), 2.0f);
  // The low end is given back even when it is itself NaN. NaN equals nothing, so isnan has to be
  // asked here.
  EXPECT_TRUE(std::isnan(random.Range(NAN, 1.0f)));
  float lowest = 10, highest = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // The range is 4 wide and each margin 0.1, so about 500 of the 20000 draws should fall within
  // either one.
  EXPECT_LT(lowest, -1.4f);
  EXPECT_GT(highest, 2.4f);
  for (int i = 0; i < 1000; ++i) {
    const float v = random.Range(-FLT_MAX, FLT_MAX);  // b - a overflows a float
    ASSERT_TRUE(std::isfinite(v));
  }
}

TEST(Random, GetRandomGivesAnIndependentGeneratorThatIsStillReproducible) {
  Random parent(99);
  Random child = parent.GetRandom();
  // Taking a child must move the parent on, or this second child would repeat the first.
  Random sibling = parent.GetRandom();
  const std::vector<double> childDraws = Draws(child);
  EXPECT_NE(childDraws, Draws(sibling));
  EXPECT_NE(childDraws, Draws(parent));

  Random again(99);
  // The first child of a new generator with the same seed is compared, because the calls made on
  // the parent before decide which child comes out.
  Random childAgain = again.GetRandom();
  EXPECT_EQ(Draws(childAgain), childDraws);
}
