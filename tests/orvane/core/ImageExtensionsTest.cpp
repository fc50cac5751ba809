// Picture helpers: placing a picture from a record and reading it back rounded, the natural size
// under a limit, and colour writes of any length.
#include "orvane/core/ImageExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

using Engine::Color;
using Engine::Vec2;
using Orvane::Core::ImageData;
namespace Img = Orvane::Core::ImageExtensions;

namespace {

// Places pictures from records, reads them back and changes their colour, size and parent. The
// fixture hangs its picture below a turned parent, so that world and local rotation differ and
// cannot be confused. Sprites are made in memory, and their pixel dimensions act as the natural
// size.
std::shared_ptr<Engine::Sprite> MakeSprite(const char* name, int width, int height) {
  // Four bytes for each pixel, all 255. The buffer lives only until this function returns, so
  // FromPixels has to be done with it by then.
  const std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
  return Engine::Sprite::FromPixels(name, width, height, pixels.data());
}

// A picture under a parent turned by 30 degrees.
struct ImageExtensionsPicture : ::testing::Test {
  Engine::World world;
  Engine::SceneObject* parent = nullptr;
  Engine::Picture* picture = nullptr;

  void SetUp() override {
    parent = world.CreateObject("parent");
    parent->GetRect()->SetLocalRotation(30);
    picture = parent->CreateChild("picture")->AddComponent<Engine::Picture>();
  }
  // Looks the rectangle up through picture, which is null until SetUp has run.
  Engine::RectTransform& Rect() { return *picture->GetSceneObject()->GetRect(); }
};

}  // namespace

TEST_F(ImageExtensionsPicture, SetImageDataPlacesThePictureWithAWorldRotation) {
  auto sprite = MakeSprite("door", 4, 4);
  // The sprite argument decides the picture, and the name in the record has no effect on it.
  Img::SetImageData(*picture, sprite, ImageData("ignored", {10, 20}, {64, 32}, 45));
  EXPECT_EQ(picture->GetSprite(), sprite);
  EXPECT_EQ(Rect().GetAnchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(Rect().GetSize(), (Vec2{64, 32}));
  // A world rotation of 45 below a parent at 30 is stored as a local 15.
  EXPECT_NEAR(Rect().GetLocalRotation(), 15, 1e-3f);
  EXPECT_NEAR(Rect().GetWorldRotation(), 45, 1e-3f);
}

TEST_F(ImageExtensionsPicture, ImageDataReadsTheNameAndTheRoundedSizeAndRotation) {
  // The record's name is empty here, so the "door" read back can only come from the sprite.
  Img::SetImageData(*picture, MakeSprite("door", 4, 4), ImageData("", {1.5f, -2}, {10.345f, 20}, 44.7f));
  const ImageData read = Img::ImageData(*picture);
  EXPECT_EQ(read.m_spriteName, "door");
  EXPECT_EQ(read.m_pos, (Vec2{1.5f, -2}));
  // 10.345 lies halfway between two steps and goes to the even 10.34, while the rotation is
  // rounded to whole degrees, 44.7 to 45.
  EXPECT_EQ(read.m_size, (Vec2{10.34f, 20}));
  EXPECT_EQ(read.m_rotation, 45.0f);
}

TEST_F(ImageExtensionsPicture, SpriteNameIsEmptyWithoutAPicture) {
  EXPECT_EQ(Img::SpriteName(*picture), "");
  picture->SetSprite(MakeSprite("key", 2, 2));
  EXPECT_EQ(Img::SpriteName(*picture), "key");
}

TEST_F(ImageExtensionsPicture, SetMaxSizeStartsFromTheNaturalSize) {
  // This size is there to be discarded: the limit works on the sprite's 200 x 100, and 50 / 200 =
  // 0.25 gives 50 x 25.
  Rect().SetSize({10, 10});
  picture->SetSprite(MakeSprite("wide", 200, 100));
  Img::SetMaxSize(*picture, 50);
  EXPECT_EQ(Rect().GetSize(), (Vec2{50, 25}));
  // Starts from 200 x 100 again and not from the 50 x 25 just set, so a higher limit lets the
  // picture grow back.
  Img::SetMaxSize(*picture, 500);  // within the limit: the natural size
  EXPECT_EQ(Rect().GetSize(), (Vec2{200, 100}));
}

TEST_F(ImageExtensionsPicture, SetColorFromAnArraySetsAsManyComponentsAsItHolds) {
  struct Case {
    std::vector<float> rgba;
    Color result;
  };
  const Color start{0.1f, 0.2f, 0.3f, 0.4f};
  const Case cases[] = {
      {{}, start},
      {{0.9f}, {0.9f, 0.2f, 0.3f, 0.4f}},
      {{0.9f, 0.8f, 0.7f}, {0.9f, 0.8f, 0.7f, 0.4f}},
      {{0.9f, 0.8f, 0.7f, 0.6f, 0.5f}, {0.9f, 0.8f, 0.7f, 0.6f}},
  };
  for (const Case& c : cases) {
    // Set back before each case, so that a component the array does not reach must show its
    // starting value: one value changes red and leaves 0.2, 0.3 and 0.4.
    Img::SetColor(*picture, start);
    Img::SetColor(*picture, c.rgba);
    EXPECT_EQ(picture->GetColor(), c.result) << c.rgba.size() << " values";
  }
}

TEST_F(ImageExtensionsPicture, AlphaPositionAndParent) {
  Img::SetColor(*picture, Color{0.5f, 0.5f, 0.5f, 1});
  Img::SetAlpha(*picture, 0.25f);
  EXPECT_EQ(Img::Alpha(*picture), 0.25f);
  EXPECT_EQ(picture->GetColor().r, 0.5f);

  Img::SetPos(*picture, {3, 4});
  Engine::SceneObject* other = world.CreateObject("other");
  Img::SetParent(*picture, other);
  EXPECT_EQ(picture->GetSceneObject()->GetParent(), other);
  EXPECT_EQ(Rect().GetAnchoredPosition(), (Vec2{3, 4}));  // local values kept
}
