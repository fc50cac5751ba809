// The watch room's orrery as the puzzle lab reads it from its close-up and from the workshop's: three
// orbits round the sun's ring, each holding two planets of its colour and a stray two turns from the
// sun's ring, solved in seven turns.
#include "apps/puzzlelab/PuzzleLab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "orvane/puzzle/types/chaincircle/ChainRules.h"

namespace {

using Orvane::Puzzle::ChainRules;
using Orvane::Puzzle::RulesJson;

TEST(OrreryLabTest, TheOrreryIsReadFromItsCloseUpsAndSolvedInSevenTurns) {
  const std::vector<PuzzleLab::PlacedPuzzle> placed = PuzzleLab::FindPlacedPuzzles(BRACKMERE_ASSETS_DIR);
  // Red planets 0, 1, 5; blue 3, 4, 8; green 2, 6, 7.
  const RulesJson expected = RulesJson::parse(R"({"circles": [{"centre": [1, 2, 3]},
      {"overlap": 0, "own": [1, 2], "wants": [0, 1, 5]},
      {"overlap": 3, "own": [4, 5], "wants": [3, 4, 8]},
      {"overlap": 6, "own": [7, 8], "wants": [2, 6, 7]}]})");
  for (const char* where : {"templates/places/E8Orrery.json: ", "templates/workshop/Orrery.json: ",
                            "templates/puzzles/ChainCircle.json: "}) {
    SCOPED_TRACE(where);
    const auto it = std::find_if(placed.begin(), placed.end(), [&](const PuzzleLab::PlacedPuzzle& p) {
      return p.where.rfind(where, 0) == 0;
    });
    ASSERT_NE(it, placed.end());
    EXPECT_EQ(it->type, "ChainCircle");
    EXPECT_TRUE(it->error.empty()) << it->error;
    EXPECT_EQ(it->start, expected);
  }
  const ChainRules rules;
  const Orvane::Puzzle::RulesSolution solution = rules.Solve(expected);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 7u);
}

}  // namespace
