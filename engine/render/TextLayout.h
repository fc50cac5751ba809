// Lays out UTF-8 text in a box with a font, without a renderer: wrapping to the box width (a word
// wider than the box is broken between characters, which is how text without spaces such as
// Chinese wraps), explicit line breaks, alignment, line spacing and best fit. Widths come from
// Font::MeasureWidth, so characters drawn with the fallback font are measured with it. Positions are in the box's units with the origin at its lower-left corner, y up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Font;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
  int fontSize = 32;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  // Distance between baselines as a multiple of the font's own.
  float lineSpacing = 1.0f;
  // Picks the largest size in [minSize, fontSize] whose text fits the box.
  bool bestFit = false;
  int minSize = 10;

  bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLine {
  std::string text;
  // The line's box: lower-left corner, advance width and the font's line height.
  Rect rect;
};

struct TextBlock {
  int fontSize = 0;  // the size used (after best fit)
  std::vector<TextLine> lines;
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // from the top of the first line to the bottom of the last
  bool fits = true;     // within the box on both sides
};

TextBlock LayOutText(const Font& font, std::string_view utf8, Vec2 boxSize, const TextLayoutSettings& settings);

// The byte length of the UTF-8 sequence starting at `lead` (1 for a stray byte, so a walk always moves).
size_t Utf8SequenceLength(unsigned char lead);
// The number of code points in UTF-8 text.
size_t Utf8CodePointCount(std::string_view utf8);
// The code point at `pos`, moving `pos` past it by Utf8SequenceLength (never past the end); a
// sequence that is cut off or malformed gives U+FFFD.
uint32_t DecodeUtf8(std::string_view utf8, size_t& pos);
// Whether a code point joins the character before it (combining marks, variation selectors, zero
// width joiners): lines are never broken and fonts never switched in front of one.
bool IsCombiningCodePoint(uint32_t codePoint);

}  // namespace Engine
