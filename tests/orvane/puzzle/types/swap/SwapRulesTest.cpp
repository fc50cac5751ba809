// The swap rules without any presentation: a table of positions for each goal (swaps, refusals,
// solved and unsolved boards), boards and moves that do not read, the deal of a shuffled start,
// and the search over the authored puzzles.
#include "orvane/puzzle/types/swap/SwapRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

const SwapRules kSwapping(SwapBoard::Goal::Places);
const SwapRules kSwapOrder(SwapBoard::Goal::Ring);

// Three hats: hat 0 belongs on place 1, hat 1 on place 0, hat 2 on place 2 or 0 (two grey coats).
constexpr const char* kHats = R"({"correct": [[1], [0], [2, 0]], "places": [0, 1, 2]})";
// A ring of four read from piece 0: the pieces 2, 1, 3 must follow it.
constexpr const char* kRing = R"({"order": [0, 2, 1, 3]})";

TEST(SwapRulesTest, SwappingPositions) {
  ExpectPositions(kSwapping, {
      {"as authored, two hats on each other's places", kHats, nullptr, false, false},
      {"swapping them puts all three right", kHats, R"({"swap": [0, 1]})", false, true},
      {"read lower first", kHats, R"({"swap": [1, 0]})", false, true},
      {"a hat with two right places counts on either",
       R"({"correct": [[1], [2], [2, 0]], "places": [1, 2, 0]})", nullptr, false, true},
      {"a piece without right places is right anywhere", R"({"correct": [[], [1]], "places": [1, 0]})", nullptr,
       false, false},
      {"a swap with itself", kHats, R"({"swap": [2, 2]})", true, false},
      {"a piece the board does not have", kHats, R"({"swap": [0, 3]})", true, false},
      {"a negative piece", kHats, R"({"swap": [-1, 0]})", true, false},
      {"no more swaps once solved", R"({"correct": [[1], [0], [2]], "places": [1, 0, 2]})", R"({"swap": [0, 1]})",
       true, false},
      {"one piece with a place of its own", R"({"correct": [[0]]})", nullptr, false, true},
  });
}

TEST(SwapRulesTest, SwapOrderPositions) {
  ExpectPositions(kSwapOrder, {
      // From piece 0 on place 2, the next places 3, 0, 1 hold 2, 1, 3.
      {"places 0..3 holding 1, 3, 0, 2 follow the order", R"({"order": [0, 2, 1, 3], "places": [2, 0, 3, 1]})",
       nullptr, false, true},
      {"places 0..3 holding 0, 1, 2, 3 do not", kRing, nullptr, false, false},
      {"the ring turned as a whole still follows it", R"({"order": [0, 2, 1, 3], "places": [1, 3, 2, 0]})", nullptr,
       false, true},
      {"read the other way round it does not", R"({"order": [0, 2, 1, 3], "places": [0, 2, 3, 1]})", nullptr, false,
       false},
      {"swapping the second and third pieces", kRing, R"({"swap": [1, 2]})", false, true},
      {"swapping piece 0 can solve it too", R"({"order": [0, 1, 2], "places": [1, 0, 2]})", R"({"swap": [0, 1]})",
       false, true},
      {"a swap with itself", kRing, R"({"swap": [3, 3]})", true, false},
      {"a piece the ring does not have", kRing, R"({"swap": [1, 4]})", true, false},
      {"a single piece is solved at once", R"({"order": [0]})", nullptr, false, true},
      {"two pieces always follow each other", R"({"order": [0, 1], "places": [1, 0]})", nullptr, false, true},
  });
}

TEST(SwapRulesTest, BoardsThatCannotBeSolvedAndBadMovesAreRefused) {
  ExpectBadInput(kSwapping, {
      {R"([[0], [1]])", false, "\"correct\""},
      {R"({"places": [0]})", false, "\"correct\""},
      {R"({"correct": []})", false, "at least one piece"},
      {R"({"correct": [[0], [1]], "places": [0, 0]})", false, "0 is given twice among the places"},
      {R"({"correct": [[0], [1]], "places": [0, 2]})", false, "place 1 is 2, not between 0 and 1"},
      {R"({"correct": [[0], [1]], "places": [0]})", false, "2 lists of right places for 1 pieces"},
      {R"({"correct": [[0], [2]]})", false, "piece 1 has the right place 2"},
      {R"({"correct": [[0], [0]]})", false, "no arrangement puts every piece on a right place"},
      {R"({"correct": [[1], [1, 2], [1]]})", false, "no arrangement puts every piece on a right place"},
      {R"({"correct": [[0], "1"]})", false, "\"correct\" of piece 1 must be a list"},
      {R"({"correct": [[0.5]]})", false, "not a whole number"},
      {R"({"swap": [0]})", true, "{\"swap\": [piece, piece]}"},
      {R"({"swap": [0, "1"]})", true, "{\"swap\": [piece, piece]}"},
      {R"({"swap": 1})", true, "{\"swap\": [piece, piece]}"},
  });
  ExpectBadInput(kSwapOrder, {
      {R"({"correct": [[0]]})", false, "\"order\""},
      {R"({"order": [0, 1, 1]})", false, "1 is given twice among the entrys"},
      {R"({"order": [0, 1, 3]})", false, "entry 2 is 3"},
      // A ring that begins elsewhere is never solved by the test from piece 0.
      {R"({"order": [2, 3, 0, 1]})", false, "must begin with piece 0"},
      {R"({"order": [0, 1], "places": [0, 1, 2]})", false, "2 pieces in the order for 3 pieces"},
  });
}

