// Letter placing's rules: a table of drops (legal, refused, solved, not solved), the crossword's
// found words that stay found, bad boards refused with their reason, and the filling solver.
#include "orvane/puzzle/types/letters/LetterRules.h"

#include <gtest/gtest.h>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// Three slots spelling "cab" (small letters), tiles C A B and a decoy X; A and B already placed.
constexpr const char* kCab = R"({"slots":["c","a","b"],
    "tiles":[{"letter":"C","slot":-1},{"letter":"A","slot":1},{"letter":"B","slot":2},{"letter":"X","slot":-1}]})";
// Two words crossing in slot 1: "ab" (slots 0, 1) and "bc" (slots 1, 2); only the first is found.
constexpr const char* kCross = R"({"slots":["a","b","c"],
    "tiles":[{"letter":"a","slot":0},{"letter":"b","slot":-1},{"letter":"c","slot":2},{"letter":"b","slot":-1}],
    "words":[{"slots":[0,1],"found":true},{"slots":[1,2],"found":false}]})";

TEST(LettersRulesTest, Positions) {
  ExpectPositions(LetterRules(), {
      {"two of three letters", kCab, nullptr, false, false},
      {"the capital C in a slot wanting c completes the word", kCab, R"({"tile":0,"slot":0})", false, true},
      {"the decoy in the last free slot", kCab, R"({"tile":3,"slot":0})", false, false},
      {"a slot another tile holds", kCab, R"({"tile":0,"slot":1})", true, false},
      {"a tile back to its start", kCab, R"({"tile":1,"slot":-1})", false, false},
      {"a tile already at its start", kCab, R"({"tile":0,"slot":-1})", true, false},
      {"a tile that does not exist", kCab, R"({"tile":4,"slot":0})", true, false},
      {"a slot that does not exist", kCab, R"({"tile":0,"slot":3})", true, false},
      {"once solved no tile moves", R"({"slots":["a"],"tiles":[{"letter":"a","slot":0}]})", R"({"tile":0,"slot":-1})",
       true, true},
      {"a slot wanting no letter must stay free", R"({"slots":["a",""],"tiles":[{"letter":"a","slot":-1},
          {"letter":"z","slot":1}]})", R"({"tile":0,"slot":0})", false, false},
      {"the crossing word found with either b", kCross, R"({"tile":3,"slot":1})", false, true},
      {"a found word's letters may leave again", kCross, R"({"tile":0,"slot":-1})", false, false},
  });
}

TEST(LettersRulesTest, AFoundWordStaysFoundWhenItsLettersLeave) {
  const LetterRules rules;
  RulesJson state = *rules.ReadState(J(kCross)).value;
  // Take the a out of the found word, then complete the second word: both are found, so solved.
  state = *rules.Apply(state, J(R"({"tile":0,"slot":-1})")).next;
  EXPECT_TRUE(state["words"][0]["found"].get<bool>());
  state = *rules.Apply(state, J(R"({"tile":1,"slot":1})")).next;
  EXPECT_TRUE(state["words"][1]["found"].get<bool>());
  EXPECT_TRUE(rules.IsSolved(state));

  // Placing a letter finds only the words it completes, in order, once each.
  LetterBoard board = *rules.StateFromJson(J(kCross)).value;
  EXPECT_EQ(board.Place(1, 1), std::vector<size_t>{1});
  board.Place(1, LetterBoard::kNoSlot);
  EXPECT_TRUE(board.Place(1, 1).empty());
}

TEST(LettersRulesTest, BadBoardsAndDropsAreRefusedWithTheirReason) {
  const LetterRules rules;
  ExpectBadInput(rules, {
           {R"({"slots":[],"tiles":[]})", false, "one correct letter or more"},
           {R"({"slots":[1],"tiles":[]})", false, "must be a string"},
           {R"({"slots":["a"],"tiles":[{"slot":0}]})", false, "a tile must be"},
           {R"({"slots":["a"],"tiles":[{"letter":"","slot":0}]})", false, "a tile must be"},
           {R"({"slots":["a"],"tiles":[{"letter":"a","slot":1}]})", false, "one of the 1 slots"},
           {R"({"slots":["a"],"tiles":[{"letter":"a","slot":0},{"letter":"b","slot":0}]})", false, "two tiles in slot 0"},
           {R"({"slots":["a"],"tiles":[],"words":[{"slots":[2]}]})", false, "a word's"},
           {R"({"slots":["a"],"tiles":[],"words":[{"slots":[-1]}]})", false, "slot -1"},
           {R"({"tile":"a","slot":0})", true, "{\"tile\": n, \"slot\": n}"},
  });
}

// The solver's moves replay to a solved board through the rules themselves.
void ExpectSolvedBy(const LetterRules& rules, const char* start, size_t moves) {
  SCOPED_TRACE(start);
  RulesJson state = *rules.ReadState(J(start)).value;
  const RulesSolution solution = rules.Solve(state);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), moves);
  for (const RulesJson& move : solution.moves) {
    RulesOutcome<RulesJson> out = rules.Apply(state, move);
    ASSERT_TRUE(out.next) << out.refusal;
    state = *out.next;
  }
  EXPECT_TRUE(rules.IsSolved(state));
}

TEST(LettersRulesTest, TheSolverFillsEachWantedSlotOrSaysWhichLetterIsMissing) {
  const LetterRules rules;
  ExpectSolvedBy(rules, kCab, 1);
  ExpectSolvedBy(rules, kCross, 1);
  // A wrong tile in a slot is taken out first; a tile in a slot that must stay free is cleared.
  ExpectSolvedBy(rules, R"({"slots":["a","b",""],"tiles":[{"letter":"b","slot":0},{"letter":"a","slot":2}]})", 3);
  // The crossword of the slate: FACE, CAB, BEAD over nine slots, with two decoys, all in the tray.
  ExpectSolvedBy(rules, R"({"slots":["F","A","C","E","A","B","E","A","D"],
      "tiles":[{"letter":"B"},{"letter":"E"},{"letter":"A"},{"letter":"D"},{"letter":"O"},{"letter":"F"},
               {"letter":"A"},{"letter":"C"},{"letter":"E"},{"letter":"G"},{"letter":"A"}],
      "words":[{"slots":[0,1,2,3]},{"slots":[2,4,5]},{"slots":[5,6,7,8]}]})", 9);

  const RulesSolution missing = rules.Solve(J(R"({"slots":["a","b"],"tiles":[{"letter":"a","slot":-1}]})"));
  EXPECT_FALSE(missing.found);
  EXPECT_TRUE(missing.moves.empty());
  EXPECT_NE(missing.why.find("\"b\" of slot 1"), std::string::npos) << missing.why;
}

}  // namespace
}  // namespace Orvane::Puzzle
