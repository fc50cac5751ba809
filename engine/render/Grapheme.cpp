// Extended grapheme clusters by the Unicode segmentation rules (CR LF, controls, Extend and
// SpacingMark, ZWJ emoji sequences, regional-indicator pairs, Hangul syllables), over a generated
// table of code point ranges; and the strict UTF-8 decoder every text walk uses.
#include "engine/render/Grapheme.h"

#include <algorithm>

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

bool DecodeValidUtf8(std::string_view utf8, size_t& pos, uint32_t& codePoint) {
  codePoint = 0xFFFD;
  if (pos >= utf8.size()) return false;
  const size_t start = pos;
  const auto lead = static_cast<unsigned char>(utf8[start]);
  const size_t length = Utf8SequenceLength(lead);
  pos = start + 1;
  if (length == 1) {
    if (lead >= 0x80) return false;
    codePoint = lead;
    return true;
  }
  if (utf8.size() - start < length) return false;
  uint32_t value = lead & (0xFFu >> (length + 1));
  for (size_t i = start + 1; i < start + length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  codePoint = value;
  pos = start + length;
  return true;
}

uint32_t DecodeUtf8(std::string_view utf8, size_t& pos) {
  if (pos >= utf8.size()) return 0xFFFD;
  const size_t start = pos;
  uint32_t codePoint = 0;
  if (!DecodeValidUtf8(utf8, pos, codePoint))
    pos = std::min(utf8.size(), start + Utf8SequenceLength(static_cast<unsigned char>(utf8[start])));
  return codePoint;
}

namespace {

enum class GraphemeProperty : uint8_t {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  RegionalIndicator,
  Prepend,
  SpacingMark,
  L,
  V,
  T,
  LV,
  LVT,
  ExtendedPictographic,
};

struct PropertyRange {
  uint32_t first, last;
  GraphemeProperty property;
};

constexpr PropertyRange kRanges[] = {
#include "engine/render/GraphemeTable.inc"
};

GraphemeProperty PropertyOf(uint32_t c) {
  if (c == '\r') return GraphemeProperty::CR;
  if (c == '\n') return GraphemeProperty::LF;
  if (c == 0x200D) return GraphemeProperty::ZWJ;
  // Precomposed Hangul: every 28th syllable has no final consonant.
  if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? GraphemeProperty::LV : GraphemeProperty::LVT;
  const auto it = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                                   [](uint32_t v, const PropertyRange& r) { return v < r.first; });
  if (it == std::begin(kRanges)) return GraphemeProperty::Other;
  const PropertyRange& r = *(it - 1);
  return c <= r.last ? r.property : GraphemeProperty::Other;
}

bool IsControlLike(GraphemeProperty p) {
  return p == GraphemeProperty::Control || p == GraphemeProperty::CR || p == GraphemeProperty::LF;
}

// Whether the rules keep `next` in the cluster that `prev` ends. `pictographicThenZwj` says the
// cluster so far ends in a pictograph, any Extend, then a ZWJ; `oddRegionalIndicators`, that it ends
// in an odd run of regional indicators.
bool Joins(GraphemeProperty prev, GraphemeProperty next, bool pictographicThenZwj, bool oddRegionalIndicators) {
  using P = GraphemeProperty;
  if (prev == P::CR && next == P::LF) return true;
  if (IsControlLike(prev) || IsControlLike(next)) return false;
  if (prev == P::L && (next == P::L || next == P::V || next == P::LV || next == P::LVT)) return true;
  if ((prev == P::LV || prev == P::V) && (next == P::V || next == P::T)) return true;
  if ((prev == P::LVT || prev == P::T) && next == P::T) return true;
  if (next == P::Extend || next == P::ZWJ || next == P::SpacingMark) return true;
  if (prev == P::Prepend) return true;
  if (prev == P::ZWJ && next == P::ExtendedPictographic && pictographicThenZwj) return true;
  if (prev == P::RegionalIndicator && next == P::RegionalIndicator) return oddRegionalIndicators;
  return false;
}

}  // namespace

size_t NextGraphemeBoundary(std::string_view utf8, size_t pos) {
  if (pos >= utf8.size()) return utf8.size();
  using P = GraphemeProperty;
  // Malformed bytes step as the renderer steps them: a cut-off sequence is one character.
  uint32_t c = DecodeUtf8(utf8, pos);
  P prev = PropertyOf(c);
  bool pictographic = prev == P::ExtendedPictographic;  // a pictograph followed so far only by Extend
  bool pictographicThenZwj = false;
  bool oddRegional = prev == P::RegionalIndicator;
  while (pos < utf8.size()) {
    size_t next = pos;
    c = DecodeUtf8(utf8, next);
    const P property = PropertyOf(c);
    if (!Joins(prev, property, pictographicThenZwj, oddRegional)) break;
    pictographicThenZwj = pictographic && property == P::ZWJ;
    pictographic = property == P::ExtendedPictographic || (pictographic && property == P::Extend);
    oddRegional = property == P::RegionalIndicator && !oddRegional;
    prev = property;
    pos = next;
  }
  return pos;
}

size_t PreviousGraphemeBoundary(std::string_view utf8, size_t pos) {
  pos = std::min(pos, utf8.size());
  size_t start = 0;
  for (size_t at = 0; at < pos;) {
    const size_t next = NextGraphemeBoundary(utf8, at);
    if (next >= pos) return at;
    start = at = next;
  }
  return start;
}

size_t GraphemeCount(std::string_view utf8) {
  size_t count = 0;
  for (size_t at = 0; at < utf8.size(); at = NextGraphemeBoundary(utf8, at)) ++count;
  return count;
}

std::string_view FirstGraphemes(std::string_view utf8, size_t count) {
  size_t end = 0;
  for (size_t i = 0; i < count && end < utf8.size(); ++i) end = NextGraphemeBoundary(utf8, end);
  return utf8.substr(0, end);
}

bool ExtendsGrapheme(uint32_t codePoint) {
  const GraphemeProperty p = PropertyOf(codePoint);
  return p == GraphemeProperty::Extend || p == GraphemeProperty::ZWJ || p == GraphemeProperty::SpacingMark;
}

}  // namespace Engine
