// String helpers: the id comparison, matching kinds, standardising, and shortening with "..."
// counted in 16-bit text units.
#include "orvane/core/StringExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvane::Core::ComparisonType;
namespace StringExt = Orvane::Core::StringExt;

// Runs tables of inputs through the StringExt helpers and compares each result with the expected
// value. Where rows share one test, the failure message prints the inputs, because a bare mismatch
// would not say which row broke. The rows concentrate on boundaries: empty strings, letter case, a
// text exactly at the limit, and characters that take several bytes.
TEST(StringExt, IsEqualNeedsTwoNonEmptyStringsOfOneLengthEqualIgnoringCase) {
  struct Case {
    const char* lhs;
    const char* rhs;
    bool equal;
  };
  const Case cases[] = {
      {"onShow", "ONSHOW", true}, {"onshow", "onshow", true}, {"", "", false},       {"a", "", false},
      {"", "a", false},           {"onshow", "onshow ", false}, {"tw_1", "TW_1", true}, {"abc", "abd", false},
      {"[", "{", false},  // not letters: no case to fold
  };
  for (const Case& c : cases) EXPECT_EQ(StringExt::IsEqual(c.lhs, c.rhs), c.equal) << c.lhs << " / " << c.rhs;
}

// Letter case is treated differently by kind: Match and NotEqual ignore it, while Contain respects
// it, so "OR_K" is not found in "door_key".
TEST(StringExt, MatchesByKind) {
  struct Case {
    const char* lhs;
    const char* rhs;
    ComparisonType type;
    bool result;
  };
  // The last row follows from IsEqual refusing empty strings: two empty texts are not equal, so
  // NotEqual answers true for them.
  const Case cases[] = {
      {"Door_Key", "door_key", ComparisonType::Match, true},    {"door_key", "door", ComparisonType::Match, false},
      {"door_key", "or_k", ComparisonType::Contain, true},      {"door_key", "OR_K", ComparisonType::Contain, false},
      {"door_key", "door", ComparisonType::StartsWith, true},   {"door_key", "key", ComparisonType::StartsWith, false},
      {"door_key", "key", ComparisonType::EndsWith, true},      {"door_key", "door", ComparisonType::EndsWith, false},
      {"door_key", "DOOR_KEY", ComparisonType::NotEqual, false}, {"door_key", "door", ComparisonType::NotEqual, true},
      {"", "", ComparisonType::NotEqual, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringExt::Matches(c.lhs, c.rhs, c.type), c.result)
        << c.lhs << " / " << c.rhs << " kind " << static_cast<int>(c.type);
}

// Only the ends are trimmed, so the space inside "la mp" survives and keeps it different from
// "lamp". Unlike IsEqual, CheckEquals accepts two texts that are both empty once trimmed.
TEST(StringExt, StandardizeTrimsAndLowersAndCheckEqualsComparesThat) {
  EXPECT_EQ(StringExt::Standardize("  Hello World \t\n"), "hello world");
  EXPECT_EQ(StringExt::Standardize("   "), "");
  EXPECT_TRUE(StringExt::CheckEquals(" Lamp ", "lamp"));
  EXPECT_FALSE(StringExt::CheckEquals("lamp", "la mp"));
  EXPECT_TRUE(StringExt::CheckEquals("", "  "));
}

TEST(StringExt, IsEmptyAndEndsWithMulti) {
  EXPECT_TRUE(StringExt::IsEmpty(""));
  // The cast picks the overload, since a bare nullptr does not say which string type is meant.
  EXPECT_TRUE(StringExt::IsEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExt::IsEmpty(std::string()));
  EXPECT_FALSE(StringExt::IsEmpty(" "));

  const std::vector<std::string> extensions{".png", ".svg"};
  EXPECT_TRUE(StringExt::EndsWithMulti("key.svg", extensions));
  EXPECT_FALSE(StringExt::EndsWithMulti("key.jpg", extensions));
  // With no endings to try, nothing can match, so an empty list gives false.
  EXPECT_FALSE(StringExt::EndsWithMulti("key.png", std::vector<std::string>{}));
}

// A text with fewer units than the limit comes back unchanged; otherwise whole characters are kept
// while they fit and "..." is added on top of the limit. With limit 3, the emoji (2 units) and "a"
// (1 unit) fill it, and "b" is dropped. A zero or negative limit keeps no characters.
TEST(StringExt, EllipsisShortensFromTheLimitOnAndAlsoAtExactlyTheLimit) {
  struct Case {
    const char* text;
    int limit;
    const char* out;
  };
  const Case cases[] = {
      {"abcdef", 3, "abc..."}, {"abc", 3, "abc..."},  // a text of exactly the limit gets "..." too
      {"ab", 3, "ab"},         {"", 3, ""},         {"abc", 0, "..."},
      {"abc", -2, "..."},      {"h\xC3\xA9llo", 2, "h\xC3\xA9..."},  // é: two bytes, one text unit
      {"\xF0\x9F\x98\x80" "ab", 3, "\xF0\x9F\x98\x80" "a..."},       // beyond the basic plane: two units
      {"\xF0\x9F\x98\x80" "ab", 1, "..."},  // half a character does not fit
      {"\xF0\x9F\x98\x80" "a", 4, "\xF0\x9F\x98\x80" "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExt::Ellipsis(c.text, c.limit), c.out) << c.text << " / " << c.limit;
}

TEST(StringExt, Utf16LengthCountsTextUnits) {
  EXPECT_EQ(StringExt::Utf16Length("abc"), 3u);
  EXPECT_EQ(StringExt::Utf16Length("\xC3\xA9\xE4\xB8\xAD"), 2u);  // é and a CJK character
  EXPECT_EQ(StringExt::Utf16Length("\xF0\x9F\x98\x80"), 2u);
  // The stray FF counts one, and the two bytes of the unfinished character count one each, which
  // makes 3.
  EXPECT_EQ(StringExt::Utf16Length("\xFF\xE4\xB8"), 3u);  // broken bytes count one each
}
