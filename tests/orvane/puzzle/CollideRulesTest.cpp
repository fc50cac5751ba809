// The drag-and-collide rules: slides that stop at the first piece or edge in the way, the falling
// item, the solved tests, the refusals and their reasons, bad boards, and the solver on small boards.
#include "orvane/puzzle/types/collide/CollideRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvane::Puzzle {
namespace {

RulesJson J(const char* text) { return RulesJson::parse(text); }

// A 5 x 2 rack: "long" (3 wide) on row 0 must move right by 2; "post" stands in its way at column 4
// and can drop to row 1 only once "short" has left column 4 of that row.
constexpr const char* kRack = R"({"cols":5,"rows":2,"pieces":[
    {"id":"long","at":[0,0],"size":[3,1],"axis":"h","target":[2,0]},
    {"id":"post","at":[4,0],"size":[1,1],"axis":"v"},
    {"id":"short","at":[3,1],"size":[2,1],"axis":"h"}]})";

// A 3 x 4 crate: the item at the top of column 1 rests on "lid"; "floor" fills column 1 of the
// bottom row, where the item's target is.
constexpr const char* kCrate = R"({"cols":3,"rows":4,"pieces":[
    {"id":"lid","at":[1,1],"size":[1,1],"axis":"h"},
    {"id":"floor","at":[1,3],"size":[1,1],"axis":"h"}],
    "item":{"id":"cog","at":[1,0],"size":[1,1],"target":[1,3]}})";

struct Position {
  const char* name;
  const char* state;
  const char* move;
  const char* refusal;  // a piece of the reason; null for a legal move
  bool solvedAfter;
};

TEST(CollideRulesTest, SlidesStopAtTheFirstPieceOrEdge) {
  const CollideRules rack(false), crate(true);
  const std::vector<std::pair<const CollideRules*, Position>> table = {
      {&rack, {"long slides right up to the post", kRack, R"({"slide":"long","by":1})", nullptr, false}},
      {&rack, {"long cannot pass the post", kRack, R"({"slide":"long","by":2})", "piece \"post\" is in the way", false}},
      {&rack, {"long cannot leave by the left edge", kRack, R"({"slide":"long","by":-1})", "the edge of the board", false}},
      {&rack, {"the post cannot drop onto short", kRack, R"({"slide":"post","by":1})", "piece \"short\"", false}},
      {&rack, {"short slides left along the free row", kRack, R"({"slide":"short","by":-3})", nullptr, false}},
      {&rack, {"short cannot jump past the left edge", kRack, R"({"slide":"short","by":-4})", "the edge", false}},
      {&rack, {"a slide by nothing", kRack, R"({"slide":"long","by":0})", "by 0", false}},
      {&rack, {"a piece that is not there", kRack, R"({"slide":"cedar","by":1})", "no piece \"cedar\"", false}},
      {&crate, {"the lid slid aside: the cog drops onto the floor", kCrate, R"({"slide":"lid","by":1})", nullptr, false}},
      {&crate, {"the lid cannot push through the cog's column edge", kCrate, R"({"slide":"lid","by":2})", "edge", false}},
      {&crate, {"the floor slid away from under the column", kCrate, R"({"slide":"floor","by":1})", nullptr, false}},
  };
  for (const auto& [core, p] : table) {
    SCOPED_TRACE(p.name);
    const RulesRead<RulesJson> state = core->ReadState(J(p.state));
    ASSERT_TRUE(state.value) << state.error;
    const RulesJson move = *core->ReadMove(J(p.move)).value;
    const RulesOutcome<RulesJson> out = core->Apply(*state.value, move);
    if (p.refusal) {
      EXPECT_FALSE(out.next);
      EXPECT_NE(out.refusal.find(p.refusal), std::string::npos) << out.refusal;
    } else {
      ASSERT_TRUE(out.next) << out.refusal;
      EXPECT_EQ(core->IsSolved(*out.next), p.solvedAfter);
    }
    // The legal moves are exactly the moves that apply.
    const std::vector<RulesJson> legal = core->LegalMoves(*state.value);
    EXPECT_EQ(std::find(legal.begin(), legal.end(), move) != legal.end(), out.next.has_value());
  }
}

