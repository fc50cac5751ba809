// The letter placing component through real pointer routing: a drop snaps to the nearest free slot
// within the leeway or slides back, a taken slot is no candidate, picking a tile frees its slot, a
// tile gliding into its slot cannot be grabbed, the puzzle solves once the last tile has arrived
// and then takes no drags, a solved record shows the answer, and a board that cannot be finished
// stays inert.
#include "orvane/puzzle/types/letters/PuzzleScrabble.h"

#include <gtest/gtest.h>

#include "orvane/puzzle/DragPiece.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::LetterBoard;
using Orvane::Puzzle::PuzzleScrabble;
using Orvane::Puzzle::ScrabbleBlock;
using Orvane::Puzzle::ScrabblePlace;

namespace {

// Three slots wanting a, B, c along y 200 and four tiles A B C X along y -200, leeway 120.
struct Letters : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleScrabble>();
    puzzle->m_leeway = 120;
    const char* wanted[] = {"a", "B", "c"};
    for (int i = 0; i < 3; ++i) {
      SceneObject* o = Box(board, "slot" + std::to_string(i), {-200.0f + 200 * i, 200}, {150, 150}, false);
      o->AddComponent<ScrabblePlace>()->m_correctLetter = wanted[i];
    }
    const char* letters[] = {"A", "B", "C", "X"};
    for (int i = 0; i < 4; ++i) {
      tiles[i] = Box(board, std::string("tile") + letters[i], {-300.0f + 200 * i, -200}, {150, 150});
      tiles[i]->AddComponent<ScrabbleBlock>()->m_letter = letters[i];
    }
    Layout();
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void DragTo(SceneObject* o, Vec2 to) {
    Down(At(o));
    MoveTo(to);
    Up(to);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) puzzle->UpdateVariant(1.0f / 60);
    Layout();
  }
  static Vec2 At(const SceneObject* o) { return o->GetRect()->GetAnchoredPosition(); }
  int32_t SlotOf(int tile) const { return puzzle->Board().m_tiles[static_cast<size_t>(tile)].m_slot; }

  SceneObject* board = nullptr;
  PuzzleScrabble* puzzle = nullptr;
  SceneObject* tiles[4] = {};
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

}  // namespace

TEST_F(Letters, ADropSnapsToTheNearestFreeSlotWithinTheLeewayOrSlidesBack) {
  Start();
  struct Case {
    const char* name;
    Vec2 drop;
    int32_t slot;  // -1: back to its start
  } cases[] = {
      {"on the slot", {-200, 200}, 0},
      {"between two free slots, nearer the second", {-90, 180}, 1},
      {"just within the leeway", {200, 320}, 2},
      {"just beyond it", {200, 321}, -1},
      {"far from every slot", {0, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragTo(tiles[3], c.drop);
    EXPECT_EQ(SlotOf(3), c.slot);  // the slot is taken at once, before the tile arrives
    Frames(20);
    const Vec2 expected = c.slot < 0 ? Vec2{300, -200} : Vec2{-200.0f + 200 * c.slot, 200};
    EXPECT_FLOAT_EQ(At(tiles[3]).x, expected.x);
    EXPECT_FLOAT_EQ(At(tiles[3]).y, expected.y);
    DragTo(tiles[3], {300, -200});  // back to the shelf for the next case
    Frames(20);
    EXPECT_EQ(SlotOf(3), -1);
  }
}

TEST_F(Letters, ATakenSlotIsNoCandidateAndPickingATileFreesItsSlotFirst) {
  Start();
  DragTo(tiles[0], {-200, 200});
  Frames(20);
  // X dropped right on A's slot: the next free slot is 200 away, beyond the leeway.
  DragTo(tiles[3], {-200, 200});
  EXPECT_EQ(SlotOf(3), -1);
  Frames(20);
  EXPECT_FLOAT_EQ(At(tiles[3]).x, 300);
  // A picked up again: its slot is free while it is still held over it.
  Down({-200, 200});
  MoveTo({-200, 150});
  EXPECT_EQ(SlotOf(0), -1);
  EXPECT_EQ(puzzle->Board().TileIn(0), -1);
  Up({-200, 150});
  EXPECT_EQ(SlotOf(0), 0);
}

TEST_F(Letters, ATileGlidingIntoItsSlotCannotBeGrabbedSoItsSlotKeepsItsLetter) {
  Start();
  DragTo(tiles[0], {-230, 170});
  Frames(2);  // part way
  ASSERT_TRUE(tiles[0]->GetComponent<ScrabbleBlock>()->Drag()->IsSnapping());
  const Vec2 gliding = At(tiles[0]);
  Down(gliding);
  MoveTo({0, -100});
  Up({0, -100});
  EXPECT_EQ(SlotOf(0), 0);
  Frames(20);
  EXPECT_FLOAT_EQ(At(tiles[0]).x, -200);
  EXPECT_FLOAT_EQ(At(tiles[0]).y, 200);
  // Nobody else can have that slot.
  DragTo(tiles[3], {-200, 200});
  Frames(20);
  EXPECT_EQ(SlotOf(3), -1);
  EXPECT_FLOAT_EQ(At(tiles[3]).x, 300);
}

TEST_F(Letters, SolvedOnceTheLastTileArrivesWithoutRegardToCaseThenTakesNoDrags) {
  Start();
  DragTo(tiles[0], {-200, 200});
  DragTo(tiles[1], {0, 200});
  DragTo(tiles[2], {200, 200});
  EXPECT_FALSE(puzzle->HasSolved());  // still gliding
  Frames(20);
  EXPECT_TRUE(puzzle->HasSolved());
  DragTo(tiles[2], {300, -200});
  Frames(20);
  EXPECT_EQ(SlotOf(2), 2);
  EXPECT_FLOAT_EQ(At(tiles[2]).x, 200);
}

TEST_F(Letters, ForceSolveMovesNoTileAndASolvedRecordShowsTheAnswer) {
  Start();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_FLOAT_EQ(At(tiles[0]).x, -300);

  puzzleable.PuzzleData().m_hasSolved = true;
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SlotOf(i), i);
    EXPECT_FLOAT_EQ(At(tiles[i]).x, -200.0f + 200 * i);
    EXPECT_FLOAT_EQ(At(tiles[i]).y, 200);
  }
  EXPECT_EQ(SlotOf(3), -1);
  DragTo(tiles[3], {0, 0});
  EXPECT_FLOAT_EQ(At(tiles[3]).x, 300);
}

TEST_F(Letters, ABoardThatCannotBeFinishedStaysInert) {
  tiles[2]->GetComponent<ScrabbleBlock>()->m_letter = "Q";  // no tile left for slot 2's c
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_EQ(tiles[0]->GetComponent<ScrabbleBlock>()->Drag(), nullptr);
  DragTo(tiles[0], {-200, 200});
  EXPECT_FLOAT_EQ(At(tiles[0]).x, -300);
  EXPECT_FALSE(puzzle->HasSolved());
}
