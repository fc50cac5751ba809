// The drag-and-drop rules without any presentation: drops that land and drops that are refused,
// states and moves that do not read, the solved test and the search over the dresser's plates.
#include "orvane/puzzle/types/dragdrop/DragDropRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvane::Puzzle;

namespace {

// Two pieces: piece 0 may lie on (100, 0) or (400, 0), piece 1 only on (100, 0) as well.
const RulesJson kTwo = RulesJson::parse(R"({"pieces": [
  {"places": [[100, 0], [400, 0]], "placedAt": null},
  {"places": [[100, 0]], "placedAt": null}]})");

struct DropCase {
  const char* what;
  RulesJson move;
  // The place piece 0 lands on, -1 when refused (then `why` is part of the reason).
  int placedAt;
  const char* why;
};

}  // namespace

TEST(DragDropRulesTest, ADropLandsOnTheFirstOwnPlaceNearerThanSeventyUnits) {
  const DragDropRules rules;
  const DropCase cases[] = {
      {"on the place", RulesJson::parse(R"({"piece": 0, "at": [100, 0]})"), 0, ""},
      {"69 units off", RulesJson::parse(R"({"piece": 0, "at": [169, 0]})"), 0, ""},
      {"70 units off", RulesJson::parse(R"({"piece": 0, "at": [170, 0]})"), -1, "within 70"},
      {"diagonal, under 70", RulesJson::parse(R"({"piece": 0, "at": [148, 48]})"), 0, ""},
      {"near the second place", RulesJson::parse(R"({"piece": 0, "at": [380, -30]})"), 1, ""},
      {"between, far from both", RulesJson::parse(R"({"piece": 0, "at": [250, 0]})"), -1, "within 70"},
      {"no such piece", RulesJson::parse(R"({"piece": 2, "at": [100, 0]})"), -1, "no piece 2"},
      {"negative piece", RulesJson::parse(R"({"piece": -1, "at": [100, 0]})"), -1, "no piece -1"},
  };
  for (const DropCase& c : cases) {
    const RulesOutcome<RulesJson> out = rules.Apply(kTwo, c.move);
    if (c.placedAt < 0) {
      EXPECT_FALSE(out.next) << c.what;
      EXPECT_NE(out.refusal.find(c.why), std::string::npos) << c.what << ": " << out.refusal;
    } else {
      ASSERT_TRUE(out.next) << c.what << ": " << out.refusal;
      EXPECT_EQ((*out.next)["pieces"][0]["placedAt"], c.placedAt) << c.what;
      EXPECT_TRUE((*out.next)["pieces"][1]["placedAt"].is_null()) << c.what;
    }
  }
}

TEST(DragDropRulesTest, WithTwoPlacesInReachTheFirstListedWins) {
  const DragDropRules rules;
  const RulesJson close = RulesJson::parse(R"({"pieces": [{"places": [[0, 0], [60, 0]], "placedAt": null}]})");
  // Nearer to the second, but the first is in reach too.
  const auto out = rules.Apply(close, RulesJson::parse(R"({"piece": 0, "at": [50, 0]})"));
  ASSERT_TRUE(out.next);
  EXPECT_EQ((*out.next)["pieces"][0]["placedAt"], 0);
}

TEST(DragDropRulesTest, APlacedPieceTakesNoFurtherDropAndAllPlacedIsSolved) {
  const DragDropRules rules;
  EXPECT_FALSE(rules.IsSolved(kTwo));
  const auto first = rules.Apply(kTwo, RulesJson::parse(R"({"piece": 0, "at": [400, 0]})"));
  ASSERT_TRUE(first.next);
  EXPECT_FALSE(rules.IsSolved(*first.next));
  const auto again = rules.Apply(*first.next, RulesJson::parse(R"({"piece": 0, "at": [100, 0]})"));
  EXPECT_FALSE(again.next);
  EXPECT_NE(again.refusal.find("already in place"), std::string::npos);
  // Only the unplaced piece has moves left.
  for (const RulesJson& m : rules.LegalMoves(*first.next)) EXPECT_EQ(m["piece"], 1);
  const auto both = rules.Apply(*first.next, RulesJson::parse(R"({"piece": 1, "at": [90, 10]})"));
  ASSERT_TRUE(both.next);
  EXPECT_TRUE(rules.IsSolved(*both.next));
}

TEST(DragDropRulesTest, BadStatesAndMovesAreRefusedWithTheirReason) {
  const DragDropRules rules;
  const std::pair<const char*, const char*> states[] = {
      {R"({})", "\"pieces\""},
      {R"({"pieces": []})", "at least one piece"},
      {R"({"pieces": [{"places": []}]})", "piece 0 must hold \"places\""},
      {R"({"pieces": [{"places": [[1, 2, 3]]}]})", "[x, y]"},
      // Past a float's range a coordinate would turn infinite and be written back as null.
      {R"({"pieces": [{"places": [[1e300, 2]]}]})", "[x, y]"},
      {R"({"pieces": [{"places": [[1, 2]], "placedAt": 1}]})", "\"placedAt\""},
      {R"({"pieces": [{"places": [[1, 2]], "placedAt": "a"}]})", "\"placedAt\""},
  };
  for (const auto& [text, why] : states) {
    const RulesRead<RulesJson> read = rules.ReadState(RulesJson::parse(text));
    EXPECT_FALSE(read.value) << text;
    EXPECT_NE(read.error.find(why), std::string::npos) << text << ": " << read.error;
  }
  for (const char* text : {R"({"piece": 0})", R"({"at": [1, 2]})", R"({"piece": 0, "at": [1]})", R"([])",
                           R"({"piece": 0, "at": [0, -1e39]})"})
    EXPECT_FALSE(rules.ReadMove(RulesJson::parse(text)).value) << text;
  // A state without "placedAt" reads as nothing placed, and writes back canonically.
  const auto read = rules.ReadState(RulesJson::parse(R"({"pieces": [{"places": [[1.5, 2]]}]})"));
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(read.value->dump(), R"({"pieces":[{"places":[[1.5,2]],"placedAt":null}]})");
}

TEST(DragDropRulesTest, TheSearchPlacesEveryPieceInAsManyDropsAsPieces) {
  const DragDropRules rules;
  const RulesSolution solution = rules.Solve(kTwo);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 2u);
  EXPECT_TRUE(rules.Solve(rules.Apply(rules.Apply(kTwo, solution.moves[0]).next.value(), solution.moves[1])
                              .next.value())
                  .moves.empty());
  EXPECT_EQ(RulesRegistry::Game().Find("DragDrop") != nullptr, true);
}
