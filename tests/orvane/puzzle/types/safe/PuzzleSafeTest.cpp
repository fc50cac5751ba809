// The safe lock through real pointer routing: a dial follows a finger circling it (across 0/360
// and round more than once, with its partner turning along or against it), a finger on the centre
// turns nothing, a dial let go snaps by the shorter way to its nearest notch, dials start on the
// notch nearest where they stand, the lock stays open once opened, the dials' notches come back
// from the save record, and bad locks are refused with an error line.
#include "orvane/puzzle/types/safe/PuzzleSafe.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "orvane/puzzle/Angle.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::PuzzleSafe;
using Orvane::Puzzle::SafeUnit;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Five dials of 200 across, 300 apart along the middle of the screen, on quarter notches; each
// wants the notch given and stands at the angle given.
struct Safe : InputWorld {
  void Build(std::vector<float> correct, std::vector<float> at) {
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleSafe>();
    puzzle->m_pointRotate = {0, 90, 180, 270};
    puzzle->m_sfxBell.m_sfxName = "dial";
    for (size_t i = 0; i < correct.size(); ++i) {
      SceneObject* dial = Box(board, "dial" + std::to_string(i), Centre(i), {200, 200});
      dial->GetRect()->SetLocalRotation(at[i]);
      dials.push_back(dial->AddComponent<SafeUnit>());
      dials.back()->m_rotationCorrect = correct[i];
      dials.back()->m_angleOffset = 90.0f;  // cancels out: the dial turns by the finger's change
    }
    Layout();
  }
  static Vec2 Centre(size_t i) { return {-600.0f + 300.0f * static_cast<float>(i), 0.0f}; }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) puzzle->UpdateVariant(kStep);
    Layout();
  }
  static Vec2 OnCircle(size_t dial, float degrees, float radius = 80.0f) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {Centre(dial).x + radius * std::cos(r), Centre(dial).y + radius * std::sin(r)};
  }
  // Puts a finger on the dial at angle `from` and circles it to `to` in steps of about 10 degrees.
  void Circle(size_t dial, float from, float to) {
    Down(OnCircle(dial, from));
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / 10.0f)));
    for (int i = 1; i <= steps; ++i) MoveTo(OnCircle(dial, from + (to - from) * static_cast<float>(i) / steps));
  }
  void Release(size_t dial, float at) {
    Up(OnCircle(dial, at));
    Frames(12);  // past the snap
  }
  void Turn(size_t dial, float from, float to) {
    Circle(dial, from, to);
    Release(dial, to);
  }
  float Angle(size_t dial) const { return dials[dial]->Angle(); }
  std::vector<float> Angles() const {
    std::vector<float> out;
    for (const SafeUnit* d : dials) out.push_back(std::round(d->Angle()));
    return out;
  }

  SceneObject* board = nullptr;
  PuzzleSafe* puzzle = nullptr;
  std::vector<SafeUnit*> dials;
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

}  // namespace

TEST_F(Safe, ADialFollowsTheFingerAndItsPartnerTurnsAgainstIt) {
  Build({90, 90, 90, 90, 90}, {0, 0, 0, 0, 0});
  Start();
  Circle(3, 0, 60);
  EXPECT_NEAR(Angle(3), 60, 0.5f);
  EXPECT_NEAR(Angle(4), 300, 0.5f);
  EXPECT_NEAR(Angle(2), 0, 0.01f);
  Release(3, 60);
  EXPECT_EQ(Angles(), (std::vector<float>{0, 0, 0, 90, 270}));
  EXPECT_TRUE(dials[3]->IsRight());
  EXPECT_FALSE(dials[4]->IsRight());
  EXPECT_FLOAT_EQ(puzzle->TotalRotationCorrect(), 1.0f);

  // Dial 0 drags dial 1 along; dial 2 turns alone.
  Turn(0, 200, 290);
  Turn(2, 90, -80);  // clockwise past 0: -170 from 0 stands at 190 and settles on 180
  EXPECT_EQ(Angles(), (std::vector<float>{90, 90, 180, 90, 270}));
}

