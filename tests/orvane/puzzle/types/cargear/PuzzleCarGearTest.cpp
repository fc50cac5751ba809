// The gear puzzles through real pointer routing: a tapped gear sends the knob along the H gate
// leg by leg at the authored speed (down to the neutral row, along it, into the other column;
// straight along a column), the gear is judged when the knob arrives, a gear out of order starts
// the stage over; taps while the knob moves, on the gear it stands in or while the puzzle cannot
// be played are refused. The button's demonstration (back to neutral first, a second's pause and
// the right-gear sound after each gear, none after the return), taps and presses refused while it
// runs, watching it again, stages that each wait for the button; the lamps of the indicator
// puzzle; a speed of zero; gear numbers that are no gears.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Picture.h"
#include "orvane/puzzle/types/cargear/BrackmerePuzzleCarGear.h"
#include "orvane/puzzle/types/cargear/CarGearTrigger.h"
#include "orvane/puzzle/types/cargear/CarGearUnit.h"
#include "orvane/puzzle/types/cargear/PuzzleCarGear.h"
#include "orvane/tween/TweenFade.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::CarGearTrigger;
using Orvane::Puzzle::CarGearUnit;
using Orvane::Puzzle::CorrectGearData;
using Orvane::Puzzle::PuzzleCarGear;
using Quenby::Brackmere::BrackmerePuzzleCarGear;

namespace {

constexpr float kFrame = 0.05f;

// Each puzzle with the sounds it asks for written down.
template <class Base>
class Heard : public Base {
 public:
  std::vector<std::string> sounds;
  void PlaySfx(const std::string& name) override {
    if (!name.empty()) sounds.push_back(name);
  }
};

// A gate of three columns at x -260, 0, 260 with gears 260 above and below neutral at the centre:
// gears 0, 2, 4 on top, 1, 3, 5 below. At 520 units a second every leg takes half a second. The
// knob (drawn over the gears, taking no taps) starts in neutral.
template <class Puzzle>
struct GateWorld : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<Heard<Puzzle>>();
    for (int i = 0; i < 6; ++i) {
      const Vec2 at{-260.0f + 260.0f * static_cast<float>(i / 2), i % 2 == 0 ? 260.0f : -260.0f};
      gears.push_back(Box(board, "Gear" + std::to_string(i), at, {140, 140})->AddComponent<CarGearUnit>());
      gears.back()->m_handlePosition = at;
    }
    knob = Box(board, "Knob", {0, 0}, {120, 120});
    knob->GetComponent<Graphic>()->m_raycastTarget = false;
    puzzle->m_handle = knob->GetRect();
    puzzle->m_handleMovementSpeedRatio = 520.0f;
    puzzle->m_onCorrectSfx = "right";
    puzzle->m_onWrongSfx = "wrong";
    puzzle->m_onHandleMoveSfx = "move";
    puzzle->m_onPressTriggerSfx = "press";
    Layout();
  }
  void Stages(std::vector<std::vector<int32_t>> stages) {
    puzzle->m_correctGearSequence.clear();
    for (auto& s : stages) puzzle->m_correctGearSequence.push_back(CorrectGearData{std::move(s)});
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) puzzle->UpdateVariant(kFrame);
    Layout();
  }
  void TapGear(int i) { Tap(gears[static_cast<size_t>(i)]->m_handlePosition); }
  Vec2 Knob() const { return knob->GetRect()->GetAnchoredPosition(); }

  SceneObject* board = nullptr;
  Heard<Puzzle>* puzzle = nullptr;
  std::vector<CarGearUnit*> gears;
  SceneObject* knob = nullptr;
  LaserTest::FakePuzzleable puzzleable;
  LaserTest::FakeStarter starter;
  Engine::LogCapture log;
};

#define EXPECT_KNOB(ex, ey)                    \
  do {                                         \
    const Vec2 at_ = Knob();                   \
    EXPECT_NEAR(at_.x, (ex), 0.01f);           \
    EXPECT_NEAR(at_.y, (ey), 0.01f);           \
    EXPECT_TRUE(std::isfinite(at_.x + at_.y)); \
  } while (0)

using LampGate = GateWorld<BrackmerePuzzleCarGear>;
using ShownGate = GateWorld<PuzzleCarGear>;

}  // namespace

TEST_F(LampGate, TheKnobRunsOutToNeutralAlongItAndIntoTheOtherColumnLegByLeg) {
  Stages({{0, 3, 4}});
  Start();
  ASSERT_FALSE(puzzle->IsInert());
  TapGear(0);
  EXPECT_TRUE(puzzle->IsHandleMoving());
  Seconds(0.25f);
  EXPECT_KNOB(-130, 0);
  Seconds(0.5f);
  EXPECT_KNOB(-260, 130);
  Seconds(0.25f);
  EXPECT_KNOB(-260, 260);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  EXPECT_EQ(puzzle->Board().m_entered, 1);
  // From the top of the left column to the bottom of the middle: down, across, down.
  TapGear(3);
  Seconds(0.25f);
  EXPECT_KNOB(-260, 130);
  Seconds(0.5f);
  EXPECT_KNOB(-130, 0);
  Seconds(0.5f);
  EXPECT_KNOB(0, -130);
  Seconds(0.25f);
  EXPECT_KNOB(0, -260);
  EXPECT_EQ(puzzle->Board().m_entered, 2);
  EXPECT_EQ(puzzle->sounds, (std::vector<std::string>{"move", "right", "move", "right"}));
}

