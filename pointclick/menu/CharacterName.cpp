// Cleaning a typed name: decoding through the engine's strict decoder, then trimming and the cap.
#include "pointclick/menu/CharacterName.h"

#include <cstdint>

#include "engine/render/Grapheme.h"

namespace Orvane::PointClick {

namespace {

bool IsControl(uint32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool IsBlank(uint32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

// The well-formed, non-control code points of `typed`.
std::string KeptCodePoints(std::string_view typed) {
  std::string kept;
  for (size_t pos = 0; pos < typed.size();) {
    const size_t start = pos;
    uint32_t c = 0;
    if (Engine::DecodeValidUtf8(typed, pos, c) && !IsControl(c)) kept.append(typed.substr(start, pos - start));
  }
  return kept;
}

// Code points that join the one before them and draw nothing: joiners, variation selectors, tags.
// Behind a blank they are blank too; at the very start they join nothing.
bool IsInvisibleJoiner(uint32_t c) {
  return c == 0x034F || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

// Where the code point that ends at `end` starts (`text` is well-formed).
size_t PreviousCodePoint(std::string_view text, size_t end) {
  size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return start;
}

uint32_t CodePointAt(std::string_view text, size_t pos) { return Engine::DecodeUtf8(text, pos); }

// `text` without blanks at its start and end. The end is trimmed by code point, not by cluster:
// a blank can end a cluster (after a prepended mark), and a cut can leave one there.
std::string_view Trimmed(std::string_view text) {
  size_t first = 0;
  while (first < text.size()) {
    size_t next = first;
    const uint32_t c = Engine::DecodeUtf8(text, next);
    if (!IsBlank(c) && !IsInvisibleJoiner(c)) break;
    first = next;
  }
  text.remove_prefix(first);
  while (!text.empty()) {
    size_t start = PreviousCodePoint(text, text.size());
    while (start > 0 && IsInvisibleJoiner(CodePointAt(text, start))) start = PreviousCodePoint(text, start);
    if (!IsBlank(CodePointAt(text, start))) break;
    text = text.substr(0, start);
  }
  return text;
}

}  // namespace

std::optional<std::string> CharacterName::Clean(std::string_view typed) {
  const std::string kept = KeptCodePoints(typed);
  const std::string_view visible = Trimmed(kept);
  if (visible.empty()) return std::nullopt;
  // A cut may end on blanks, of any kind.
  return std::string(Trimmed(Engine::FirstGraphemes(visible, MaxCharacters)));
}

}  // namespace Orvane::PointClick
