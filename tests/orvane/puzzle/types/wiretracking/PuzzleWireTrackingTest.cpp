// The steady-hand wire through real pointer routing: the ring follows the finger along the wire
// and turns toward it, straying puts it back at the start silently and ignores the rest of the
// drag, letting go early puts it back with the sound and the fade, the travelled wire takes no
// more drags, and wires that are too short or have two equal points neither crash nor give NaN.
#include "orvane/puzzle/types/wiretracking/PuzzleWireTracking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Picture.h"
#include "tests/orvane/puzzle/types/hanoi/DragSoundWorld.h"

using namespace DragSound;
using Orvane::Puzzle::PuzzleWireTracking;

namespace {

// A wire of four points on a board at the canvas centre: right along y = -200, up x = 0, right
// along y = 200. The ring (120x120) fades in from nothing when it is put back.
struct Wire : DragSoundWorld {
  void SetUp() override {
    DragSoundWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleWireTracking>();
    group = Box(board, "points", {0, 0}, {1600, 900}, false);
    ring = Box(board, "ring", {300, 300}, {120, 120}, false);
    ring->AddComponent<Engine::Picture>();
    fade = ring->AddComponent<Orvane::Tween::TweenFade>();
    fade->m_tweenData.m_id = "reset";
    fade->m_type = Orvane::Tween::TargetType::Image;
    fade->m_fadeData = {Orvane::Tween::FadeData(1.0f, 0.3f, Orvane::Tween::Easing::Linear, 0.0f)};
    fade->m_shouldFlipOnStart = true;
    puzzle->m_target = ring;
    puzzle->m_groupPoint = group;
    puzzle->m_sfxReset = Orvane::Audio::SfxData("reset");
    puzzle->m_tweenReset = fade;
    SetPoints({{-600, -200}, {0, -200}, {0, 200}, {600, 200}});
  }
  void SetPoints(const std::vector<Vec2>& points) {
    while (group->GetChildCount() > 0) {
      group->GetChild(0)->Destroy();
      world.EndFrame();
    }
    for (size_t i = 0; i < points.size(); ++i) Box(group, "P" + std::to_string(i), points[i], {10, 10}, false);
    Layout();
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  // The finger along straight steps of at most 40 units from where it is to `to`.
  void SlideTo(Vec2 to) {
    const Vec2 d = to - finger;
    const int steps = std::max(1, static_cast<int>(std::ceil(d.Length() / 40.0f)));
    const Vec2 from = finger;
    for (int i = 1; i <= steps; ++i) {
      finger = from + d * (static_cast<float>(i) / static_cast<float>(steps));
      MoveTo(finger);
      Frames(1, puzzle);
    }
  }
  void Press(Vec2 at) {
    finger = at;
    Down(at);
  }
  void Lift() { Up(finger); }
  Vec2 Ring() const { return ring->GetRect()->GetAnchoredPosition(); }
  float Alpha() const { return ring->GetComponent<Engine::Picture>()->GetAlpha(); }

  SceneObject* board = nullptr;
  SceneObject* group = nullptr;
  SceneObject* ring = nullptr;
  PuzzleWireTracking* puzzle = nullptr;
  Orvane::Tween::TweenFade* fade = nullptr;
  Vec2 finger;
};

#define EXPECT_RING_AT(x_, y_)             \
  do {                                     \
    const Vec2 at_ = Ring();               \
    EXPECT_NEAR(at_.x, (x_), 0.01f);       \
    EXPECT_NEAR(at_.y, (y_), 0.01f);       \
  } while (0)

}  // namespace

TEST_F(Wire, TheRingFollowsTheFingerAlongTheWireTurnsTowardItAndRestsOnTheEnd) {
  Start();
  // Put on the first point silently.
  EXPECT_RING_AT(-600, -200);
  Frames(1, puzzle);
  Press({-600, -200});
  SlideTo({-400, -170});
  EXPECT_RING_AT(-400, -170);
  // It faces from the point it passed last toward the finger, not along the wire.
  EXPECT_NEAR(ring->GetRect()->GetWorldRotation(), std::atan2(30.0f, 200.0f) * 180.0f / 3.14159265f + 270.0f, 0.01f);
  SlideTo({-40, -200});
  SlideTo({0, -200});  // as far as the corner: passed, the ring waits
  EXPECT_RING_AT(-40, -200);
  EXPECT_EQ(puzzle->Wire().CurrentPoint(), 1);
  SlideTo({20, 0});
  EXPECT_RING_AT(20, 0);
  EXPECT_NEAR(ring->GetRect()->GetWorldRotation(), 360.0f - std::atan2(20.0f, 200.0f) * 180.0f / 3.14159265f, 0.01f);
  SlideTo({0, 200});
  SlideTo({600, 200});
  EXPECT_TRUE(puzzle->HasSolved());
  // A report after the last point is ignored.
  SlideTo({700, 100});
  EXPECT_RING_AT(560, 200);
  Lift();
  Frames(15, puzzle);
  EXPECT_RING_AT(600, 200);
  EXPECT_EQ(Playing("reset"), 0);
  // Travelled: a new drag does not take the ring.
  Press({600, 200});
  SlideTo({300, 200});
  Lift();
  Frames(15, puzzle);
  EXPECT_RING_AT(600, 200);
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(Wire, StrayingPutsTheRingBackSilentlyAndTheRestOfTheDragIsIgnored) {
  Start();
  Frames(1, puzzle);
  Press({-600, -200});
  SlideTo({-500, -200});
  EXPECT_RING_AT(-500, -200);
  // One report 100 units above the wire.
  MoveTo({-400, -100});
  Frames(1, puzzle);
  EXPECT_RING_AT(-600, -200);
  EXPECT_FLOAT_EQ(ring->GetRect()->GetLocalRotation(), 0.0f);
  EXPECT_EQ(Playing("reset"), 0);
  EXPECT_FALSE(puzzle->IsPlaying());
  // Back on the wire, the same drag does not take the ring again.
  finger = {-400, -100};
  SlideTo({-560, -200});
  EXPECT_RING_AT(-600, -200);
  // Lifting the finger then plays the reset.
  Lift();
  Frames(2, puzzle);
  EXPECT_EQ(Playing("reset"), 1);
  // A fresh drag, once the ring has settled, follows again.
  Frames(15, puzzle);
  Press({-600, -200});
  SlideTo({-450, -210});
  EXPECT_RING_AT(-450, -210);
}

TEST_F(Wire, LettingGoHalfwayPutsTheRingBackWithTheSoundAndTheFade) {
  Start();
  Frames(1, puzzle);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // put back silently at the start: no fade
  Press({-600, -200});
  SlideTo({0, -200});
  SlideTo({0, -40});
  Lift();
  EXPECT_RING_AT(-600, -200);
  EXPECT_EQ(puzzle->Wire().CurrentPoint(), 0);
  Frames(2, puzzle);
  EXPECT_EQ(Playing("reset"), 1);
  EXPECT_LT(Alpha(), 0.5f);  // fading in from nothing
  Frames(30, puzzle);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_RING_AT(-600, -200);
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(Wire, ADragWhosePlayIsBlockedGoesBackSilentlyAndNoneIsTakenWhileBlocked) {
  Start();
  Frames(1, puzzle);
  Press({-600, -200});
  SlideTo({-300, -200});
  puzzleable.canPlay = false;
  Frames(1, puzzle);
  EXPECT_RING_AT(-600, -200);
  SlideTo({-200, -200});
  Lift();
  Frames(15, puzzle);
  EXPECT_RING_AT(-600, -200);
  EXPECT_EQ(Playing("reset"), 0);
  Press({-600, -200});
  SlideTo({-300, -200});
  Lift();
  Frames(15, puzzle);
  EXPECT_RING_AT(-600, -200);
  EXPECT_EQ(puzzle->Wire().CurrentPoint(), 0);
}

TEST_F(Wire, AOnePointWireIsTravelledFromTheStartAndADragOnItChangesNothing) {
  SetPoints({{-100, 0}});
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  // Drag start and reports arrive before the puzzleable stops play.
  Press(Ring());
  SlideTo(Ring() + Vec2{200, 50});
  Lift();
  Frames(15, puzzle);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(std::isfinite(Ring().x) && std::isfinite(Ring().y));
  EXPECT_TRUE(std::isfinite(ring->GetRect()->GetWorldRotation()));
}

TEST_F(Wire, TwoEqualPointsCountAsTravelledWithoutNaN) {
  SetPoints({{-600, -200}, {-600, -200}, {-200, -200}});
  Start();
  Frames(1, puzzle);
  Press({-600, -200});
  SlideTo({-580, -200});
  EXPECT_EQ(puzzle->Wire().CurrentPoint(), 1);
  SlideTo({-200, -200});
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(std::isfinite(Ring().x) && std::isfinite(Ring().y));
  EXPECT_TRUE(std::isfinite(ring->GetRect()->GetWorldRotation()));
  Lift();
  Frames(15, puzzle);
  EXPECT_RING_AT(-200, -200);
}

TEST_F(Wire, APuzzleWithoutRingOrPointsOrWithNoToleranceIsLoggedAndInert) {
  struct Case {
    const char* says;
    bool ring;
    bool points;
    float tolerance;
  };
  for (const Case& c : {Case{"m_target names no ring", false, true, 50.0f},
                        Case{"m_groupPoint holds no points", true, false, 50.0f},
                        Case{"must be above 0", true, true, 0.0f},
                        Case{"must be above 0", true, true, std::nanf("")}}) {
    logged.Clear();
    puzzle->m_target = c.ring ? ring : nullptr;
    puzzle->m_groupPoint = c.points ? group : nullptr;
    puzzle->m_tolerance = c.tolerance;
    Start();
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, c.says)) << c.says;
    EXPECT_TRUE(puzzle->IsInert()) << c.says;
    EXPECT_EQ(puzzle->Drag(), nullptr) << c.says;
    Frames(1, puzzle);
    EXPECT_FALSE(puzzle->HasSolved() && !c.points) << c.says;
  }
}
