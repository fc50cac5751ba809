// Colour conversions to and from hexadecimal text.
#include "orvane/core/ColorExt.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace Orvane::Core::ColorExt {

namespace {

// Clamping comes before the cast, so the result is within 0..255 for every input. Halves round
// away from zero: 0.5 gives 127.5, then 128.
int ToByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  if (channel >= 1.0f) return 255;
  return static_cast<int>(std::lround(channel * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte at digit pair `pair`, or -1 when it is missing or not hexadecimal.
int ByteAt(const std::string& digits, size_t pair) {
  // The length test comes first, so both digits can be indexed.
  if (digits.size() < pair * 2 + 2) return -1;
  const int high = HexDigit(digits[pair * 2]);
  const int low = HexDigit(digits[pair * 2 + 1]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

void RemoveAll(std::string& text, std::string_view what) {
  // The search resumes where the last match was cut out, so a match formed by the joined ends can
  // remain: "00xx" becomes "0x". An empty `what` would never end the loop.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

std::string ColorToHex(Engine::Color color) {
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
  return text;
}

Engine::Color HexToColor(std::string_view hex) {
  std::string digits(hex);
  RemoveAll(digits, "0x");
  RemoveAll(digits, "#");
  int channels[4] = {ByteAt(digits, 0), ByteAt(digits, 1), ByteAt(digits, 2), 255};
  // Only exactly eight digits carry alpha. Seven or nine keep 255 and are not logged if the first
  // six are valid.
  if (digits.size() == 8) channels[3] = ByteAt(digits, 3);
  bool readable = digits.size() >= 6;
  for (int& c : channels) {
    // ByteAt's -1 is replaced here so that it never reaches the division below.
    if (c < 0) {
      readable = false;
      c = 0;
    }
  }
  if (!readable) Engine::Log::Error("HexToColor: not a colour: " + std::string(hex));
  return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

std::string ColorWithNewAlpha(std::string_view hex, float alpha) {
  // Unreadable text still yields a result, with its bad channels as 00 and the new alpha applied.
  Engine::Color color = HexToColor(hex);
  color.a = alpha;
  return ColorToHex(color);
}

std::vector<float> ToFloats(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }

Engine::Color WithComponents(Engine::Color base, std::span<const float> rgba) {
  float* channels[4] = {&base.r, &base.g, &base.b, &base.a};
  for (size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = rgba[i];
  return base;
}

}  // namespace Orvane::Core::ColorExt
