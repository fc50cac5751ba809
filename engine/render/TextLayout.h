// Lays out UTF-8 text in a box with a font, without a renderer: lines break where the language
// allows (Unicode line breaking, so Chinese and Japanese break between characters and words at
// spaces and hyphens) and where it must (explicit line breaks); a word wider than the box makes the
// text smaller rather than being cut. Alignment, line spacing and best fit. Widths come from
// Font::MeasureWidth, so characters drawn with the fallback font are measured with it. Positions
// are in the box's units with the origin at its lower-left corner, y up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Grapheme.h"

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
  // The floor for best fit, and for the shrinking that a word wider than the box causes (which
  // happens with or without best fit).
  int minSize = 10;

  bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLine {
  std::string text;
  // The line's box: lower-left corner, advance width and the font's line height.
  Rect rect;
};

struct TextBlock {
  int fontSize = 0;  // the size used (after best fit or shrinking)
  std::vector<TextLine> lines;
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // from the top of the first line to the bottom of the last
  bool fits = true;     // within the box on both sides
  // Some word was wider than the box even at the smallest size and was cut between characters.
  bool brokeInsideWord = false;

  // What a reader would call a fault: text outside its box, or a word cut in two.
  bool IsMisfit() const { return !fits || brokeInsideWord; }
};

TextBlock LayOutText(const Font& font, std::string_view utf8, Vec2 boxSize, const TextLayoutSettings& settings);

// The language the player reads, as the localisation layer names it ("en", "jp"), and the language
// tag that tailors line breaking ("ja"). The engine only passes them on: to the line breaker, and
// into the reports of text that does not fit. Empty until the localisation layer sets them.
void SetTextLanguage(std::string name, std::string lineBreakTag);
const std::string& GetTextLanguage();

}  // namespace Engine
