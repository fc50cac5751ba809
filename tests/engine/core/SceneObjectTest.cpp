#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(Smoke, Builds) {
  Engine::World world;
  EXPECT_NE(world.CreateObject("a"), nullptr);
}
