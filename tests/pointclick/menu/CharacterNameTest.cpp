// Cleaning a typed character name: what is kept, what is refused, and where a long name is cut.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pointclick/menu/CharacterName.h"

namespace {

using Orvane::PointClick::CharacterName;

TEST(CharacterName, TypedNamesBecomeWhatIsKeptOrNothing) {
  struct Case {
    const char* what;
    std::string typed;
    std::optional<std::string> kept;
  };
  const std::string emoji = "\xF0\x9F\x8C\x8A";  // a wave: two UTF-16 units
  const Case cases[] = {
      {"empty", "", std::nullopt},
      {"spaces only", "   ", std::nullopt},
      {"other blanks only", "\xE3\x80\x80\xC2\xA0\t\n", std::nullopt},
      {"trimmed", " Ann ", "Ann"},
      {"inner spaces kept", "Ann  Lee", "Ann  Lee"},
      {"quotes and backslashes kept", R"(A"b\c)", R"(A"b\c)"},
      {"control characters dropped", "A\tB\nC\x7F" "D\x1B", "ABCD"},
      {"Cyrillic and CJK", "Мария 美咲", "Мария 美咲"},
      {"combining accent stays", "Jose\xCC\x81", "Jose\xCC\x81"},
      {"bad bytes dropped", "Ev\xFF" "a\xC3", "Eva"},
      {"overlong encoding dropped", "A\xC0\xAF" "B", "AB"},
      {"200 letters cut to 24", std::string(200, 'x'), std::string(24, 'x')},
      {"an emoji is never split", std::string(23, 'x') + emoji, std::string(23, 'x')},
      {"an emoji that fits stays", std::string(22, 'x') + emoji, std::string(22, 'x') + emoji},
      {"a cut does not leave a trailing space", std::string(23, 'x') + " yz", std::string(23, 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(CharacterName::Clean(c.typed), c.kept) << c.what;
}

}  // namespace
