// Dealing a start by random legal moves from the solved state, on the weights' rules: the same seed
// deals the same start, the start is never the solved one, and it can always be solved.
#include "orvane/puzzle/RulesDeal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "orvane/puzzle/types/hanoi/HanoiRules.h"

using namespace Orvane::Puzzle;

namespace {

const HanoiRules kRules;

HanoiBoard Solved() {
  return *kRules.StateFromJson(RulesJson::parse(R"({"weights":[3,2,1],"pegs":[[],[],[0,1,2]],"target":2})")).value;
}

}  // namespace

TEST(RulesDealTest, ASeedDealsOneSolvableStartThatIsNeverSolved) {
  std::set<std::string> starts;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    Engine::Random a(seed), b(seed);
    const HanoiBoard dealt = DealByLegalMoves(kRules, Solved(), a, 6);
    EXPECT_EQ(kRules.StateToJson(dealt), kRules.StateToJson(DealByLegalMoves(kRules, Solved(), b, 6)));
    EXPECT_FALSE(kRules.IsSolvedState(dealt));
    EXPECT_TRUE(kRules.Solve(kRules.StateToJson(dealt)).found);
    starts.insert(kRules.StateToJson(dealt).dump());
  }
  // The seeds do not all deal one start.
  EXPECT_GT(starts.size(), 10u);
}

TEST(RulesDealTest, NoMovesDealsTheSolvedStateAsItIs) {
  Engine::Random random(1);
  EXPECT_TRUE(kRules.IsSolvedState(DealByLegalMoves(kRules, Solved(), random, 0)));
}
