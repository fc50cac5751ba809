// The drag-and-collide rules without any presentation: drags that stop 1 unit short of the piece in
// the way and inside the border, the falling item, the solved tests, refusals and bad boards, and
// the search over the timber rack and the parts crate as the workshop holds them.
#include "orvane/puzzle/types/collide/CollideRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Orvane::Puzzle;

namespace {

RulesJson J(const char* text) { return RulesJson::parse(text); }

CollideBoard::Piece Piece(const char* id, Engine::Vec2 at, Engine::Vec2 size,
                          CollideBoard::Axis axis = CollideBoard::Axis::Horizontal) {
  CollideBoard::Piece piece;
  piece.m_id = id;
  piece.m_position = at;
  piece.m_size = size;
  piece.m_axis = axis;
  return piece;
}

// A 1000 x 400 border. "long" (200 wide) is free to slide right until "wall" (40 wide, at x 300)
// stops it. In the lane above, "wide" and "thin" each fill part of the height of "upper": "wide"
// comes first by its near edge, "thin" by its centre. "dot" is a piece of no width in the lane
// below, with "post" in its way.
constexpr const char* kLanes = R"({"border": [1000, 400], "pieces": [
    {"id": "long", "kind": "position", "at": [-300, 0], "size": [200, 100], "axis": "h",
     "target": [100, 0], "leeway": 10},
    {"id": "wall", "at": [300, 0], "size": [40, 100], "axis": "v", "draggable": false},
    {"id": "upper", "kind": "position", "at": [-350, 150], "size": [100, 100], "axis": "h",
     "target": [-350, 150], "leeway": 0},
    {"id": "wide", "at": [220, 120], "size": [400, 40], "axis": "h", "draggable": false},
    {"id": "thin", "at": [40, 180], "size": [20, 40], "axis": "h", "draggable": false},
    {"id": "dot", "at": [-400, -150], "size": [0, 100], "axis": "h"},
    {"id": "post", "at": [0, -150], "size": [20, 100], "axis": "v", "draggable": false}]})";

struct DragCase {
  const char* what;
  const char* move;
  const char* piece;  // the piece to look at afterwards
  float x, y;         // where it stands; unused when refused
  const char* refusal = nullptr;
};

TEST(CollideRulesTest, ADragStopsOneUnitShortOfThePieceInItsWayAndInsideTheBorder) {
  const CollideRules rules(false);
  const RulesJson start = *rules.ReadState(J(kLanes)).value;
  const DragCase cases[] = {
      {"into the wall: 1 unit short of it", R"({"drag": "long", "to": 250})", "long", 179, 0},
      {"however far the finger goes", R"({"drag": "long", "to": 5000})", "long", 179, 0},
      {"short of the wall: where it was dragged", R"({"drag": "long", "to": 100})", "long", 100, 0},
      {"back, freely to the border", R"({"drag": "long", "to": -5000})", "long", -400, 0},
      // By the centres "thin" (40) would stop it, and it would end inside "wide" (edge at 20).
      {"two pieces on the path: the nearer edge stops it", R"({"drag": "upper", "to": 400})", "upper", -31, 150},
      {"a piece of no width stops short of the post", R"({"drag": "dot", "to": 300})", "dot", -11, -150},
      {"a piece of no width reaches its target", R"({"drag": "dot", "to": -100})", "dot", -100, -150},
      {"a piece of no width at the border", R"({"drag": "dot", "to": -900})", "dot", -500, -150},
      {"a target that is no piece's", R"({"drag": "cedar", "to": 10})", "", 0, 0, "no piece \"cedar\""},
      {"a piece that cannot be dragged", R"({"drag": "wall", "to": 0})", "", 0, 0, "cannot be dragged"},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RulesOutcome<RulesJson> out = rules.Apply(start, *rules.ReadMove(J(c.move)).value);
    if (c.refusal) {
      EXPECT_FALSE(out.next);
      EXPECT_NE(out.refusal.find(c.refusal), std::string::npos) << out.refusal;
      continue;
    }
    ASSERT_TRUE(out.next) << out.refusal;
    const RulesRead<CollideBoard> board = rules.StateFromJson(*out.next);
    ASSERT_TRUE(board.value) << board.error;
    const CollideBoard::Piece& piece = board.value->Pieces()[*board.value->IndexOf(c.piece)];
    EXPECT_FLOAT_EQ(piece.m_position.x, c.x);
    EXPECT_FLOAT_EQ(piece.m_position.y, c.y);
  }
}

