// The drag-and-collide components through real pointer routing, with a real effect manager on the
// simulated sound device: a dragged piece follows the finger and stops 1 unit short of the piece in
// its way, one drag sound a drag, nothing while play is blocked; the arrangement solved during the
// drag and the release gliding the piece onto its place; the falling item dropping at its speed
// once a block is pulled from under it; a skip and a solved record; pieces that cannot be played.
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/types/collide/DragColliderUnit.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/audio/SfxHostKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::DragColliderUnit;
using Orvane::Puzzle::DragPositionUnit;
using Orvane::Puzzle::PuzzleDragCollider;
using Orvane::Puzzle::PuzzleDragPosition;
using Orvane::Puzzle::PuzzleTetris;
using Orvane::Puzzle::TetrisBlockUnit;
using Orvane::Puzzle::TetrisItemUnit;

namespace {

constexpr float kFrame = 0.05f;

// A 1000 x 400 board at the screen's centre (so a piece's anchored position is its offset from
// the centre of the screen), with the host's effect manager playing "slide" and "clunk".
struct Collide : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    LaserTest::RegisterTypes();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    sound.Serve(world, {"slide", "clunk"}, 30.0f);
    starter.host = sound.StartHost(world, 8);
    board = Box(canvas, "board", {0, 0}, {1000, 400}, false);
  }
  void TearDown() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  template <class Puzzle>
  Puzzle* MakePuzzle() {
    auto* puzzle = board->AddComponent<Puzzle>();
    puzzle->m_border = board->GetRect();
    puzzle->m_dragSound.m_sfxName = "slide";
    puzzle->m_landSound.m_sfxName = "clunk";
    this->puzzle = puzzle;
    return puzzle;
  }
  template <class Unit>
  Unit* Piece(const std::string& name, Vec2 at, Vec2 size, int axis = 0, SceneObject* parent = nullptr) {
    auto* unit = Box(parent ? parent : board, name, at, size)->AddComponent<Unit>();
    unit->m_swipeAxis = axis;
    return unit;
  }
  DragPositionUnit* Plank(const std::string& name, Vec2 at, Vec2 size, Vec2 place, float leeway) {
    auto* unit = Piece<DragPositionUnit>(name, at, size);
    unit->m_correctPosition = place;
    unit->m_correctPosLeeway = leeway;
    return unit;
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      puzzle->UpdateVariant(kFrame);
      world.Update(kFrame);
      world.EndFrame();
    }
    Layout();
  }
  static Vec2 At(const DragColliderUnit* u) { return u->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
  int Playing(const std::string& clip) const { return sound.Playing(clip); }

  LogCapture log;
  AudioTest::SfxHostKit sound{"orvane-collide"};
  LaserTest::FakePuzzleable puzzleable;
  LaserTest::FakeStarter starter;
  SceneObject* board = nullptr;
  PuzzleDragCollider* puzzle = nullptr;
};

// The arrangement: "plank" (200 wide) belongs at x 100, with "post" standing at x 300 in its lane;
// "peg" stands on its place from the start.
struct Arrangement : Collide {
  void SetUp() override {
    Collide::SetUp();
    MakePuzzle<PuzzleDragPosition>();
    plank = Plank("plank", {-300, 0}, {200, 100}, {100, 0}, 10);
    peg = Plank("peg", {-400, 150}, {100, 100}, {-400, 150}, 0);
    post = Piece<TetrisBlockUnit>("post", {300, 0}, {40, 100}, 1);
    post->m_isDraggable = false;
  }
  DragPositionUnit* plank = nullptr;
  DragPositionUnit* peg = nullptr;
  TetrisBlockUnit* post = nullptr;
};

}  // namespace