TEST_F(Safe, AFingerCrossingZeroOrCirclingMoreThanOnceIsFollowedWithoutAJump) {
  struct Case {
    const char* name;
    float from, to;   // the finger's angles round the dial
    float during;     // how far from where it began the dial stands before it is let go
    float settled;    // and once it has snapped
  };
  const std::vector<Case> cases = {
      {"counter-clockwise across 0", 340, 370, 30, 0},
      {"clockwise across 0", 20, -60, 280, 270},
      {"once round and a quarter", 10, 460, 90, 90},
      {"twice round backwards and a half", 0, -900, 180, 180},
  };
  Build({90, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  Start();
  // Each case turns dial 2 on from where the last one left it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float start = Angle(2);
    Circle(2, c.from, c.to);
    EXPECT_NEAR(Orvane::Puzzle::AngleDistanceDeg(Angle(2), start + c.during), 0.0f, 0.5f);
    Release(2, c.to);
    EXPECT_NEAR(Orvane::Puzzle::AngleDistanceDeg(Angle(2), start + c.settled), 0.0f, 0.01f);
  }
}

TEST_F(Safe, AFingerOnTheCentreTurnsNothingAndTheTurnGoesOnFromWhereItLeaves) {
  Build({90, 90, 90, 90, 90}, {0, 0, 0, 0, 0});
  Start();
  Down(Centre(2));
  MoveTo({Centre(2).x + 2, Centre(2).y + 1});
  MoveTo({Centre(2).x + 80, Centre(2).y});  // out of the dead circle: the turn starts here
  EXPECT_NEAR(Angle(2), 0, 0.01f);
  MoveTo(OnCircle(2, 45));
  MoveTo(OnCircle(2, 90));
  EXPECT_NEAR(Angle(2), 90, 0.5f);
  MoveTo(Centre(2));                           // back through the centre...
  MoveTo(OnCircle(2, 270));                    // ...and out on the far side: no half turn
  EXPECT_NEAR(Angle(2), 90, 0.5f);
  EXPECT_TRUE(std::isfinite(dials[2]->Angle()));
  Release(2, 270);
  EXPECT_NEAR(Angle(2), 90, 0.01f);
  EXPECT_TRUE(dials[2]->IsRight());
}

TEST_F(Safe, LetGoAt350ADialSnapsTheShortWayOntoZero) {
  Build({0, 0, 0, 0, 0}, {90, 0, 90, 0, 0});
  Start();
  Circle(2, 0, 260);  // from 90 to 350
  EXPECT_NEAR(Angle(2), 350, 0.5f);
  Up(OnCircle(2, 260));
  Frames(3);  // half-way through the snap: on the way up to 360, not down to 270
  EXPECT_GT(Angle(2), 350.5f);
  Frames(10);
  EXPECT_NEAR(Angle(2), 0, 0.01f);
  EXPECT_TRUE(dials[2]->IsRight());
  EXPECT_FALSE(puzzle->HasSolved());  // dial 0 still stands at 90
}

TEST_F(Safe, DialsStartOnTheNotchNearestWhereTheyStand) {
  // Right at 0: the dial authored at 90 is not counted, the one at 0 is, and the one at 350 is put
  // on 0 at once (no snap to watch).
  Build({0, 0, 0, 90, 270}, {90, 0, 350, 80, 275});
  Start();
  EXPECT_EQ(Angles(), (std::vector<float>{90, 0, 0, 90, 270}));
  EXPECT_FALSE(dials[0]->IsRight());
  EXPECT_TRUE(dials[1]->IsRight());
  EXPECT_TRUE(dials[2]->IsRight());
  EXPECT_FALSE(dials[2]->IsSnapping());
  EXPECT_FLOAT_EQ(puzzle->TotalRotationCorrect(), 4.0f);
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(Safe, ALockWhoseDialsStandRightIsOpenAtOnceAndStaysOpen) {
  Build({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  Turn(0, 0, 90);
  EXPECT_EQ(Angles(), (std::vector<float>{90, 90, 0, 0, 0}));
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(Safe, TheDialsNotchesComeBackFromTheSaveRecord) {
  Build({90, 90, 90, 90, 90}, {0, 0, 0, 0, 0});
  Start();
  Turn(3, 0, 90);
  std::vector<std::string>& tags = puzzleable.PuzzleData().tags;
  ASSERT_EQ(tags, (std::vector<std::string>{"dials:0,0,0,1,3"}));
  Start();  // the close-up built again from the same record
  EXPECT_EQ(Angles(), (std::vector<float>{0, 0, 0, 90, 270}));

  // A record that does not fit (a notch the lock has not, too few dials) is dropped.
  for (const char* bad : {"dials:0,0,0,1,4", "dials:0,0,1", "dials:x"}) {
    SCOPED_TRACE(bad);
    Engine::LogCapture log;
    tags = {"other", bad};
    for (SafeUnit* d : dials) d->GetSceneObject()->GetRect()->SetLocalRotation(0.0f);  // as authored
    Start();
    EXPECT_EQ(Angles(), (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_EQ(tags, (std::vector<std::string>{"other"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  }
}

TEST_F(Safe, ALockOfFourDialsSaysSoOnceAndTurnsTheThirdAlone) {
  Engine::LogCapture log;
  Build({0, 0, 0, 90}, {0, 0, 0, 0});
  Start();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "dial 3 drags dial 4"));
  Turn(3, 0, 90);
  EXPECT_EQ(Angles(), (std::vector<float>{0, 0, 0, 90}));
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(Safe, ALockThatCannotOpenIsRefusedAndTakesNoDrag) {
  Engine::LogCapture log;
  Build({0, 45, 0, 0, 0}, {90, 0, 0, 0, 0});  // 45 is none of the notches
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "dial 1 is right at 45"));
  Turn(0, 0, 90);
  EXPECT_NEAR(Angle(0), 90, 0.01f);  // untouched: still as authored
  EXPECT_FALSE(puzzle->HasSolved());
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
}
