// The wall clock and the settable clock for tests.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "engine/platform/Clock.h"

using namespace Engine;

TEST(Clock, RealClockGivesUnixSeconds) {
  const Clock clock;
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t now = clock.NowUtcSeconds();
  // The reference time is read first, so the clock cannot be behind it; two seconds of slack allow
  // for a slow run.
  EXPECT_GE(now, before);
  EXPECT_LE(now, before + 2);
}

TEST(Clock, ManualClockShowsWhatItWasSetToThroughTheBase) {
  ManualClock manual(1700000000);
  // Reading through the base reference proves the override is reached. Set may also move time
  // backwards.
  const Clock& clock = manual;
  EXPECT_EQ(clock.NowUtcSeconds(), 1700000000);
  manual.Advance(3600);
  EXPECT_EQ(clock.NowUtcSeconds(), 1700003600);
  manual.Set(5);
  EXPECT_EQ(clock.NowUtcSeconds(), 5);
}
