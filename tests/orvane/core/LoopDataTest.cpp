// The tween loop record: its defaults and its record form (the loop type as an integer).
#include "orvane/core/LoopData.h"

#include <gtest/gtest.h>

#include "engine/content/Fields.h"

using Orvane::Core::Loop;
using Orvane::Core::LoopData;

TEST(LoopData, DefaultsPlayOnceAndRestart) {
  EXPECT_EQ(LoopData().m_loopCount, 0);
  EXPECT_EQ(LoopData().m_loopType, Loop::Restart);
  EXPECT_EQ(LoopData(3).m_loopType, Loop::Restart);
  EXPECT_EQ(LoopData(-1, Loop::Yoyo).m_loopType, Loop::Yoyo);
}

TEST(LoopData, RecordFormWritesTheTypeAsItsNumber) {
  EXPECT_EQ(Engine::WriteRecord(LoopData(-1, Loop::Yoyo)).dump(), R"({"m_loopCount":-1,"m_loopType":1})");
  LoopData read(5);
  Engine::ReadContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_loopType":1})"), read, ctx));
  EXPECT_EQ(read.m_loopCount, 5);
  EXPECT_EQ(read.m_loopType, Loop::Yoyo);
}
