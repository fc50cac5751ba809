// The stack tokens rules without any presentation: where a token let go lands, when a token is
// right (a level list shorter than the stacks included), states and moves that do not read, and
// the search.
#include "orvane/puzzle/types/stacktokens/StackTokensRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Orvane::Puzzle;

namespace {

RulesJson J(const char* text) { return RulesJson::parse(text); }

// Three stacks in a row: A (-300, 0) full with tokens 0 under 1, B (0, 0) with token 2 and room
// for one more, C (300, 0) empty with room for one.
const char* kRow = R"({"stacks": [
  {"at": [-300, 0], "room": 2, "tokens": [0, 1]},
  {"at": [0, 0], "room": 2, "tokens": [2]},
  {"at": [300, 0], "room": 1, "tokens": []}],
  "tokens": [{"levels": [0]}, {"levels": [-1, 0]}, {"levels": [2, 0, -1]}]})";

struct DropCase {
  const char* what;
  const char* move;
  // The stacks' tokens after the move (bottom first), or empty when refused with `why`.
  std::vector<std::vector<int32_t>> after;
  const char* why;
};

}  // namespace

TEST(StackTokensRulesTest, ALetGoTokenLandsOnTheNearestStackWithRoom) {
  const StackTokensRules rules;
  const DropCase cases[] = {
      {"on another stack's point", R"({"from": 0, "at": [300, 0]})", {{0}, {2}, {1}}, ""},
      {"anywhere: far above, C is nearest", R"({"from": 0, "at": [250, 400]})", {{0}, {2}, {1}}, ""},
      {"near its own stack it goes back there", R"({"from": 0, "at": [-280, 10]})", {{0, 1}, {2}, {}}, ""},
      {"a full stack is skipped even when it is the nearest", R"({"from": 1, "at": [-300, 0]})", {{0, 1}, {2}, {}}, ""},
      {"equally near B and C: the earlier stack", R"({"from": 0, "at": [150, 0]})", {{0}, {2, 1}, {}}, ""},
      {"from an empty stack", R"({"from": 2, "at": [0, 0]})", {}, "stack 2 holds no token"},
      {"from a stack that does not exist", R"({"from": 3, "at": [0, 0]})", {}, "no stack 3"},
      {"from a negative stack", R"({"from": -1, "at": [0, 0]})", {}, "no stack -1"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RulesOutcome<RulesJson> out = rules.Apply(J(kRow), J(c.move));
    if (c.after.empty()) {
      EXPECT_FALSE(out.next);
      EXPECT_NE(out.refusal.find(c.why), std::string::npos) << out.refusal;
      continue;
    }
    ASSERT_TRUE(out.next) << out.refusal;
    for (size_t s = 0; s < c.after.size(); ++s) EXPECT_EQ((*out.next)["stacks"][s]["tokens"], c.after[s]) << "stack " << s;
  }
}

TEST(StackTokensRulesTest, ATokenIsRightAtItsLevelForTheStackItLiesIn) {
  struct RightCase {
    const char* what;
    std::vector<int32_t> levels;
    int stack;  // -1: carried
    int level;
    bool right;
  };
  const RightCase cases[] = {
      {"(2, 0, -1): level 2 of stack 0", {2, 0, -1}, 0, 2, true},
      {"(2, 0, -1): level 0 of stack 0", {2, 0, -1}, 0, 0, false},
      {"(2, 0, -1): level 0 of stack 1", {2, 0, -1}, 1, 0, true},
      {"(2, 0, -1): level 1 of stack 1", {2, 0, -1}, 1, 1, false},
      {"(2, 0, -1): never in stack 2", {2, 0, -1}, 2, 0, false},
      {"(2): level 2 of stack 0", {2}, 0, 2, true},
      // The list names no level for stacks 1 and 2: never right there (and nothing read past it).
      {"(2): stack 1 is past the list", {2}, 1, 0, false},
      {"(2): stack 2 at level 2 is past the list", {2}, 2, 2, false},
      {"an empty list: right anywhere", {}, 2, 1, true},
      {"an empty list: right while carried", {}, -1, -1, true},
      {"carried: not right", {0, 0, 0}, -1, -1, false},
  };
  for (const RightCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Three stacks; tokens that are always right fill the levels below the one tested.
    StackTokensBoard board;
    board.m_stacks.assign(3, StackTokensBoard::Stack{{0, 0}, 3, {}});
    for (int i = 0; i < c.level; ++i) {
      board.m_tokens.push_back({});
      board.m_stacks[static_cast<size_t>(c.stack)].m_tokens.push_back(i);
    }
    const auto tested = board.m_tokens.size();
    board.m_tokens.push_back({c.levels});
    if (c.stack >= 0) board.m_stacks[static_cast<size_t>(c.stack)].m_tokens.push_back(static_cast<int32_t>(tested));
    EXPECT_EQ(board.LevelOf(tested), c.level);
    EXPECT_EQ(board.IsRight(tested), c.right);
    EXPECT_EQ(board.IsSolved(), c.right);
  }
}

TEST(StackTokensRulesTest, OnlyTheTopTokenComesOffAndAnEmptyStackFillsFromTheBottom) {
  RulesRead<StackTokensBoard> read = StackTokensRules().StateFromJson(J(kRow));
  ASSERT_TRUE(read.value) << read.error;
  StackTokensBoard board = *read.value;
  EXPECT_FALSE(board.TakeOff(0));  // under token 1
  EXPECT_TRUE(board.TakeOff(1));
  EXPECT_FALSE(board.TakeOff(1));  // already carried
  EXPECT_FALSE(board.Lay(2, 2));   // token 2 still lies on B
  EXPECT_TRUE(board.TakeOff(2));
  // The stack that started empty takes the tokens one over another, from level 0.
  EXPECT_TRUE(board.Lay(1, 2));
  EXPECT_EQ(board.LevelOf(1), 0);
  EXPECT_FALSE(board.Lay(2, 2));  // its room is 1
  EXPECT_EQ(board.NearestWithRoom({300, 0}), std::optional<size_t>(1));
  EXPECT_TRUE(board.Lay(2, 0));
  EXPECT_EQ(board.LevelOf(2), 1);
  EXPECT_EQ(board.LevelOf(7), -1);
  EXPECT_FALSE(board.IsTop(7));
}

TEST(StackTokensRulesTest, LegalMovesLetEachTopGoOnEveryOtherStackWithRoom) {
  const StackTokensRules rules;
  const std::vector<RulesJson> legal = rules.LegalMoves(J(kRow));
  EXPECT_EQ(legal, (std::vector<RulesJson>{J(R"({"from": 0, "at": [0, 0]})"), J(R"({"from": 0, "at": [300, 0]})"),
                                            J(R"({"from": 1, "at": [300, 0]})")}));
  for (const RulesJson& move : legal) EXPECT_TRUE(rules.Apply(J(kRow), move).next) << move.dump();
  // A carried token counts as not right, so a state with one is never solved.
  EXPECT_FALSE(rules.IsSolved(J(R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": []}], "tokens": [{"levels": [0]}]})")));
  EXPECT_TRUE(rules.IsSolved(J(R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": [0]}], "tokens": [{"levels": [0]}]})")));
}

TEST(StackTokensRulesTest, BadStatesAndMovesAreRefusedWithTheirReason) {
  const StackTokensRules rules;
  const std::pair<const char*, const char*> states[] = {
      {R"({"tokens": [{}]})", "\"stacks\""},
      {R"({"stacks": [], "tokens": [{}]})", "at least one stack"},
      {R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": []}], "tokens": []})", "at least one token"},
      {R"({"stacks": [{"at": [0, 0], "tokens": []}], "tokens": [{}]})", "stack 0 must hold"},
      {R"({"stacks": [{"at": [0], "room": 1, "tokens": []}], "tokens": [{}]})", "\"at\" must be [x, y]"},
      {R"({"stacks": [{"at": [0, 0], "room": 0, "tokens": []}], "tokens": [{}]})", "1 or more"},
      {R"({"stacks": [{"at": [0, 0], "room": 1.5, "tokens": []}], "tokens": [{}]})", "\"room\""},
      {R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": [0, 1]}], "tokens": [{}, {}]})", "more than its room of 1"},
      {R"({"stacks": [{"at": [0, 0], "room": 2, "tokens": [3]}], "tokens": [{}]})", "no token 3"},
      {R"({"stacks": [{"at": [0, 0], "room": 2, "tokens": [0, 0]}], "tokens": [{}]})", "token 0 already lies"},
      {R"({"stacks": [{"at": [0, 0], "room": 2, "tokens": [0]}, {"at": [1, 0], "room": 1, "tokens": [0]}],
           "tokens": [{}]})", "token 0 already lies"},
      {R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": []}], "tokens": [{"levels": [0.5]}]})", "whole numbers"},
      {R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": []}], "tokens": [{"levels": 0}]})", "whole numbers"},
      {R"({"stacks": [{"at": [0, 0], "room": 1, "tokens": []}], "tokens": [3]})", "token 0 must be"},
  };
  for (const auto& [text, why] : states) {
    const RulesRead<RulesJson> read = rules.ReadState(J(text));
    EXPECT_FALSE(read.value) << text;
    EXPECT_NE(read.error.find(why), std::string::npos) << text << ": " << read.error;
  }
  for (const char* text : {R"({"from": 0})", R"({"at": [1, 2]})", R"({"from": "a", "at": [1, 2]})",
                           R"({"from": 0, "at": [1]})", R"([])"})
    EXPECT_FALSE(rules.ReadMove(J(text)).value) << text;
  // A token without "levels" is always right; states write back canonically.
  const RulesRead<RulesJson> read = rules.ReadState(J(R"({"stacks": [{"at": [1.5, 2], "room": 1, "tokens": []}], "tokens": [{}]})"));
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(read.value->dump(), R"({"stacks":[{"at":[1.5,2],"room":1,"tokens":[]}],"tokens":[{"levels":[]}]})");
  EXPECT_TRUE(rules.IsSolved(*read.value));
}

TEST(StackTokensRulesTest, TheSearchFindsAShortestSolution) {
  const StackTokensRules rules;
  // A holds B's saucer under A's cup, B holds A's saucer under B's cup, the spare C is empty and
  // right for nobody. Each of A and B wants its own saucer (level 0) under its own cup (level 1).
  const RulesJson swapped = J(R"({"stacks": [
      {"at": [-300, 0], "room": 2, "tokens": [2, 1]},
      {"at": [0, 0], "room": 2, "tokens": [0, 3]},
      {"at": [300, 0], "room": 2, "tokens": []}],
      "tokens": [{"levels": [0]}, {"levels": [1]}, {"levels": [-1, 0]}, {"levels": [-1, 1]}]})");
  const RulesSolution solution = rules.Solve(swapped);
  ASSERT_TRUE(solution.found) << solution.why;
  RulesJson state = swapped;
  for (const RulesJson& move : solution.moves) state = rules.Apply(state, move).next.value();
  EXPECT_TRUE(rules.IsSolved(state));
  // Swapping the two saucers under their cups through a spare stack of two takes nine moves.
  EXPECT_EQ(solution.moves.size(), 9u);
  EXPECT_NE(RulesRegistry::Game().Find("StackTokens"), nullptr);
}
