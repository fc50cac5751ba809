// The tween core: a step's wait and movement, chains with their repeats, the tween over a target,
// and the completion callback of the kinds' base.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/tween/CTween.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/TweenLerpData.h"
#include "tests/orvane/tween/TweenTestTargets.h"

using namespace Orvane::Tween;
using Orvane::Core::RangeData;
using Orvane::Core::TimeData;
using TweenTest::FloatTarget;

namespace {

using FloatTween = CTween<TweenNumberData>;

TweenLerpData Step(float from, float to, float duration, float delay = 0.0f, Easing ease = Easing::Linear) {
  return TweenLerpData(from, to, TweenData(ease, TimeData(duration, delay)));
}

std::vector<TweenLerpData> Steps(std::initializer_list<TweenLerpData> steps) { return std::vector<TweenLerpData>(steps); }

// Advances until the tween reports it has ended (at most `limit` updates); returns the updates taken.
int RunToEnd(FloatTween& tween, float dt, int limit = 100000) {
  for (int i = 1; i <= limit; ++i)
    if (!tween.UpdateTween(dt)) return i;
  return -1;
}

struct TweenCore : ::testing::Test {
  FloatTarget element;
  FloatTarget* target = &element;
  FloatTween tween{target, "t"};
};

// A kind that plays whatever steps it is given, over a FloatTarget.
class StepsTween final : public CTweenBase<TweenNumberData> {
 public:
  StepsTween(FloatTarget* target, std::function<std::vector<TweenLerpData>()> build)
      : CTweenBase("steps", target), m_build(std::move(build)) {}
  void Play() override { m_tween.Play(m_build(), m_loop); }

 private:
  std::function<std::vector<TweenLerpData>()> m_build;
};

struct TweenBase : ::testing::Test {
  FloatTarget element;
  FloatTarget* target = &element;
  std::unique_ptr<StepsTween> MakeTween(float duration = 1.0f) {
    return std::make_unique<StepsTween>(target, [duration] { return Steps({Step(0.0f, 10.0f, duration)}); });
  }
};

}  // namespace

// ---- one step ----

TEST_F(TweenCore, ZeroLengthStepReachesItsEndOnTheSecondUpdate) {
  // The second frame may be 0 s long: a zero-length step then still ends, on its end values.
  const std::pair<float, float> frames[] = {{1.0f / 60, 1.0f / 60}, {1.0f / 60, 0.0f}, {5.0f, 5.0f}};
  for (auto [first, second] : frames) {
    tween.Play(Step(3.0f, 7.0f, 0.0f), LoopData());
    EXPECT_TRUE(tween.UpdateTween(first));
    EXPECT_EQ(target->value, 3.0f);
    EXPECT_FALSE(tween.UpdateTween(second)) << first << " then " << second;
    EXPECT_EQ(target->value, 7.0f) << first << " then " << second;
  }
}

TEST_F(TweenCore, FramesOfNoTimeHoldTheStartWithoutNaN) {
  tween.Play(Step(3.0f, 7.0f, 0.0f), LoopData());
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(tween.UpdateTween(0.0f));
  for (float v : target->writes) EXPECT_EQ(v, 3.0f);
}

TEST_F(TweenCore, DelayHoldsTheStartUntilItsTimeHasPassed) {
  // 0.5 s of delay in frames of 0.1 s: six updates at the start, movement from the seventh.
  tween.Play(Step(0.0f, 10.0f, 1.0f, 0.5f), LoopData());
  for (int i = 0; i < 7; ++i) tween.UpdateTween(0.1f);
  ASSERT_EQ(target->writes.size(), 7u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(target->writes[i], 0.0f) << "update " << i + 1;
  EXPECT_NEAR(target->writes[6], 1.0f, 1e-5f);
}

TEST_F(TweenCore, AFrameLongerThanTheTweenEndsExactlyOnTheEnd) {
  tween.Play(Step(0.0f, 10.0f, 1.0f, 0.0f, Easing::OutBack), LoopData());
  EXPECT_TRUE(tween.UpdateTween(100.0f));  // the wait ends; no progress yet
  EXPECT_EQ(target->value, 0.0f);
  EXPECT_FALSE(tween.UpdateTween(100.0f));
  EXPECT_EQ(target->value, 10.0f);
}

TEST_F(TweenCore, AFrameLongerThanSeveralLoopsRunsEachPassInTwoUpdates) {
  // Time left over from a pass is not carried on: every pass still shows its start and its end.
  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData(2, Loop::Restart));
  EXPECT_EQ(RunToEnd(tween, 1000.0f), 6);
  EXPECT_EQ(target->writes, (std::vector<float>{0, 10, 0, 10, 0, 10}));
}

