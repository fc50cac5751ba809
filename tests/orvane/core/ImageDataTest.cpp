// The picture placement record: its constructors and record form.
#include "orvane/core/ImageData.h"

#include <gtest/gtest.h>

#include "engine/content/Fields.h"

using Orvane::Core::ImageData;

// Builds placement records, one of them from another record under a new picture name, and sends
// one through its JSON form and back. Position, size and rotation come from the source, and only
// the name differs.
TEST(ImageData, ANewPictureNameKeepsTheOthersPlacement) {
  const ImageData source("door", {10.0f, -4.0f}, {80.0f, 120.0f}, 90.0f);
  const ImageData renamed("door_open", source);
  EXPECT_EQ(renamed.m_spriteName, "door_open");
  EXPECT_EQ(renamed.m_pos, source.m_pos);
  EXPECT_EQ(renamed.m_size, source.m_size);
  EXPECT_EQ(renamed.m_rotation, 90.0f);
}

TEST(ImageData, RecordFormKeepsTheFieldOrder) {
  const ImageData image("key", {1.5f, 2.0f}, {64.0f, 32.0f}, 45.0f);
  const Engine::Json json = Engine::WriteRecord(image);
  // Compared as text, so field order and the written decimals, such as 2.0, count too.
  EXPECT_EQ(json.dump(), R"({"m_spriteName":"key","m_pos":[1.5,2.0],"m_size":[64.0,32.0],"m_rotation":45.0})");
  ImageData read;
  Engine::ReadContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(json, read, ctx));
  EXPECT_EQ(read.m_spriteName, "key");
  EXPECT_EQ(read.m_size, image.m_size);
  EXPECT_EQ(read.m_rotation, 45.0f);
}
