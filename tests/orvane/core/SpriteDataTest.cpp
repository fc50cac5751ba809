// The sprite look-up entry as authored: an id and a picture loaded by path.
#include "orvane/core/SpriteData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/content/Fields.h"

using Orvane::Core::SpriteData;

namespace {

// Hands out a small picture named after the path asked for.
struct PictureContext : Engine::ReadContext {
  std::shared_ptr<void> LoadAsset(std::type_index, const std::string& path) override {
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    return Engine::Sprite::FromPixels(path, 4, 4, pixels.data());
  }
};

}  // namespace

TEST(SpriteData, AuthoredEntryReadsItsIdAndLoadsItsPicture) {
  SpriteData entry;
  PictureContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_id":"gate_key","m_sprite":"items/gate_key"})"), entry, ctx));
  EXPECT_EQ(entry.m_id, "gate_key");
  ASSERT_NE(entry.m_sprite, nullptr);
  EXPECT_EQ(entry.m_sprite->GetName(), "items/gate_key");

  SpriteData none;
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_id":"x","m_sprite":""})"), none, ctx));
  EXPECT_EQ(none.m_sprite, nullptr);  // no path: no picture
}
