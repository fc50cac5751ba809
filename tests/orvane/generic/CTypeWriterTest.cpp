// The typewriter: the documented "Hi" timeline, queued texts appended to what was revealed, the
// idle answer, clearing, a new duration, and UTF-8 text revealed a whole code point at a time.
#include "orvane/generic/CTypeWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvane::Generic::CTypeWriter;

namespace {

struct Step {
  bool result;
  std::string text;
  bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Step& s) {
  return os << (s.result ? "true " : "false ") << '"' << s.text << '"';
}

std::vector<Step> Calls(CTypeWriter& writer, int calls, float dt) {
  std::vector<Step> steps;
  for (int i = 0; i < calls; ++i) {
    std::string txt = "stale";
    const bool result = writer.Write(dt, txt);
    steps.push_back({result, txt});
  }
  return steps;
}

}  // namespace

TEST(CTypeWriter, RevealsHiOneCharacterPerTimerRunThenGoesIdle) {
  CTypeWriter writer(0.05f);
  EXPECT_FALSE(writer.IsTyping());
  writer.AddText("Hi");
  EXPECT_TRUE(writer.IsTyping());

  EXPECT_EQ(Calls(writer, 1, 0.0f), (std::vector<Step>{{true, ""}}));  // the call that starts the text
  EXPECT_EQ(Calls(writer, 1, 0.05f), (std::vector<Step>{{true, ""}}));  // exactly the duration: not yet out
  EXPECT_EQ(Calls(writer, 1, 0.01f), (std::vector<Step>{{true, "H"}}));
  // At most one character per call, however long the call.
  EXPECT_EQ(Calls(writer, 1, 1.0f), (std::vector<Step>{{true, "Hi"}}));
  EXPECT_FALSE(writer.IsTyping());
  EXPECT_EQ(Calls(writer, 2, 1.0f), (std::vector<Step>{{false, ""}, {false, ""}}));
}

TEST(CTypeWriter, QueuedTextsAreAppendedToWhatWasRevealedUntilCleared) {
  CTypeWriter writer(0.1f);
  writer.AddText("ab");
  writer.AddText("c");
  EXPECT_EQ(Calls(writer, 6, 0.2f),
            (std::vector<Step>{{true, ""}, {true, "a"}, {true, "ab"}, {true, "ab"}, {true, "abc"}, {false, ""}}));

  writer.AddText("d");
  EXPECT_EQ(Calls(writer, 2, 0.2f), (std::vector<Step>{{true, "abc"}, {true, "abcd"}}));

  writer.AddText("ef");
  Calls(writer, 2, 0.2f);  // "e" revealed, "f" pending
  writer.AddText("gh");
  writer.Clear();
  EXPECT_FALSE(writer.IsTyping());
  EXPECT_EQ(Calls(writer, 1, 0.2f), (std::vector<Step>{{false, ""}}));
  writer.AddText("x");
  EXPECT_EQ(Calls(writer, 2, 0.2f), (std::vector<Step>{{true, ""}, {true, "x"}}));
}

TEST(CTypeWriter, AnEmptyTextStartsAndEndsWithoutRevealingAnything) {
  CTypeWriter writer(0.1f);
  writer.AddText("");
  writer.AddText("z");
  EXPECT_EQ(Calls(writer, 3, 0.2f), (std::vector<Step>{{true, ""}, {true, ""}, {true, "z"}}));
}

TEST(CTypeWriter, SetDurationGivesANewTimer) {
  CTypeWriter writer(10.0f);
  writer.AddText("ok");
  Calls(writer, 2, 5.0f);  // started, and half way to the first character
  writer.SetDuration(0.5f);
  EXPECT_EQ(Calls(writer, 2, 0.3f), (std::vector<Step>{{true, ""}, {true, "o"}}));
}

struct Utf8Case {
  const char* name;
  std::string text;
  std::vector<std::string> prefixes;  // what is revealed after each character
};

class TypeWriterUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(TypeWriterUtf8, RevealsWholeCharacters) {
  CTypeWriter writer(0.01f);
  writer.AddText(GetParam().text);
  std::string txt;
  ASSERT_TRUE(writer.Write(0.0f, txt));
  std::vector<std::string> revealed;
  while (writer.Write(0.02f, txt) && revealed.size() < 20) revealed.push_back(txt);
  EXPECT_EQ(revealed, GetParam().prefixes);
}

INSTANTIATE_TEST_SUITE_P(
    CTypeWriter, TypeWriterUtf8,
    ::testing::Values(
        Utf8Case{"Cjk", "\xE8\xB0\x9C\xE9\xA2\x98", {"\xE8\xB0\x9C", "\xE8\xB0\x9C\xE9\xA2\x98"}},
        Utf8Case{"Mixed", "a\xC3\xA9\xF0\x9F\x94\x91", {"a", "a\xC3\xA9", "a\xC3\xA9\xF0\x9F\x94\x91"}},
        // What a reader sees as one character comes at once: a letter with its accent, a flag, a
        // joined emoji.
        Utf8Case{"Clusters", "e\u0301\U0001F1EB\U0001F1F7\U0001F469\u200D\U0001F467",
                 {"e\u0301", "e\u0301\U0001F1EB\U0001F1F7",
                  "e\u0301\U0001F1EB\U0001F1F7\U0001F469\u200D\U0001F467"}},
        // A stray continuation byte is a character of its own; a cut-off sequence at the end is
        // revealed as what is left of it.
        Utf8Case{"Broken", "\x80z\xE8\xB0", {"\x80", "\x80z", "\x80z\xE8\xB0"}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });
