// The simulated sound device keeps playing time as a real one would, and every device hands out
// voices that no two holders share.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavFixture.h"

using namespace Engine;

// Each test makes its own simulated device, so no voice, clip or volume carries over to the next,
// and time moves only by calls to Advance, so nothing waits on a real clock. Clips are registered
// as a name and a length in seconds, except in the last test, which reads a WAV. Most tests pick
// voice numbers directly, without acquiring them first; the reuse test goes through AcquireVoice.
TEST(SimulatedAudio, AVoiceStopsWhenItsClipHasPlayedOut) {
  SimulatedAudioDevice audio;
  audio.AddClip("bell", 1.0f);
  ASSERT_TRUE(audio.Play(0, "bell", false));
  audio.Advance(0.6f);
  EXPECT_TRUE(audio.IsPlaying(0));
  audio.Advance(0.4f);
  EXPECT_FALSE(audio.IsPlaying(0));
}

TEST(SimulatedAudio, ManyShortFramesEndAClipWhenItsLengthHasPassedNotAFrameOff) {
  // 60 frames of 1/60 s in single precision sum to a hair under or over 1 s; the clip must end on
  // the 60th frame, not the 59th or the 61st.
  for (float length : {1.0f, 0.5f, 2.0f}) {
    SimulatedAudioDevice audio;
    audio.AddClip("c", length);
    audio.Play(3, "c", false);
    const int frames = static_cast<int>(std::lround(length * 60));
    // Runs one step short of the end: a 0.5 s clip takes 30 frames, so 29 pass here and the 30th
    // comes after the loop.
    for (int i = 1; i < frames; ++i) {
      audio.Advance(1.0f / 60.0f);
      ASSERT_TRUE(audio.IsPlaying(3)) << "length " << length << ", frame " << i;
    }
    audio.Advance(1.0f / 60.0f);
    EXPECT_FALSE(audio.IsPlaying(3)) << "length " << length;
  }
}

TEST(SimulatedAudio, LoopsKeepPlayingAndUnknownClipsDoNotStart) {
  SimulatedAudioDevice audio;
  audio.AddClip("rain", 0.5f);
  audio.Play(1, "rain", true);
  for (int i = 0; i < 100; ++i) audio.Advance(0.1f);
  EXPECT_TRUE(audio.IsPlaying(1));
  EXPECT_TRUE(audio.VoiceLoops(1));
  // 100 steps of 0.1 s make 10 s, 20 whole turns of the 0.5 s clip, so the position must be back
  // near 0, with a little room for rounding in the sum.
  EXPECT_NEAR(audio.VoiceTime(1), std::fmod(10.0, 0.5), 1e-4);
  audio.Stop(1);
  EXPECT_FALSE(audio.IsPlaying(1));
  EXPECT_FALSE(audio.Play(2, "missing", false));
  EXPECT_FALSE(audio.IsPlaying(2));
}

TEST(SimulatedAudio, AVoiceKeepsItsClipVolumeAndPlayCountAcrossStopsAndReplays) {
  SimulatedAudioDevice audio;
  audio.AddClip("a", 1.0f);
  audio.AddClip("b", 1.0f);
  audio.Play(0, "a", false);
  audio.SetVolume(0, 0.25f);
  audio.Stop(0);
  EXPECT_EQ(audio.VoiceClip(0), "a");
  EXPECT_FLOAT_EQ(audio.Volume(0), 0.25f);
  audio.Play(0, "b", false);
  EXPECT_EQ(audio.VoiceClip(0), "b");
  EXPECT_FLOAT_EQ(audio.Volume(0), 0.25f);
  EXPECT_EQ(audio.VoicePlays(0), 2);
  EXPECT_DOUBLE_EQ(audio.VoiceTime(0), 0.0);
}

TEST(SimulatedAudio, VolumesAreClampedAndNaNIsSilence) {
  struct Case {
    float given, kept;
  };
  // NaN compares false with every number, so a clamp made of comparisons alone could let it
  // through.
  for (Case c : {Case{3.0f, 1.0f}, Case{-0.5f, 0.0f}, Case{0.4f, 0.4f}, Case{std::nanf(""), 0.0f}}) {
    SimulatedAudioDevice audio;
    audio.SetVolume(0, c.given);
    EXPECT_FLOAT_EQ(audio.Volume(0), c.kept) << c.given;
  }
}

TEST(SimulatedAudio, PausingHoldsEveryVoiceWhereItIs) {
  SimulatedAudioDevice audio;
  audio.AddClip("a", 1.0f);
  audio.Play(0, "a", false);
  audio.Advance(0.5f);
  audio.SetPaused(true);
  EXPECT_TRUE(audio.IsPaused());
  // 5 s go by, five times the clip's length, and the position must still be 0.5; the 0.5 s after
  // resuming then ends it exactly.
  for (int i = 0; i < 10; ++i) audio.Advance(0.5f);
  EXPECT_TRUE(audio.IsPlaying(0));
  EXPECT_DOUBLE_EQ(audio.VoiceTime(0), 0.5);
  audio.SetPaused(false);
  audio.Advance(0.5f);
  EXPECT_FALSE(audio.IsPlaying(0));
}

TEST(SimulatedAudio, VoicesAreUniqueWhileHeldAndReusedOnceReleased) {
  SimulatedAudioDevice audio;
  audio.AddClip("a", 1.0f);
  const int first = audio.AcquireVoice();
  const int second = audio.AcquireVoice();
  const int third = audio.AcquireVoice();
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_NE(first, third);
  EXPECT_EQ(audio.VoicesInUse(), 3);

  audio.Play(second, "a", false);
  audio.ReleaseVoice(second);
  EXPECT_FALSE(audio.IsPlaying(second));  // a released voice falls silent
  // The freed number is handed out again, so a holder must forget its number on release or it
  // would drive another holder's sound.
  EXPECT_EQ(audio.AcquireVoice(), second);
  audio.ReleaseVoice(42);  // never held: nothing happens
  EXPECT_EQ(audio.VoicesInUse(), 3);
}

TEST(SimulatedAudio, LoadingAWavTakesItsLengthFromTheFileAndRefusesOtherFiles) {
  AudioTest::TempContent content("simulated-audio");
  content.Clip("one.wav", 1.5);
  {
    std::ofstream bad(content.root / "bad.wav");
    bad << "not a sound";
  }
  SimulatedAudioDevice audio;
  ASSERT_TRUE(audio.LoadClip("one", (content.root / "one.wav").string()));
  EXPECT_FLOAT_EQ(audio.ClipLength("one"), 1.5f);

  // Captured only from here, so the one error counted is the refused load's.
  LogCapture log;
  EXPECT_FALSE(audio.LoadClip("bad", (content.root / "bad.wav").string()));
  EXPECT_FALSE(audio.HasClip("bad"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
