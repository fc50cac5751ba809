// Authored float arrays read as vectors and colours, and back.
#include "orvane/core/FloatExt.h"

#include <gtest/gtest.h>

#include <vector>

#include "orvane/core/ColorExt.h"
#include "orvane/core/Vector2Ext.h"

using Engine::Color;
using Engine::Vec2;
namespace FloatExt = Orvane::Core::FloatExt;
namespace Vector2Ext = Orvane::Core::Vector2Ext;

// Turns float arrays into vectors and colours and back, and clamps vectors. A short array is
// filled up with defaults: y becomes 0 and alpha becomes 1, so three values give an opaque colour.
TEST(FloatExt, ArraysReadAsVectorsAndColoursAndShortOnesKeepDefaults) {
  EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{3, -4}), (Vec2{3, -4}));
  EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{3}), (Vec2{3, 0}));
  EXPECT_EQ(FloatExt::ToColor(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(FloatExt::ToColor(std::vector<float>{0.1f, 0.2f, 0.3f}), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

TEST(FloatExt, VectorsAndColoursRoundTripThroughArrays) {
  EXPECT_EQ(Vector2Ext::ToFloats({1.5f, 2.5f}), (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(FloatExt::ToVector2(Vector2Ext::ToFloats({1.5f, 2.5f})), (Vec2{1.5f, 2.5f}));
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  // Compared exactly: the floats have to pass through as they are, without a step through 8-bit
  // channels.
  EXPECT_EQ(FloatExt::ToColor(Orvane::Core::ColorExt::ToFloats(c)), c);
}

TEST(Vector2Ext, ClampVec2ClampsEachComponent) {
  // The two axes have separate bounds: -5 rises to 0, while 50 falls to 20 and not to 10.
  EXPECT_EQ(Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 20}), (Vec2{0, 20}));
  EXPECT_EQ(Vector2Ext::ClampVec2({5, 15}, {0, 0}, {10, 20}), (Vec2{5, 15}));
}
