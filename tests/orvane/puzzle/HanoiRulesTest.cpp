// The weights-on-pegs rules: a table of positions (allowed, refused, solved, not solved), the peg a
// drop lands on, bad states, and the search on the workshop's four weights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/types/hanoi/HanoiRules.h"

using namespace Orvane::Puzzle;

namespace {

const HanoiRules kRules;

// A disk is named by its index in `weights`, and each peg lists its disks from the bottom up. With
// weights 3, 2, 1 a peg {0, 1} has disk 1, of weight 2, on top. The default target is the last of
// three pegs.
RulesJson Board(std::vector<int32_t> weights, RulesJson pegs, int32_t target = 2) {
  return {{"weights", weights}, {"pegs", std::move(pegs)}, {"target", target}};
}

}  // namespace

// A refused move must also be absent from LegalMoves, so that Apply and the list of moves agree
// about it. Each row starts from its own position, so the rows do not build on each other.
TEST(HanoiRulesTest, MovesFromATableOfPositions) {
  struct Case {
    const char* what;
    RulesJson state;
    RulesJson move;
    RulesJson pegsAfter;   // null when refused
    const char* refusal;   // a part of the reason
  };
  // Disk 2 is on top here, so moving from peg 0 to peg 2 takes that disk and leaves {0, 1}.
  const RulesJson start = RulesJson::array({{0, 1, 2}, RulesJson::array(), RulesJson::array()});
  const std::vector<Case> cases = {
      {"top disk to an empty peg", Board({3, 2, 1}, start), {{"from", 0}, {"to", 2}},
       RulesJson::array({{0, 1}, RulesJson::array(), {2}}), ""},
      {"lighter onto heavier", Board({3, 2, 1}, {{0}, {1}, RulesJson::array({2})}), {{"from", 2}, {"to", 1}},
       RulesJson::array({{0}, {1, 2}, RulesJson::array()}), ""},
      {"equal weights may lie on each other", Board({2, 2}, {{0}, {1}, RulesJson::array()}), {{"from", 1}, {"to", 0}},
       RulesJson::array({{0, 1}, RulesJson::array(), RulesJson::array()}), ""},
      {"heavier onto lighter", Board({3, 2, 1}, {{0, 1}, {2}, RulesJson::array()}), {{"from", 0}, {"to", 1}}, nullptr,
       "lighter disk 2"},
      {"back onto its own peg", Board({3, 2, 1}, start), {{"from", 0}, {"to", 0}}, nullptr, "already on peg 0"},
      {"from an empty peg", Board({3, 2, 1}, start), {{"from", 1}, {"to", 2}}, nullptr, "holds no disk"},
      {"to a peg that does not exist", Board({3, 2, 1}, start), {{"from", 0}, {"to", 3}}, nullptr, "pegs 0 to 2"},
  };
  for (const Case& c : cases) {
    const RulesRead<RulesJson> state = kRules.ReadState(c.state);
    ASSERT_TRUE(state.value) << c.what << ": " << state.error;
    const RulesOutcome<RulesJson> out = kRules.Apply(*state.value, c.move);
    if (c.pegsAfter.is_null()) {
      EXPECT_FALSE(out.next) << c.what;
      EXPECT_NE(out.refusal.find(c.refusal), std::string::npos) << c.what << ": " << out.refusal;
      const std::vector<RulesJson> legal = kRules.LegalMoves(*state.value);
      EXPECT_EQ(std::find(legal.begin(), legal.end(), c.move), legal.end()) << c.what << " is listed as legal";
    } else {
      ASSERT_TRUE(out.next) << c.what << ": " << out.refusal;
      // Only the pegs are compared; the weights and the target of the new state are not checked
      // here.
      EXPECT_EQ((*out.next)["pegs"], c.pegsAfter) << c.what;
    }
  }
}

// In the third row disk 2 is still on peg 1: a target holding two of the three disks is not
// enough.
TEST(HanoiRulesTest, SolvedOnlyWhenTheTargetHoldsEveryDiskInAnyOrder) {
  const std::vector<std::pair<RulesJson, bool>> positions = {
      {Board({3, 2, 1}, {RulesJson::array(), RulesJson::array(), {0, 1, 2}}), true},
      // Equal weights may stand in either order.
      {Board({2, 2}, {RulesJson::array(), RulesJson::array(), {1, 0}}), true},
      {Board({3, 2, 1}, {RulesJson::array(), {2}, {0, 1}}), false},
      // Every disk on a peg other than the target.
      {Board({3, 2, 1}, {RulesJson::array(), {0, 1, 2}, RulesJson::array()}), false},
  };
  for (const auto& [state, solved] : positions) EXPECT_EQ(kRules.IsSolved(state), solved) << state.dump();
}

