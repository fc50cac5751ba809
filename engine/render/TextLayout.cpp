// Greedy line filling over the break opportunities libunibreak finds, shrinking for words wider
// than the box, then alignment and best fit.
#include "engine/render/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/render/Font.h"

namespace Engine {
namespace {

struct TextLanguage {
  std::string name;
  std::string lineBreakTag;
};

TextLanguage& CurrentLanguage() {
  static TextLanguage language;
  return language;
}

bool IsLineEnd(uint32_t c) { return c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029; }

// `piece` without the line-break characters that end it.
std::string_view WithoutLineEnd(std::string_view piece) {
  while (!piece.empty()) {
    const size_t start = PreviousGraphemeBoundary(piece, piece.size());
    size_t pos = start;
    if (!IsLineEnd(DecodeUtf8(piece, pos))) break;
    piece = piece.substr(0, start);
  }
  return piece;
}

// Where a line may end: after `end` bytes, and whether it must.
struct BreakPoint {
  size_t end;
  bool mandatory;
};

// The text as the line breaker's library is given it, byte for byte as long: that library aborts on
// regional indicators (the halves of a flag), which it has no rules for, and its lenient decoder
// reads some malformed bytes as them. A flag's half is given as a letter of the same length
// (U+1D400), so a run of flags breaks like a word, and a malformed byte as a letter too.
std::string ForLineBreaker(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    uint32_t c = 0;
    if (!DecodeValidUtf8(text, pos, c)) safe += 'x';
    else if (c >= 0x1F1E6 && c <= 0x1F1FF) safe += "\xF0\x9D\x90\x80";
    else safe += text.substr(start, pos - start);
  }
  return safe;
}

std::vector<BreakPoint> BreakPoints(std::string_view text) {
  static std::once_flag initialised;
  std::call_once(initialised, init_linebreak);
  std::vector<char> breaks(text.size());
  const std::string& tag = CurrentLanguage().lineBreakTag;
  const std::string safe = ForLineBreaker(text);
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(safe.data()), safe.size(), tag.empty() ? nullptr : tag.c_str(),
                      breaks.data());
  // Line breaking allows a break between a space and a mark on it, which are one cluster to a
  // reader: a break is taken only where a cluster ends.
  std::vector<BreakPoint> points;
  for (size_t end = 0; end < text.size();) {
    end = NextGraphemeBoundary(text, end);
    const char kind = breaks[end - 1];
    if (kind == LINEBREAK_MUSTBREAK || kind == LINEBREAK_ALLOWBREAK) points.push_back({end, kind == LINEBREAK_MUSTBREAK});
  }
  // The end of the text is always a mandatory break; no line follows it unless the text ends with a
  // line break (then an empty last line does).
  if (!points.empty() && points.back().end == text.size() && WithoutLineEnd(text).size() == text.size())
    points.back().mandatory = false;
  return points;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Widths are measured in the font's pixels, which are the box's units at the chosen size.
class LineFiller {
 public:
  LineFiller(const Font& font, int size, float maxWidth, bool breakInsideWords)
      : m_font(font), m_size(size), m_maxWidth(maxWidth), m_breakInsideWords(breakInsideWords) {}

  // Lines of `text` between its break points; `wrap` false keeps each mandatory line whole.
  std::vector<std::string> Fill(std::string_view text, const std::vector<BreakPoint>& points, bool wrap) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    for (const BreakPoint& point : points) {
      const std::string_view piece = text.substr(start, point.end - start);
      start = point.end;
      if (wrap) AddPiece(piece, line, lines);
      else line += piece;
      if (point.mandatory) {
        lines.emplace_back(WithoutLineEnd(line));
        line.clear();
      }
    }
    lines.emplace_back(WithoutLineEnd(line));
    if (!wrap)
      for (const std::string& l : lines) m_overlong = m_overlong || !Fits(l);
    return lines;
  }

  // A piece that allows no break was wider than the box.
  bool FoundOverlong() const { return m_overlong; }
  bool BrokeInsideWord() const { return m_brokeInside; }

 private:
  bool Fits(std::string_view text) const { return m_font.MeasureWidth(text, m_size) <= m_maxWidth; }

  void AddPiece(std::string_view piece, std::string& line, std::vector<std::string>& lines) {
    std::string candidate = line + std::string(piece);
    if (Fits(WithoutTrailingSpaces(WithoutLineEnd(candidate)))) {
      line = std::move(candidate);
      return;
    }
    if (!line.empty()) lines.emplace_back(WithoutTrailingSpaces(line));
    line.assign(piece);
    if (Fits(WithoutTrailingSpaces(WithoutLineEnd(piece)))) return;
    m_overlong = true;
    if (m_breakInsideWords) line = BreakWord(piece, lines);
  }

