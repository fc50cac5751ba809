// The app leaving: every suspend listener hears it, the newest first, and one may remove itself or
// another while it is told.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace {

TEST(WorldSuspend, ListenersHearItNewestFirstAndMayRemoveThemselves) {
  Engine::World world;
  std::string heard;
  int second = 0;
  world.AddSuspendListener([&] { heard += "a"; });
  second = world.AddSuspendListener([&] {
    heard += "b";
    world.RemoveSuspendListener(second);
  });
  const int third = world.AddSuspendListener([&] { heard += "c"; });
  world.Suspend();
  EXPECT_EQ(heard, "cba");
  EXPECT_TRUE(world.RemoveSuspendListener(third));
  EXPECT_FALSE(world.RemoveSuspendListener(third));
  world.Suspend();
  EXPECT_EQ(heard, "cbaa");
}

}  // namespace