TEST(CollideRulesTest, TheSweepTestsTheWholePathWhateverThePiecesSizes) {
  // A piece of no size at all, dragged at once across a thin piece far away: it neither hangs nor
  // passes through.
  CollideBoard board({4000, 400});
  board.Pieces().push_back(Piece("speck", {-1900, 0}, {0, 0}));
  board.Pieces().push_back(Piece("hair", {1500, 0}, {1, 1}));
  EXPECT_FLOAT_EQ(board.DragStep(0, 1999).x, 1498.5f);
  // Nor does a vertical piece of no height.
  board.Pieces()[0] = Piece("speck", {1500, -150}, {0, 0}, CollideBoard::Axis::Vertical);
  EXPECT_FLOAT_EQ(board.DragStep(0, 150).y, -1.5f);
  // A step of no length, or towards no number, leaves the piece where it is, even against a piece
  // that touches it: it is not thrown to that piece's far side.
  board.Pieces()[0] = Piece("block", {1400, 0}, {199, 10});
  const auto before = board.Pieces()[0].m_position;
  EXPECT_EQ(board.DragStep(0, 1400), before);
  EXPECT_EQ(board.DragStep(0, std::nanf("")), before);
  // Moving away from a piece that touches it from behind is free.
  EXPECT_FLOAT_EQ(board.DragStep(0, 1000).x, 1000);
}

TEST(CollideRulesTest, TheBorderHoldsEachAxisAndAPositionPieceMayPassItByItsAllowance) {
  CollideBoard board({1000, 400});
  // 80 wide: the plain limit is (1000 - 80) / 2 = 460; 0.5 x 80 = 40 further on the left only.
  CollideBoard::Piece p = Piece("a", {0, 0}, {80, 100});
  p.m_kind = CollideBoard::Kind::Position;
  p.m_allowOffsideBorder.left = 0.5f;
  board.Pieces().push_back(p);
  EXPECT_FLOAT_EQ(board.CheckBorder(0, {-900, 0}).x, -500);
  EXPECT_FLOAT_EQ(board.CheckBorder(0, {900, 0}).x, 460);
  // Standing on its top limit, it is still held at the side (one correction would stop at the top).
  EXPECT_EQ(board.CheckBorder(0, {900, 150}), (Engine::Vec2{460, 150}));
  EXPECT_EQ(board.CheckBorder(0, {900, 300}), (Engine::Vec2{460, 150}));
  // A block has no allowance; a piece that does not use the border is not held.
  board.Pieces()[0].m_kind = CollideBoard::Kind::Block;
  EXPECT_FLOAT_EQ(board.CheckBorder(0, {-900, 0}).x, -460);
  board.Pieces()[0].m_isUsingBorder = false;
  EXPECT_FLOAT_EQ(board.CheckBorder(0, {-900, 0}).x, -900);
}

// A 600 x 600 crate: the cog falls onto "lid"; "shelf" waits lower down in its column, and the
// floor at the bottom holds the slot where the cog belongs. "wedge" stands in the cog's lane.
constexpr const char* kCrate = R"({"border": [600, 600], "pieces": [
    {"id": "cog", "kind": "item", "at": [0, 250], "size": [100, 100], "target": [0, -229],
     "leeway": 5, "acceleration": 2},
    {"id": "lid", "at": [0, 150], "size": [200, 60], "axis": "h"},
    {"id": "shelf", "at": [100, -50], "size": [200, 60], "axis": "h"},
    {"id": "floor", "at": [0, -290], "size": [600, 20], "axis": "h", "draggable": false},
    {"id": "wedge", "at": [200, 231], "size": [100, 60], "axis": "h"}]})";

float CogY(const RulesJson& state) { return state["pieces"][0]["at"][1].get<float>(); }

TEST(CollideRulesTest, TheItemFallsUntilAPieceOrTheBorderHoldsIt) {
  const CollideRules rules(true);
  const RulesJson start = *rules.ReadState(J(kCrate)).value;
  // Read, it comes to rest 1 unit above the lid.
  EXPECT_FLOAT_EQ(CogY(start), 231);
  // The lid nudged but still under it: it slides in its own lane, and the cog drops back onto it.
  const RulesJson nudged = *rules.Apply(start, J(R"({"drag": "lid", "to": 40})")).next;
  EXPECT_FLOAT_EQ(CogY(nudged), 231);
  // Out from under it: it drops onto the shelf.
  const RulesJson onShelf = *rules.Apply(start, J(R"({"drag": "lid", "to": 200})")).next;
  EXPECT_FLOAT_EQ(CogY(onShelf), 31);
  EXPECT_FALSE(rules.IsSolved(onShelf));
  // The shelf slides out from under it too: it drops to the floor, onto its place.
  const RulesJson onFloor = *rules.Apply(onShelf, J(R"({"drag": "shelf", "to": 220})")).next;
  EXPECT_FLOAT_EQ(CogY(onFloor), -229);
  EXPECT_TRUE(rules.IsSolved(onFloor));
  // A block dragged into the resting cog stops 1 unit short of it.
  const RulesJson dragged = *rules.Apply(start, J(R"({"drag": "wedge", "to": -200})")).next;
  EXPECT_FLOAT_EQ(dragged["pieces"][4]["at"][0].get<float>(), 101);
  // With nothing but the border below, its bottom edge holds the cog.
  RulesJson bare = J(kCrate);
  bare["pieces"].erase(3);
  const RulesJson fallen = *rules.Apply(*rules.ReadState(bare).value, J(R"({"drag": "lid", "to": 200})")).next;
  const RulesJson fallen2 = *rules.Apply(fallen, J(R"({"drag": "shelf", "to": 220})")).next;
  EXPECT_FLOAT_EQ(CogY(fallen2), -250);
}

