// What a typed character name becomes before it is kept: trimmed, without control characters, at
// most MaxCharacters characters as a reader counts them (grapheme clusters: a letter with its
// accent, a whole emoji); nothing when no visible text is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::PointClick {

class CharacterName {
 public:
  CharacterName() = delete;

  // What fits the places the name is shown in (the keeper's letter among them).
  static constexpr int MaxCharacters = 24;

  // Invalid UTF-8 bytes are dropped with the control characters.
  static std::optional<std::string> Clean(std::string_view typed);
};

}  // namespace Orvane::PointClick