TEST(CollideRulesTest, TheItemFallsUntilSomethingHoldsIt) {
  const CollideRules crate(true);
  const RulesJson start = *crate.ReadState(J(kCrate)).value;
  // At rest on the lid from the start.
  EXPECT_EQ(start["item"]["at"], J("[1,0]"));
  const RulesJson lidAside = *crate.Apply(start, J(R"({"slide":"lid","by":1})")).next;
  EXPECT_EQ(lidAside["item"]["at"], J("[1,2]"));  // one above the floor
  EXPECT_FALSE(crate.IsSolved(lidAside));
  const RulesJson floorAside = *crate.Apply(lidAside, J(R"({"slide":"floor","by":1})")).next;
  EXPECT_EQ(floorAside["item"]["at"], J("[1,3]"));  // the bottom edge holds it, on its target
  EXPECT_TRUE(crate.IsSolved(floorAside));
  // An item authored in mid-air drops as the state is read.
  const RulesJson hanging = *crate.ReadState(J(R"({"cols":1,"rows":4,"pieces":[],
      "item":{"id":"cog","at":[0,0],"target":[0,3]}})")).value;
  EXPECT_EQ(hanging["item"]["at"], J("[0,3]"));
  EXPECT_TRUE(crate.IsSolved(hanging));
}

TEST(CollideRulesTest, SolvedWhenEveryTargetedPieceStandsOnItsTarget) {
  const CollideRules rack(false);
  const std::vector<std::pair<const char*, bool>> table = {
      {R"({"cols":3,"rows":1,"pieces":[{"id":"a","at":[1,0],"axis":"h","target":[1,0]}]})", true},
      {R"({"cols":3,"rows":1,"pieces":[{"id":"a","at":[0,0],"axis":"h","target":[1,0]}]})", false},
      // A piece without a target only blocks; it does not count.
      {R"({"cols":3,"rows":2,"pieces":[{"id":"a","at":[1,0],"axis":"h","target":[1,0]},
          {"id":"b","at":[0,1],"axis":"h"}]})", true},
      {R"({"cols":3,"rows":2,"pieces":[{"id":"a","at":[1,0],"axis":"h","target":[1,0]},
          {"id":"b","at":[0,1],"axis":"v","target":[0,0]}]})", false},
  };
  for (const auto& [state, solved] : table) {
    SCOPED_TRACE(state);
    const RulesRead<RulesJson> read = rack.ReadState(J(state));
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(rack.IsSolved(*read.value), solved);
  }
}

