// The name rules: a kept name is well-formed UTF-8, trimmed of every Unicode blank, free of control
// characters, at most the cap in grapheme clusters, and cleaning it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/render/Grapheme.h"
#include "pointclick/menu/CharacterName.h"

namespace {

using Orvane::PointClick::CharacterName;

// Unicode's White_Space, written out here rather than borrowed from the rules under test.
bool IsWhiteSpace(uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsControl(uint32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> name = CharacterName::Clean(typed);
  if (!name) return 0;
  Fuzz::Check(!name->empty(), "a kept name is empty");
  uint32_t first = 0, last = 0;
  for (size_t pos = 0; pos < name->size();) {
    const bool atStart = pos == 0;
    uint32_t c = 0;
    Fuzz::Check(Engine::DecodeValidUtf8(*name, pos, c), "a kept name is not well-formed UTF-8");
    Fuzz::Check(!IsControl(c), "a kept name holds a control character");
    if (atStart) first = c;
    last = c;
  }
  Fuzz::Check(!IsWhiteSpace(first), "a kept name starts with a blank");
  Fuzz::Check(!IsWhiteSpace(last), "a kept name ends with a blank");
  Fuzz::Check(Engine::GraphemeCount(*name) <= static_cast<size_t>(CharacterName::MaxCharacters),
              "a kept name is longer than the cap");
  if (CharacterName::Clean(*name) != name) Fuzz::Fail("cleaning a kept name changes it: " + *name);
  return 0;
}
