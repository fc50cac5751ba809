// The combination knob's and the rotary dial's rules: tables of releases and dialled digits, the
// knob's angles compared on the circle (355 met at 2, 0 met at 359.99997, turns past 360 and below
// 0), a combination that wrong releases never undo, the dial's number started over on a mistake,
// bad locks refused with their reason, and the search solving the house's number.
#include "orvane/puzzle/types/dial/ComboRotationRules.h"
#include "orvane/puzzle/types/dial/DialRules.h"

#include <gtest/gtest.h>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// One knob wanting 355, one wanting 0 (the default leeway of 10), both standing at 0 unhit.
constexpr const char* k355 = R"({"knobs":[{"combination":[355],"next":0,"angle":0}]})";
constexpr const char* kZero = R"({"knobs":[{"combination":[0],"next":0,"angle":90}]})";
// The mailbox's house number 3-0-7 on a knob with ten digits round it, clockwise from the top.
constexpr const char* kHouse = R"({"knobs":[{"combination":[252,0,108],"next":0,"angle":0}]})";

TEST(ComboRotationRulesTest, ReleasesAreJudgedOnTheCircle) {
  ExpectPositions(ComboRotationRules(), {
      {"unhit at its start", k355, nullptr, false, false},
      {"2 meets 355 across 0", k355, R"({"knob":0,"release":2})", false, true},
      {"9 degrees past 355 counts", k355, R"({"knob":0,"release":4})", false, true},
      {"10 degrees past does not", k355, R"({"knob":0,"release":5})", false, false},
      {"10 degrees short does not", k355, R"({"knob":0,"release":345})", false, false},
      {"340 misses 355", k355, R"({"knob":0,"release":340})", false, false},
      {"-5 is 355", k355, R"({"knob":0,"release":-5})", false, true},
      {"two turns and 355", k355, R"({"knob":0,"release":1075})", false, true},
      {"359.99997 counts as 0", kZero, R"({"knob":0,"release":359.99997})", false, true},
      {"358 meets 0", kZero, R"({"knob":0,"release":358})", false, true},
      {"720 is 0", kZero, R"({"knob":0,"release":720})", false, true},
      {"-450 is 270, far from 0", kZero, R"({"knob":0,"release":-450})", false, false},
      {"9.6 reads as 10, on the excluded bound", kZero, R"({"knob":0,"release":9.6})", false, false},
      {"9.4 reads as 9", kZero, R"({"knob":0,"release":9.4})", false, true},
      {"the first digit alone does not open it", kHouse, R"({"knob":0,"release":252})", false, false},
      {"the last digit first does nothing", kHouse, R"({"knob":0,"release":108})", false, false},
      {"the last digit after two", R"({"knobs":[{"combination":[252,0,108],"next":2,"angle":0}]})",
       R"({"knob":0,"release":110})", false, true},
      {"every knob must be through", R"({"knobs":[{"combination":[10],"next":1},{"combination":[20],"next":0}]})",
       R"({"knob":1,"release":25})", false, true},
      {"one knob through is not enough", R"({"knobs":[{"combination":[10],"next":1},{"combination":[20],"next":0}]})",
       R"({"knob":1,"release":45})", false, false},
      {"a knob that does not exist", k355, R"({"knob":1,"release":355})", true, false},
      {"a narrower leeway", R"({"knobs":[{"combination":[100],"leeway":3}]})", R"({"knob":0,"release":97})", false, false},
  }, /*sampled=*/true);
}

// Wrong releases between the right ones are forgiven: the combination never starts over.
TEST(ComboRotationRulesTest, WrongReleasesBetweenTheDigitsNeverRestartTheCombination) {
  const ComboRotationRules rules;
  RulesJson state = *rules.ReadState(J(kHouse)).value;
  const struct {
    float release;
    int next;
  } steps[] = {{300, 0}, {250, 1}, {200, 1}, {251, 1}, {2, 2}, {0, 2}, {90, 2}, {115, 3}, {252, 3}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.release);
    const RulesOutcome<RulesJson> out = rules.Apply(state, {{"knob", 0}, {"release", s.release}});
    ASSERT_TRUE(out.next) << out.refusal;
    state = *out.next;
    EXPECT_EQ(state["knobs"][0]["next"].get<int>(), s.next);
    EXPECT_FLOAT_EQ(state["knobs"][0]["angle"].get<float>(), s.release);
  }
  EXPECT_TRUE(rules.IsSolved(state));
}

TEST(ComboRotationRulesTest, TheSearchOpensTheMailboxInThreeReleases) {
  const ComboRotationRules rules;
  const RulesSolution solution = rules.Solve(*rules.ReadState(J(kHouse)).value);
  ASSERT_TRUE(solution.found) << solution.why;
  ASSERT_EQ(solution.moves.size(), 3u);
  // A knob with a leeway narrower than the search's stops is still solved at its own angles.
  const RulesSolution narrow = rules.Solve(*rules.ReadState(J(R"({"knobs":[{"combination":[123.5, 5],"leeway":1}]})")).value);
  ASSERT_TRUE(narrow.found) << narrow.why;
  EXPECT_EQ(narrow.moves.size(), 2u);
}

