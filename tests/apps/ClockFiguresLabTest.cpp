// The clock room's ring of six figures as the puzzle lab reads it from the close-up: the start the
// player meets is three swaps from solved, and no arrangement of six round a ring is further.
#include "apps/puzzlelab/PuzzleLab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "orvane/puzzle/types/swap/SwapRules.h"

namespace {

using Orvane::Puzzle::RulesJson;
using Orvane::Puzzle::SwapBoard;
using Orvane::Puzzle::SwapRules;

TEST(ClockFiguresLabTest, TheClockRoomsRingNeedsThreeSwapsAndNoRingOfSixNeedsMore) {
  const std::vector<PuzzleLab::PlacedPuzzle> placed = PuzzleLab::FindPlacedPuzzles(BRACKMERE_ASSETS_DIR);
  const auto it = std::find_if(placed.begin(), placed.end(), [](const PuzzleLab::PlacedPuzzle& p) {
    return p.where.rfind("templates/places/E9ClockFigures.json: ", 0) == 0;
  });
  ASSERT_NE(it, placed.end());
  EXPECT_EQ(it->type, "SwapOrder");
  EXPECT_TRUE(it->dealt.empty());
  // Round the ring from the top: dawn, dusk, noon, night, afternoon, morning; the day must read dawn,
  // morning, noon, afternoon, dusk, night.
  EXPECT_EQ(it->start, RulesJson::parse(R"({"order": [0, 5, 2, 4, 1, 3], "places": [0, 1, 2, 3, 4, 5]})"));

  const SwapRules rules(SwapBoard::Goal::Ring);
  const Orvane::Puzzle::RulesSolution solution = rules.Solve(it->start);
  ASSERT_TRUE(solution.found) << solution.why;
  ASSERT_EQ(solution.moves.size(), 3u);
  RulesJson state = it->start;
  for (const RulesJson& move : solution.moves) {
    EXPECT_FALSE(rules.IsSolved(state));
    state = *rules.Apply(state, move).next;
  }
  EXPECT_TRUE(rules.IsSolved(state));

  // Every arrangement of the six figures: none is more than three swaps from the day in order.
  std::vector<int> places(6);
  std::iota(places.begin(), places.end(), 0);
  size_t furthest = 0;
  do {
    const RulesJson start = {{"order", it->start["order"]}, {"places", places}};
    const Orvane::Puzzle::RulesSolution s = rules.Solve(start);
    ASSERT_TRUE(s.found) << start.dump();
    furthest = std::max(furthest, s.moves.size());
  } while (std::next_permutation(places.begin(), places.end()));
  EXPECT_EQ(furthest, 3u);
}

}  // namespace
