// The hand-advanced timer: when it counts as running, giving time back, and its readings.
#include "orvane/core/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Orvane::Core::Timer;
using Orvane::Core::TimerData;

namespace {

// Feeds time steps to a Timer by hand and checks the running answer and the readings after them.
// UpdateTimer adds the step times the multiplier to Cur and answers whether Cur is still at most
// Max. State builds up from call to call, so the order of steps matters and each case starts with
// a new timer.
std::vector<bool> Advance(Timer& timer, const std::vector<float>& steps) {
  std::vector<bool> results;
  for (float dt : steps) results.push_back(timer.UpdateTimer(dt));
  return results;
}

}  // namespace

TEST(Timer, RunsWhileCurIsAtMostMaxAndStaysRunOutAfterwards) {
  struct Case {
    const char* name;
    TimerData data;
    std::vector<float> steps;
    std::vector<bool> expected;
  };
  // Steps such as 0.25 are exact in binary, so landing on Max is a true equality. With multiplier
  // 2, two steps of 0.25 bring Cur to 1.0, which still runs, and 0.01 more makes it 1.02.
  const Case cases[] = {
      {"reaching Max exactly still runs", TimerData(0.5f), {0.25f, 0.25f, 0.01f, 0.0f}, {true, true, false, false}},
      {"zero length, no time", TimerData(0.0f), {0.0f, 0.0f}, {true, true}},
      {"zero length, any time", TimerData(0.0f), {0.001f, 0.0f}, {false, false}},
      {"multiplier 2 halves the length", TimerData(1.0f, 2.0f), {0.25f, 0.25f, 0.01f}, {true, true, false}},
      {"multiplier 0.5 doubles it", TimerData(1.0f, 0.5f), {1.0f, 1.0f, 0.01f}, {true, true, false}},
  };
  for (const Case& c : cases) {
    Timer timer(c.data);
    EXPECT_EQ(Advance(timer, c.steps), c.expected) << c.name;
  }
}

// After 4 of 2 seconds the remaining time is 2 - 4 = -2 and the percentage is 4 / 2 = 2, so
// callers must expect values outside 0 to 1.
TEST(Timer, CurKeepsGrowingPastMaxSoTheReadingsAreNotClamped) {
  Timer timer(2.0f);
  timer.UpdateTimer(3.0f);
  timer.UpdateTimer(1.0f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 4.0f);
  EXPECT_FLOAT_EQ(timer.GetDeltaTime(), -2.0f);
  EXPECT_FLOAT_EQ(timer.GetPercentage(), 2.0f);
}

TEST(Timer, ReadingsWhileRunning) {
  Timer timer(4);  // the integer length is taken as seconds
  timer.UpdateTimer(1.0f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 1.0f);
  EXPECT_FLOAT_EQ(timer.GetDeltaTime(), 3.0f);
  EXPECT_FLOAT_EQ(timer.GetPercentage(), 0.25f);
}

// Each case starts at Cur 3 of 5 and subtracts the argument: 10 would give -7 and is held at 0,
// while -10 would give 13 and is held at 5.
TEST(Timer, AddTimeGivesTimeBackWithinZeroAndMax) {
  struct Case {
    float time;
    float expectedCur;
  };
  const Case cases[] = {{10.0f, 0.0f}, {-10.0f, 5.0f}, {1.0f, 2.0f}, {-1.0f, 4.0f}, {3.0f, 0.0f}};
  for (const Case& c : cases) {
    Timer timer(5.0f);
    timer.UpdateTimer(3.0f);
    timer.AddTime(c.time);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), c.expectedCur) << "AddTime(" << c.time << ")";
  }
}

TEST(Timer, AddTimeRevivesARunOutTimer) {
  Timer timer(1.0f);
  ASSERT_FALSE(timer.UpdateTimer(1.5f));
  timer.AddTime(0.75f);  // 1.5 - 0.75, inside the range again
  EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.75f);
  EXPECT_TRUE(timer.UpdateTimer(0.25f));
}

// If Reset dropped the multiplier, the 0.5 step would leave Cur at 0.5 and the last step would
// still run; with 2 kept, Cur reaches 1.0 and then passes it.
TEST(Timer, ResetStartsOverButKeepsTheMultiplier) {
  Timer timer(TimerData(1.0f, 2.0f));
  ASSERT_FALSE(timer.UpdateTimer(1.0f));
  timer.Reset();
  EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.0f);
  EXPECT_TRUE(timer.UpdateTimer(0.5f));
  EXPECT_FALSE(timer.UpdateTimer(0.01f));
}

// Dividing by a Max of zero would give NaN or infinity, so the percentage has fixed answers here.
TEST(Timer, ZeroLengthPercentageIsZeroUntilRunOutThenOne) {
  Timer timer(0.0f);
  EXPECT_EQ(timer.GetPercentage(), 0.0f);
  timer.UpdateTimer(0.0f);
  EXPECT_EQ(timer.GetPercentage(), 0.0f);
  timer.UpdateTimer(0.1f);
  EXPECT_EQ(timer.GetPercentage(), 1.0f);
  EXPECT_FALSE(std::isnan(timer.GetPercentage()));
}

TEST(Timer, KeepsItsOwnCopyOfTheData) {
  TimerData data(2.0f);
  Timer timer(data);
  timer.UpdateTimer(1.0f);
  EXPECT_EQ(data.Cur, 0.0f);
  data.Max = 0.5f;
  EXPECT_TRUE(timer.UpdateTimer(0.5f));  // still the 2-second length it was given
  [[maybe_unused]] TimerData copy = timer.GetTimerData();
  copy.Cur = 100.0f;
  EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 1.5f);
}
