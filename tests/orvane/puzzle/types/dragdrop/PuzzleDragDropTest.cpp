// The drag-and-drop component through real pointer routing: a drop near its own place lands and
// the piece counts once it rests, a wrong place sends it back at its resting scale, a drop while
// play is blocked stays where it fell, and a puzzle that cannot play builds no draggable pieces.
#include "orvane/puzzle/types/dragdrop/PuzzleDragDrop.h"

#include <gtest/gtest.h>

#include "orvane/puzzle/types/dragdrop/DragDropUnit.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::DragDropUnit;
using Orvane::Puzzle::PuzzleDragDrop;

namespace {

// A board at the canvas centre with two plates resting at half scale in a tray on the left; plate
// 0 belongs at (300, 200), plate 1 at (300, -200).
struct DragDrop : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleDragDrop>();
    plates[0] = Plate("plate0", {-500, 100}, {300, 200});
    plates[1] = Plate("plate1", {-500, -100}, {300, -200});
    Layout();
  }
  DragDropUnit* Plate(const std::string& name, Vec2 at, Vec2 place) {
    SceneObject* o = Box(board, name, at, {200, 200});
    o->GetRect()->SetLocalScale({0.5f, 0.5f});
    auto* unit = o->AddComponent<DragDropUnit>();
    unit->m_correctPositions = {place};
    return unit;
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void DragTo(SceneObject* o, Vec2 to) {
    const Vec2 from = o->GetRect()->GetAnchoredPosition();
    Down(from);
    MoveTo(to);
    Up(to);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) puzzle->UpdateVariant(1.0f / 60);
    Layout();
  }
  static Vec2 At(const DragDropUnit* u) { return u->GetSceneObject()->GetRect()->GetAnchoredPosition(); }

  SceneObject* board = nullptr;
  PuzzleDragDrop* puzzle = nullptr;
  DragDropUnit* plates[2] = {};
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

}  // namespace

TEST_F(DragDrop, ADropNearItsOwnPlaceLandsAndCountsOnceItRests) {
  Start();
  DragTo(plates[0]->GetSceneObject(), {340, 160});  // 56 units off
  EXPECT_TRUE(plates[0]->IsPlaced());
  EXPECT_FALSE(plates[0]->HasSolved());  // still gliding
  Frames(12);
  EXPECT_TRUE(plates[0]->HasSolved());
  EXPECT_FLOAT_EQ(At(plates[0]).x, 300);
  EXPECT_FLOAT_EQ(At(plates[0]).y, 200);
  EXPECT_FLOAT_EQ(plates[0]->GetSceneObject()->GetRect()->GetLocalScale().x, 1.0f);
  // A placed plate takes no further drag.
  DragTo(plates[0]->GetSceneObject(), {-200, 0});
  EXPECT_FLOAT_EQ(At(plates[0]).x, 300);
}

TEST_F(DragDrop, AWrongPlaceSendsItBackAtItsRestingScale) {
  Start();
  DragTo(plates[1]->GetSceneObject(), {300, 200});  // plate 0's outline
  EXPECT_FLOAT_EQ(plates[1]->GetSceneObject()->GetRect()->GetLocalScale().x, 0.5f);
  Frames(12);
  EXPECT_FLOAT_EQ(At(plates[1]).x, -500);
  EXPECT_FLOAT_EQ(At(plates[1]).y, -100);
  EXPECT_FALSE(plates[1]->IsPlaced());
  EXPECT_FALSE(plates[1]->HasSolved());
}

TEST_F(DragDrop, ADropWhilePlayIsBlockedStaysWhereItFell) {
  Start();
  Down({-500, 100});
  MoveTo({300, 200});
  puzzleable.canPlay = false;
  Up({300, 200});
  Frames(12);
  EXPECT_FLOAT_EQ(At(plates[0]).x, 300);
  EXPECT_FALSE(plates[0]->IsPlaced());
}

TEST_F(DragDrop, APuzzleThatCannotPlayOrHasAPieceWithoutPlacesBuildsNoDraggablePieces) {
  puzzleable.canPlay = false;
  Start();
  EXPECT_EQ(plates[0]->Drag(), nullptr);

  puzzleable.canPlay = true;
  plates[1]->m_correctPositions.clear();
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_EQ(plates[0]->Drag(), nullptr);
  DragTo(plates[0]->GetSceneObject(), {300, 200});
  EXPECT_FLOAT_EQ(At(plates[0]).x, -500);
}