TEST_F(TweenCore, TinyFramesAreNotLostInTheMovement) {
  // At 0.5 s a float clock cannot take 1e-8 s; two million such frames are still 0.02 s.
  tween.Play(Step(0.0f, 1.0f, 1.0f), LoopData());
  tween.UpdateTween(0.01f);  // ends the wait
  tween.UpdateTween(0.5f);
  ASSERT_FLOAT_EQ(target->value, 0.5f);
  for (int i = 0; i < 2000000; ++i) tween.UpdateTween(1e-8f);
  EXPECT_NEAR(target->value, 0.52f, 1e-4f);
}

TEST_F(TweenCore, TinyFramesAreNotLostInTheDelay) {
  tween.Play(Step(0.0f, 1.0f, 1.0f, 0.5f), LoopData());
  tween.UpdateTween(0.49f);
  // 0.02 s: the first half ends the wait, the second half moves.
  for (int i = 0; i < 2000000; ++i) tween.UpdateTween(1e-8f);
  EXPECT_NEAR(target->value, 0.01f, 1e-4f);
  tween.UpdateTween(0.25f);
  EXPECT_NEAR(target->value, 0.26f, 1e-4f);
}

TEST_F(TweenCore, OvershootingCurvesAreClampedToTheirEnds) {
  for (Easing ease : {Easing::OutBack, Easing::InBack, Easing::InOutBack}) {
    target->writes.clear();
    tween.Play(Step(0.0f, 10.0f, 1.0f, 0.0f, ease), LoopData());
    RunToEnd(tween, 1.0f / 60);
    for (float v : target->writes) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 10.0f);
    }
    EXPECT_EQ(target->value, 10.0f);
  }
}

TEST_F(TweenCore, DurationsAreDrawnFromTheirRange) {
  // Durations between 1 and 3 s, in frames of 0.1 s: between 10 and 30 moving updates.
  for (int run = 0; run < 20; ++run) {
    tween.Play(TweenLerpData(0.0f, 1.0f, TweenData(TimeData(RangeData(1.0f, 3.0f)))), LoopData());
    const int updates = RunToEnd(tween, 0.1f);
    EXPECT_GE(updates, 1 + 10);
    EXPECT_LE(updates, 1 + 31);
  }
}

// ---- chains and repeats ----

TEST_F(TweenCore, StepsRunInOrderEachAfterItsOwnDelay) {
  tween.Play(Steps({Step(0.0f, 10.0f, 1.0f), Step(10.0f, 30.0f, 0.5f, 0.5f)}), LoopData());
  std::vector<int> indices;
  while (tween.UpdateTween(0.25f)) indices.push_back(tween.GetTargetValues().CurIdx);
  EXPECT_EQ(target->writes, (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 10,  // first step, then the hand-over
                                                10, 10, 10,                 // the second step's delay
                                                20, 30, 30}));
  EXPECT_EQ(indices, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(TweenCore, YoyoRunsThereAndBack) {
  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData(1, Loop::Yoyo));
  RunToEnd(tween, 0.25f);
  EXPECT_EQ(target->writes, (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 10, 10, 7.5f, 5, 2.5f, 0, 0}));
}

