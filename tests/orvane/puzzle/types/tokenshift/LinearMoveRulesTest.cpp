// The token-shifting rules without any presentation: a table of positions (taps that move a token,
// taps refused, solved and unsolved layouts), the priority of the connections, states and moves
// that do not read (connections and places past the places among them), and the search over the
// lamp room's prism rails.
#include "orvane/puzzle/types/tokenshift/LinearMoveRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// Place 0 is connected to 1 and then 2, both empty; token 0 stands on 0 and belongs on 2. Place 3
// stands alone with token 1, which belongs there.
constexpr const char* kFork =
    R"({"places": [{"next": [1, 2]}, {"next": [0]}, {"next": [0]}, {"next": []}],
        "tokens": [{"at": 0, "correct": 2}, {"at": 3, "correct": 3}]})";
// A line 0 - 1 - 2 with tokens on 0 and 1 (belonging on 1 and 2) and the far end empty.
constexpr const char* kLine =
    R"({"places": [{"next": [1]}, {"next": [0, 2]}, {"next": [1]}],
        "tokens": [{"at": 0, "correct": 1}, {"at": 1, "correct": 2}]})";
// The same line one tap from solved: token 1 is home, token 0 one place short.
constexpr const char* kLineLast =
    R"({"places": [{"next": [1]}, {"next": [0, 2]}, {"next": [1]}],
        "tokens": [{"at": 0, "correct": 1}, {"at": 2, "correct": 2}]})";
// Place 1 lists no way back to 0: a token on 1 cannot return, though 0 lists 1.
constexpr const char* kOneWay =
    R"({"places": [{"next": [1]}, {"next": []}], "tokens": [{"at": 1, "correct": 0}]})";

// The lamp room's prism rails as templates/puzzles/LinearMove authors them: six frames round the
// lantern (0 at the top, clockwise to 5 at the upper left) and a seventh in its middle on the rail
// from the top frame to the bottom one. Prism k belongs in frame k; each half of the ring starts
// turned by one frame, the middle frame empty.
constexpr const char* kPrismRails =
    R"({"places": [{"next": [1, 5, 6]}, {"next": [2, 0]}, {"next": [3, 1]}, {"next": [4, 2, 6]},
                   {"next": [5, 3]}, {"next": [0, 4]}, {"next": [0, 3]}],
        "tokens": [{"at": 1, "correct": 0}, {"at": 2, "correct": 1}, {"at": 0, "correct": 2},
                   {"at": 5, "correct": 3}, {"at": 3, "correct": 4}, {"at": 4, "correct": 5}]})";

const LinearMoveRules kRules;

RulesJson After(const char* state, const char* move) {
  const RulesOutcome<RulesJson> out = kRules.Apply(*kRules.ReadState(J(state)).value, J(move));
  return out.next ? *out.next : RulesJson();
}

TEST(LinearMoveRulesTest, Positions) {
  ExpectPositions(kRules, {
      {"authored start, not solved", kFork, nullptr, false, false},
      {"every token on its place", R"({"places": [{"next": []}], "tokens": [{"at": 0, "correct": 0}]})", nullptr, false,
       true},
      {"two empty connected places", kFork, R"({"tap": 0})", false, false},
      {"a token on its own, with no connections", kFork, R"({"tap": 1})", true, false},
      {"every connected place taken", kLine, R"({"tap": 0})", true, false},
      {"along the line to the free end", kLine, R"({"tap": 1})", false, false},
      {"the last token home solves it", kLineLast, R"({"tap": 0})", false, true},
      {"a home token may leave its place again", kLineLast, R"({"tap": 1})", false, false},
      {"a connection is only one way", kOneWay, R"({"tap": 0})", true, false},
      {"a token the board does not have", kLine, R"({"tap": 2})", true, false},
      {"a negative token", kLine, R"({"tap": -1})", true, false},
  });
}

TEST(LinearMoveRulesTest, ATokenGoesToTheFirstEmptyPlaceInTheOrderItsPlaceListsThem) {
  // Both 1 and 2 are free: it takes 1, listed first.
  EXPECT_EQ(After(kFork, R"({"tap": 0})")["tokens"][0]["at"], 1);
  // Listed the other way round, the same tap takes it to 2, its place.
  const char* swapped = R"({"places": [{"next": [2, 1]}, {"next": [0]}, {"next": [0]}, {"next": []}],
                            "tokens": [{"at": 0, "correct": 2}, {"at": 3, "correct": 3}]})";
  const RulesJson next = After(swapped, R"({"tap": 0})");
  EXPECT_EQ(next["tokens"][0]["at"], 2);
  EXPECT_TRUE(kRules.IsSolved(next));
  // A taken place listed first is passed over for the next free one.
  const char* firstTaken = R"({"places": [{"next": [1, 2]}, {"next": [0]}, {"next": [0]}],
                               "tokens": [{"at": 0, "correct": 0}, {"at": 1, "correct": 1}]})";
  EXPECT_EQ(After(firstTaken, R"({"tap": 0})")["tokens"][0]["at"], 2);
  // The place it left is empty: the tap back returns it.
  const RulesJson there = After(kLine, R"({"tap": 1})");
  EXPECT_EQ(there["tokens"][1]["at"], 2);
  EXPECT_EQ(After(there.dump().c_str(), R"({"tap": 1})")["tokens"][1]["at"], 1);
}