TEST_F(Arrangement, ADraggedPieceFollowsTheFingerAndStopsOneUnitShortOfThePieceInItsWay) {
  Start();
  Down({-300, 0});
  MoveTo({-200, 30});  // off its axis: only x follows
  EXPECT_EQ(At(plank), (Vec2{-200, 0}));
  Frames(1);  // effects start with the frame
  EXPECT_EQ(Playing("slide"), 1);
  MoveTo({400, 0});
  EXPECT_EQ(At(plank), (Vec2{179, 0}));  // however far the finger goes
  MoveTo({-100, 0});
  EXPECT_EQ(At(plank), (Vec2{-100, 0}));  // and back, freely
  Up({-100, 0});
  Frames(6);
  EXPECT_EQ(At(plank), (Vec2{-100, 0}));  // outside its leeway: it stays where it was let go
  EXPECT_EQ(Playing("slide"), 1);         // one sound a drag
  // The border stops it on the left: (1000 - 200) / 2.
  Down({-100, 0});
  MoveTo({-900, 0});
  Up({-900, 0});
  EXPECT_EQ(At(plank), (Vec2{-400, 0}));
  Frames(6);
  EXPECT_EQ(Playing("slide"), 2);
  // A piece that may not be dragged takes no drag.
  Down({300, 0});
  MoveTo({0, 0});
  Up({0, 0});
  EXPECT_EQ(At(post), (Vec2{300, 0}));
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(Arrangement, WhileThePuzzleCannotBePlayedADragMovesNothingAndIsSilent) {
  Start();
  puzzleable.canPlay = false;
  Frames(1);
  Down({-300, 0});
  MoveTo({100, 0});
  Up({100, 0});
  Frames(6);
  EXPECT_EQ(At(plank), (Vec2{-300, 0}));
  EXPECT_EQ(Playing("slide"), 0);
  // Blocked half-way through a drag, the piece stays where the finger had brought it.
  puzzleable.canPlay = true;
  Frames(1);
  Down({-300, 0});
  MoveTo({-250, 0});
  puzzleable.canPlay = false;
  Frames(1);
  MoveTo({100, 0});
  Up({100, 0});
  Frames(6);
  EXPECT_EQ(At(plank), (Vec2{-250, 0}));
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(Arrangement, SolvedDuringTheDragWhenTheLastPieceComesWithinItsLeewayThenItGlidesOntoItsPlace) {
  Start();
  EXPECT_TRUE(peg->GetCorrectStatus());
  Down({-300, 0});
  MoveTo({80, 0});
  EXPECT_FALSE(puzzle->HasSolved());
  MoveTo({108, 0});
  EXPECT_TRUE(plank->GetCorrectStatus());
  EXPECT_TRUE(puzzle->HasSolved());  // before the finger is lifted
  Up({108, 0});
  Frames(6);
  EXPECT_EQ(At(plank), (Vec2{100, 0}));
  // Once solved it stays solved, wherever the piece goes next.
  Down({100, 0});
  MoveTo({-200, 0});
  Up({-200, 0});
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(Arrangement, ASkipMarksItSolvedWithoutMovingAnythingAndASolvedRecordShowsThePiecesOnTheirPlaces) {
  Start();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(At(plank), (Vec2{-300, 0}));

  puzzleable.PuzzleData().m_hasSolved = true;
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(At(plank), (Vec2{100, 0}));
  EXPECT_EQ(At(post), (Vec2{300, 0}));
}

TEST_F(Collide, ABlockPulledFromUnderTheItemLetsItFallAtItsSpeedUntilItLandsOnItsPlace) {
  board->GetRect()->m_sizeDelta = {600, 600};
  MakePuzzle<PuzzleTetris>();
  auto* cog = Piece<TetrisItemUnit>("cog", {0, 250}, {100, 100});
  cog->m_acceleration = 2;  // 200 units a second
  cog->m_correctPosition = {0, -229};
  cog->m_correctPosLeeway = 5;
  auto* lid = Piece<TetrisBlockUnit>("lid", {0, 150}, {200, 60});
  Piece<TetrisBlockUnit>("shelf", {100, -50}, {200, 60});
  auto* floor = Piece<TetrisBlockUnit>("floor", {0, -290}, {600, 20});
  floor->m_isDraggable = false;
  Start();
  EXPECT_EQ(cog->Drag(), nullptr);  // the item is never dragged
  Frames(4);
  EXPECT_FLOAT_EQ(At(cog).y, 231);  // resting 1 unit above the lid
  EXPECT_TRUE(cog->m_isCollide);
  EXPECT_EQ(Playing("clunk"), 1);

  Down({0, 150});
  MoveTo({200, 150});
  Up({200, 150});
  Frames(5);  // a quarter of a second
  EXPECT_FLOAT_EQ(At(cog).y, 181);
  EXPECT_FALSE(cog->m_isCollide);
  Frames(20);
  EXPECT_FLOAT_EQ(At(cog).y, 31);  // on the shelf
  EXPECT_EQ(Playing("clunk"), 2);
  EXPECT_FALSE(puzzle->HasSolved());
  // The lid slides back over it: it is not in the lid's lane any more.
  Down({200, 150});
  MoveTo({0, 150});
  Up({0, 150});
  EXPECT_EQ(At(lid), (Vec2{0, 150}));

  Frames(6);
  Down({100, -50});
  MoveTo({400, -50});
  Up({400, -50});
  Frames(30);
  EXPECT_FLOAT_EQ(At(cog).y, -229);
  EXPECT_TRUE(cog->GetCorrectStatus());
  EXPECT_TRUE(puzzle->HasSolved());
  // Resting on its place it lands no more.
  Frames(10);
  EXPECT_EQ(Playing("clunk"), 3);
}

TEST_F(Collide, ASolvedRecordOfTheFallingItemShowsASolvedCrateWithNoPieceInsideAnother) {
  board->GetRect()->m_sizeDelta = {600, 600};
  MakePuzzle<PuzzleTetris>();
  auto* cog = Piece<TetrisItemUnit>("cog", {0, 250}, {100, 100});
  cog->m_correctPosition = {0, -229};
  cog->m_correctPosLeeway = 5;
  Piece<TetrisBlockUnit>("lid", {0, 150}, {200, 60});
  auto* shelf = Piece<TetrisBlockUnit>("shelf", {50, -229}, {200, 60});  // on the cog's place
  Piece<TetrisBlockUnit>("floor", {0, -290}, {600, 20})->m_isDraggable = false;
  puzzleable.PuzzleData().m_hasSolved = true;
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(At(cog), (Vec2{0, -229}));
  EXPECT_GT(std::abs(At(shelf).x) - 100, 50);  // slid out from under it
  EXPECT_EQ(puzzle->Board().Fault(), "");
}

TEST_F(Collide, PiecesThatCannotBePlayedLeaveThePuzzleInertWithOneErrorLine) {
  const struct {
    const char* what;
    std::function<void(Collide&)> edit;
    const char* why;
  } cases[] = {
      {"a piece under another parent",
       [](Collide& t) { t.Piece<DragPositionUnit>("far", {0, 0}, {10, 10}, 0, t.Box(t.board, "tray", {300, 0}, {100, 100}, false)); },
       "is not under the same parent"},
      {"a piece not centred",
       [](Collide& t) { t.board->Find("plank")->GetRect()->m_pivot = {0, 0}; }, "anchors and pivot"},
      {"an axis of 2", [](Collide& t) { t.board->Find("plank")->GetComponent<DragPositionUnit>()->m_swipeAxis = 2; },
       "m_swipeAxis"},
      {"a piece outside the border", [](Collide& t) { t.board->Find("plank")->GetRect()->m_anchoredPosition = {450, 0}; },
       "outside the border"},
      {"an item below the arrangement", [](Collide& t) { t.Piece<TetrisItemUnit>("cog", {0, 100}, {50, 50}); },
       "belongs to a PuzzleTetris"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    board = Box(canvas, "board", {0, 0}, {1000, 400}, false);
    MakePuzzle<PuzzleDragPosition>();
    auto* plank = Plank("plank", {-300, 0}, {200, 100}, {100, 0}, 10);
    c.edit(*this);
    log.Clear();
    Start();
    EXPECT_TRUE(puzzle->IsInert());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.why));
    EXPECT_EQ(plank->Drag(), nullptr);
    Down(At(plank));
    MoveTo({100, 0});
    Up({100, 0});
    Frames(1);
    EXPECT_FALSE(puzzle->HasSolved());
    board->Destroy();
    world.EndFrame();
  }
  // A falling-item puzzle without its item.
  board = Box(canvas, "board", {0, 0}, {1000, 400}, false);
  MakePuzzle<PuzzleTetris>();
  Piece<TetrisBlockUnit>("lid", {0, 0}, {100, 100});
  log.Clear();
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no TetrisItemUnit"));
}