TEST(CollideRulesTest, BadBoardsAreRefusedWithTheirReason) {
  const CollideRules rack(false), crate(true);
  const std::vector<std::tuple<const CollideRules*, const char*, const char*>> table = {
      // A piece of no width would sweep by nothing and never reach the end of its path.
      {&rack, R"({"cols":4,"rows":1,"pieces":[{"id":"a","at":[0,0],"size":[0,1],"axis":"h","target":[1,0]}]})",
       "piece \"a\" has a size of 0 x 1"},
      {&rack, R"({"cols":4,"rows":1,"pieces":[{"id":"a","at":[0,0],"size":[2,-1],"axis":"h","target":[1,0]}]})",
       "size of 2 x -1"},
      {&rack, R"({"cols":4,"rows":1,"pieces":[{"id":"a","at":[3,0],"size":[2,1],"axis":"h","target":[1,0]}]})",
       "does not lie on the board"},
      {&rack, R"({"cols":4,"rows":1,"pieces":[{"id":"a","at":[0,0],"size":[2,1],"axis":"h","target":[2,0]},
          {"id":"b","at":[1,0],"axis":"h"}]})", "piece \"b\" overlaps piece \"a\""},
      {&rack, R"({"cols":4,"rows":2,"pieces":[{"id":"a","at":[0,0],"axis":"h","target":[1,0]},
          {"id":"a","at":[0,1],"axis":"h"}]})", "two pieces are called \"a\""},
      {&rack, R"({"cols":4,"rows":2,"pieces":[{"id":"a","at":[0,0],"axis":"h","target":[1,1]}]})",
       "a target it can never stand on"},
      {&rack, R"({"cols":4,"rows":2,"pieces":[{"id":"a","at":[0,0],"axis":"h"}]})", "no piece has a target"},
      {&rack, R"({"cols":4,"rows":2,"pieces":[{"id":"a","at":[0,0],"axis":"d","target":[1,0]}]})", "\"axis\""},
      {&rack, R"({"cols":0,"rows":2,"pieces":[]})", "1 to 32 columns"},
      {&rack, R"({"cols":2,"rows":2,"pieces":[],"item":{"id":"cog","at":[0,0],"target":[0,1]}})", "no \"item\""},
      {&crate, R"({"cols":2,"rows":2,"pieces":[]})", "needs an \"item\""},
      {&crate, R"({"cols":2,"rows":2,"pieces":[],"item":{"id":"cog","at":[0,0]}})", "no target"},
      {&crate, R"({"cols":2,"rows":2,"pieces":[],"item":{"id":"cog","at":[0,0],"target":[1,1]}})", "never stand on"},
  };
  for (const auto& [core, state, why] : table) {
    SCOPED_TRACE(state);
    const RulesRead<RulesJson> read = core->ReadState(J(state));
    EXPECT_FALSE(read.value);
    EXPECT_NE(read.error.find(why), std::string::npos) << read.error;
  }
  EXPECT_FALSE(rack.ReadMove(J(R"({"slide":"a"})")).value);
  EXPECT_FALSE(rack.ReadMove(J(R"({"slide":3,"by":1})")).value);
}

TEST(CollideRulesTest, UndraggablePiecesAreRefusedAndOfferNoMoves) {
  const CollideRules rack(false);
  const RulesJson state = *rack.ReadState(J(R"({"cols":3,"rows":2,"pieces":[
      {"id":"a","at":[0,0],"axis":"h","target":[2,0]},{"id":"nail","at":[0,1],"axis":"h","draggable":false}]})")).value;
  const RulesOutcome<RulesJson> out = rack.Apply(state, J(R"({"slide":"nail","by":1})"));
  EXPECT_FALSE(out.next);
  EXPECT_NE(out.refusal.find("cannot be dragged"), std::string::npos);
  EXPECT_EQ(rack.LegalMoves(state), (std::vector<RulesJson>{J(R"({"slide":"a","by":1})"), J(R"({"slide":"a","by":2})")}));
}

TEST(CollideRulesTest, TheSolverFindsTheShortestWay) {
  const CollideRules rack(false), crate(true);
  // short left, post down, long right: three slides.
  const RulesSolution r = rack.Solve(*rack.ReadState(J(kRack)).value);
  ASSERT_TRUE(r.found) << r.why;
  EXPECT_EQ(r.moves.size(), 3u);
  const RulesSolution c = crate.Solve(*crate.ReadState(J(kCrate)).value);
  ASSERT_TRUE(c.found) << c.why;
  EXPECT_EQ(c.moves.size(), 2u);
  // A post that cannot be dragged walls the long plank in for good.
  const RulesSolution stuck = rack.Solve(*rack.ReadState(J(R"({"cols":4,"rows":1,"pieces":[
      {"id":"long","at":[0,0],"size":[2,1],"axis":"h","target":[2,0]},
      {"id":"post","at":[3,0],"axis":"v","draggable":false}]})")).value);
  EXPECT_FALSE(stuck.found);
}

TEST(CollideRulesTest, BothTypesAreRegistered) {
  for (const char* name : {CollideRules::kDragPositionName, CollideRules::kTetrisName}) {
    SCOPED_TRACE(name);
    const RulesCore* core = RulesRegistry::Game().Find(name);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->TypeName(), name);
  }
}

}  // namespace
}  // namespace Orvane::Puzzle
