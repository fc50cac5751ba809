// The arrange-row component through real pointer routing and a real effect manager: a tile dragged
// past its neighbours takes their slots while they slide back, it glides into its slot when let go
// with the sound, a tile held or still sliding is not yet solved, a release while play is blocked
// stays where it fell in silence, and a row without a slot for each tile does not play.
#include "orvane/puzzle/types/arrange/PuzzleArrange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiLayout.h"
#include "orvane/puzzle/types/arrange/ArrangeUnit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using Engine::SceneObject;
using Engine::Vec2;
using Orvane::Puzzle::ArrangeUnit;
using Orvane::Puzzle::PuzzleArrange;

namespace {

constexpr Vec2 kScreen{1920.0f, 1080.0f};
constexpr Vec2 kCentre{960.0f, 540.0f};

// Five jars 150 wide standing edge to edge at the canvas centre: slots at x = -300, -150, 0, 150,
// 300. By default they belong in the spice shelf's order (jar 0 first, then 3, 1, 4, 2).
struct Arrange : LaserTest::LaserPuzzle {
  Arrange() {
    SceneObject* canvas = world.CreateObject("canvas");
    canvas->AddComponent<Engine::Canvas>();
    board = world.CreateObject("board", canvas);
    board->GetRect()->m_sizeDelta = {1600, 900};
    puzzle = board->AddComponent<PuzzleArrange>();
    puzzle->m_arrangeSound = Orvane::Audio::SfxData("tap");
    const int correct[] = {0, 2, 4, 1, 3};
    for (int i = 0; i < 5; ++i) {
      SceneObject* o = world.CreateObject("jar" + std::to_string(i), board);
      o->GetRect()->m_anchoredPosition = {-300.0f + 150.0f * i, 0.0f};
      o->GetRect()->m_sizeDelta = {150, 260};
      o->AddComponent<Engine::Picture>();
      jars[i] = o->AddComponent<ArrangeUnit>();
      jars[i]->m_correctIdx = correct[i];
      puzzle->m_units.push_back(jars[i]);
    }
    Layout();
  }
  void Layout() { Engine::LayoutWorld(world, kScreen); }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Feed(Engine::PointerInput::Phase phase, Vec2 at) { events.Feed({phase, 0, kCentre + at}); }
  // The finger goes down on the jar and moves by `by` in steps of at most 20 units, as a finger does.
  void Press(int jar) {
    finger = Vec2{X(jar), 40};
    Feed(Engine::PointerInput::Phase::Down, finger);
  }
  void MoveBy(Vec2 by) {
    const int steps = std::max(1, static_cast<int>(std::max(std::fabs(by.x), std::fabs(by.y)) / 20.0f));
    const Vec2 from = finger;
    for (int i = 1; i <= steps; ++i) {
      finger = from + by * (static_cast<float>(i) / steps);
      Feed(Engine::PointerInput::Phase::Move, finger);
      Frames(1);
    }
  }
  void Release() { Feed(Engine::PointerInput::Phase::Up, finger); }
  void Drag(int jar, Vec2 by) {
    Press(jar);
    MoveBy(by);
    Release();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      puzzle->UpdateVariant(1.0f / 60);
      world.Update(1.0f / 60);
      world.EndFrame();
    }
    Layout();
  }
  float X(int jar) const { return jars[jar]->GetSceneObject()->GetRect()->GetAnchoredPosition().x; }
  float Y(int jar) const { return jars[jar]->GetSceneObject()->GetRect()->GetAnchoredPosition().y; }
  std::string Slots() const {
    std::string s;
    for (const ArrangeUnit* jar : jars) s += std::to_string(jar->GetArrangeIndex());
    return s;
  }

  Engine::EventSystem events{world};
  SceneObject* board = nullptr;
  PuzzleArrange* puzzle = nullptr;
  ArrangeUnit* jars[5] = {};
  Vec2 finger;
};

}  // namespace

