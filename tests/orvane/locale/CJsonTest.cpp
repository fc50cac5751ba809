// The locale table reader: the character walk on well-formed tables, white space, texts taken as
// they are (no escapes), misread number values, repeated ids, CJK text, and texts cut off anywhere.
#include "orvane/serialization/CJson.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Orvane::Serialization::CJson;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

// The text in a heap block of exactly its size, so that a read past its end is caught by the
// address sanitizer (a std::string would have a terminator there).
struct ExactText {
  explicit ExactText(const std::string& text) : size(text.size()), bytes(new char[text.size()]) {
    std::copy(text.begin(), text.end(), bytes.get());
  }
  std::string_view View() const { return {bytes.get(), size}; }
  size_t size;
  std::unique_ptr<char[]> bytes;
};

struct Read {
  Pairs pairs;
  std::vector<std::string> problems;
};

Read ReadExact(const std::string& text) {
  const ExactText exact(text);
  CJson::ReadResult result = CJson::Read(exact.View());
  Read out;
  for (CJson::Entry& e : result.entries) out.pairs.emplace_back(std::move(e.key), std::move(e.value));
  out.problems = std::move(result.problems);
  return out;
}

struct Case {
  const char* name;
  std::string text;
  Pairs expected;
  bool clean;  // read without a problem
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

class CJsonCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(CJsonCases, ReadsTheExpectedPairs) {
  const Case& c = GetParam();
  const Read read = ReadExact(c.text);
  EXPECT_EQ(read.pairs, c.expected);
  EXPECT_EQ(read.problems.empty(), c.clean) << (read.problems.empty() ? "no problem" : read.problems.front());
}

INSTANTIATE_TEST_SUITE_P(
    WellFormed, CJsonCases,
    ::testing::Values(
        Case{"compact", R"({"a":"b","c":"d"})", {{"a", "b"}, {"c", "d"}}, true},
        Case{"spaced", "{\n  \"menu_play\" : \"Play\",\r\n\t\"menu_reset\":\t\"Reset\"\n}\n",
             {{"menu_play", "Play"}, {"menu_reset", "Reset"}}, true},
        Case{"line breaks around the colon", "{\"a\"\n:\n\"b\"}", {{"a", "b"}}, true},
        Case{"empty key and text", R"({"":"","k":""})", {{"", ""}, {"k", ""}}, true},
        Case{"empty object", "{}", {}, true},
        // Backslashes are ordinary characters: a backslash-n stays two characters.
        Case{"backslash n", R"({"a":"one\ntwo"})", {{"a", "one\\ntwo"}}, true},
        Case{"backslash before a quote ends the text", R"({"a":"x\","b":"y"})", {{"a", "x\\"}, {"b", "y"}}, true},
        Case{"real line break inside a text", "{\"a\":\"one\ntwo\"}", {{"a", "one\ntwo"}}, true},
        Case{"typographic quotes and apostrophes", R"({"a":"“Brackmere” keeper’s lamp's"})",
             {{"a", "“Brackmere” keeper’s lamp's"}}, true},
        Case{"cjk and combining marks", R"({"ch":"守塔人的灯熄灭了。","jp":"読み込み中…","ru":"ру́сский"})",
             {{"ch", "守塔人的灯熄灭了。"}, {"jp", "読み込み中…"}, {"ru", "ру\u0301сский"}}, true},
        Case{"byte order mark", "\xEF\xBB\xBF{\"a\":\"b\"}", {{"a", "b"}}, true}),
    CaseName);

// The authored form has only string values: a number is misread up to the next quote, and the
// rest of the table goes astray with it.
INSTANTIATE_TEST_SUITE_P(
    Misread, CJsonCases,
    ::testing::Values(Case{"number value", R"({"a": 5, "b": "x"})", {{"a", ", "}}, false},
                      Case{"number value last", R"({"b": "x", "a": 5})", {{"b", "x"}}, false}),
    CaseName);

// Cut-off and malformed tables: never read past the end, drop the unfinished pair, keep the
// complete pairs before it.
INSTANTIATE_TEST_SUITE_P(
    CutOff, CJsonCases,
    ::testing::Values(Case{"empty", "", {}, false},                                   //
                      Case{"brace", "{", {}, false},                                  //
                      Case{"open key", R"({"a)", {}, false},                          //
                      Case{"key only", R"({"a")", {}, false},                         //
                      Case{"key and space", "{\"a\"  ", {}, false},                   //
                      Case{"separator", R"({"a":)", {}, false},                       //
                      Case{"separator and space", "{\"a\": ", {}, false},             //
                      Case{"open value quote", R"({"a":")", {}, false},               //
                      Case{"open value", R"({"a":"b)", {}, false},                    //
                      Case{"no separator", R"({"a" "b"})", {}, false},                //
                      Case{"complete pair kept", R"({"a":"b","c":"d)", {{"a", "b"}}, false},
                      Case{"no closing brace", R"({"a":"b")", {{"a", "b"}}, false},
                      Case{"no opening brace", R"("a":"b"})", {}, false},
                      Case{"white space only", " \n\t", {}, false}),
    CaseName);

// The value taken on trust is still read as before, but the first problem names its line and key,
// not the key the misread rest of the table makes up.
TEST(CJson, AValueWithoutQuotesIsReportedOnItsLine) {
  const Read read = ReadExact("{\n  \"a\": \"x\",\n  \"b\": 5,\n  \"c\": \"y\"\n}");
  EXPECT_EQ(read.pairs, (Pairs{{"a", "x"}, {"b", ",\n  "}}));
  ASSERT_FALSE(read.problems.empty());
  EXPECT_EQ(read.problems.front(), "line 3: the value of \"b\" is not quoted");
}

TEST(CJson, ProblemsSayWhereTheTextWasCutOff) {
  EXPECT_EQ(ReadExact(R"({"a":"b)").problems, (std::vector<std::string>{"the text ends inside the value of \"a\""}));
  EXPECT_EQ(ReadExact(R"({"a)").problems, (std::vector<std::string>{"the text ends inside a key"}));
  EXPECT_EQ(ReadExact("").problems, (std::vector<std::string>{"the text is empty"}));
}

TEST(CJson, DeserializeKeepsTheFirstTextOfARepeatedIdAndNamesIt) {
  std::vector<std::string> repeated;
  const auto table = CJson::Deserialize(R"({"a":"first","b":"x","a":"second","a":"third"})", &repeated);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("a"), "first");
  EXPECT_EQ(table.at("b"), "x");
  EXPECT_EQ(repeated, (std::vector<std::string>{"a", "a"}));
  // Without a list the repeats are still dropped.
  EXPECT_EQ(CJson::Deserialize(R"({"a":"1","a":"2"})").at("a"), "1");
}
