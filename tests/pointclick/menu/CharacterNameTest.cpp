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
  // Each of these is one character to a reader, though several code points.
  const std::string emoji = "\xF0\x9F\x8C\x8A";                                  // a wave
  const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // woman ZWJ girl
  const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                 // two regional indicators
  const std::string accented = "e\xCC\x81";                                      // e + combining acute
  std::string accents;
  for (int i = 0; i < 30; ++i) accents += accented;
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
      {"an emoji is one character", std::string(23, 'x') + emoji + "y", std::string(23, 'x') + emoji},
      {"a joined emoji is one character", std::string(23, 'x') + family + "y", std::string(23, 'x') + family},
      {"a flag is one character", std::string(23, 'x') + flag + flag, std::string(23, 'x') + flag},
      {"a letter keeps its accent at the cut", accents, accents.substr(0, 24 * accented.size())},
      {"a cut does not leave a trailing space", std::string(23, 'x') + " yz", std::string(23, 'x')},
      {"nor an ideographic space", std::string(23, 'x') + "\xE3\x80\x80yz", std::string(23, 'x')},
      {"nor a no-break space", std::string(23, 'x') + "\xC2\xA0yz", std::string(23, 'x')},
      // A prepended mark joins the blank after it into one cluster: the blank still goes.
      {"nor a blank closing a cluster", std::string(23, 'x') + "\xD8\x80\xE3\x80\x80yz", std::string(23, 'x') + "\xD8\x80"},
      {"nor a blank with a joiner", "Ann\xC2\xA0\xE2\x80\x8D", "Ann"},
      {"a joiner at the start joins nothing", "\xE2\x80\x8D Ann", "Ann"},
      {"an accent on a blank is drawn and kept", "Ann \xCC\x81", "Ann \xCC\x81"},
      {"an emoji keeps its presentation selector", "Ann \xE2\x9D\xA4\xEF\xB8\x8F", "Ann \xE2\x9D\xA4\xEF\xB8\x8F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterName::Clean(c.typed), c.kept) << c.what;
    // A kept name is kept as it is.
    if (c.kept) {
      EXPECT_EQ(CharacterName::Clean(*c.kept), c.kept) << c.what;
    }
  }
}

}  // namespace
