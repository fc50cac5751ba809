// The clock puzzle through real pointer routing: an arrow held down turns both hands (the hour hand
// a twelfth as far) and ticks every 0.06 s; the hands are judged only when it is let go, on the
// circle; nothing moves while play is blocked or in a frame of no time; the record keeps the hands
// and a bad one is dropped; a missing hand or arrow leaves the clock inert.
#include "orvane/puzzle/types/clock/PuzzleRotateClock.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "orvane/puzzle/Angle.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/audio/SfxHostKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::ClockBoard;
using Orvane::Puzzle::PuzzleRotateClock;

namespace {

constexpr float kFrame = 1.0f / 60;

// A clock face at the centre standing at twenty past eight, wanting five o'clock, with the up
// arrow (back) to its left and the down arrow (on) to its right, each 160 across.
struct RotateClock : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    LaserTest::RegisterTypes();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    sound.Serve(world, {"tick"}, 30.0f);
    starter.host = sound.StartHost(world, 24);
    Build(ClockBoard::HourAngleOf(8, 20), ClockBoard::MinuteAngleOf(20));
  }
  // A fresh clock with its hands at the angles given, in place of the one before.
  void Build(float hourAngle, float minuteAngle) {
    if (holder) {
      holder->Destroy();
      world.EndFrame();
    }
    holder = Box(canvas, "holder", {0, 0}, {1920, 1080}, false);
    face = Box(holder, "face", {0, 0}, {600, 600});
    hour = Box(face, "hour", {0, 0}, {40, 200}, false)->GetRect();
    minute = Box(face, "minute", {0, 0}, {30, 280}, false)->GetRect();
    hour->SetLocalRotation(hourAngle);
    minute->SetLocalRotation(minuteAngle);
    up = Box(holder, "up", {-500, 0}, {160, 160});
    down = Box(holder, "down", {500, 0}, {160, 160});
    clock = face->AddComponent<PuzzleRotateClock>();
    clock->m_handHour = hour;
    clock->m_handMinute = minute;
    clock->m_arrowUp = up->GetRect();
    clock->m_arrowDown = down->GetRect();
    clock->m_sfxRotating = Orvane::Audio::SfxData("tick");
    clock->m_hourRotationAnswer = ClockBoard::HourAngleOf(5, 0);
    clock->m_minuteRotationAnswer = ClockBoard::MinuteAngleOf(0);
    Layout();
  }
  void TearDown() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }
  void Start() {
    clock->StartVariant(starter, puzzleable);
    Layout();
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      clock->UpdateVariant(dt);
      world.Update(dt);
      world.EndFrame();
    }
    Layout();
  }
  // Presses the arrow's middle, keeps it down for `frames` frames, and lets it go.
  void Hold(SceneObject* arrow, int frames) {
    const Vec2 at = arrow->GetRect()->GetAnchoredPosition();
    Down(at);
    Frames(frames);
    Up(at);
    Frames(1);
  }
  int Ticks() const {
    int plays = 0;
    for (int voice = 0; voice < 64; ++voice) plays += sound.device.VoicePlays(voice);
    return plays;
  }
  std::vector<std::string>& Tags() { return puzzleable.PuzzleData().tags; }
  ::testing::AssertionResult HandsAt(float h, float m) const {
    const float hs = hour->GetWorldRotation(), ms = minute->GetWorldRotation();
    if (Orvane::Puzzle::AngleDistanceDeg(hs, h) < 0.05f && Orvane::Puzzle::AngleDistanceDeg(ms, m) < 0.05f)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the hands stand at " << hs << " and " << ms << ", not " << h << " and " << m;
  }

  Engine::LogCapture logged;
  AudioTest::SfxHostKit sound{"orvane-clock"};
  LaserTest::FakePuzzleable puzzleable;
  LaserTest::FakeStarter starter;
  SceneObject* holder = nullptr;
  SceneObject* face = nullptr;
  SceneObject* up = nullptr;
  SceneObject* down = nullptr;
  Engine::RectTransform* hour = nullptr;
  Engine::RectTransform* minute = nullptr;
  PuzzleRotateClock* clock = nullptr;
};

}  // namespace

TEST_F(RotateClock, ASecondOfTheUpArrowTurnsTheMinuteHand400AndTheHourHandATwelfthWithATickEvery006s) {
  Start();
  const Vec2 at = up->GetRect()->GetAnchoredPosition();
  Down(at);
  Frames(60);
  EXPECT_TRUE(HandsAt(110 + 400.0f / 12, 240 + 400 - 360));
  // The tick timer runs out on every fourth frame of a sixtieth (0.067 s past its 0.06).
  EXPECT_EQ(Ticks(), 15);
  Up(at);
  Frames(10);
  EXPECT_EQ(Ticks(), 15);  // no tick once let go
  EXPECT_FALSE(clock->HasSolved());
  // The down arrow turns them the other way, past 0 and back: where they were.
  Hold(down, 60);
  EXPECT_TRUE(HandsAt(110, 240));
}

