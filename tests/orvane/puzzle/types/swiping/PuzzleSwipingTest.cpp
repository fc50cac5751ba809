// The swiping puzzle's units through real pointer routing: a dial points where the finger is and
// follows it across 0/360 and round more than once, stays put while the finger is on its centre,
// keeps to its limits (an arc that may run through 0) without jumping past a stop, and is judged on
// the circle when let go; a gauge fills by the drag and is judged only when let go; a handle follows
// the finger along its axis within its bounds; nothing moves while play is blocked, and a solved
// record shows every unit on its mark.
#include "orvane/puzzle/types/swiping/PuzzleSwiping.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/ui/Picture.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/types/swiping/SwipingUnits.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::CircularSwipingUnit;
using Orvane::Puzzle::FillSwipingUnit;
using Orvane::Puzzle::LinearSwipingUnit;
using Orvane::Puzzle::PuzzleSwiping;
using Orvane::Puzzle::WrapDeg;

namespace {

constexpr Vec2 kDialAt{-400.0f, 0.0f};
constexpr float kRadius = 100.0f;

Vec2 OnDial(float degrees, float radius = kRadius) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {kDialAt.x + radius * std::cos(r), kDialAt.y + radius * std::sin(r)};
}

// A barometer dial (with a shadow turned with it) left of the centre, an oil gauge right of it,
// and an upright handle over y -120..120 at x 500.
struct Swiping : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1800, 1000}, false);
    puzzle = board->AddComponent<PuzzleSwiping>();
    dial = Box(board, "barometer", {10, 10}, {10, 10}, false)->AddComponent<CircularSwipingUnit>();
    dial->m_target = Box(board, "needle", kDialAt, {300, 300})->GetRect();
    dial->m_otherTargets.push_back(Box(board, "shadow", {-400, 300}, {50, 50}, false)->GetRect());
    dial->m_correctRotation = 355;
    gauge = Box(board, "oil", {10, 10}, {10, 10}, false)->AddComponent<FillSwipingUnit>();
    SceneObject* glass = Box(board, "glass", {100, 0}, {400, 160}, false);
    glass->AddComponent<InputTesting::Picture>();
    gauge->m_target = glass->GetRect();
    gauge->m_slideImg = Box(glass, "level", {0, 0}, {400, 160}, false)->AddComponent<Engine::Picture>();
    gauge->m_slideImg->m_raycastTarget = false;
    gauge->m_slideImg->SetFillAmount(0.5f);
    gauge->m_correctFillAmount = 0.7f;
    handle = Box(board, "lever", {10, 10}, {10, 10}, false)->AddComponent<LinearSwipingUnit>();
    handle->m_target = Box(board, "knob", {500, -120}, {120, 120})->GetRect();
    handle->m_axis = 1;
    handle->m_min = -120;
    handle->m_max = 120;
    handle->m_correctRatio = 0.75f;  // y 60
    puzzle->m_units = {dial, gauge, handle};
    Layout();
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  float Dial() const { return WrapDeg(dial->m_target->GetWorldRotation()); }
  float Shadow() const { return WrapDeg(dial->m_otherTargets[0]->GetWorldRotation()); }
  // The finger taken round the dial from one angle to another in 10-degree steps; after each step
  // `check` sees the finger's angle.
  template <class Check>
  void Circle(float from, float to, Check check) {
    const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / 10.0f));
    for (int i = 1; i <= steps; ++i) {
      const float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      MoveTo(OnDial(at));
      check(at);
    }
  }
  void Grab(float degrees) {
    Down(OnDial(degrees, 40.0f));
    MoveTo(OnDial(degrees));
  }
  static float Off(float a, float b) { return Orvane::Puzzle::AngleDistanceDeg(a, b); }

  SceneObject* board = nullptr;
  PuzzleSwiping* puzzle = nullptr;
  CircularSwipingUnit* dial = nullptr;
  FillSwipingUnit* gauge = nullptr;
  LinearSwipingUnit* handle = nullptr;
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

}  // namespace