TEST_F(Arrange, ATileDraggedPastTwoNeighboursEndsTwoSlotsOnAndTheyMoveOneBackEach) {
  Start();
  // Jar 1 from slot 1 to beyond jar 3's middle; the finger wanders up and down on the way.
  Press(1);
  MoveBy({160, 60});
  MoveBy({160, -120});
  EXPECT_FLOAT_EQ(Y(1), 0.0f);  // sideways only
  EXPECT_EQ(Slots(), "03124");
  Release();
  EXPECT_EQ(puzzle->Row().m_order, (std::vector<int32_t>{0, 2, 3, 1, 4}));
  Frames(60);
  EXPECT_EQ(Playing("tap"), 1);
  const float expected[] = {-300, 150, -150, 0, 300};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(i), expected[i], 1.0f) << "jar " << i;
  for (ArrangeUnit* jar : jars) EXPECT_FALSE(jar->IsMoving());
}

TEST_F(Arrange, ATileHeldOrStillSlidingIsNotSolvedEvenInItsOwnSlot) {
  // Only jars 0 and 1 are out of place: they belong the other way round.
  const int correct[] = {1, 0, 2, 3, 4};
  for (int i = 0; i < 5; ++i) jars[i]->m_correctIdx = correct[i];
  Start();
  Press(1);
  MoveBy({-180, 0});  // past jar 0's middle: they trade slots
  EXPECT_EQ(Slots(), "10234");
  EXPECT_FALSE(jars[0]->HasSolved());  // sliding aside
  EXPECT_FALSE(jars[1]->HasSolved());  // under the finger
  Frames(60);
  EXPECT_TRUE(jars[0]->HasSolved());
  EXPECT_FALSE(jars[1]->HasSolved());  // still held: the puzzle is not solved under the finger
  Release();
  EXPECT_FALSE(jars[1]->HasSolved());  // gliding into its slot
  Frames(30);
  EXPECT_TRUE(jars[1]->HasSolved());
  EXPECT_FLOAT_EQ(X(1), -300.0f);
  EXPECT_TRUE(puzzle->Row().IsSolved());
}

TEST_F(Arrange, WhilePlayIsBlockedATileDoesNotFollowAndALetGoTileStaysWhereItFellInSilence) {
  Start();
  Press(2);
  MoveBy({40, 0});  // not yet past jar 3
  EXPECT_FLOAT_EQ(X(2), 40.0f);
  puzzleable.canPlay = false;
  MoveBy({200, 0});  // neither follows nor passes anyone
  EXPECT_FLOAT_EQ(X(2), 40.0f);
  Release();
  Frames(60);
  EXPECT_FLOAT_EQ(X(2), 40.0f);
  EXPECT_EQ(Slots(), "01234");
  EXPECT_EQ(Playing("tap"), 0);

  // Played again, the next release puts it back into its slot.
  puzzleable.canPlay = true;
  Drag(2, {-30, 0});
  Frames(30);
  EXPECT_FLOAT_EQ(X(2), 0.0f);
  EXPECT_EQ(Playing("tap"), 1);
}

TEST_F(Arrange, ForceSolveMakesEachTilesSlotItsOwnAndTakesNoMoreDrags) {
  Start();
  for (ArrangeUnit* jar : jars) jar->ForceSolve();
  for (ArrangeUnit* jar : jars) EXPECT_TRUE(jar->HasSolved());
  EXPECT_TRUE(puzzle->Row().IsSolved());
  jars[0]->ForceSolve();  // again: the same
  EXPECT_TRUE(jars[0]->HasSolved());
  Drag(0, {200, 0});
  Frames(30);
  EXPECT_FLOAT_EQ(X(0), -300.0f);
  EXPECT_EQ(Slots(), "01234");
}

TEST_F(Arrange, ARowWithoutASlotForEachTileOrWithAMissingTileDoesNotPlay) {
  jars[4]->m_correctIdx = 1;  // two jars for slot 1, none for slot 3
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "m_correctIdx of its m_units: the correct slot 1 is given twice"));
  EXPECT_EQ(jars[0]->Drag(), nullptr);
  Drag(0, {200, 0});
  Frames(30);
  EXPECT_FLOAT_EQ(X(0), -300.0f);

  jars[4]->m_correctIdx = 3;
  puzzle->m_units[2] = nullptr;  // a reference that found nothing
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "m_units[2] names no ArrangeUnit"));
}