TEST(ComboRotationRulesTest, BadLocksAndReleasesAreRefusedWithTheirReason) {
  ExpectBadInput(ComboRotationRules(), {
      {R"({"knobs":[]})", false, "1 to 16 knobs"},
      {R"({"knobs":[{"combination":[]}]})", false, "list of 1 to 64 angles"},
      {R"({"knobs":[{"combination":["up"]}]})", false, "must be a number"},
      {R"({"knobs":[{"combination":[10],"leeway":0}]})", false, "above 0"},
      {R"({"knobs":[{"combination":[10],"leeway":200}]})", false, "at most 180"},
      // The index of the next angle is checked against the combination.
      {R"({"knobs":[{"combination":[10,20],"next":3}]})", false, "0 to 2"},
      {R"({"knobs":[{"combination":[10],"next":-1}]})", false, "\"next\""},
      {R"({"knobs":[{"combination":[10],"angle":1e300}]})", false, "\"angle\""},
      {R"({"knob":0})", true, "{\"knob\": n, \"release\": degrees}"},
      {R"({"knob":0,"release":"up"})", true, "{\"knob\": n, \"release\": degrees}"},
  });
}

// The house's number on a dial with ten holes, 1 to 9 and 0.
constexpr const char* kPi = R"({"number":[3,1,4],"holes":[1,2,3,4,5,6,7,8,9,0],"matched":0})";

TEST(DialRulesTest, DigitsAreMatchedInOrder) {
  ExpectPositions(DialRules(), {
      {"nothing dialled", kPi, nullptr, false, false},
      {"the last digit", R"({"number":[3,1,4],"holes":[1,2,3,4,5,6,7,8,9,0],"matched":2})", R"({"dial":4})", false, true},
      {"a wrong last digit", R"({"number":[3,1,4],"holes":[1,2,3,4,5,6,7,8,9,0],"matched":2})", R"({"dial":5})", false,
       false},
      {"a one-digit number", R"({"number":[0],"holes":[1,0]})", R"({"dial":0})", false, true},
      {"a digit no hole dials", kPi, R"({"dial":11})", true, false},
      {"dialling after the number is through changes nothing",
       R"({"number":[3],"holes":[3,5],"matched":1})", R"({"dial":5})", false, true},
  });
}

// A mistake starts the number over, and the mistaken digit does not begin the new attempt.
TEST(DialRulesTest, AMistakeStartsTheNumberOver) {
  const DialRules rules;
  const struct {
    const char* name;
    std::vector<int> digits;
    bool solved;
  } cases[] = {
      {"3 1 5 3 1 4 solves on the 4", {3, 1, 5, 3, 1, 4}, true},
      {"3 3 1 4: the second 3 is a mistake, not a new start", {3, 3, 1, 4}, false},
      {"3 1 4 alone", {3, 1, 4}, true},
      {"1 4 without the 3", {1, 4}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RulesJson state = *rules.ReadState(J(kPi)).value;
    for (size_t i = 0; i < c.digits.size(); ++i) {
      const RulesOutcome<RulesJson> out = rules.Apply(state, {{"dial", c.digits[i]}});
      ASSERT_TRUE(out.next) << out.refusal;
      state = *out.next;
      if (i + 1 < c.digits.size()) {
        EXPECT_FALSE(rules.IsSolved(state)) << "after digit " << i;
      }
    }
    EXPECT_EQ(rules.IsSolved(state), c.solved);
  }
  // A number with a repeated digit.
  RulesJson twice = *rules.ReadState(J(R"({"number":[7,7],"holes":[7,3]})")).value;
  for (int d : {7, 3, 7, 7}) twice = *rules.Apply(twice, {{"dial", d}}).next;
  EXPECT_TRUE(rules.IsSolved(twice));
}

TEST(DialRulesTest, TheSearchDialsTheHouse) {
  const DialRules rules;
  const RulesSolution solution =
      rules.Solve(*rules.ReadState(J(R"({"number":[3,0,7],"holes":[1,2,3,4,5,6,7,8,9,0]})")).value);
  ASSERT_TRUE(solution.found) << solution.why;
  ASSERT_EQ(solution.moves.size(), 3u);
  EXPECT_EQ(solution.moves[1], J(R"({"dial":0})"));
  // A number with a digit that no hole dials cannot be solved.
  EXPECT_FALSE(rules.Solve(*rules.ReadState(J(R"({"number":[3,8],"holes":[1,2,3]})")).value).found);
}

TEST(DialRulesTest, BadDialsAreRefusedWithTheirReason) {
  ExpectBadInput(DialRules(), {
      {R"({"number":[],"holes":[1]})", false, "\"number\" must be a list of 1 to 64 digits"},
      {R"({"number":[1],"holes":[]})", false, "\"holes\" must be a list of 1 to 64 digits"},
      {R"({"number":[1.5],"holes":[1]})", false, "must be a whole number"},
      {R"({"number":[1],"holes":[1],"matched":2})", false, "0 to 1"},
      {R"({"dial":"3"})", true, "{\"dial\": a digit}"},
      {R"({"dial":99999999999})", true, "{\"dial\": a digit}"},
  });
}

}  // namespace
}  // namespace Orvane::Puzzle