  // Pushes the full-width pieces of a word that is too wide and returns the piece that is left
  // (a single character wider than the box stays whole). Cuts fall between grapheme clusters.
  std::string BreakWord(std::string_view word, std::vector<std::string>& lines) {
    while (!Fits(WithoutTrailingSpaces(WithoutLineEnd(word)))) {
      std::vector<size_t> ends;
      for (size_t i = 0; i < word.size();) ends.push_back(i = NextGraphemeBoundary(word, i));
      if (ends.size() <= 1) break;
      // The longest prefix that fits; at least one cluster, so the loop always moves on.
      size_t lo = 0, hi = ends.size() - 2;  // never the whole word, which does not fit
      while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (Fits(word.substr(0, ends[mid]))) lo = mid;
        else hi = mid - 1;
      }
      lines.emplace_back(word.substr(0, ends[lo]));
      word.remove_prefix(ends[lo]);
      m_brokeInside = true;
    }
    return std::string(word);
  }

  const Font& m_font;
  int m_size;
  float m_maxWidth;
  bool m_breakInsideWords;
  bool m_overlong = false;
  bool m_brokeInside = false;
};

struct SizedLayout {
  TextBlock block;
  bool overlong = false;  // some word (or unwrapped line) is wider than the box at this size
};

SizedLayout LayOutAtSize(const Font& font, std::string_view text, const std::vector<BreakPoint>& points, Vec2 box,
                         const TextLayoutSettings& s, int size, bool breakInsideWords) {
  SizedLayout result;
  TextBlock& block = result.block;
  block.fontSize = size;
  if (text.empty()) return result;

  LineFiller filler(font, size, box.x, breakInsideWords);
  std::vector<std::string> texts = filler.Fill(text, points, s.wrap);
  result.overlong = filler.FoundOverlong();
  block.brokeInsideWord = filler.BrokeInsideWord();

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
  return result;
}

// The largest size in [lo, hi] whose layout passes `good`, or nothing. Sizes below a good one are
// taken to be good too, which holds for widths and heights alike.
template <class Good>
std::optional<SizedLayout> LargestSize(int lo, int hi, const std::function<SizedLayout(int)>& layOut, Good good) {
  std::optional<SizedLayout> best;
  SizedLayout smallest = layOut(lo);
  if (!good(smallest)) return best;
  best = std::move(smallest);
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    SizedLayout layout = layOut(mid);
    if (good(layout)) {
      lo = mid;
      best = std::move(layout);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace

void SetTextLanguage(std::string name, std::string lineBreakTag) {
  CurrentLanguage() = TextLanguage{std::move(name), std::move(lineBreakTag)};
}

const std::string& GetTextLanguage() { return CurrentLanguage().name; }

TextBlock LayOutText(const Font& font, std::string_view utf8, Vec2 boxSize, const TextLayoutSettings& settings) {
  const int maxSize = std::clamp(settings.fontSize, 1, Font::kMaxPixelSize);
  const int minSize = std::clamp(settings.minSize, 1, maxSize);
  const std::vector<BreakPoint> points = BreakPoints(utf8);
  const std::function<SizedLayout(int)> layOut = [&](int size) {
    return LayOutAtSize(font, utf8, points, boxSize, settings, size, false);
  };

  // A box without width (not laid out yet) takes no wrapping and no shrinking.
  if (boxSize.x <= 0.0f) {
    TextLayoutSettings unwrapped = settings;
    unwrapped.wrap = false;
    return LayOutAtSize(font, utf8, points, boxSize, unwrapped, maxSize, false).block;
  }
  SizedLayout first = layOut(maxSize);
  if (!first.overlong && (first.block.fits || !settings.bestFit)) return std::move(first.block);
  // Best fit wants the whole text inside the box; otherwise only the words must fit its width.
  const auto good = [&](const SizedLayout& l) { return !l.overlong && (l.block.fits || !settings.bestFit); };
  if (maxSize > minSize) {
    if (std::optional<SizedLayout> found = LargestSize(minSize, maxSize - 1, layOut, good))
      return std::move(found->block);
  }
  // Even the floor is too large: the words that do not fit are cut so the text still shows.
  return LayOutAtSize(font, utf8, points, boxSize, settings, minSize, settings.wrap).block;
}

}  // namespace Engine
