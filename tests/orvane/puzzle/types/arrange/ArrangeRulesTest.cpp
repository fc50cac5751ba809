// The arrange-row rules without any presentation: a table of positions (moves that shift the row,
// moves refused, solved and unsolved rows), states and moves that do not read, and the search over
// the spice shelf's jars.
#include "orvane/puzzle/types/arrange/ArrangeRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvane::Puzzle;

namespace {

RulesJson J(const char* text) { return RulesJson::parse(text); }

// Three tiles standing in their authored order: tile 0 belongs rightmost, 1 leftmost, 2 between.
constexpr const char* kThree = R"({"correct": [2, 0, 1], "order": [0, 1, 2]})";

struct Position {
  const char* name;
  const char* state;
  const char* move;   // null: only the state's own solved flag
  const char* order;  // the row after the move, or the refusal's reason when `refused`
  bool refused;
  bool solvedAfter;
};

}  // namespace

TEST(ArrangeRulesTest, Positions) {
  const ArrangeRules rules;
  const Position table[] = {
      {"authored order, unsolved", kThree, nullptr, nullptr, false, false},
      {"every tile in its slot", R"({"correct": [2, 0, 1], "order": [1, 2, 0]})", nullptr, nullptr, false, true},
      {"one tile, in its slot", R"({"correct": [0]})", nullptr, nullptr, false, true},
      {"past two neighbours: they move one slot back each", kThree, R"({"tile": 0, "to": 2})", "[1,2,0]", false, true},
      {"one to the left swaps with its neighbour", kThree, R"({"tile": 2, "to": 1})", "[0,2,1]", false, false},
      {"from the right end to the left end", kThree, R"({"tile": 2, "to": 0})", "[2,0,1]", false, false},
      {"back into its own slot", kThree, R"({"tile": 1, "to": 1})", "already stands in slot 1", true, false},
      {"a slot past the row", kThree, R"({"tile": 0, "to": 3})", "no slot 3", true, false},
      {"a slot before the row", kThree, R"({"tile": 0, "to": -1})", "no slot -1", true, false},
      {"a tile the row does not have", kThree, R"({"tile": 3, "to": 0})", "no tile 3", true, false},
  };
  for (const Position& p : table) {
    SCOPED_TRACE(p.name);
    const RulesRead<RulesJson> state = rules.ReadState(J(p.state));
    ASSERT_TRUE(state.value) << state.error;
    if (!p.move) {
      EXPECT_EQ(rules.IsSolved(*state.value), p.solvedAfter);
      continue;
    }
    const RulesRead<RulesJson> move = rules.ReadMove(J(p.move));
    ASSERT_TRUE(move.value) << move.error;
    const RulesOutcome<RulesJson> out = rules.Apply(*state.value, *move.value);
    const std::vector<RulesJson> legal = rules.LegalMoves(*state.value);
    EXPECT_EQ(std::find(legal.begin(), legal.end(), *move.value) != legal.end(), !p.refused);
    if (p.refused) {
      ASSERT_FALSE(out.next);
      EXPECT_NE(out.refusal.find(p.order), std::string::npos) << out.refusal;
      continue;
    }
    ASSERT_TRUE(out.next) << out.refusal;
    EXPECT_EQ((*out.next)["order"].dump(), p.order);
    EXPECT_EQ((*out.next)["correct"], (*state.value)["correct"]);
    EXPECT_EQ(rules.IsSolved(*out.next), p.solvedAfter);
  }
}

TEST(ArrangeRulesTest, RowsThatGiveATileNoSlotOfItsOwnAndBadMovesAreRefused) {
  const ArrangeRules rules;
  const std::pair<const char*, const char*> states[] = {
      {R"([0, 1])", "an object"},
      {R"({"order": [0]})", "\"correct\""},
      {R"({"correct": []})", "at least one tile"},
      {R"({"correct": [0, 0]})", "correct slot 0 is given twice"},
      {R"({"correct": [0, 2]})", "correct slot 2 is not between 0 and 1"},
      {R"({"correct": [0, -1]})", "correct slot -1"},
      {R"({"correct": [0, 1.5]})", "not a whole number"},
      {R"({"correct": [0, 1], "order": [0]})", "2 correct slots for a row of 1"},
      {R"({"correct": [0, 1], "order": [1, 1]})", "tile 1 is given twice"},
      {R"({"correct": [0, 1], "order": "01"})", "\"order\""},
  };
  for (const auto& [state, why] : states) {
    const RulesRead<RulesJson> read = rules.ReadState(J(state));
    EXPECT_FALSE(read.value) << state;
    EXPECT_NE(read.error.find(why), std::string::npos) << state << ": " << read.error;
  }
  for (const char* move : {R"({"tile": 0})", R"({"to": 1})", R"({"tile": "0", "to": 1})", R"([0, 1])"}) {
    const RulesRead<RulesJson> read = rules.ReadMove(J(move));
    EXPECT_FALSE(read.value) << move;
    EXPECT_NE(read.error.find("{\"tile\": n, \"to\": slot}"), std::string::npos) << read.error;
  }
}

TEST(ArrangeRulesTest, TheSpiceShelfIsSolvedInItsFewestDrags) {
  // The jars as the shelf authors them, left to right: thyme, salt, cinnamon, paprika, saffron;
  // the recipe wants thyme, paprika, salt, saffron, cinnamon.
  const ArrangeRules rules;
  const RulesRead<RulesJson> start = rules.ReadState(J(R"({"correct": [0, 2, 4, 1, 3]})"));
  ASSERT_TRUE(start.value) << start.error;
  const RulesSolution solution = rules.Solve(*start.value);
  ASSERT_TRUE(solution.found) << solution.why;
  // Two drags (the paprika two slots left and the cinnamon to the right end, say); no single one does it.
  EXPECT_EQ(solution.moves.size(), 2u);
  RulesJson state = *start.value;
  for (const RulesJson& move : solution.moves) state = *rules.Apply(state, move).next;
  EXPECT_EQ(state["order"].dump(), "[0,3,1,4,2]");
  EXPECT_TRUE(rules.IsSolved(state));
}
