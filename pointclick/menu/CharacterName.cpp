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

// `text` without blank code points at its start and end.
std::string_view Trimmed(std::string_view text) {
  size_t first = 0;
  while (first < text.size()) {
    size_t next = first;
    if (!IsBlank(Engine::DecodeUtf8(text, next))) break;
    first = next;
  }
  text.remove_prefix(first);
  while (!text.empty()) {
    const size_t start = Engine::PreviousGraphemeBoundary(text, text.size());
    size_t pos = start;
    if (!IsBlank(Engine::DecodeUtf8(text, pos)) || pos != text.size()) break;
    text = text.substr(0, start);
  }
  return text;
}

}  // namespace

std::optional<std::string> CharacterName::Clean(std::string_view typed) {
  const std::string kept = KeptCodePoints(typed);
  const std::string_view visible = Trimmed(kept);
  if (visible.empty()) return std::nullopt;
  // A cut may end on blanks.
  return std::string(Trimmed(Engine::FirstGraphemes(visible, MaxCharacters)));
}

}  // namespace Orvane::PointClick