TEST_F(TweenCore, RestartJumpsBackToTheStart) {
  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData(1, Loop::Restart));
  RunToEnd(tween, 0.25f);
  EXPECT_EQ(target->writes, (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 10, 0, 2.5f, 5, 7.5f, 10, 10}));
}

TEST_F(TweenCore, YoyoOverSeveralStepsRunsThemBackwards) {
  tween.Play(Steps({Step(0.0f, 10.0f, 1.0f), Step(10.0f, 30.0f, 1.0f)}), LoopData(1, Loop::Yoyo));
  RunToEnd(tween, 10.0f);  // every step in two updates: its start, then its end
  EXPECT_EQ(target->writes, (std::vector<float>{0, 10, 10, 30, 30, 10, 10, 0}));
}

TEST_F(TweenCore, FastForwardEndsOnTheLastStepOfThePlayingOrder) {
  struct Case {
    int updates;  // frames of 10 s before fast-forwarding
    float expected;
  };
  // Forward the chain ends at 30; once a yoyo repeat runs back it ends where it started.
  for (const Case& c : {Case{0, 30.0f}, Case{3, 30.0f}, Case{5, 0.0f}, Case{7, 0.0f}}) {
    tween.Play(Steps({Step(0.0f, 10.0f, 1.0f), Step(10.0f, 30.0f, 1.0f)}), LoopData(1, Loop::Yoyo));
    for (int i = 0; i < c.updates; ++i) tween.UpdateTween(10.0f);
    tween.FastForward();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(target->value, c.expected) << "after " << c.updates << " updates";
  }
}

TEST_F(TweenCore, EndlessRepeatsNeverEndUntilStopped) {
  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData(-1, Loop::Yoyo));
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(tween.UpdateTween(0.1f));
  tween.Stop();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(tween.UpdateTween(0.1f));
}

// ---- the tween ----

TEST_F(TweenCore, PausedTweenKeepsItsValuesAndStillPlays) {
  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData());
  tween.UpdateTween(0.1f);
  tween.UpdateTween(0.4f);
  ASSERT_FLOAT_EQ(target->value, 4.0f);
  tween.Pause();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(tween.UpdateTween(1.0f));
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(target->value, 4.0f);
  tween.Resume();
  tween.UpdateTween(0.2f);
  EXPECT_FLOAT_EQ(target->value, 6.0f);
}

TEST_F(TweenCore, PlayDropsTheChainInProgress) {
  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData(-1, Loop::Restart));
  tween.UpdateTween(0.1f);
  tween.UpdateTween(0.5f);
  tween.Play(Step(100.0f, 200.0f, 1.0f), LoopData());
  EXPECT_EQ(RunToEnd(tween, 0.5f), 4);
  EXPECT_EQ(target->writes, (std::vector<float>{0, 5, 100, 150, 200, 200}));
}

TEST_F(TweenCore, StopKeepsTheValuesAndIdleCallsDoNothing) {
  tween.FastForward();
  tween.Stop();
  EXPECT_TRUE(target->writes.empty());

  tween.Play(Step(0.0f, 10.0f, 1.0f), LoopData());
  tween.UpdateTween(0.1f);
  tween.UpdateTween(0.3f);
  tween.Stop();
  EXPECT_FALSE(tween.UpdateTween(0.3f));
  EXPECT_FLOAT_EQ(target->value, 3.0f);
  tween.FastForward();  // idle: nothing to jump to
  EXPECT_FLOAT_EQ(target->value, 3.0f);
}

TEST_F(TweenCore, ValuesAreReadFromAndWrittenToTheTarget) {
  target->value = 42.0f;
  EXPECT_EQ(tween.GetValues(), TweenValues(42.0f));
  tween.SetValues(TweenValues(7.0f));
  EXPECT_EQ(target->value, 7.0f);
}

TEST_F(TweenCore, NoStepsLeaveTheTweenIdle) {
  tween.Play(std::vector<TweenLerpData>(), LoopData(3, Loop::Yoyo));
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(tween.UpdateTween(0.1f));
  tween.FastForward();
  EXPECT_TRUE(target->writes.empty());
}