TEST(LinearMoveRulesTest, StatesAndMovesThatDoNotReadAreRefusedWithTheirReason) {
  ExpectBadInput(kRules, {
      // A connection past the number of places is an authoring fault, never followed.
      {R"({"places": [{"next": [1]}, {"next": [2]}], "tokens": [{"at": 0, "correct": 1}]})", false,
       "place 1 is connected to place 2, but there are 2 places"},
      {R"({"places": [{"next": [-1]}], "tokens": [{"at": 0, "correct": 0}]})", false, "connected to place -1"},
      {R"({"places": [{"next": []}], "tokens": [{"at": 1, "correct": 0}]})", false, "token 0 stands on place 1"},
      {R"({"places": [{"next": []}], "tokens": [{"at": 0, "correct": 3}]})", false, "token 0 belongs on place 3"},
      {R"({"places": [{"next": [1]}, {"next": [0]}], "tokens": [{"at": 1, "correct": 0}, {"at": 1, "correct": 1}]})",
       false, "tokens 0 and 1 both stand on place 1"},
      {R"({"places": [], "tokens": [{"at": 0, "correct": 0}]})", false, "at least one place"},
      {R"({"places": [{"next": []}], "tokens": []})", false, "at least one token"},
      {R"({"places": [[1]], "tokens": [{"at": 0, "correct": 0}]})", false, "{\"next\": [place, ...]}"},
      {R"({"places": [{"next": [0.5]}], "tokens": [{"at": 0, "correct": 0}]})", false, "must list place numbers"},
      {R"({"places": [{"next": []}], "tokens": [{"at": 0}]})", false, "\"correct\" must be a whole number"},
      {R"({"places": [{"next": []}], "tokens": [{"at": 4294967296, "correct": 0}]})", false,
       "\"at\" must be a whole number"},
      {R"([1, 2])", false, "a state must hold"},
      {R"({"token": 0})", true, "{\"tap\": token}"},
      {R"({"tap": "0"})", true, "{\"tap\": token}"},
      {R"({"tap": 1.5})", true, "{\"tap\": token}"},
  });
}

TEST(LinearMoveRulesTest, ThePrismRailsAreSolvedInTenTaps) {
  const RulesRead<RulesJson> start = kRules.ReadState(J(kPrismRails));
  ASSERT_TRUE(start.value) << start.error;
  EXPECT_FALSE(kRules.IsSolved(*start.value));
  // At the start only the prisms in the top and bottom frames can move: the empty middle frame is
  // reached from those two alone.
  std::vector<RulesJson> legal = kRules.LegalMoves(*start.value);
  EXPECT_EQ(legal, (std::vector<RulesJson>{J(R"({"tap": 2})"), J(R"({"tap": 4})")}));
  const RulesSolution solution = kRules.Solve(*start.value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 10u);
  RulesJson state = *start.value;
  for (const RulesJson& move : solution.moves) {
    const RulesOutcome<RulesJson> out = kRules.Apply(state, move);
    ASSERT_TRUE(out.next) << move.dump() << ": " << out.refusal;
    state = *out.next;
  }
  EXPECT_TRUE(kRules.IsSolved(state));
  EXPECT_EQ(state["tokens"][0]["at"], 0);
  // Turning the whole ring by one frame cannot be done on these rails: the search says so.
  const char* turned = R"({"places": [{"next": [1, 5, 6]}, {"next": [2, 0]}, {"next": [3, 1]}, {"next": [4, 2, 6]},
                                      {"next": [5, 3]}, {"next": [0, 4]}, {"next": [0, 3]}],
                           "tokens": [{"at": 1, "correct": 0}, {"at": 2, "correct": 1}, {"at": 3, "correct": 2},
                                      {"at": 4, "correct": 3}, {"at": 5, "correct": 4}, {"at": 0, "correct": 5}]})";
  const RulesSolution none = kRules.Solve(*kRules.ReadState(J(turned)).value);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.explored, 840u);
}

}  // namespace
}  // namespace Orvane::Puzzle
