// The rules cores through their uniform interface: a table of positions per type (legal, refused,
// solved, not solved), the reading of bad states and moves, the search, and the registry.
#include "orvane/puzzle/RulesCore.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "orvane/puzzle/types/laser/LaserRules.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeRules.h"
#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// A 1 x 3 board: the beam starts at the right end heading right (off the board); the mover in the
// middle sends a beam from the left up or down. Nothing can bring it to the left end.
constexpr const char* kStuckLaser =
    R"({"rows":1,"cols":3,"cells":[{"row":0,"col":1,"mover":{"states":[[[3,0]],[[3,2]]],"current":0}}],
        "beams":[{"start":[0,2],"enter":3,"leave":1,"target":[0,0]}]})";
// A 2 x 2 board: the beam leaves (0,0) to the right; the mover at (0,1) sends it up (off the
// board) or down to (1,1), its target; (1,0) is blocked from the right.
constexpr const char* kTwoByTwo =
    R"({"rows":2,"cols":2,"cells":[{"row":0,"col":1,"mover":{"states":[[[3,0]],[[3,2]]],"current":0}},
        {"row":1,"col":0,"blocker":[1]}],"beams":[{"start":[0,0],"enter":3,"leave":1,"target":[1,1]}]})";

TEST(RulesCoreTest, LaserPositions) {
  ExpectPositions(LaserRules(), {
      {"at start the beam leaves by the top", kTwoByTwo, nullptr, false, false},
      {"turning the mover sends it down to its target", kTwoByTwo, R"({"turn":[0,1]})", false, true},
      {"a cell without a mover", kTwoByTwo, R"({"turn":[1,0]})", true, false},
      {"outside the board", kTwoByTwo, R"({"turn":[2,0]})", true, false},
      {"the mover turned back wraps to its first state", R"({"rows":2,"cols":2,"cells":[{"row":0,"col":1,
          "mover":{"states":[[[3,0]],[[3,2]]],"current":1}}],"beams":[{"start":[0,0],"enter":3,"leave":1,"target":[1,1]}]})",
       R"({"turn":[0,1]})", false, false},
      {"a beam that starts on its target and leaves the board", R"({"rows":1,"cols":1,
          "beams":[{"start":[0,0],"enter":3,"leave":1,"target":[0,0]}]})", nullptr, false, true},
  });
}

TEST(RulesCoreTest, TicTacToePositions) {
  const char* empty = R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})";
  // The player holds 0 and 1, the computer 3 and 4: the player completes the top row.
  const char* playerThreat = R"({"cells":[0,0,-1,1,1,-1,-1,-1,-1]})";
  ExpectPositions(TicTacToeRules(), {
      {"an empty board is not solved", empty, nullptr, false, false},
      {"a free cell and a reply the computer may draw", empty, R"({"cell":4,"reply":0})", false, false},
      {"the reply cannot be the player's own cell", empty, R"({"cell":4,"reply":4})", true, false},
      {"the player wins and the computer has no reply", playerThreat, R"({"cell":2,"reply":-1})", false, true},
      {"a winning mark with a reply", playerThreat, R"({"cell":2,"reply":5})", true, false},
      {"a taken cell", playerThreat, R"({"cell":3,"reply":2})", true, false},
      // Not taking 2 lets the computer win with 5: the computer must take its own winning cell.
      {"the computer wins rather than blocks", playerThreat, R"({"cell":8,"reply":2})", true, false},
      {"a cell off the board", empty, R"({"cell":9,"reply":0})", true, false},
  });
}

