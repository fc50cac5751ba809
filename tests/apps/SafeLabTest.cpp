// The clock room's safe as the puzzle lab reads it from its close-ups: the lock the player meets
// opens in four turns, and the same lock stands in the puzzle's template and the workshop.
#include "apps/puzzlelab/PuzzleLab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "orvane/puzzle/types/safe/SafeRules.h"

namespace {

using Orvane::Puzzle::RulesJson;

TEST(SafeLabTest, TheClockRoomsSafeOpensInFourTurnsWhereverItStands) {
  const std::vector<PuzzleLab::PlacedPuzzle> placed = PuzzleLab::FindPlacedPuzzles(BRACKMERE_ASSETS_DIR);
  const RulesJson start = RulesJson::parse(R"({"notches": [0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0],
      "dials": [{"at": 0.0, "correct": 135.0}, {"at": 0.0, "correct": 270.0}, {"at": 0.0, "correct": 45.0},
                {"at": 45.0, "correct": 315.0}, {"at": 0.0, "correct": 90.0}], "opened": false})");
  for (const char* where : {"templates/places/E9Safe.json: ", "templates/puzzles/Safe.json: ",
                            "templates/workshop/Safe.json: "}) {
    SCOPED_TRACE(where);
    const auto it = std::find_if(placed.begin(), placed.end(), [&](const PuzzleLab::PlacedPuzzle& p) {
      return p.where.rfind(where, 0) == 0;
    });
    ASSERT_NE(it, placed.end());
    EXPECT_EQ(it->type, "Safe");
    EXPECT_TRUE(it->error.empty()) << it->error;
    EXPECT_EQ(it->start, start);
  }

  const Orvane::Puzzle::SafeRules rules;
  const Orvane::Puzzle::RulesSolution solution = rules.Solve(start);
  ASSERT_TRUE(solution.found) << solution.why;
  ASSERT_EQ(solution.moves.size(), 4u);
  RulesJson state = start;
  for (const RulesJson& move : solution.moves) {
    EXPECT_FALSE(rules.IsSolved(state));
    state = *rules.Apply(state, move).next;
  }
  EXPECT_TRUE(rules.IsSolved(state));
}

}  // namespace
