// A puzzle's state kept in a tag of its record: the lists of numbers read back as written, and a
// tag that a hand-edited or damaged save holds is refused with the field that does not fit.
#include "orvane/puzzle/RecordTag.h"

#include <gtest/gtest.h>

using namespace Orvane::Puzzle;

TEST(RecordTagTest, ReadsListsOfNumbersBelowTheLimitAndRefusesAnyOther) {
  struct Case {
    const char* text;
    bool read;
    std::vector<int32_t> numbers;
  };
  for (const Case& c : std::vector<Case>{
           {"", true, {}},
           {"0", true, {0}},
           {"3,0,2", true, {3, 0, 2}},
           {"003", true, {3}},
           {"4", false, {}},          // the limit is 4
           {"1,,2", false, {}},       // an empty field
           {"1,2,", true, {1, 2}},    // a trailing comma ends the list
           {"-1", false, {}},
           {"1 ", false, {}},
           {"a", false, {}},
           {"99999999999", false, {}}, // would overflow
       }) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto numbers = RecordTag::ReadNumbers(c.text, 4, error);
    EXPECT_EQ(numbers.has_value(), c.read);
    EXPECT_EQ(error.empty(), c.read) << error;
    if (numbers) {
      EXPECT_EQ(*numbers, c.numbers);
    }
  }
}

TEST(RecordTagTest, WriteSetsTheOneTagOfItsPrefixAndLeavesTheOthers) {
  std::vector<std::string> tags = {"key", "tiles:1,0"};
  RecordTag::Write(tags, "tiles:", RecordTag::WriteNumbers({0, 1}));
  RecordTag::Write(tags, "pegs:", "2");
  EXPECT_EQ(tags, (std::vector<std::string>{"key", "tiles:0,1", "pegs:2"}));
  EXPECT_EQ(*RecordTag::Find(tags, "pegs:"), "pegs:2");
  RecordTag::Remove(tags, "tiles:");
  EXPECT_EQ(tags, (std::vector<std::string>{"key", "pegs:2"}));
  EXPECT_EQ(RecordTag::Find(tags, "tiles:"), tags.end());
}