TEST(CTween, WithoutATargetItStillRunsItsChain) {
  CTween<TweenMoveData> tween(TargetType::Group, nullptr, "none");  // no group adapter moves anything
  EXPECT_FALSE(tween.HasTarget());
  EXPECT_TRUE(tween.GetValues().empty());
  tween.Play(TweenLerpData(Engine::Vec2{0, 0}, Engine::Vec2{1, 1}, 0.5f, 0.0f), LoopData());
  EXPECT_TRUE(tween.UpdateTween(1.0f));
  EXPECT_FALSE(tween.UpdateTween(1.0f));
  tween.FastForward();
}

// ---- completion ----

TEST_F(TweenBase, CallbackComesAfterTheFinalValuesAndAgainWhileIdle) {
  auto tw = MakeTween();
  std::vector<float> seen;
  tw->SetCompleteCallback([&] { seen.push_back(target->value); }).Start();
  int updates = 0;
  while (tw->UpdateTween(0.25f)) ++updates;
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(seen, (std::vector<float>{10.0f}));
  // Owners stop advancing a finished tween; those that do not hear the callback again.
  EXPECT_FALSE(tw->UpdateTween(0.25f));
  EXPECT_FALSE(tw->UpdateTween(0.25f));
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TweenBase, StopAndFastForwardSkipTheCallback) {
  for (bool fastForward : {false, true}) {
    auto tw = MakeTween();
    int calls = 0;
    tw->SetLoop(-1, Loop::Yoyo).SetCompleteCallback([&] { ++calls; }).Start();
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(tw->UpdateTween(0.1f));
    if (fastForward) tw->FastForward();
    else tw->Stop();
    EXPECT_FALSE(tw->IsPlaying());
    EXPECT_EQ(calls, 0);
  }
}

TEST_F(TweenBase, CallbackMayDestroyItsTween) {
  auto tw = MakeTween();
  bool called = false;
  tw->SetCompleteCallback([&] {
    called = true;
    tw.reset();
  });
  tw->Start();
  StepsTween* raw = tw.get();
  bool running = true;
  while (running) running = raw->UpdateTween(0.5f);
  EXPECT_TRUE(called);
  EXPECT_EQ(tw, nullptr);
  EXPECT_EQ(target->value, 10.0f);
}

TEST_F(TweenBase, CallbackMayPlayItsTweenAgain) {
  auto tw = MakeTween();
  int calls = 0;
  tw->SetCompleteCallback([&] {
    if (++calls == 1) tw->Play();
  });
  tw->Start();
  int updates = 0;
  while (tw->UpdateTween(0.5f)) ++updates;
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(tw->IsPlaying());  // played again from inside the callback
  target->writes.clear();
  while (tw->UpdateTween(0.5f)) ++updates;
  EXPECT_EQ(target->writes, (std::vector<float>{0, 5, 10, 10}));
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenBase, CallbackMayStartAndStopOtherTweens) {
  auto first = MakeTween(0.5f);
  auto second = MakeTween(1.0f);
  auto third = MakeTween(1.0f);
  third->SetLoop(-1, Loop::Restart).Start();
  first->SetCompleteCallback([&] {
    second->Start();
    third->Stop();
  });
  first->Start();
  while (first->UpdateTween(0.25f)) third->UpdateTween(0.25f);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_FALSE(third->IsPlaying());
  EXPECT_FALSE(third->UpdateTween(0.25f));
}

TEST_F(TweenBase, LoopAndCallbackApplyFromTheNextPlay) {
  auto tw = MakeTween();
  tw->Start();
  tw->SetLoop(1, Loop::Yoyo);
  while (tw->UpdateTween(10.0f)) {
  }
  EXPECT_EQ(target->value, 10.0f);  // the running chain kept its own loop
  tw->Start();
  while (tw->UpdateTween(10.0f)) {
  }
  EXPECT_EQ(target->value, 0.0f);  // there and back
}
