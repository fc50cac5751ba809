// Greedy word wrapping with character breaks for long words, then alignment and best fit.
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace Engine {

size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

size_t Utf8CodePointCount(std::string_view utf8) {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size(); i += Utf8SequenceLength(static_cast<unsigned char>(utf8[i]))) ++count;
  return count;
}

uint32_t DecodeUtf8(std::string_view utf8, size_t& pos) {
  constexpr uint32_t kReplacement = 0xFFFD;
  if (pos >= utf8.size()) return kReplacement;
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  const size_t length = Utf8SequenceLength(lead);
  const size_t start = pos;
  pos = std::min(utf8.size(), pos + length);
  if (length == 1) return lead < 0x80 ? lead : kReplacement;
  if (pos - start < length) return kReplacement;
  uint32_t codePoint = lead & (0xFFu >> (length + 1));
  for (size_t i = start + 1; i < pos; ++i) {
    const auto next = static_cast<unsigned char>(utf8[i]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kMinimum[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return kReplacement;
  return codePoint;
}

bool IsCombiningCodePoint(uint32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

namespace {

// Widths are measured in the font's pixels, which are the box's units at the chosen size.
class LineBreaker {
 public:
  LineBreaker(const Font& font, int size, float maxWidth) : m_font(font), m_size(size), m_maxWidth(maxWidth) {}

  void AddParagraph(std::string_view paragraph, std::vector<std::string>& lines) const {
    if (m_maxWidth <= 0.0f) {
      lines.emplace_back(paragraph);
      return;
    }
    std::string line;
    bool started = false;
    size_t start = 0;
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      if (end == std::string_view::npos) end = paragraph.size();
      const std::string_view word = paragraph.substr(start, end - start);
      start = end + 1;

      std::string candidate = started ? line + " " + std::string(word) : std::string(word);
      if (Fits(candidate)) {
        line = std::move(candidate);
        started = true;
        continue;
      }
      if (started) lines.push_back(std::move(line));
      line = BreakWord(word, lines);
      started = true;
    }
    lines.push_back(std::move(line));
  }

 private:
  bool Fits(std::string_view text) const { return m_font.MeasureWidth(text, m_size) <= m_maxWidth; }

  // Pushes the full-width pieces of a word that is too wide and returns the piece that is left (a
  // single character wider than the box stays whole).
  std::string BreakWord(std::string_view word, std::vector<std::string>& lines) const {
    while (!Fits(word)) {
      // Byte offsets after each character, a character keeping the marks that follow it.
      std::vector<size_t> ends;
      for (size_t i = 0; i < word.size();) {
        DecodeUtf8(word, i);
        size_t next = i;
        while (next < word.size() && IsCombiningCodePoint(DecodeUtf8(word, next))) i = next;
        ends.push_back(i);
      }
      if (ends.size() == 1) break;
      // The longest prefix that fits; at least one code point, so the loop always moves on.
      size_t lo = 0, hi = ends.size() - 2;  // never the whole word, which does not fit
      while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (Fits(word.substr(0, ends[mid]))) lo = mid;
        else hi = mid - 1;
      }
      lines.emplace_back(word.substr(0, ends[lo]));
      word.remove_prefix(ends[lo]);
    }
    return std::string(word);
  }

  const Font& m_font;
  int m_size;
  float m_maxWidth;
};

TextBlock LayOutAtSize(const Font& font, std::string_view text, Vec2 box, const TextLayoutSettings& s, int size) {
  TextBlock block;
  block.fontSize = size;
  if (text.empty()) {
    block.fits = true;
    return block;
  }

  std::vector<std::string> texts;
  const LineBreaker breaker(font, size, s.wrap ? box.x : 0.0f);
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    breaker.AddParagraph(paragraph, texts);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  const float lineHeight = static_cast<float>(font.LineHeight(size));
  const float lineSkip = static_cast<float>(font.LineSkip(size)) * std::max(0.0f, s.lineSpacing);
  block.height = lineHeight + lineSkip * static_cast<float>(texts.size() - 1);

  float top = box.y;
  if (s.vertical == VerticalAlign::Middle) top = (box.y + block.height) * 0.5f;
  else if (s.vertical == VerticalAlign::Bottom) top = block.height;

  for (size_t i = 0; i < texts.size(); ++i) {
    const float width = static_cast<float>(font.MeasureWidth(texts[i], size));
    float x = 0.0f;
    if (s.horizontal == HorizontalAlign::Center) x = (box.x - width) * 0.5f;
    else if (s.horizontal == HorizontalAlign::Right) x = box.x - width;
    const float y = top - lineHeight - lineSkip * static_cast<float>(i);
    block.lines.push_back(TextLine{std::move(texts[i]), Rect{x, y, width, lineHeight}});
    block.width = std::max(block.width, width);
  }
  // Half a unit of slack: sizes come from rounded pixel measures.
  block.fits = block.height <= box.y + 0.5f && block.width <= box.x + 0.5f;
  return block;
}

}  // namespace

TextBlock LayOutText(const Font& font, std::string_view utf8, Vec2 boxSize, const TextLayoutSettings& settings) {
  const int maxSize = std::clamp(settings.fontSize, 1, Font::kMaxPixelSize);
  if (!settings.bestFit) return LayOutAtSize(font, utf8, boxSize, settings, maxSize);

  // Binary search for the largest size that fits; the smallest is used when none does.
  int lo = std::clamp(settings.minSize, 1, maxSize), hi = maxSize;
  TextBlock best = LayOutAtSize(font, utf8, boxSize, settings, lo);
  if (!best.fits) return best;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    TextBlock block = LayOutAtSize(font, utf8, boxSize, settings, mid);
    if (block.fits) {
      lo = mid;
      best = std::move(block);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace Engine
