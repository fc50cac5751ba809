// What a typed character name becomes before it is kept: trimmed, without control characters, at
// most MaxUnits UTF-16 units (never splitting a character); nothing when no visible text is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::PointClick {

class CharacterName {
 public:
  CharacterName() = delete;

  // What fits the places the name is shown in.
  static constexpr int MaxUnits = 24;

  // Invalid UTF-8 bytes are dropped with the control characters.
  static std::optional<std::string> Clean(std::string_view typed);
};

}  // namespace Orvane::PointClick
