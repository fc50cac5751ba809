// Text layout with the game's font and its fallback: random text in random boxes at random settings
// (the first bytes choose them; malformed bytes are laid out too, then left out). Lines start and end between grapheme clusters, joined they give
// back every visible character in order, a block that says it fits lies inside its box, and no size
// of box or font crashes.
#include <cmath>
#include <algorithm>
#include <limits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/render/Font.h"
#include "engine/render/Grapheme.h"
#include "engine/render/TextLayout.h"

namespace {

using namespace Engine;

// What a line may leave out of the text: the blanks at a soft break and the line-break characters
// at a hard one.
bool IsDropped(uint32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
         c == 0x2029;
}

// Whether a line may end at `end`: where a cluster ends, or where only dropped blanks follow up to
// that (a blank after a prepended mark is in the mark's cluster, and a soft break drops it).
bool IsLineEnd(std::string_view text, const std::vector<bool>& boundaries, size_t end) {
  for (size_t pos = end; !boundaries[pos];)
    if (!IsDropped(DecodeUtf8(text, pos))) return false;
  return true;
}

// Finds each line in `text` after the last, with only dropped characters between them.
void CheckLinesGiveBackText(std::string_view text, const TextBlock& block) {
  std::vector<bool> boundaries(text.size() + 1, false);
  boundaries[0] = true;
  for (size_t pos = 0; pos < text.size();) boundaries[pos = NextGraphemeBoundary(text, pos)] = true;
  size_t cursor = 0;
  for (const TextLine& line : block.lines) {
    size_t at = cursor;
    while (text.substr(at, line.text.size()) != line.text) {
      size_t next = at;
      if (at >= text.size() || !IsDropped(DecodeUtf8(text, next)))
        Fuzz::Fail("a line is not the text's next characters: '" + line.text + "'");
      at = next;
    }
    Fuzz::Check(boundaries[at], "a line starts inside a grapheme cluster: '" + line.text + "'");
    cursor = at + line.text.size();
    Fuzz::Check(IsLineEnd(text, boundaries, cursor), "a line ends inside a grapheme cluster: '" + line.text + "'");
  }
  for (size_t pos = cursor; pos < text.size();)
    if (!IsDropped(DecodeUtf8(text, pos)))
      Fuzz::Fail("the lines leave out visible characters at the end: '" + std::string(text.substr(cursor)) + "'");
}

void CheckReportedFit(const Font& font, const TextBlock& block, Vec2 box) {
  Fuzz::Check(block.fontSize >= 1 && block.fontSize <= Font::kMaxPixelSize, "a font size outside the font's range");
  for (const TextLine& line : block.lines) {
    Fuzz::Check(line.rect.width == static_cast<float>(font.MeasureWidth(line.text, block.fontSize)),
                "a line's width is not its text's");
    Fuzz::Check(line.rect.width <= block.width, "a line is wider than the block");
  }
  if (!block.fits) return;
  // The layout's own half unit of slack for rounded pixel measures, or a few float steps of the box's
  // size where that is coarser (a box thousands of millions of units wide places lines to 256 units).
  const auto slackFor = [](float size) {
    return std::max(0.5f, 4.0f * std::numeric_limits<float>::epsilon() * std::fabs(size));
  };
  const float slackX = slackFor(box.x), slackY = slackFor(box.y);
  for (const TextLine& line : block.lines) {
    const Rect& r = line.rect;
    Fuzz::Check(r.x >= -slackX && r.x + r.width <= box.x + slackX, "a block that fits has a line outside its width");
    Fuzz::Check(r.y >= -slackY && r.y + r.height <= box.y + slackY, "a block that fits has a line outside its height");
  }
}

// The well-formed part of the bytes: what a player is shown is UTF-8 (locale tables, cleaned names).
std::string WellFormed(std::string_view bytes) {
  std::string text;
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t start = pos;
    uint32_t c = 0;
    if (DecodeValidUtf8(bytes, pos, c)) text.append(bytes.substr(start, pos - start));
  }
  return text;
}

struct Header {
  uint16_t width, height;
  uint8_t fontSize, minSize, flags, spacing;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Header h;
  if (size < sizeof h) return 0;
  std::memcpy(&h, data, sizeof h);
  // Long texts only slow the search down: every break and size is measured with the real font.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + sizeof h, std::min<size_t>(size - sizeof h, 600));
  // Boxes from none to far wider than any screen, some of no size or of a negative one.
  Vec2 box{h.width / 16.0f, h.height / 16.0f};
  if (h.flags & 0x40) box.x = -box.x;
  if (h.flags & 0x80) box = {box.x * 1e6f, box.y * 1e6f};
  TextLayoutSettings settings;
  settings.fontSize = h.fontSize * 3 - 60;  // some below one, up to well past 512 with minSize
  settings.minSize = h.minSize - 20;
  settings.horizontal = static_cast<HorizontalAlign>(h.flags % 3);
  settings.vertical = static_cast<VerticalAlign>((h.flags / 3) % 3);
  settings.wrap = h.flags & 0x10;
  settings.bestFit = h.flags & 0x20;
  settings.lineSpacing = (h.spacing - 32) / 32.0f;
  static const char* const tags[][2] = {{"en", "en"}, {"jp", "ja"}, {"ch", "zh"}, {"ru", "ru"}};
  SetTextLanguage(tags[h.spacing % 4][0], tags[h.spacing % 4][1]);

  const Font& font = *Font::Default();
  // Malformed bytes only have to be laid out without a crash; the properties hold for text.
  const std::string text = WellFormed(bytes);
  if (text.size() != bytes.size()) LayOutText(font, bytes, box, settings);
  const TextBlock block = LayOutText(font, text, box, settings);
  CheckLinesGiveBackText(text, block);
  CheckReportedFit(font, block, box);
  return 0;
}