// The first row puts disk 2 (weight 2) on disk 1 (weight 1). The rows with no weights and with one
// peg keep the default target 2, which lies outside their pegs as well, yet the reason that must
// appear is the one about the weights or the number of pegs.
TEST(HanoiRulesTest, BadStatesAreRefusedWithTheirReason) {
  const std::vector<std::pair<RulesJson, const char*>> bad = {
      {Board({3, 1, 2}, {{0, 1, 2}, RulesJson::array(), RulesJson::array()}), "lies on the lighter disk 1"},
      {Board({3, 2}, {{0, 1, 1}, RulesJson::array(), RulesJson::array()}), "stands on two places"},
      {Board({3, 2}, {{0}, RulesJson::array(), RulesJson::array()}), "disk 1 stands on no peg"},
      {Board({3, 2}, {{0, 5}, RulesJson::array(), RulesJson::array()}), "names disk 5"},
      {Board({3, 2}, {{0, 1}, RulesJson::array(), RulesJson::array()}, 3), "\"target\""},
      {Board({}, {RulesJson::array(), RulesJson::array()}), "\"weights\""},
      {Board({1}, {{0}}), "2 to 8 pegs"},
      {RulesJson::array(), "JSON object"},
  };
  for (const auto& [state, reason] : bad) {
    const RulesRead<RulesJson> read = kRules.ReadState(state);
    EXPECT_FALSE(read.value) << state.dump();
    EXPECT_NE(read.error.find(reason), std::string::npos) << state.dump() << ": " << read.error;
  }
  EXPECT_FALSE(kRules.ReadMove({{"from", 0}}).value);
}

TEST(HanoiRulesTest, TheFirstPegRefusesADiskHeavierThanTheOneBefore) {
  // Authored lightest first by mistake: only the first disk is stacked, so no solution exists.
  const HanoiBoard board({1, 2, 3}, 3, 2);
  EXPECT_EQ(board.Pegs()[0], std::vector<int32_t>({0}));
  // Disk 1 (weight 2) may not lie on disk 0 (weight 1), and a disk left off the pegs reports -1
  // instead of a peg.
  EXPECT_EQ(board.PegOf(1), -1);
  EXPECT_FALSE(kRules.Solve(kRules.StateToJson(board)).found);
}

// CanLift takes a disk but Apply takes pegs: {0, 2} moves the top disk, 2, from peg 0 to peg 2.
// That frees disk 1, while disk 0 still lies under it.
TEST(HanoiRulesTest, OnlyTheTopDiskCanBeLiftedAndTheOneBelowAfterIt) {
  HanoiBoard board({3, 2, 1}, 3, 2);
  EXPECT_TRUE(board.CanLift(2));
  EXPECT_FALSE(board.CanLift(1));
  ASSERT_TRUE(board.Apply({0, 2}));
  EXPECT_TRUE(board.CanLift(1));
  EXPECT_FALSE(board.CanLift(0));
}

// The pegs share one height, so x alone decides. At (-200, 50) pegs 0 and 1 are both 200 away
// along x, and the earlier one wins.
TEST(HanoiRulesTest, ADropLandsOnTheNearestPegAndATieGoesToTheFirstListed) {
  const std::vector<Engine::Vec2> pegs = {{-400, 0}, {0, 0}, {400, 0}};
  const std::vector<std::pair<Engine::Vec2, int32_t>> drops = {
      {{-390, 300}, 0}, {{150, -80}, 1}, {{900, 0}, 2},
      // Exactly between pegs 0 and 1, and between 1 and 2.
      {{-200, 50}, 0}, {{200, -50}, 1}};
  for (const auto& [at, peg] : drops) EXPECT_EQ(HanoiBoard::NearestPeg(pegs, at), peg) << at.x << ", " << at.y;
  // With no pegs there is no index to give, so a caller must check for -1 before using the result
  // as one.
  EXPECT_EQ(HanoiBoard::NearestPeg({}, {0, 0}), -1);
}

// Four disks of different weights need at least 2^4 - 1 = 15 moves, so the count shows that the
// search found a shortest way and not just some way.
TEST(HanoiRulesTest, TheSearchMovesFourWeightsInFifteenMoves) {
  const RulesJson start = Board({4, 3, 2, 1}, {{0, 1, 2, 3}, RulesJson::array(), RulesJson::array()});
  const RulesSolution solution = kRules.Solve(start);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 15u);
  RulesJson state = start;
  for (const RulesJson& move : solution.moves) state = *kRules.Apply(state, move).next;
  EXPECT_TRUE(kRules.IsSolved(state));
}