TEST(CollideRulesTest, AnItemStepFallsAtItsSpeedAndARestingItemWaitsForABlockToMove) {
  CollideBoard board = *CollideRules(true).StateFromJson(J(kCrate)).value;
  CollideBoard::Piece& cog = board.Pieces()[0];
  EXPECT_TRUE(cog.m_isCollide);
  EXPECT_FALSE(board.FallStep(50));  // held by the lid
  board.Pieces()[1].m_position.x = 200;  // pulled out without a drag step: nothing tells the cog
  EXPECT_FALSE(board.FallStep(50));
  board.CheckColliderKey();  // what a block's drag step does
  EXPECT_FALSE(cog.m_isCollide);
  EXPECT_TRUE(board.FallStep(50));
  EXPECT_FLOAT_EQ(cog.m_position.y, 181);
  // A step of no length, or of no number, moves nothing.
  EXPECT_FALSE(board.FallStep(0));
  EXPECT_FALSE(board.FallStep(std::nanf("")));
  // It lands on the shelf part-way through a long step.
  EXPECT_TRUE(board.FallStep(500));
  EXPECT_FLOAT_EQ(cog.m_position.y, 31);
  EXPECT_TRUE(cog.m_isCollide);
}

TEST(CollideRulesTest, TheArrangementIsSolvedWhenEveryPositionPieceIsWithinItsLeeway) {
  const CollideRules rules(false);
  const RulesJson start = *rules.ReadState(J(kLanes)).value;
  EXPECT_FALSE(rules.IsSolved(start));  // "upper" stands on its place, "long" does not
  const struct {
    float to;
    bool solved;
  } cases[] = {{100, true}, {110, true}, {90, true}, {111, false}, {88.5f, false}};
  for (const auto& c : cases) {
    RulesJson move = {{"drag", "long"}, {"to", c.to}};
    EXPECT_EQ(rules.IsSolved(*rules.Apply(start, move).next), c.solved) << c.to;
  }
}

TEST(CollideRulesTest, BadBoardsAndMovesAreRefusedWithWhy) {
  const struct {
    bool withItem;
    const char* state;
    const char* why;
  } boards[] = {
      {false, R"({"pieces": []})", "\"border\""},
      {false, R"({"border": [0, 100], "pieces": [{"id": "a", "kind": "position", "at": [0, 0], "size": [1, 1], "target": [0, 0]}]})",
       "above 0"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [0, 0], "size": [-1, 10], "target": [0, 0]}]})",
       "0 or more"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [1e40, 0], "size": [1, 1], "target": [0, 0]}]})",
       "\"at\""},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [0, 0], "size": [20, 20], "target": [0, 0]},
                                                {"id": "b", "at": [19, 0], "size": [20, 20]}]})",
       "\"b\" overlaps piece \"a\""},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [0, 0], "size": [20, 20], "target": [0, 0]},
                                                {"id": "a", "at": [50, 0], "size": [20, 20], "border": false}]})",
       "two pieces are called \"a\""},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [41, 0], "size": [20, 20], "target": [0, 0]}]})",
       "outside the border"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [0, 0], "size": [120, 20], "target": [0, 0]}]})",
       "larger than the border"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "position", "at": [0, 0], "size": [1, 1], "target": [0, 0], "leeway": -1}]})",
       "leeway below 0"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "at": [0, 0], "size": [1, 1]}]})", "nothing to arrange"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "nail", "at": [0, 0], "size": [1, 1]}]})", "\"kind\""},
      {true, R"({"border": [100, 100], "pieces": [{"id": "a", "at": [0, 0], "size": [1, 1]}]})", "needs a piece of kind \"item\""},
      {true, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "item", "at": [0, 0], "size": [1, 1], "target": [0, 0], "acceleration": 0}]})",
       "must fall"},
      {true, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "item", "at": [0, 0], "size": [1, 1], "target": [0, 0]},
                                               {"id": "b", "kind": "item", "at": [20, 0], "size": [1, 1], "target": [0, 0]}]})",
       "more than one falling item"},
      {false, R"({"border": [100, 100], "pieces": [{"id": "a", "kind": "item", "at": [0, 0], "size": [1, 1], "target": [0, 0]}]})",
       "belongs to a falling-item board"},
  };
  for (const auto& b : boards) {
    const RulesRead<RulesJson> read = CollideRules(b.withItem).ReadState(J(b.state));
    EXPECT_FALSE(read.value) << b.state;
    EXPECT_NE(read.error.find(b.why), std::string::npos) << b.state << ": " << read.error;
  }
  const CollideRules rules(true);
  const RulesJson crate = *rules.ReadState(J(kCrate)).value;
  EXPECT_NE(rules.Apply(crate, J(R"({"drag": "cog", "to": 0})")).refusal.find("only falls"), std::string::npos);
  for (const char* move : {R"({"drag": "lid"})", R"({"drag": "lid", "to": "left"})", R"({"drag": "lid", "to": 1e300})", "[]"})
    EXPECT_FALSE(rules.ReadMove(J(move)).value) << move;
}

