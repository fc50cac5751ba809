// The slider puzzle's rules: a table of releases (legal, refused, solved, not solved), the judgement
// by position on a vertical slider's own axis, a slider with no travel, and bad boards refused.
#include "orvane/puzzle/types/slider/SliderRules.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// One horizontal slider over 0..400 wanting half its travel, standing at its start.
constexpr const char* kHalf = R"({"sliders":[{"axis":0,"min":0,"max":400,"correct":0.5,"at":0}]})";
// A vertical slider judged by position: target y 100 within -200..200.
constexpr const char* kVertical = R"({"sliders":[{"axis":1,"min":-200,"max":200,"pixel":100,"at":-200}]})";

TEST(SliderRulesTest, Positions) {
  ExpectPositions(SliderRules(), {
      {"at its start", kHalf, nullptr, false, false},
      {"270 is within a fifth of the travel of 200", kHalf, R"({"slider":0,"to":270})", false, true},
      {"290 is not", kHalf, R"({"slider":0,"to":290})", false, false},
      {"the bounds of the leeway are excluded", kHalf, R"({"slider":0,"to":280})", false, false},
      {"a release past the bound stops there", kHalf, R"({"slider":0,"to":900})", false, false},
      {"a slider that does not exist", kHalf, R"({"slider":1,"to":200})", true, false},
      {"authored right from the start", R"({"sliders":[{"min":0,"max":10,"correct":0,"at":1}]})", nullptr, false, true},
      {"vertical, by position, at y 120", kVertical, R"({"slider":0,"to":120})", false, true},
      {"vertical, by position, at y 200", kVertical, R"({"slider":0,"to":200})", false, false},
      {"every slider must be right", R"({"sliders":[{"min":0,"max":10,"correct":1,"at":10},
          {"axis":1,"min":0,"max":10,"correct":0,"at":10}]})", R"({"slider":1,"to":0})", false, true},
  }, /*sampled=*/true);
}

TEST(SliderRulesTest, AReleaseBeyondABoundStopsAtTheBound) {
  const SliderRules rules;
  const RulesOutcome<RulesJson> out = rules.Apply(*rules.ReadState(J(kHalf)).value, J(R"({"slider":0,"to":-50})"));
  ASSERT_TRUE(out.next) << out.refusal;
  EXPECT_EQ((*out.next)["sliders"][0]["at"].get<float>(), 0.0f);
}

TEST(SliderRulesTest, ASliderWithNoTravelIsAtItsStartNotNaN) {
  SliderBoard::Slider s;
  s.m_min = s.m_max = s.m_at = 5.0f;
  EXPECT_EQ(s.Ratio(), 0.0f);
  s.m_correct = 0.1f;
  EXPECT_TRUE(s.IsRight());
  s.m_correct = 0.5f;
  EXPECT_FALSE(s.IsRight());
}

TEST(SliderRulesTest, BadBoardsAndReleasesAreRefusedWithTheirReason) {
  const SliderRules rules;
  ExpectBadInput(rules, {
           {R"({"sliders":[]})", false, "one slider or more"},
           {R"({"sliders":[{"axis":2,"min":0,"max":1,"correct":0,"at":0}]})", false, "\"axis\" must be 0"},
           {R"({"sliders":[{"min":0,"correct":0,"at":0}]})", false, "\"max\" must be a number"},
           {R"({"sliders":[{"min":5,"max":5,"correct":0,"at":5}]})", false, "below its \"max\""},
           {R"({"sliders":[{"min":0,"max":1,"correct":1.5,"at":0}]})", false, "0 to 1"},
           {R"({"sliders":[{"min":0,"max":1,"pixel":"x","at":0}]})", false, "\"pixel\" must be a number"},
           // Past a float's range a number would turn infinite and be written back as null.
           {R"({"sliders":[{"min":0,"max":2e126,"correct":0,"at":0}]})", false, "\"max\" must be a number"},
           {R"({"slider":0,"to":-1e300})", true, "{\"slider\": n, \"to\": a position}"},
           {R"({"slider":0})", true, "{\"slider\": n, \"to\": a position}"},
  });
}

TEST(SliderRulesTest, TheSearchSetsThreeDampers) {
  const SliderRules rules;
  const RulesSolution solution = rules.Solve(*rules.ReadState(J(R"({"sliders":[
      {"axis":0,"min":-300,"max":300,"correct":0.7,"at":-300},
      {"axis":0,"min":-300,"max":300,"correct":0.3,"at":-300},
      {"axis":1,"min":-250,"max":250,"pixel":150,"at":-250}]})")).value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 3u);
}

}  // namespace
}  // namespace Orvane::Puzzle
