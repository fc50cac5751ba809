// The combination knob and the rotary dial through real pointer routing. The knob follows a finger
// circling its centre without a jump where its angle crosses 0/360 and through more than a whole
// turn, turns nothing for a finger on or through its centre, counts releases near the next digit
// on the circle (with its sound) and forgives wrong ones between; the dial turns out to a touched
// hole and back, ignores touches meanwhile, and matches the digits in order, starting over on a
// mistake. Bad authoring is logged and plays nothing.
#include "orvane/puzzle/types/dial/PuzzleComboRotation.h"
#include "orvane/puzzle/types/dial/PuzzleDial.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "orvane/puzzle/Angle.h"
#include "tests/orvane/puzzle/types/hanoi/DragSoundWorld.h"

using namespace InputTesting;
using Orvane::Puzzle::AngleDistanceDeg;
using Orvane::Puzzle::ComboRotationUnit;
using Orvane::Puzzle::DialUnit;
using Orvane::Puzzle::PuzzleComboRotation;
using Orvane::Puzzle::PuzzleDial;

namespace {

Vec2 OnCircle(Vec2 centre, float degrees, float radius) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

// A mailbox knob 240 across at (200, 0) wanting the house number 3-0-7 (252, 0 and 108 degrees).
struct Knob : DragSound::DragSoundWorld {
  void SetUp() override {
    DragSoundWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleComboRotation>();
    puzzle->m_sfxCorrect.m_sfxName = "drop";
    knob = Box(board, "knob", kAt, {240, 240});
    unit = knob->AddComponent<ComboRotationUnit>();
    unit->m_correctRotations = {252, 0, 108};
    Layout();
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Frames(1, puzzle);
  }
  // A finger on the knob's rim going from one direction round its centre to another (degrees,
  // counter-clockwise), reporting every 10 degrees, and let go there.
  void Circle(float from, float to, float radius = 100) {
    Down(OnCircle(kAt, from, radius));
    const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / 10.0f));
    for (int i = 1; i <= steps; ++i) MoveTo(OnCircle(kAt, from + (to - from) * i / steps, radius));
    Up(OnCircle(kAt, to, radius));
    Frames(1, puzzle);
  }
  // Turns the knob from where it stands to stand at `angle`, the shorter way, and lets go.
  void TurnTo(float angle) {
    const float by = Orvane::Puzzle::SignedAngleDeg(unit->Angle(), angle);
    Circle(90, 90 + by);
  }

  static constexpr Vec2 kAt{200, 0};
  SceneObject* board = nullptr;
  SceneObject* knob = nullptr;
  PuzzleComboRotation* puzzle = nullptr;
  ComboRotationUnit* unit = nullptr;
};

}  // namespace

TEST_F(Knob, FollowsTheFingerAcrossZeroAndRoundMoreThanOnce) {
  Start();
  const struct {
    const char* name;
    float from, to;
    float angle;  // where the knob stands after, from where it stood
  } turns[] = {
      {"clockwise across 0", 90, 60, 330},
      {"back across 0 counter-clockwise", 60, 130, 40},
      {"a whole turn and more", 0, 400, 80},
      {"twice round clockwise", 180, -540, 80},
  };
  for (const auto& t : turns) {
    SCOPED_TRACE(t.name);
    Circle(t.from, t.to);
    EXPECT_LT(AngleDistanceDeg(unit->Angle(), t.angle), 0.01f) << unit->Angle();
  }
  // No release came near 252, the first digit.
  EXPECT_EQ(unit->NextIndex(), 0);
  EXPECT_EQ(Playing("drop"), 0);
}

TEST_F(Knob, AFingerOnOrThroughTheCentreTurnsNothing) {
  Start();
  // Down on the centre, circling within a few units of it, and out again the same way.
  Down(kAt);
  for (float a = 0; a <= 360; a += 30) MoveTo(OnCircle(kAt, a, 6));
  MoveTo(OnCircle(kAt, 90, 60));
  Up(OnCircle(kAt, 90, 60));
  Frames(1, puzzle);
  EXPECT_FALSE(std::isnan(unit->Angle()));
  EXPECT_LT(AngleDistanceDeg(unit->Angle(), 0), 0.01f) << unit->Angle();
  // Straight across the centre, top to bottom: no half turn.
  Down(OnCircle(kAt, 90, 100));
  for (float y = 80; y >= -100; y -= 20) MoveTo({kAt.x, kAt.y + y});
  Up({kAt.x, kAt.y - 100});
  Frames(1, puzzle);
  EXPECT_LT(AngleDistanceDeg(unit->Angle(), 0), 0.01f) << unit->Angle();
}

TEST_F(Knob, ReleasesCountOnTheCircleAndWrongOnesBetweenAreForgiven) {
  Start();
  const struct {
    float angle;
    int next;
  } releases[] = {
      {108, 0},  // the last digit first: nothing
      {250, 1},  // 3, two degrees short
      {180, 1},  // wrong: the combination does not start over
      {356, 2},  // 0, met four degrees across the wrap
      {40, 2},   // wrong again
      {117, 3},  // 7, nine degrees off: still in
  };
  for (const auto& r : releases) {
    SCOPED_TRACE(r.angle);
    EXPECT_FALSE(unit->HasSolved());
    TurnTo(r.angle);
    EXPECT_LT(AngleDistanceDeg(unit->Angle(), r.angle), 0.01f);
    EXPECT_EQ(unit->NextIndex(), r.next);
  }
  EXPECT_TRUE(unit->HasSolved());
  EXPECT_EQ(Playing("drop"), 3);  // one sound for each digit hit
}