TEST_F(RotateClock, JudgedOnlyWhenLetGoAfterAWrongTurnAndThePassThroughFiveDoesNotCount) {
  Start();
  Hold(down, 60);  // on to 9:26
  EXPECT_FALSE(clock->HasSolved());
  // Back four seconds: through five o'clock at 3 s, held on past it.
  const Vec2 at = up->GetRect()->GetAnchoredPosition();
  Down(at);
  Frames(240);
  EXPECT_TRUE(HandsAt(210, 0));
  EXPECT_FALSE(clock->HasSolved());  // still held
  Frames(30);
  Up(at);
  Frames(1);
  EXPECT_FALSE(clock->HasSolved());  // let go at 4:27
  // Back on by half a second, and let go at five.
  Hold(down, 30);
  EXPECT_TRUE(HandsAt(210, 0));
  EXPECT_TRUE(clock->HasSolved());
  EXPECT_EQ(Tags(), std::vector<std::string>{"hands:2100,0"});
  // Turned away again, it is no longer right.
  Hold(down, 30);
  EXPECT_FALSE(clock->HasSolved());
}

TEST_F(RotateClock, HandsAuthoredOffTheCircleAreReadOntoItAndATapJudgesThem) {
  // -150 and 360 are five o'clock as an element may hold them; read as 210 and 0.
  const struct {
    float hour, minute;
    bool right;
  } cases[] = {{-150, 360, true}, {570, -0.0004f, true}, {-150, 359.99997f, true}, {-150, 339, false}, {199.5f, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + " " + std::to_string(c.minute));
    Build(c.hour, c.minute);
    Tags().clear();  // the last case's release wrote its hands
    Start();
    EXPECT_FALSE(clock->HasSolved());
    Hold(up, 0);  // a press let go in the frame it began: the hands do not move
    EXPECT_EQ(clock->HasSolved(), c.right);
  }
}

TEST_F(RotateClock, WhilePlayIsBlockedOrNoTimePassesNothingTurnsOrTicks) {
  Start();
  puzzleable.canPlay = false;
  Hold(up, 60);
  EXPECT_TRUE(HandsAt(110, 240));
  EXPECT_EQ(Ticks(), 0);
  EXPECT_TRUE(Tags().empty());  // no judgement, no record
  puzzleable.canPlay = true;
  const Vec2 at = down->GetRect()->GetAnchoredPosition();
  Down(at);
  Frames(30, 0.0f);
  EXPECT_TRUE(HandsAt(110, 240));
  EXPECT_FALSE(std::isnan(clock->Board().m_hour) || std::isnan(clock->Board().m_minute));
  EXPECT_EQ(Ticks(), 0);
  Up(at);
}

TEST_F(RotateClock, ALongHoldGoesRoundManyTimesAndKeepsTheHandsTogether) {
  Start();
  Hold(up, 720);  // twelve seconds: 4800 degrees, thirteen and a third turns of the minute hand
  EXPECT_TRUE(HandsAt(110 + 400, 240 + 4800));
  EXPECT_GE(hour->GetWorldRotation(), 0.0f);
  EXPECT_LT(minute->GetWorldRotation(), 360.0f);
}

TEST_F(RotateClock, TheRecordStandsTheHandsAndABadOneIsDropped) {
  Tags() = {"hands:2100,0"};
  Start();
  EXPECT_TRUE(HandsAt(210, 0));
  EXPECT_FALSE(clock->HasSolved());  // judged when next let go, not from the record
  Hold(up, 0);
  EXPECT_TRUE(clock->HasSolved());

  for (const char* bad : {"hands:3600,0", "hands:2100", "hands:a,b", "hands:1,2,3"}) {
    SCOPED_TRACE(bad);
    Build(110, 240);
    Tags() = {"other", bad};
    logged.Clear();
    Start();
    EXPECT_TRUE(HandsAt(110, 240));
    EXPECT_EQ(Tags(), std::vector<std::string>{"other"});
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "does not fit"));
  }
}

TEST_F(RotateClock, ForceSolveLeavesTheHandsWhereTheyStand) {
  Start();
  clock->ForceSolve();
  clock->ForceSolve();
  EXPECT_TRUE(clock->HasSolved());
  EXPECT_TRUE(HandsAt(110, 240));
}

TEST_F(RotateClock, AMissingHandOrArrowIsLoggedByItsFieldAndTheClockDoesNotPlay) {
  const struct {
    const char* field;
    Engine::RectTransform* PuzzleRotateClock::*member;
  } parts[] = {{"m_handHour", &PuzzleRotateClock::m_handHour},
               {"m_handMinute", &PuzzleRotateClock::m_handMinute},
               {"m_arrowUp", &PuzzleRotateClock::m_arrowUp},
               {"m_arrowDown", &PuzzleRotateClock::m_arrowDown}};
  for (const auto& part : parts) {
    SCOPED_TRACE(part.field);
    Build(110, 240);
    clock->*part.member = nullptr;
    logged.Clear();
    Start();
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, std::string(part.field) + " names nothing"));
    Hold(up, 30);
    Hold(down, 60);
    EXPECT_TRUE(HandsAt(110, 240));
    EXPECT_EQ(Ticks(), 0);
    std::string error;
    EXPECT_FALSE(clock->AuthoredBoard(error));
  }
}