TEST_F(LampGate, AGearInTheSameColumnIsReachedStraightThroughNeutral) {
  Stages({{0, 1}});
  Start();
  TapGear(0);
  Seconds(1.0f);
  TapGear(1);
  // One leg of 520 units: a second, through neutral without a stop.
  Seconds(0.5f);
  EXPECT_KNOB(-260, 0);
  EXPECT_TRUE(puzzle->IsHandleMoving());
  Seconds(0.5f);
  EXPECT_KNOB(-260, -260);
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(LampGate, TapsWhileTheKnobMovesOnItsOwnGearOrWhilePlayIsBlockedAreRefused) {
  Stages({{0, 3, 4}});
  Start();
  puzzleable.canPlay = false;
  TapGear(0);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  puzzleable.canPlay = true;
  TapGear(0);
  Seconds(0.5f);
  TapGear(5);
  Seconds(0.5f);
  EXPECT_KNOB(-260, 260);
  EXPECT_EQ(puzzle->TargetGear(), 0);
  // The knob's own gear: no move, no sound, nothing judged (the knob covers it: the tap lands on
  // the gear below as a finger would find it, through the knob that takes no taps).
  const size_t heard = puzzle->sounds.size();
  TapGear(0);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  EXPECT_EQ(puzzle->sounds.size(), heard);
  EXPECT_EQ(puzzle->Board().m_entered, 1);
}

TEST_F(LampGate, AGearOfTheOrderEnteredTooEarlyStartsTheStageOverAndTheLampsGoOut) {
  Stages({{0, 3, 4}});
  std::vector<SceneObject*> lamps;
  for (int i = 0; i < 6; ++i) {
    SceneObject* lamp = Box(board, "Lamp" + std::to_string(i), {-500.0f + 200.0f * i, 400}, {60, 60}, false);
    lamp->AddComponent<Engine::Picture>()->SetAlpha(0.0f);
    for (const auto& [id, alpha] : {std::pair{"lit", 1.0f}, std::pair{"out", 0.0f}}) {
      auto* fade = lamp->AddComponent<Orvane::Tween::TweenFade>();
      fade->m_tweenData.m_id = id;
      fade->m_type = Orvane::Tween::TargetType::Image;
      fade->m_fadeData = {Orvane::Tween::FadeData(alpha, 0.2f, Orvane::Tween::Easing::Linear, 0.0f)};
    }
    lamps.push_back(lamp);
  }
  puzzle->m_indicatorObj = lamps;
  puzzle->m_onCorrectIndicatorTweenId = "lit";
  puzzle->m_onResetTweenId = "out";
  Start();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  auto alpha = [&](int i) { return lamps[static_cast<size_t>(i)]->GetComponent<Engine::Picture>()->GetAlpha(); };
  TapGear(0);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f);
  // Gear 4 belongs to the order, but after gear 3.
  TapGear(4);
  Seconds(2.0f);
  EXPECT_EQ(puzzle->Board().m_entered, 0);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(alpha(0), 0.0f);
  EXPECT_EQ(puzzle->sounds.back(), "wrong");
  for (int gear : {0, 3, 4}) {
    TapGear(gear);
    Seconds(2.5f);
  }
  EXPECT_TRUE(puzzle->HasSolved());
  // Solved, the lamps stay lit.
  for (int gear : {0, 3, 4}) EXPECT_FLOAT_EQ(alpha(gear), 1.0f) << gear;
  EXPECT_FLOAT_EQ(alpha(1), 0.0f);
  // The indicator puzzle shows no order: the call is there and changes nothing.
  puzzle->OnTrigger();
  EXPECT_FALSE(puzzle->IsHandleMoving());
}