// Five hats on five pegs, each with a peg of its own, as the coat rack hangs them.
SwapBoard CoatRack() { return SwapBoard::WithPlaces({{0}, {1}, {2}, {3}, {4}}); }

TEST(SwapRulesTest, ADealIsSolvableNeverSolvedAndTheSameForTheSameSeed) {
  std::set<std::vector<int32_t>> starts;
  for (uint64_t seed = 0; seed < 3000; ++seed) {
    Engine::Random a(seed), b(seed);
    const SwapBoard dealt = DealSwapStart(CoatRack(), a);
    SCOPED_TRACE(kSwapping.StateToJson(dealt).dump());
    EXPECT_EQ(dealt.Problem(), "");
    EXPECT_FALSE(dealt.IsSolved());
    EXPECT_EQ(dealt.m_places, DealSwapStart(CoatRack(), b).m_places);
    EXPECT_TRUE(kSwapping.Solve(kSwapping.StateToJson(dealt)).found);
    starts.insert(dealt.m_places);
  }
  // Every unsolved arrangement of five (119 of 120) turns up.
  EXPECT_EQ(starts.size(), 119u);
}

TEST(SwapRulesTest, ABoardThatIsRarelyUnsolvedIsStillNeverDealtSolved) {
  // Piece 0 is wrong only on the last of eight places; a shuffle leaves it right seven times in eight.
  std::vector<std::vector<int32_t>> correct(8);
  correct[0] = {0, 1, 2, 3, 4, 5, 6};
  // Three pieces on a ring are unsolved in half of their arrangements.
  for (uint64_t seed = 0; seed < 1000; ++seed) {
    Engine::Random random(seed);
    const SwapBoard dealt = DealSwapStart(SwapBoard::WithPlaces(correct), random);
    EXPECT_EQ(dealt.m_places[0], 7) << seed;
    EXPECT_FALSE(DealSwapStart(SwapBoard::WithRing({0, 2, 1}), random).IsSolved()) << seed;
  }
}

TEST(SwapRulesTest, ABoardThatCannotStandUnsolvedIsDealtAsItComes) {
  Engine::Random random(3);
  const SwapBoard anywhere = DealSwapStart(SwapBoard::WithPlaces({{}, {}, {}}), random);
  EXPECT_TRUE(anywhere.IsSolved());
  EXPECT_EQ(anywhere.Problem(), "");
  EXPECT_TRUE(DealSwapStart(SwapBoard::WithRing({0, 1}), random).IsSolved());
  EXPECT_TRUE(DealSwapStart(SwapBoard::WithRing({0}), random).IsSolved());
}

TEST(SwapRulesTest, TheSearchFindsTheFewestSwaps) {
  // A permutation of cycles 0 -> 1 -> 2 -> 0 and 3 <-> 4 needs two swaps and one.
  const RulesRead<RulesJson> start =
      kSwapping.ReadState(J(R"({"correct": [[0], [1], [2], [3], [4]], "places": [1, 2, 0, 4, 3]})"));
  ASSERT_TRUE(start.value) << start.error;
  const RulesSolution solution = kSwapping.Solve(*start.value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 3u);
  // The search over JSON states that every type shares agrees on the length.
  EXPECT_EQ(kSwapping.RulesCore::Solve(*start.value).moves.size(), 3u);
  RulesJson state = *start.value;
  for (const RulesJson& move : solution.moves) {
    const RulesOutcome<RulesJson> next = kSwapping.Apply(state, move);
    ASSERT_TRUE(next.next) << next.refusal;
    state = *next.next;
  }
  EXPECT_TRUE(kSwapping.IsSolved(state));
  EXPECT_FALSE(kSwapping.Solve(*start.value, 2).found);
}

TEST(SwapRulesTest, TheClockFiguresAreSolvedInOneSwap) {
  // As the clock room authors them round the dial from the top: dawn, night, dusk, noon, so that
  // the day reads backwards; it must read dawn, noon, dusk, night. Noon and night change places,
  // or dawn and dusk (the ring then stands turned by half).
  const RulesRead<RulesJson> start = kSwapOrder.ReadState(J(R"({"order": [0, 3, 2, 1]})"));
  ASSERT_TRUE(start.value) << start.error;
  EXPECT_FALSE(kSwapOrder.IsSolved(*start.value));
  const RulesSolution solution = kSwapOrder.Solve(*start.value);
  ASSERT_TRUE(solution.found) << solution.why;
  ASSERT_EQ(solution.moves.size(), 1u);
  EXPECT_TRUE(kSwapOrder.IsSolved(*kSwapOrder.Apply(*start.value, J(R"({"swap": [1, 3]})")).next));
  EXPECT_TRUE(kSwapOrder.IsSolved(*kSwapOrder.Apply(*start.value, J(R"({"swap": [0, 2]})")).next));
  EXPECT_EQ(kSwapOrder.RulesCore::Solve(*start.value).moves.size(), 1u);
}

}  // namespace
}  // namespace Orvane::Puzzle
