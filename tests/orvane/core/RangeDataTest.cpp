// Value ranges: the one-time clamp, draws inside the clamped range, and the record form.
#include "orvane/core/RangeData.h"

#include <gtest/gtest.h>

#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "orvane/core/TimeData.h"

using Orvane::Core::RangeData;
using Orvane::Core::TimeData;

TEST(RangeData, FirstUseClampsTheRangeIntoZeroToOneThousandAndNeverInverted) {
  struct Case {
    float min, max;
    float clampedMin, clampedMax;
  };
  // For 3..1 the upper end is raised to the lower, giving 3..3. For -5..-1 both ends come up to 0,
  // and 10..5000 loses only its upper part, giving 10..1000.
  const Case cases[] = {
      {-2.0f, 5.0f, 0.0f, 5.0f},       {3.0f, 1.0f, 3.0f, 3.0f},      {2000.0f, 2000.0f, 1000.0f, 1000.0f},
      {-5.0f, -1.0f, 0.0f, 0.0f},      {10.0f, 5000.0f, 10.0f, 1000.0f}, {0.5f, 0.5f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    RangeData range(c.min, c.max);
    // Construction stores the values as given. Limits are applied on first use, so fields can
    // still be filled in before then.
    EXPECT_FALSE(range.m_hasClamped);
    range.Clamp();
    EXPECT_TRUE(range.m_hasClamped);
    EXPECT_EQ(range.m_min, c.clampedMin) << c.min << ".." << c.max;
    EXPECT_EQ(range.m_max, c.clampedMax) << c.min << ".." << c.max;
  }
}

TEST(RangeData, ClampRunsOnlyOncePerValue) {
  RangeData range(1.0f, 2.0f);
  range.Clamp();
  range.m_min = -7.0f;  // changed after the first use: left alone
  // m_hasClamped is already true, so this call does nothing; a second clamp would have raised -7
  // to 0.
  range.Clamp();
  EXPECT_EQ(range.m_min, -7.0f);
}

TEST(RangeData, DrawsStayInsideTheClampedRange) {
  // A fixed seed makes the 2000 draws repeatable, so the checks on how far they spread do not fail
  // by chance from run to run.
  Engine::Random random(42);
  RangeData range(-2.0f, 5.0f);
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 2000; ++i) {
    // Clamp is not called here: GetRand does it on the first draw, which the m_min of 0 at the end
    // confirms.
    const float v = range.GetRand(random);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_GE(lowest, 0.0f);
  // The upper end is exclusive while the lower may be drawn, hence the strict comparison here and
  // not above.
  EXPECT_LT(highest, 5.0f);
  EXPECT_LT(lowest, 0.1f);  // the draws spread over the whole range
  EXPECT_GT(highest, 4.9f);
  EXPECT_EQ(range.m_min, 0.0f);
  EXPECT_EQ(range.m_max, 5.0f);
}

TEST(RangeData, FixedOrCollapsedRangesAlwaysGiveTheirUpperEnd) {
  Engine::Random random(7);
  struct Case {
    RangeData range;
    float expected;
  };
  // The last range has two distinct floats, 100 and the next one above it, about 0.0000076 apart.
  // They count as equal, so the upper end is returned and not a draw between them.
  Case cases[] = {{RangeData(3.0f, 1.0f), 3.0f},
                  {RangeData(2000.0f), 1000.0f},
                  {RangeData(0.25f), 0.25f},
                  {RangeData(0.0f), 0.0f},
                  {RangeData(100.0f, 100.00001f), 100.00001f}};  // within a millionth: equal
  // Taken by non-const reference because GetRand may clamp the range it is called on. Repeating
  // the draw shows that the result does not vary.
  for (Case& c : cases)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.range.GetRand(random), c.expected);
}

TEST(RangeData, DoesNotDrawWhenTheRangeIsFixed) {
  // Two generators with one seed produce the same sequence. If the fixed range had consumed a
  // draw, the next bits would differ, and adding a fixed range would disturb every later random
  // value.
  Engine::Random random(3), untouched(3);
  RangeData range(1.5f);
  range.GetRand(random);
  EXPECT_EQ(random.NextBits(), untouched.NextBits());
}

TEST(TimeData, FixedValuesAreStoredAsRangesAndTheDelayDefaultsToZero) {
  const TimeData fixed(1.5f);
  EXPECT_EQ(fixed.m_duration.m_min, 1.5f);
  EXPECT_EQ(fixed.m_duration.m_max, 1.5f);
  EXPECT_EQ(fixed.m_delay.m_min, 0.0f);
  EXPECT_EQ(fixed.m_delay.m_max, 0.0f);

  const TimeData both(2.0f, 0.5f);
  EXPECT_EQ(both.m_delay.m_max, 0.5f);

  const TimeData ranged(RangeData(1.0f, 2.0f), RangeData(0.1f, 0.2f));
  EXPECT_EQ(ranged.m_duration.m_max, 2.0f);
  EXPECT_EQ(ranged.m_delay.m_min, 0.1f);
  EXPECT_EQ(TimeData(RangeData(1.0f, 3.0f)).m_delay.m_max, 0.0f);
}

TEST(TimeData, RecordFormNestsTheRangesUnderTheirFieldNames) {
  const TimeData time(RangeData(1.0f, 2.0f), RangeData(0.5f));
  const Engine::Json json = Engine::WriteRecord(time);
  // The clamp flag is part of the record, and is false here because nothing has drawn from the
  // ranges. The chosen numbers are exact in binary, so the text can be compared literally.
  EXPECT_EQ(json.dump(),
            R"({"m_duration":{"m_min":1.0,"m_max":2.0,"m_hasClamped":false},)"
            R"("m_delay":{"m_min":0.5,"m_max":0.5,"m_hasClamped":false}})");

  TimeData read;
  Engine::ReadContext ctx;
  // Leaves out m_min inside the duration and the whole m_delay, so defaults are checked at both
  // levels of nesting.
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_duration":{"m_max":4.0}})"), read, ctx));
  EXPECT_EQ(read.m_duration.m_min, 0.0f);  // keys left out keep their defaults
  EXPECT_EQ(read.m_duration.m_max, 4.0f);
  EXPECT_EQ(read.m_delay.m_max, 0.0f);
}