TEST_F(Swiping, ADialPointsAtTheFingerAcrossZeroAndRoundMoreThanOnce) {
  const struct {
    const char* name;
    float offset, from, to;
  } cases[] = {
      {"across 0 counter-clockwise", 0.0f, 340.0f, 380.0f},
      {"across 0 clockwise", 0.0f, 20.0f, -30.0f},
      {"twice round", 0.0f, 0.0f, 730.0f},
      {"a picture drawn pointing up, once and a half back", -90.0f, 90.0f, -450.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dial->m_angleOffset = c.offset;
    Start();
    Grab(c.from);
    Circle(c.from, c.to, [&](float at) {
      EXPECT_LT(Off(Dial(), at + c.offset), 0.01f) << at;
      EXPECT_FLOAT_EQ(Shadow(), Dial());
    });
    Up(OnDial(c.to));
  }
}

TEST_F(Swiping, ADialStaysWhileTheFingerIsOnItsCentreAndTakesItUpWhereItLeaves) {
  Start();
  Grab(30);
  ASSERT_LT(Off(Dial(), 30), 0.01f);
  MoveTo(kDialAt);  // on the centre: no angle at all
  EXPECT_LT(Off(Dial(), 30), 0.01f);
  EXPECT_FALSE(std::isnan(dial->m_target->GetWorldRotation()));
  MoveTo(OnDial(210, 5.0f));  // through it, still within the dead circle
  EXPECT_LT(Off(Dial(), 30), 0.01f);
  MoveTo(OnDial(200));  // out on the far side: the dial points there, no half turn counted
  EXPECT_LT(Off(Dial(), 200), 0.01f);
  Circle(200, 260, [&](float at) { EXPECT_LT(Off(Dial(), at), 0.01f) << at; });
  Up(OnDial(260));
}

TEST_F(Swiping, ALimitedDialKeepsToItsArcAndDoesNotJumpPastAStop) {
  dial->m_isUsingMaxMinRotation = true;
  // The upper half: clockwise below 0 the dial stays at its stop, and comes with the finger
  // again when it returns.
  dial->m_limitRotation = {0, 180};
  Start();
  Grab(90);
  Circle(90, 0, [&](float at) { EXPECT_LT(Off(Dial(), at), 0.01f) << at; });
  Circle(0, -90, [&](float) { EXPECT_LT(Off(Dial(), 0), 0.01f); });
  Circle(-90, 40, [&](float at) {
    if (at >= 0) {
      EXPECT_LT(Off(Dial(), at), 0.01f) << at;
    }
  });
  // Round through the lower half to come in from the other side, the dial stays at its stop
  // rather than jumping across the half it may not point into.
  Circle(40, 180, [&](float) {});
  Circle(180, 370, [&](float) { EXPECT_LT(Off(Dial(), 180), 0.01f); });
  Circle(370, 100, [&](float at) {
    if (at <= 180) {
      EXPECT_LT(Off(Dial(), at), 0.01f) << at;
    }
  });
  Up(OnDial(100));

  // An arc through 0, from 300 to 60: the dial follows across 0 and not into the rest.
  dial->m_limitRotation = {300, 60};
  Grab(330);
  Circle(330, 420, [&](float at) { EXPECT_LT(Off(Dial(), at), 0.01f) << at; });
  Circle(420, 470, [&](float) { EXPECT_LT(Off(Dial(), 60), 0.01f); });
  Up(OnDial(110));
}

TEST_F(Swiping, ADialIsJudgedOnTheCircleWhenLetGo) {
  // The mark at 355 with the default leeway of 10.
  const struct {
    float at;
    bool right;
  } cases[] = {{350, true}, {2, true}, {364, true}, {340, false}, {10, false}, {180, false}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    Grab(c.at);
    Up(OnDial(c.at));
    EXPECT_EQ(dial->HasSolved(), c.right);
  }
}

TEST_F(Swiping, ADialAuthoredOnItsMarkIsRightFromTheStartAndAForcedOneIsJudgedAgainWhenLetGo) {
  dial->m_target->SetLocalRotation(-3);  // 357
  Start();
  EXPECT_TRUE(dial->HasSolved());
  Grab(90);
  Up(OnDial(90));
  EXPECT_FALSE(dial->HasSolved());
  dial->ForceSolve();
  EXPECT_TRUE(dial->HasSolved());
  EXPECT_LT(Off(Dial(), 90), 0.01f);  // not turned
  Grab(120);
  Up(OnDial(120));
  EXPECT_FALSE(dial->HasSolved());
}

TEST_F(Swiping, AGaugeFillsByTheDragAndIsJudgedOnlyWhenLetGo) {
  Start();
  const Vec2 glass{100, 0};
  Down(glass);
  MoveTo({glass.x - 100, glass.y + 30});  // left 100 (and 30 off its axis)
  EXPECT_FLOAT_EQ(gauge->Fill(), 0.6f);
  MoveTo({glass.x - 150, glass.y});
  EXPECT_NEAR(gauge->Fill(), 0.65f, 1e-5f);
  EXPECT_FALSE(gauge->HasSolved());  // within its leeway, but still held
  Up({glass.x - 150, glass.y});
  EXPECT_TRUE(gauge->HasSolved());
  // Right empties it, and it stops at empty.
  Down(glass);
  MoveTo({glass.x + 900, glass.y});
  EXPECT_FLOAT_EQ(gauge->Fill(), 0.0f);
  Up({glass.x + 900, glass.y});
  EXPECT_FALSE(gauge->HasSolved());
  // A vertical gauge: down fills, up empties.
  gauge->m_axis = 1;
  Start();
  Down(glass);
  MoveTo({glass.x, glass.y - 300});
  EXPECT_NEAR(gauge->Fill(), 0.3f, 1e-5f);
  MoveTo({glass.x + 200, glass.y - 200});
  EXPECT_NEAR(gauge->Fill(), 0.2f, 1e-5f);
  Up({glass.x + 200, glass.y - 200});
}

TEST_F(Swiping, AHandleFollowsTheFingerAlongItsAxisWithinItsBounds) {
  Start();
  EXPECT_FALSE(handle->HasSolved());
  Down({500, -120});
  MoveTo({560, 40});
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().x, 500);
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, 40);
  MoveTo({560, 400});
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, 120);
  EXPECT_FLOAT_EQ(handle->NextSwipePos().y, 120);
  MoveTo({480, 70});
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, 70);
  Up({480, 70});
  EXPECT_TRUE(handle->HasSolved());  // 0.79 of its travel, within a tenth of 0.75
  // Without a mark a handle is always right; with no travel it stays put and is at its start.
  handle->m_correctRatio = -1;
  handle->m_min = handle->m_max = 70;
  Start();
  EXPECT_TRUE(handle->HasSolved());
  Down({500, 70});
  MoveTo({500, -100});
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, 70);
  Up({500, -100});
  EXPECT_EQ(handle->AsRule()->Ratio(), 0.0f);
}