TEST(RulesCoreTest, TicTacToeLossAndDrawStartAgain) {
  const TicTacToeRules rules;
  // The computer takes 5 and completes its middle row.
  const RulesOutcome<RulesJson> lost = rules.Apply(J(R"({"cells":[0,0,-1,1,1,-1,-1,-1,-1]})"), J(R"({"cell":8,"reply":5})"));
  ASSERT_TRUE(lost.next) << lost.refusal;
  EXPECT_EQ(*lost.next, J(R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})"));
  // The player's ninth mark fills the board without a line.
  const RulesOutcome<RulesJson> drawn = rules.Apply(J(R"({"cells":[0,1,0,0,1,1,1,0,-1]})"), J(R"({"cell":8,"reply":-1})"));
  ASSERT_TRUE(drawn.next) << drawn.refusal;
  EXPECT_EQ(*drawn.next, J(R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})"));
}

TEST(RulesCoreTest, BadStatesAndMovesAreRefusedWithTheirReason) {
  struct Bad {
    const RulesCore& core;
    const char* json;
    bool isMove;
    const char* reason;
  };
  const LaserRules laser;
  const TicTacToeRules ttt;
  for (const Bad& b : std::vector<Bad>{
           {laser, R"({"rows":0,"cols":2,"beams":[]})", false, "1 to 64 rows"},
           {laser, R"({"rows":2,"cols":2,"beams":[]})", false, "one beam or more"},
           {laser, R"({"rows":2,"cols":2,"beams":[{"start":[0,5],"enter":3,"leave":1,"target":[0,0]}]})", false, "outside"},
           {laser, R"({"rows":2,"cols":2,"beams":[{"start":[0,0],"enter":7,"leave":1,"target":[0,0]}]})", false, "a side must"},
           {laser, R"({"rows":1,"cols":2,"cells":[{"row":0,"col":1,"mover":{"states":[[[3,0]]],"current":2}}],
               "beams":[{"start":[0,0],"enter":3,"leave":1,"target":[0,1]}]})", false, "not one of its 1 states"},
           {laser, R"({"turn":"a"})", true, "{\"turn\": [row, col]}"},
           {ttt, R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1]})", false, "square board"},
           {ttt, R"({"cells":[2,-1,-1,-1,-1,-1,-1,-1,-1]})", false, "cell 0 must be"},
           {ttt, R"({"cells":[0,0,-1,-1,-1,-1,-1,-1,-1]})", false, "cannot stand"},
           {ttt, R"({"cells":[1,1,1,0,0,-1,0,-1,-1]})", false, "computer's line"},
           {ttt, R"({"reply":2})", true, "must be {\"cell\""},
       }) {
    SCOPED_TRACE(b.json);
    const RulesRead<RulesJson> read = b.isMove ? b.core.ReadMove(J(b.json)) : b.core.ReadState(J(b.json));
    EXPECT_FALSE(read.value);
    EXPECT_NE(read.error.find(b.reason), std::string::npos) << read.error;
  }
}

TEST(RulesCoreTest, SolveGivesAShortestSolutionOrWhyThereIsNone) {
  const LaserRules laser;
  const RulesSolution turn = laser.Solve(*laser.ReadState(J(kTwoByTwo)).value);
  ASSERT_TRUE(turn.found) << turn.why;
  EXPECT_EQ(turn.moves, std::vector<RulesJson>{J(R"({"turn":[0,1]})")});

  const RulesSolution stuck = laser.Solve(*laser.ReadState(J(kStuckLaser)).value);
  EXPECT_FALSE(stuck.found);
  EXPECT_EQ(stuck.explored, 2u);  // the mover's two states
  EXPECT_NE(stuck.why.find("every one of the 2"), std::string::npos) << stuck.why;

  const TicTacToeRules ttt;
  const RulesJson empty = J(R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})");
  const RulesSolution bounded = ttt.Solve(empty, 5);
  EXPECT_FALSE(bounded.found);
  EXPECT_NE(bounded.why.find("within 5 states"), std::string::npos) << bounded.why;
  // The computer blocks every open line, so the player needs four marks; the moves replay to a win.
  const RulesSolution win = ttt.Solve(empty);
  ASSERT_TRUE(win.found) << win.why;
  EXPECT_EQ(win.moves.size(), 4u);
  RulesJson state = empty;
  for (const RulesJson& move : win.moves) state = *ttt.Apply(state, move).next;
  EXPECT_TRUE(ttt.IsSolved(state));
  EXPECT_TRUE(ttt.Solve(state).moves.empty());
}