TEST_F(LampGate, ASpeedOfZeroMovesAtOnceAndAGearWithoutALampLightsNothing) {
  Stages({{2, 1}});
  puzzle->m_handleMovementSpeedRatio = 0.0f;
  Start();
  // No lamps at all: one line says so, and the puzzle plays.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  TapGear(2);
  EXPECT_KNOB(0, 260);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  TapGear(1);
  EXPECT_KNOB(-260, -260);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(LampGate, GearNumbersThatAreNoGearsLeaveThePuzzleStillWithOneLine) {
  for (const std::vector<std::vector<int32_t>>& stages :
       {std::vector<std::vector<int32_t>>{{0, 6}}, {{0}, {}}, {}, {{-1}}}) {
    log.Clear();
    Stages(stages);
    Start();
    EXPECT_TRUE(puzzle->IsInert());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    TapGear(0);
    Seconds(1.0f);
    EXPECT_KNOB(0, 0);
    EXPECT_FALSE(puzzle->HasSolved());
  }
}

TEST_F(LampGate, ForceSolveLeavesTheKnobAndAStartAgainPutsItBackInNeutral) {
  Stages({{0, 3}});
  Start();
  TapGear(0);
  Seconds(1.0f);
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_KNOB(-260, 260);
  // The close-up shown again starts over with the knob in neutral, not taking the gear it was in
  // for neutral.
  Start();
  EXPECT_KNOB(0, 0);
  TapGear(3);
  Seconds(0.5f);
  EXPECT_KNOB(0, -260);
}

struct ShownGateWithButton : ShownGate {
  void SetUp() override {
    ShownGate::SetUp();
    button = Box(board, "Button", {620, 0}, {160, 160});
    trigger = button->AddComponent<CarGearTrigger>();
    Layout();
  }
  void Press() { Tap({620, 0}); }
  SceneObject* button = nullptr;
  CarGearTrigger* trigger = nullptr;
};

TEST_F(ShownGateWithButton, TheButtonShowsTheOrderWithPausesAndSoundsAndRefusesTapsUntilItIsOver) {
  Stages({{2, 1}, {4}});
  Start();
  ASSERT_EQ(puzzle->Trigger(), trigger);
  // Before the order was shown a gear is refused.
  TapGear(2);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  Press();
  EXPECT_TRUE(puzzle->IsDemonstrating());
  EXPECT_FALSE(trigger->IsEnabled());
  EXPECT_EQ(puzzle->sounds, (std::vector<std::string>{"press", "move"}));
  Seconds(0.5f);
  EXPECT_KNOB(0, 260);
  EXPECT_EQ(puzzle->sounds.back(), "right");
  // A tap or a press during the showing is refused and leaves it as it runs.
  TapGear(5);
  Press();
  Seconds(0.95f);
  EXPECT_KNOB(0, 260);
  Seconds(0.1f);
  // Gear 1: down the middle, across, down; then the right sound again.
  Seconds(1.5f);
  EXPECT_KNOB(-260, -260);
  EXPECT_EQ(puzzle->sounds.back(), "right");
  // A second's pause, back to neutral (up, across), a short pause and the end: no right sound.
  Seconds(1.0f + 1.0f + 0.1f);
  EXPECT_KNOB(0, 0);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  EXPECT_TRUE(trigger->IsEnabled());
  EXPECT_EQ(puzzle->sounds, (std::vector<std::string>{"press", "move", "right", "move", "right", "move"}));
  EXPECT_EQ(puzzle->Board().m_entered, 0);
  // The player repeats it.
  TapGear(2);
  Seconds(0.5f);
  TapGear(1);
  Seconds(1.5f);
  EXPECT_EQ(puzzle->Board().m_stage, 1);
  EXPECT_FALSE(puzzle->IsTriggered());
  // The next stage waits for the button again.
  TapGear(4);
  EXPECT_FALSE(puzzle->IsHandleMoving());
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(ShownGateWithButton, PressedWithTheKnobInAGearItFirstReturnsToNeutralAndTheAttemptStartsOver) {
  Stages({{2, 1}});
  Start();
  Press();
  Seconds(10.0f);
  TapGear(2);
  Seconds(0.5f);
  EXPECT_EQ(puzzle->Board().m_entered, 1);
  // Watched again: back to neutral, a second's pause, then the order from its first gear.
  puzzle->sounds.clear();
  Press();
  EXPECT_EQ(puzzle->Board().m_entered, 0);
  Seconds(0.5f);
  EXPECT_KNOB(0, 0);
  EXPECT_EQ(puzzle->sounds, (std::vector<std::string>{"press", "move"}));
  Seconds(0.95f);
  EXPECT_KNOB(0, 0);
  Seconds(0.1f + 0.5f);
  EXPECT_KNOB(0, 260);
  Seconds(10.0f);
  TapGear(2);
  Seconds(0.5f);
  TapGear(1);
  Seconds(1.5f);
  EXPECT_TRUE(puzzle->HasSolved());
  // Solved, the button shows nothing more.
  Press();
  EXPECT_FALSE(puzzle->IsHandleMoving());
}

TEST_F(ShownGateWithButton, APressWhileThePlayersShiftRunsIsRefused) {
  Stages({{2, 1}});
  Start();
  Press();
  Seconds(10.0f);
  TapGear(2);
  Seconds(0.25f);
  Press();
  EXPECT_FALSE(puzzle->IsDemonstrating());
  EXPECT_TRUE(trigger->IsEnabled());
  Seconds(0.25f);
  EXPECT_KNOB(0, 260);
  EXPECT_EQ(puzzle->Board().m_entered, 1);
  // Nor while play is blocked.
  puzzleable.canPlay = false;
  Press();
  EXPECT_TRUE(trigger->IsEnabled());
  EXPECT_FALSE(puzzle->IsHandleMoving());
}

TEST_F(ShownGate, WithoutAButtonTheStagesArePlayedAtOnce) {
  Stages({{2}, {1}});
  Start();
  EXPECT_EQ(puzzle->Trigger(), nullptr);
  TapGear(2);
  Seconds(0.5f);
  TapGear(1);
  Seconds(1.5f);
  EXPECT_TRUE(puzzle->HasSolved());
}