TEST_F(Swiping, WhilePlayIsBlockedNothingMovesAndTheJudgementStands) {
  Start();
  Grab(355);
  Up(OnDial(355));
  ASSERT_TRUE(dial->HasSolved());
  puzzleable.canPlay = false;
  Grab(90);
  Circle(90, 180, [&](float) {});
  Up(OnDial(180));
  EXPECT_LT(Off(Dial(), 355), 0.01f);
  EXPECT_TRUE(dial->HasSolved());
  Down({100, 0});
  MoveTo({-300, 0});
  Up({-300, 0});
  EXPECT_FLOAT_EQ(gauge->Fill(), 0.5f);
  Down({500, -120});
  MoveTo({500, 60});
  Up({500, 60});
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, -120);
  // A drag that began while blocked moves nothing when play comes back half-way.
  Down({500, -120});
  MoveTo({500, -60});
  puzzleable.canPlay = true;
  MoveTo({500, 60});
  Up({500, 60});
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, -120);
}

TEST_F(Swiping, ASolvedRecordShowsEveryUnitOnItsMark) {
  puzzleable.PuzzleData().m_hasSolved = true;
  Start();
  EXPECT_LT(Off(Dial(), 355), 0.01f);
  EXPECT_FLOAT_EQ(Shadow(), Dial());
  EXPECT_FLOAT_EQ(gauge->Fill(), 0.7f);
  EXPECT_FLOAT_EQ(handle->m_target->GetAnchoredPosition().y, 60);
  EXPECT_TRUE(dial->HasSolved() && gauge->HasSolved() && handle->HasSolved());
  EXPECT_EQ(puzzle->Units().size(), 3u);
}
