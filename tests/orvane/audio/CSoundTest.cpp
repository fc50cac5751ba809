// The sound slot: numbers of plays, the start delay, fades in and out, callbacks, the release of
// the slot, volumes, and the device's pause.
#include <gtest/gtest.h>

#include <cmath>

#include "orvane/audio/CSound.h"
#include "tests/orvane/audio/AudioFixture.h"

using Orvane::Audio::AudioFadeType;
using Orvane::Audio::CSound;

namespace {

// Runs one sound slot against a simulated device to pin down when a clip starts, repeats, fades
// and frees its slot. PlaySound only records a request; the updates made by Step carry it out, so
// most checks count steps from that call. A slot is freed by making its scene object inactive,
// which is why a test that uses it again after a release activates the object first. The fixture
// starts with an active slot at full volume, and fades are measured from there.
struct Slot : AudioTest::AudioWorld {
  CSound* sound = nullptr;

  Slot() {
    device.AddClip("one", 1.0f);
    device.AddClip("long", 10.0f);
    device.AddClip("audio/sfx/page_turn.wav", 1.0f);
    sound = MakeSlot(nullptr, "Slot", true);
    sound->SetVolume(1.0f);
  }
  // One frame as the application runs it: the device's time first, then the slot's update.
  void Step(float dt) {
    device.Advance(dt);
    sound->UpdateSound(dt);
  }
  // Steps until the slot is free; the number of steps, or -1 when it is still busy after `limit`.
  int StepsUntilFree(float dt, int limit) {
    // Counting starts at 1, so a result of 1 means that the very first step freed the slot.
    for (int i = 1; i <= limit; ++i) {
      Step(dt);
      if (!InUse(sound)) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(Slot, PlaysTheGivenNumberOfTimesThenCallsTheStopCallbackOnceAndFreesItself) {
  struct Case {
    int plays;
    int stepsUntilFree;  // steps of 0.25 s: the first step starts the clip, each play lasts 4 steps
  };
  // One start step and four steps per play: 1 + 4 = 5 and 1 + 12 = 13. A repeat starts in the step
  // that ends the play before it, so repeats add no steps of their own.
  for (Case c : {Case{1, 5}, Case{3, 13}}) {
    SCOPED_TRACE(c.plays);
    // The case before left the object inactive when the slot freed itself.
    sound->GetSceneObject()->SetActive(true);
    int stops = 0;
    // The voice's count runs on over both cases, so only the difference belongs to this one. A
    // negative voice means that the slot has none yet, and the count is then taken as 0.
    const int before = Voice(sound) >= 0 ? device.VoicePlays(Voice(sound)) : 0;
    sound->PlaySound("one", c.plays, false, 0.0f, 1.0f, [&] { ++stops; });
    EXPECT_FALSE(sound->IsPlaying());  // nothing starts before the first update

    EXPECT_EQ(StepsUntilFree(0.25f, 100), c.stepsUntilFree);
    EXPECT_EQ(device.VoicePlays(Voice(sound)) - before, c.plays);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->GetAudioName(), "");
    // One more update after the release shows that the callback does not run twice.
    Step(0.25f);
    EXPECT_EQ(stops, 1);
  }
}

TEST_F(Slot, ANegativeCountPlaysWithoutEndUntilStoppedAndAStopCallsNothing) {
  int stops = 0;
  sound->PlaySound("one", -1, false, 0.0f, 1.0f, [&] { ++stops; });
  for (int i = 0; i < 40; ++i) {
    Step(0.25f);
    // Checked at each of the 40 steps, so a gap between two repeats of the 1 s clip would fail
    // too.
    ASSERT_TRUE(sound->IsPlaying()) << "step " << i;
  }
  EXPECT_TRUE(InUse(sound));
  sound->StopSoundImmediate();
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FALSE(InUse(sound));
  // An update after the stop shows that the callback is dropped and not just put off.
  Step(0.25f);
  EXPECT_EQ(stops, 0);
}

TEST_F(Slot, ZeroPlaysPlaysNothingAndCallsTheStopCallbackAtTheFirstUpdate) {
  int stops = 0;
  sound->PlaySound("one", 0, false, 0.0f, 1.0f, [&] { ++stops; });
  EXPECT_EQ(stops, 0);
  Step(0.1f);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(InUse(sound));
  EXPECT_EQ(device.VoicePlays(Voice(sound)), 0);
}

TEST_F(Slot, AnEarlierStopCallbackStaysWhenANewPlayGivesNone) {
  int first = 0;
  sound->PlaySound("one", 0, false, 0.0f, 1.0f, [&] { ++first; });
  // Replaces the first request before any update has run. Giving no callback does not clear the
  // stored one, so the first callback runs when this second play ends.
  sound->PlaySound("one", 1, false);
  EXPECT_EQ(StepsUntilFree(0.25f, 100), 5);
  EXPECT_EQ(first, 1);
}

TEST_F(Slot, ADelayedFadeInIsSilentForTheDelayThenRisesToTheMaximum) {
  sound->SetVolume(0.8f);
  sound->PlaySound("long", 1, true, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(sound->GetVolume(), 0.0f);
  EXPECT_EQ(sound->GetFadeState(), AudioFadeType::IN);
  // At the fourth step the time waited equals the delay of 1 s and the slot still waits; the start
  // comes one step later.
  for (int i = 0; i < 4; ++i) {  // 0.25 .. 1.0 s: still waiting
    Step(0.25f);
    EXPECT_FALSE(sound->IsPlaying()) << i;
    EXPECT_TRUE(sound->IsWaiting()) << i;
  }
  Step(0.25f);  // the delay has passed: the clip starts from silence
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_FLOAT_EQ(sound->GetVolume(), 0.0f);
  // 0.5 per second gives 0.125 a step. The seventh step would reach 0.875 and is held at the
  // maximum of 0.8.
  const float expected[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.8f, 0.8f};
  for (float v : expected) {
    Step(0.25f);
    EXPECT_NEAR(sound->GetVolume(), v, 1e-6f);
  }
  EXPECT_EQ(sound->GetFadeState(), AudioFadeType::NONE);
}

TEST_F(Slot, AFadeInStopsAtTheMaximumVolumeRatherThanPassingIt) {
  sound->SetVolume(0.5f);
  sound->PlaySound("long", 1, true, 0.0f, 1.0f);
  Step(0.3f);  // starts from silence
  ASSERT_TRUE(sound->IsPlaying());
  Step(0.3f);
  EXPECT_NEAR(sound->GetVolume(), 0.3f, 1e-6f);
  // 0.3 + 0.3 would be 0.6, so the volume stops at 0.5.
  Step(0.3f);
  EXPECT_NEAR(sound->GetVolume(), 0.5f, 1e-6f);
  Step(0.3f);
  EXPECT_NEAR(sound->GetVolume(), 0.5f, 1e-6f);
  EXPECT_EQ(sound->GetFadeState(), AudioFadeType::NONE);
}

TEST_F(Slot, AFadeOutReachesSilenceAtItsSpeedAndCallsItsCallbackOnce) {
  sound->PlaySound("long", -1, false);
  Step(0.25f);
  int done = 0;
  sound->StopFadeSound(0.5f, [&] { ++done; });
  for (int i = 1; i <= 8; ++i) {
    Step(0.25f);
    EXPECT_NEAR(sound->GetVolume(), 1.0f - 0.125f * i, 1e-6f);
  }
  // The volume is 0 after the eighth step, but the callback waits for the next update.
  EXPECT_EQ(done, 0);
  Step(0.25f);  // silent: the fade ends
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sound->GetFadeState(), AudioFadeType::NONE);
  for (int i = 0; i < 4; ++i) Step(0.25f);
  EXPECT_EQ(done, 1);
}

TEST_F(Slot, AFadeOutOfACountedSoundStillStartsItsRemainingPlays) {
  sound->PlaySound("one", 2, false);
  Step(0.25f);
  // At 0.1 per second the volume only falls to 0.9 in the next second, so the fade is still under
  // way when the first play ends.
  sound->StopFadeSound(0.1f, nullptr);
  for (int i = 0; i < 4; ++i) Step(0.25f);  // the first play ends while fading
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(device.VoicePlays(Voice(sound)), 2);
}

TEST_F(Slot, AReleaseReturnsToTheMaximumVolumeAndClearsTheSlot) {
  sound->SetVolume(0.7f);
  int stops = 0, fades = 0;
  sound->PlaySound("long", 3, true, 0.0f, 1.0f, [&] { ++stops; });
  // The clip has just started from silence, so the 0.7 read after the reset comes from the maximum
  // and not from the current level.
  Step(0.25f);
  sound->StopFadeSound(1.0f, [&] { ++fades; });
  sound->ResetSound();
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FLOAT_EQ(sound->GetVolume(), 0.7f);
  EXPECT_EQ(sound->GetLoopCount(), 0);
  EXPECT_EQ(sound->GetFadeState(), AudioFadeType::NONE);
  EXPECT_FALSE(InUse(sound));
  EXPECT_EQ(sound->GetAudioSource()->GetClip(), "");
  // Active again and stepped for 2 s, so that a callback left behind would have its chance to run.
  sound->GetSceneObject()->SetActive(true);
  for (int i = 0; i < 8; ++i) Step(0.25f);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(fades, 0);
}

TEST_F(Slot, VolumeIsClampedAndBecomesTheMaximum) {
  struct Case {
    float given, kept;
  };
  for (Case c : {Case{0.4f, 0.4f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    sound->SetVolume(c.given);
    EXPECT_FLOAT_EQ(sound->GetVolume(), c.kept) << c.given;
    EXPECT_FLOAT_EQ(sound->GetMaxVolume(), c.kept) << c.given;
  }
}

TEST_F(Slot, TheAudioNameIsTheClipsFileNameWithoutFolderOrExtension) {
  EXPECT_EQ(sound->GetAudioName(), "");
  // The name is read with no update in between: PlaySound itself sets the clip, and the next call
  // replaces it.
  sound->PlaySound("audio/sfx/page_turn.wav", 1, false);
  EXPECT_EQ(sound->GetAudioName(), "page_turn");
  sound->PlaySound("one", 1, false);
  EXPECT_EQ(sound->GetAudioName(), "one");
}

TEST_F(Slot, APausedDeviceHoldsTheClipSoTheSlotStaysBusy) {
  sound->PlaySound("one", 1, false);
  Step(0.25f);
  device.SetPaused(true);
  // 5 s pass for a clip of 1 s. The slot must not take a held clip for one that has ended.
  for (int i = 0; i < 20; ++i) Step(0.25f);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(InUse(sound));
  device.SetPaused(false);
  // The pause came right after the start, so the whole 1 s is left: four steps.
  EXPECT_EQ(StepsUntilFree(0.25f, 100), 4);
}

TEST_F(Slot, WithoutASourceItDoesNothingButStillEnds) {
  Engine::SceneObject* bare = world.CreateObject("Bare");
  auto* lonely = bare->AddComponent<CSound>();
  int stops = 0;
  lonely->PlaySound("one", 1, true, 0.0f, 1.0f, [&] { ++stops; });
  // Without a source there is no clip to wait for, so two updates are enough for the play to end,
  // call back and free the object.
  lonely->UpdateSound(0.25f);
  lonely->UpdateSound(0.25f);
  EXPECT_FALSE(lonely->IsPlaying());
  EXPECT_FLOAT_EQ(lonely->GetVolume(), 0.0f);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(bare->IsActiveSelf());
}