TEST_F(Knob, TenDegreesOffDoesNotCountAndABlockedKnobDoesNotTurn) {
  Start();
  TurnTo(242);  // ten short of 252
  EXPECT_EQ(unit->NextIndex(), 0);
  puzzleable.canPlay = false;
  Circle(90, 60);
  EXPECT_LT(AngleDistanceDeg(unit->Angle(), 242), 0.01f);
  puzzleable.canPlay = true;
  TurnTo(253);
  EXPECT_EQ(unit->NextIndex(), 1);
}

TEST_F(Knob, AKnobWithoutACombinationIsLoggedAndPlaysNothing) {
  unit->m_correctRotations.clear();
  Start();
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "m_correctRotations is empty"));
  EXPECT_TRUE(puzzle->Units().empty());
  Circle(90, 30);
  EXPECT_LT(AngleDistanceDeg(unit->Angle(), 0), 0.01f);
  EXPECT_FALSE(unit->HasSolved());
}

namespace {

// A telephone dial at (0, 0) with ten holes 1 to 9 and 0, hole n at 30n degrees on a circle of
// 250, each turning the dial 30 (n + 1) degrees clockwise over half a second each way (0 as ten);
// the number is 3-1-4.
struct Dial : DragSound::DragSoundWorld {
  void SetUp() override {
    DragSoundWorld::SetUp();
    dialObject = Box(canvas, "dial", {0, 0}, {700, 700});
    puzzle = dialObject->AddComponent<PuzzleDial>();
    puzzle->m_correctDigits = {3, 1, 4};
    puzzle->m_dialSound.m_sfxName = "reset";
    for (int d = 0; d <= 9; ++d) {
      const int n = d == 0 ? 10 : d;
      SceneObject* hole = Box(dialObject, "hole" + std::to_string(d), OnCircle({0, 0}, 30.0f * n, 250), {110, 110});
      auto* unit = hole->AddComponent<DialUnit>();
      unit->m_digit = d;
      unit->m_angle = -30.0f * (n + 1);
      unit->m_rotateDuration = 0.5f;
    }
    Layout();
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Frames(1, puzzle);
  }
  static Vec2 HoleAt(int d) { return OnCircle({0, 0}, 30.0f * (d == 0 ? 10 : d), 250); }
  // Taps a hole at rest and lets the dial come back.
  void DialDigit(int d) {
    Tap(HoleAt(d));
    Frames(70, puzzle);
  }
  float Rotation() const { return dialObject->GetRect()->GetWorldRotation(); }

  SceneObject* dialObject = nullptr;
  PuzzleDial* puzzle = nullptr;
};

}  // namespace

TEST_F(Dial, AHoleTurnsTheDialOutAndBackAndTouchesMeanwhileAreIgnored) {
  Start();
  Tap(HoleAt(3));
  EXPECT_TRUE(puzzle->IsTurning());
  Frames(31, puzzle);  // half a second out: turned 120 degrees clockwise, to the stop
  EXPECT_EQ(Playing("reset"), 1);
  EXPECT_LT(AngleDistanceDeg(Rotation(), 240), 2.5f) << Rotation();
  // On the way back the dial's holes have moved; touching where hole 1 now is does nothing.
  Tap(HoleAt(9));
  Tap(HoleAt(1));
  EXPECT_EQ(Playing("reset"), 1);
  Frames(35, puzzle);
  EXPECT_FALSE(puzzle->IsTurning());
  EXPECT_LT(AngleDistanceDeg(Rotation(), 0), 0.01f);
  EXPECT_EQ(puzzle->AsRule().m_matched, 1);
}

TEST_F(Dial, DigitsCountInOrderAndAMistakeStartsTheNumberOver) {
  Start();
  // 3 1 5 3 1 4: the 5 starts the number over, and it is solved on the final 4 alone.
  const struct {
    int digit;
    int matched;
  } dialled[] = {{3, 1}, {1, 2}, {5, 0}, {3, 1}, {1, 2}};
  for (const auto& d : dialled) {
    SCOPED_TRACE(d.digit);
    DialDigit(d.digit);
    EXPECT_EQ(puzzle->AsRule().m_matched, d.matched);
    EXPECT_FALSE(puzzle->HasSolved());
  }
  // A finger put in hole 4 and pulled round: the drag's start is the touch.
  Down(HoleAt(4));
  MoveTo({HoleAt(4).x + 40, HoleAt(4).y - 40});
  EXPECT_TRUE(puzzle->IsTurning());
  Frames(20, puzzle);
  EXPECT_FALSE(puzzle->HasSolved());  // counted only once the dial is back
  Up({HoleAt(4).x + 40, HoleAt(4).y - 40});
  Frames(60, puzzle);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(Playing("reset"), 6);
}

TEST_F(Dial, ABlockedDialDoesNotTurn) {
  puzzleable.canPlay = false;
  Start();
  Tap(HoleAt(3));
  EXPECT_FALSE(puzzle->IsTurning());
  EXPECT_EQ(Playing("reset"), 0);
}

TEST_F(Dial, ANumberThatNoHoleDialsIsLogged) {
  puzzle->m_correctDigits = {3, 11};
  Start();
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "no DialUnit dials the digit 11"));
  puzzle->m_correctDigits.clear();
  Start();
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "m_correctDigits is empty"));
}
