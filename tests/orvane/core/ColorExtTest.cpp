// Colours as hexadecimal text: reading with or without alpha and prefixes, writing upper case, and
// text that is not a colour.
#include "orvane/core/ColorExt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

using Engine::Color;
namespace ColorExt = Orvane::Core::ColorExt;

namespace {

// Checks the conversions between hexadecimal text and float colours in both directions, and the
// helpers that replace single channels. Colours are compared channel by channel, within the few
// float steps that EXPECT_FLOAT_EQ allows, because a channel is a byte divided by 255. The text
// under test is passed along as the label of a failure.
void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
  EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
  EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

}  // namespace

TEST(ColorExt, HexToColorReadsThreeOrFourChannels) {
  struct Case {
    const char* hex;
    Color color;
  };
  const Case cases[] = {
      {"#FF000080", {1, 0, 0, 128 / 255.0f}}, {"00FF00", {0, 1, 0, 1}},          {"0x0000FF", {0, 0, 1, 1}},
      {"ff8000", {1, 128 / 255.0f, 0, 1}},    {"#3498db", {52 / 255.0f, 152 / 255.0f, 219 / 255.0f, 1}},
      {"#1234567", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}},  // seven digits: no alpha
  };
  for (const Case& c : cases) ExpectColor(ColorExt::HexToColor(c.hex), c.color, c.hex);
}

TEST(ColorExt, TextThatIsNotAColourIsLoggedAndReadsUnreadableChannelsAsZero) {
  struct Case {
    const char* hex;
    Color color;
  };
  // Channels fail one at a time: in "#GG00FF" only red is unreadable, and blue still reads 1.
  // "#FFF" fills red and leaves a lone digit that is not enough for green. A missing alpha means
  // 1, but an alpha that is there and unreadable means 0.
  const Case cases[] = {{"#GG00FF", {0, 0, 1, 1}}, {"#FFF", {1, 0, 0, 1}}, {"", {0, 0, 0, 1}}, {"#FF0000zz", {1, 0, 0, 0}}};
  for (const Case& c : cases) {
    // Declared inside the loop so that an error logged for an earlier case cannot satisfy this
    // one.
    Engine::LogCapture log;
    ExpectColor(ColorExt::HexToColor(c.hex), c.color, c.hex);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not a colour")) << c.hex;
  }
}

TEST(ColorExt, ColorToHexWritesEightUpperCaseDigitsInRgbaOrder) {
  EXPECT_EQ(ColorExt::ColorToHex({1, 0, 0, 128 / 255.0f}), "FF000080");
  // 0.5 * 255 = 127.5 goes up to 128, hex 80, and 0.25 * 255 = 63.75 goes to 64, hex 40.
  EXPECT_EQ(ColorExt::ColorToHex({0.5f, 0.25f, 1, 1}), "8040FFFF");  // nearest 8-bit step
  EXPECT_EQ(ColorExt::ColorToHex({2, -1, NAN, 1}), "FF0000FF");     // out of range: clamped
}

TEST(ColorExt, EveryByteSurvivesARoundTrip) {
  for (int v = 0; v < 256; ++v) {
    char hex[9];
    // Red and green run in opposite directions and blue at half speed, so a mix-up among those
    // three shows: v = 1 gives 01FE0001.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", v, 255 - v, v / 2, v);
    EXPECT_EQ(ColorExt::ColorToHex(ColorExt::HexToColor(hex)), hex);
  }
}

TEST(ColorExt, ColorWithNewAlphaKeepsTheColourAndReplacesTheAlpha) {
  // The result drops the prefix, and alpha 0.5 becomes 80 by the same rounding as in ColorToHex.
  EXPECT_EQ(ColorExt::ColorWithNewAlpha("#336699", 0.5f), "33669980");
  EXPECT_EQ(ColorExt::ColorWithNewAlpha("33669911", 1.0f), "336699FF");
}

TEST(ColorExt, WithComponentsReplacesOnlyTheComponentsGiven) {
  const Color base{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(ColorExt::WithComponents(base, std::vector<float>{}), base);
  EXPECT_EQ(ColorExt::WithComponents(base, std::vector<float>{1}), (Color{1, 0.2f, 0.3f, 0.4f}));
  // The fifth value has no component to go to and is ignored.
  EXPECT_EQ(ColorExt::WithComponents(base, std::vector<float>{1, 1, 1, 1, 9}), (Color{1, 1, 1, 1}));
  EXPECT_EQ(ColorExt::ToFloats(base), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}
