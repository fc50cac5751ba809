// The simulated sound device keeps playing time as a real one would.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"

using namespace Engine;

TEST(SimulatedAudio, AVoiceStopsWhenItsClipHasPlayedOut) {
  SimulatedAudioDevice audio;
  audio.AddClip("bell", 1.0f);
  ASSERT_TRUE(audio.Play(0, "bell", false));
  audio.Advance(0.6f);
  EXPECT_TRUE(audio.IsPlaying(0));
  audio.Advance(0.4f);
  EXPECT_FALSE(audio.IsPlaying(0));
}

TEST(SimulatedAudio, LoopsKeepPlayingAndUnknownClipsDoNotStart) {
  SimulatedAudioDevice audio;
  audio.AddClip("rain", 0.5f);
  audio.Play(1, "rain", true);
  for (int i = 0; i < 100; ++i) audio.Advance(0.1f);
  EXPECT_TRUE(audio.IsPlaying(1));
  audio.Stop(1);
  EXPECT_FALSE(audio.IsPlaying(1));
  EXPECT_FALSE(audio.Play(2, "missing", false));
  EXPECT_FALSE(audio.IsPlaying(2));
}

TEST(SimulatedAudio, VolumeIsClampedAndKeptAcrossReplays) {
  SimulatedAudioDevice audio;
  audio.AddClip("a", 1.0f);
  audio.Play(0, "a", false);
  audio.SetVolume(0, 3.0f);
  EXPECT_FLOAT_EQ(audio.Volume(0), 1.0f);
  audio.SetVolume(0, 0.25f);
  audio.Play(0, "a", false);
  EXPECT_FLOAT_EQ(audio.Volume(0), 0.25f);
}
