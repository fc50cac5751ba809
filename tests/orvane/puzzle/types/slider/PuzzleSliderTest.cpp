// The slider component through real pointer routing: a handle moves by the finger's travel along
// its own axis (its bar growing with it), stops at its bounds without remembering the travel past
// them, is judged only when let go (a position target on a vertical slider by its y), takes no
// drag while play is blocked, can be right from the start, and a slider without travel is refused
// without a NaN anywhere.
#include "orvane/puzzle/types/slider/PuzzleSlider.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::PuzzleSlider;
using Orvane::Puzzle::SliderUnit;

namespace {

// A horizontal damper over x -200..200 wanting half its travel (x 0), standing at -200, with a bar
// that grows with it, and a
// vertical one over y -200..200 judged by position (y 100), standing at the bottom at x 400.
struct Sliders : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleSlider>();
    across = Unit("across", {-200, 0}, 0, 0.5f);
    upright = Unit("upright", {400, -200}, 1, 0.0f);
    upright->m_isUsingPixelTarget = true;
    upright->m_pixelCorrect = 100;
    bar = Box(board, "bar", {0, -100}, {400, 20}, false);
    across->m_indicator = bar->AddComponent<Orvane::Puzzle::SliderIndicator>();
    Layout();
  }
  SliderUnit* Unit(const std::string& name, Vec2 at, int32_t axis, float correct) {
    SceneObject* track = Box(board, name, {0, 0}, {10, 10}, false);
    auto* unit = track->AddComponent<SliderUnit>();
    unit->m_target = Box(board, name + "Handle", at, {120, 120})->GetRect();
    unit->m_axis = axis;
    unit->m_min = -200;
    unit->m_max = 200;
    unit->m_correct = correct;
    return unit;
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) puzzle->UpdateVariant(1.0f / 60);
    Layout();
  }
  static Vec2 At(const SliderUnit* u) { return u->m_target->GetAnchoredPosition(); }
  void Release(SliderUnit* u, Vec2 by) {
    const Vec2 from = At(u);
    Down(from);
    MoveTo({from.x + by.x, from.y + by.y});
    Up({from.x + by.x, from.y + by.y});
    Frames(2);  // the handle settles where it was let go
  }

  SceneObject* board = nullptr;
  PuzzleSlider* puzzle = nullptr;
  SliderUnit* across = nullptr;
  SliderUnit* upright = nullptr;
  SceneObject* bar = nullptr;  // grows with the horizontal one
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

}  // namespace

TEST_F(Sliders, AHandleFollowsTheFingerAlongItsAxisAndForgetsTravelPastABound) {
  bar->GetRect()->SetLocalScale({0.5f, 0.8f});
  Start();
  EXPECT_FLOAT_EQ(bar->GetRect()->GetLocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(bar->GetRect()->GetLocalScale().y, 0.8f);  // the other scale stays
  Down({-200, 0});
  MoveTo({-100, 80});  // across 100, and 80 off its axis
  EXPECT_FLOAT_EQ(At(across).x, -100);
  EXPECT_FLOAT_EQ(At(across).y, 0);
  EXPECT_FLOAT_EQ(bar->GetRect()->GetLocalScale().x, 0.25f);
  MoveTo({500, 80});  // 300 past the upper bound
  EXPECT_FLOAT_EQ(At(across).x, 200);
  EXPECT_FLOAT_EQ(bar->GetRect()->GetLocalScale().x, 1.0f);
  MoveTo({400, 80});  // back 100: the handle moves at once
  EXPECT_FLOAT_EQ(At(across).x, 100);
  EXPECT_FLOAT_EQ(bar->GetRect()->GetLocalScale().x, 0.75f);
  EXPECT_FALSE(across->HasSolved());
  Up({400, 80});
  Frames(1);
  EXPECT_FLOAT_EQ(At(across).x, 100);  // stays where it was let go
}

TEST_F(Sliders, JudgedWhenLetGoByItsShareOfTheTravelOrOnItsOwnAxis) {
  Start();
  // Over -200..200 wanting 0.5: x 70 is a share of 0.675 (right), x 90 one of 0.725 (not), and
  // x 80 lies on the excluded edge of the leeway.
  const struct {
    float x;
    bool right;
  } across_cases[] = {{70, true}, {90, false}, {-70, true}, {80, false}};
  for (const auto& c : across_cases) {
    SCOPED_TRACE(c.x);
    Release(across, {c.x - At(across).x, 0});
    EXPECT_FLOAT_EQ(At(across).x, c.x);
    EXPECT_EQ(across->HasSolved(), c.right);
  }
  // The vertical one never moves in x (it stands at x 400, far from 100): its y decides.
  Release(upright, {0, 320});
  EXPECT_FLOAT_EQ(At(upright).y, 120);
  EXPECT_TRUE(upright->HasSolved());
  Release(upright, {0, 80});
  EXPECT_FLOAT_EQ(At(upright).y, 200);
  EXPECT_FALSE(upright->HasSolved());
}

TEST_F(Sliders, WhilePlayIsBlockedADragDoesNothingAndTheJudgementStands) {
  Start();
  Release(across, {200, 0});
  ASSERT_TRUE(across->HasSolved());
  puzzleable.canPlay = false;
  Frames(1);
  Release(across, {150, 0});
  EXPECT_FLOAT_EQ(At(across).x, 0);
  EXPECT_TRUE(across->HasSolved());
}

TEST_F(Sliders, RightFromTheStartWhenAuthoredInPlace) {
  across->m_target->SetAnchoredPosition({10, 0});
  Start();
  EXPECT_TRUE(across->HasSolved());
  EXPECT_FALSE(upright->HasSolved());
  EXPECT_EQ(puzzle->Units().size(), 2u);
}

TEST_F(Sliders, ASliderWithoutTravelIsRefusedAndNothingIsNaN) {
  across->m_min = across->m_max = 0;
  across->m_target->SetAnchoredPosition({0, 0});
  Start();
  EXPECT_EQ(puzzle->Units().size(), 1u);  // the upright one alone
  EXPECT_FALSE(across->HasSolved());
  EXPECT_FALSE(std::isnan(across->AsRule().Ratio()));
  Release(across, {100, 0});
  EXPECT_FLOAT_EQ(At(across).x, 0);
}
