#include "pointclick/menu/CharacterName.h"

#include <cstdint>
#include <vector>

namespace Orvane::PointClick {

namespace {

// The code points of well-formed UTF-8, with their bytes; ill-formed bytes are skipped.
struct CodePoint {
  uint32_t value;
  std::string_view bytes;
};

std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    uint32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    bool ok = true;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      value = (value << 6) | (next & 0x3F);
    }
    const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (!ok || value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      ++i;
      continue;
    }
    out.push_back({value, text.substr(i, length)});
    i += length;
  }
  return out;
}

bool IsControl(uint32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool IsBlank(uint32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::optional<std::string> CharacterName::Clean(std::string_view typed) {
  std::vector<CodePoint> kept;
  for (const CodePoint& c : Decode(typed))
    if (!IsControl(c.value)) kept.push_back(c);
  size_t first = 0, last = kept.size();
  while (first < last && IsBlank(kept[first].value)) ++first;
  while (last > first && IsBlank(kept[last - 1].value)) --last;
  if (first == last) return std::nullopt;

  std::string name;
  int units = 0;
  for (size_t i = first; i < last; ++i) {
    const int needed = kept[i].value >= 0x10000 ? 2 : 1;
    if (units + needed > MaxUnits) break;
    units += needed;
    name += kept[i].bytes;
  }
  // A cut may end on blanks.
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace Orvane::PointClick