TEST(RulesCoreTest, NeverStuckFollowsEveryPickOfTheGame) {
  const TicTacToeRules ttt;
  EXPECT_TRUE(ttt.IsNeverStuck(J(R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})")));
  // A laser whose mover can turn the beam away and back stays solvable; one that cannot never is.
  const LaserRules laser;
  EXPECT_TRUE(laser.IsNeverStuck(*laser.ReadState(J(kTwoByTwo)).value));
  EXPECT_FALSE(laser.IsNeverStuck(*laser.ReadState(J(kStuckLaser)).value));
  EXPECT_FALSE(ttt.IsNeverStuck(J(R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})"), 10));  // more states than the bound
}

TEST(RulesCoreTest, TheGameRegistryHoldsEveryTypeByName) {
  const RulesRegistry& registry = RulesRegistry::Game();
  // Every type of the game, one a line.
  std::vector<std::string> types = {
      "Arrange",
      "BrackmereCarGear",
      "BrackmereSlideGrid",
      "ComboRotation",
      "CarGear",
      "ChainCircle",
      "Composite",
      "Dial",
      "DragDrop",
      "DragPosition",
      "GridBoard",
      "GridRolling",
      "Hanoi",
      "LaserPath",
      "Letters",
      "LinearMove",
      "Peg",
      "RotateClock",
      "Safe",
      "RotatingCircle",
      "SlideGrid",
      "Slider",
      "StackTokens",
      "SwapOrder",
      "Swapping",
      "Swiping",
      "Tetris",
      "TicTacToe",
      "TwoWaysRotation",
      "WireTracking",
  };
  std::sort(types.begin(), types.end());
  EXPECT_EQ(registry.Names(), types);
  for (const char* type : {"Hanoi", "TicTacToe", "WireTracking"}) {
    ASSERT_NE(registry.Find(type), nullptr) << type;
    EXPECT_EQ(registry.Find(type)->TypeName(), type);
  }
  EXPECT_EQ(registry.Find("NoSuchType"), nullptr);
}

// A value of another JSON kind than a reader asks for (a list where a flag belongs, text where a number
// does) is refused with a reason by every type, as a state and as a move, and never throws.
TEST(RulesCoreTest, ValuesOfTheWrongKindAreRefusedByEveryType) {
  const RulesRegistry& registry = RulesRegistry::Game();
  for (const char* text : {R"({"letgo": [{"letter": "M"}]})", R"({"to": "far", "tile": [], "from": {}, "tap": "1"})",
                           R"({"pieces": "none", "stacks": 3, "weights": {}, "points": [["a", 1]], "cells": [[]]})",
                           R"([1, "two", null])"}) {
    for (const std::string& name : registry.Names()) {
      SCOPED_TRACE(name + " " + text);
      const RulesCore& core = *registry.Find(name);
      const RulesJson json = RulesJson::parse(text);
      RulesRead<RulesJson> state, move;
      ASSERT_NO_THROW(state = core.ReadState(json));
      ASSERT_NO_THROW(move = core.ReadMove(json));
      EXPECT_TRUE(state.value || !state.error.empty());
      EXPECT_TRUE(move.value || !move.error.empty());
    }
  }
  const RulesRead<RulesJson> letgo = registry.Find("WireTracking")->ReadMove(RulesJson::parse(R"({"letgo": [1]})"));
  EXPECT_FALSE(letgo.value.has_value());
  EXPECT_NE(letgo.error.find("wrong kind"), std::string::npos) << letgo.error;
}

}  // namespace
}  // namespace Orvane::Puzzle
