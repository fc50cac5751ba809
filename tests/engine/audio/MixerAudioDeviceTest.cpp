// The SDL_mixer device, run on SDL's silent "dummy" driver: opening, chunks and their lengths,
// channels for many voices, playing, stopping, pausing; and the window application's fallback to
// the simulated device when there is no sound output.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/backend/Application.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavFixture.h"

using namespace Engine;

namespace {

// Opens a mixer device for each test and writes it two WAV files, one of 2 s and one of 0.05 s.
// Time cannot be moved by hand here as on the simulated device, so tests wait for a clip's end
// with StopsWithin, and the long clip is there to be still playing when the short one is over. A
// test loads a clip, acquires a voice and then plays on it. Two tests use no fixture: one expects
// opening to be refused, the other starts a whole Application.
struct Mixer : ::testing::Test {
  AudioTest::TempContent content{"mixer-audio"};
  std::unique_ptr<MixerAudioDevice> device;

  void SetUp() override {
    // SDL reads this when audio is opened, so it has to be set first; the 1 replaces a driver
    // already chosen in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    // The true lets the silent driver through; without it Open refuses, as MixerOpen checks.
    device = MixerAudioDevice::Open(error, true);
    // A fatal failure in SetUp keeps the test body from running, so tests use the device without a
    // null check.
    ASSERT_NE(device, nullptr) << error;
    content.Clip("long.wav", 2.0);
    content.Clip("short.wav", 0.05);
  }
  std::string Path(const std::string& file) const { return (content.root / file).string(); }
};

// Waits (in real time: the mixer's own thread plays) until the voice stops or the limit passes.
bool StopsWithin(MixerAudioDevice& device, int voice, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (!device.IsPlaying(voice)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last look, for a voice that stopped during the final sleep.
  return !device.IsPlaying(voice);
}

}  // namespace

TEST(MixerOpen, RefusesADriverThatMakesNoSound) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  EXPECT_EQ(MixerAudioDevice::Open(error), nullptr);
  EXPECT_NE(error.find("dummy"), std::string::npos) << error;
}

TEST_F(Mixer, LoadsClipsOnceWithTheirLengthAndRefusesBrokenFiles) {
  ASSERT_TRUE(device->LoadClip("long", Path("long.wav")));
  EXPECT_TRUE(device->HasClip("long"));
  EXPECT_NEAR(device->ClipLength("long"), 2.0f, 0.01f);
  // The first load of a name stays.
  ASSERT_TRUE(device->LoadClip("long", Path("short.wav")));
  EXPECT_NEAR(device->ClipLength("long"), 2.0f, 0.01f);
  EXPECT_FLOAT_EQ(device->ClipLength("unknown"), 0.0f);

  {
    // Starts with a real WAV's first four letters, so the file cannot be refused on those alone.
    // The scope closes it before it is loaded.
    std::ofstream bad(content.root / "bad.wav");
    bad << "RIFF nonsense";
  }
  LogCapture log;
  EXPECT_FALSE(device->LoadClip("bad", Path("bad.wav")));
  EXPECT_FALSE(device->HasClip("bad"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(Mixer, PlaysOnItsOwnChannelUntilStoppedOrTheClipEnds) {
  ASSERT_TRUE(device->LoadClip("long", Path("long.wav")));
  ASSERT_TRUE(device->LoadClip("short", Path("short.wav")));
  const int a = device->AcquireVoice();
  const int b = device->AcquireVoice();
  device->SetVolume(a, 0.5f);
  ASSERT_TRUE(device->Play(a, "long", false));
  ASSERT_TRUE(device->Play(b, "short", false));
  EXPECT_TRUE(device->IsPlaying(a));
  EXPECT_FALSE(device->Play(b, "unknown", false));

  // The 2 s is only a limit: the wait returns soon after the 50 ms clip ends, while the long clip
  // still has time left.
  EXPECT_TRUE(StopsWithin(*device, b, 2.0));
  EXPECT_TRUE(device->IsPlaying(a));
  device->Stop(a);
  EXPECT_FALSE(device->IsPlaying(a));
}

TEST_F(Mixer, EveryVoiceGetsAChannelHoweverManyAreHeld) {
  ASSERT_TRUE(device->LoadClip("long", Path("long.wav")));
  std::vector<int> voices;
  // SDL_mixer starts with 8 channels by default, so 40 held voices need more to be allocated.
  for (int i = 0; i < 40; ++i) voices.push_back(device->AcquireVoice());
  EXPECT_GE(device->Channels(), 40);
  ASSERT_TRUE(device->Play(voices.back(), "long", false));
  EXPECT_TRUE(device->IsPlaying(voices.back()));
  EXPECT_FALSE(device->IsPlaying(voices.front()));
}

TEST_F(Mixer, APausedDeviceKeepsItsVoicesPlayingWithoutTimePassing) {
  ASSERT_TRUE(device->LoadClip("short", Path("short.wav")));
  const int voice = device->AcquireVoice();
  // Paused before the play, so a clip started during a pause has to be held as well.
  device->SetPaused(true);
  EXPECT_TRUE(device->IsPaused());
  ASSERT_TRUE(device->Play(voice, "short", false));
  // A 50 ms clip started while paused is still there well after its length.
  EXPECT_FALSE(StopsWithin(*device, voice, 0.3));
  device->SetPaused(false);
  EXPECT_TRUE(StopsWithin(*device, voice, 2.0));
}

TEST(WindowApplication, PlaysWithoutSoundOnTheSimulatedDeviceWhenThereIsNoOutput) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Unlike the audio driver, a video driver already set in the environment is kept.
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  AudioTest::TempContent data("window-audio");
  ApplicationOptions options;
  options.headless = false;
  options.contentRoot = (data.root / "content").string();
  options.dataFolder = (data.root / "saves").string();
  options.buildList = {"Menu"};
  LogCapture log;
  Application app(options);
  std::string error;
  if (!app.Start(error)) GTEST_SKIP() << "no window can be opened here: " << error;
  EXPECT_NE(dynamic_cast<SimulatedAudioDevice*>(app.GetServices().audio), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound output"));
  int warnings = 0;
  for (const auto& line : log.Lines())
    if (line.level == LogLevel::Warning && line.text.find("sound") != std::string::npos) ++warnings;
  // Counts every warning that mentions sound, so a fallback reported twice fails too.
  EXPECT_EQ(warnings, 1);
}