TEST(CollideRulesTest, TheLegalMovesEachChangeTheBoardAndEndWhereTheyLand) {
  for (const bool withItem : {false, true}) {
    const CollideRules rules(withItem);
    const RulesJson start = *rules.ReadState(J(withItem ? kCrate : kLanes)).value;
    const std::vector<RulesJson> moves = rules.LegalMoves(start);
    ASSERT_FALSE(moves.empty());
    for (const RulesJson& move : moves) {
      const RulesOutcome<RulesJson> out = rules.Apply(start, move);
      ASSERT_TRUE(out.next) << move.dump();
      EXPECT_NE(*out.next, start) << move.dump();
      // It lands where it was aimed.
      for (const RulesJson& piece : (*out.next)["pieces"]) {
        if (piece["id"] != move["drag"]) continue;
        EXPECT_EQ(piece["at"][piece["axis"] == "h" ? 0 : 1], move["to"]) << move.dump();
      }
    }
  }
}

// The workshop's timber rack and parts crate (assets/templates/puzzles/DragPosition.json and
// Tetris.json, and the e5 close-ups), as their pieces give them.
constexpr const char* kTimberRack = R"({"border": [940, 500], "pieces": [
    {"id": "PlankA", "kind": "position", "at": [290, 180], "size": [360, 100], "target": [-230, 180], "leeway": 16},
    {"id": "PlankB", "kind": "position", "at": [320, 60], "size": [300, 100], "target": [-180, 60], "leeway": 16},
    {"id": "PlankC", "kind": "position", "at": [120, -60], "size": [420, 100], "target": [20, -60], "leeway": 16},
    {"id": "PlankD", "kind": "position", "at": [-290, -180], "size": [360, 100], "target": [-20, -180], "leeway": 16},
    {"id": "Prop", "at": [40, 120], "size": [120, 220], "axis": "v"}]})";
constexpr const char* kPartsCrate = R"({"border": [900, 500], "pieces": [
    {"id": "Sill", "at": [0, -235], "size": [900, 30], "draggable": false},
    {"id": "SlatTop", "at": [-150, 60], "size": [220, 96]},
    {"id": "Block", "at": [60, 50], "size": [120, 200], "axis": "v"},
    {"id": "SlatLow", "at": [-40, -162], "size": [360, 96]},
    {"id": "Cog", "kind": "item", "at": [-200, 169], "size": [120, 120], "target": [-200, -159], "leeway": 12,
     "acceleration": 4}]})";

TEST(CollideRulesTest, TheWorkshopPuzzlesAreSolvableAndNeverLeaveThePlayerStuck) {
  const struct {
    bool withItem;
    const char* state;
    size_t shortest;
  } puzzles[] = {{false, kTimberRack, 7}, {true, kPartsCrate, 5}};
  for (const auto& p : puzzles) {
    const CollideRules rules(p.withItem);
    const RulesRead<RulesJson> start = rules.ReadState(J(p.state));
    ASSERT_TRUE(start.value) << start.error;
    EXPECT_FALSE(rules.IsSolved(*start.value));
    const RulesSolution solution = rules.Solve(*start.value);
    ASSERT_TRUE(solution.found) << solution.why;
    EXPECT_EQ(solution.moves.size(), p.shortest) << RulesJson(solution.moves).dump();
    // No drag can leave a position from which the puzzle cannot be finished (the item's fall is
    // the only thing that cannot be undone).
    EXPECT_TRUE(rules.IsNeverStuck(*start.value));
  }
}

}  // namespace
