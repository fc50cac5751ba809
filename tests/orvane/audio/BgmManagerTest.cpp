// The music manager: a play list per build index, track order and wrapping, scene loads that keep
// the music, the fade from one track to the next, Stop and Resume, empty lists, unknown tracks and
// the volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "orvane/audio/BgmManager.h"
#include "tests/orvane/audio/AudioFixture.h"

using Engine::LogLevel;
using Orvane::Audio::BgmLevelData;
using Orvane::Audio::BgmLevelsData;
using Orvane::Audio::BgmManager;
using Orvane::Audio::CSound;

namespace {

// Drives a music manager over one sound slot on a simulated device, so that playback can be
// checked step by step without real sound. Build must come first in a test, because the manager
// and source pointers are null until it has run. After that OnChangeScene picks a play list by
// index, and each Step moves the device's time and then updates the manager. Playing turns a run
// of steps into a list of names, which shows track order, gaps and repeats at once. The last test
// leaves the fixture out to run a manager that has no source.
BgmLevelsData List(std::vector<BgmLevelData> tracks) {
  BgmLevelsData list;
  list.m_bgmLevels = std::move(tracks);
  return list;
}

struct Music : AudioTest::AudioWorld {
  BgmManager* manager = nullptr;
  CSound* source = nullptr;

  // Clips: "a" and "b" 1 s each, "long" 10 s.
  void Build(std::vector<BgmLevelsData> lists) {
    content.Clip("audio/music/a.wav", 1.0);
    content.Clip("audio/music/b.wav", 1.0);
    content.Clip("audio/music/long.wav", 10.0);
    Engine::SceneObject* object = world.CreateObject("Music");
    manager = object->AddComponent<BgmManager>();
    source = MakeSlot(object, "Source");
    manager->SetSourceSound(source);
    manager->SetBgms(std::move(lists));
    manager->SetPath("audio/music");
    manager->InitAudioManager();
    manager->SetVolume(1.0f);
  }
  // The device moves first, so a clip that reaches its end within this step is already over when
  // the manager looks at it.
  void Step(float dt) {
    device.Advance(dt);
    manager->UpdateAudio(dt);
  }
  // The name of what plays after each of `steps` steps ("-" for nothing).
  std::vector<std::string> Playing(int steps, float dt) {
    // Each name is read after the update of its step, so a track that starts in a step is already
    // listed for that step.
    std::vector<std::string> out;
    for (int i = 0; i < steps; ++i) {
      Step(dt);
      out.push_back(source->IsPlaying() ? source->GetAudioName() : "-");
    }
    return out;
  }
  int Voice() const { return AudioWorld::Voice(source); }
};

}  // namespace

TEST_F(Music, APlayListPlaysItsTracksInOrderEachForItsPlaysAndStartsAgain) {
  Build({List({{"a", 1, false, 0.0f}, {"b", 1, false, 0.0f}})});
  manager->OnChangeScene(0);
  EXPECT_EQ(manager->GetBgmIndex(), 0);
  // Steps of 0.5 s: a track takes its start step and two steps of play; the step after its end
  // frees the slot, the next one starts the following track.
  EXPECT_EQ(Playing(12, 0.5f), (std::vector<std::string>{"a", "a", "-", "-", "b", "b", "-", "-", "a", "a", "-", "-"}));
  // One round takes eight steps, so twelve steps hold three starts: a, b, and a again.
  EXPECT_EQ(device.VoicePlays(Voice()), 3);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Music, ATrackWithSeveralPlaysRepeatsBeforeTheNextAndANegativeCountNeverEnds) {
  Build({List({{"a", 2, false, 0.0f}, {"long", -1, false, 0.0f}})});
  manager->OnChangeScene(0);
  const std::vector<std::string> seen = Playing(60, 0.5f);
  // The first play ends at step 3 and the repeat starts in that same update, so no "-" shows
  // between repeats, unlike between two tracks.
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), (std::vector<std::string>{"a", "a", "a", "a"}));
  EXPECT_EQ(seen.back(), "long");
  // The count is the position in the play list. The endless track has by now run for more than two
  // lengths of its 10 s clip, and the list still stays at position 1.
  EXPECT_EQ(manager->GetBgmCount(), 1);
}

TEST_F(Music, LoadingTheSameIndexOrOneWithoutAPlayListKeepsTheMusicGoing) {
  Build({List({{"long", -1, false, 0.0f}}), List({}), List({{"a", -1, false, 0.0f}})});
  manager->OnChangeScene(0);
  Playing(4, 0.5f);
  const double time = device.VoiceTime(Voice());
  // 0 is the list already playing, 1 has an empty list, and 3, 42 and -1 lie outside the three
  // lists.
  for (int level : {0, 1, 3, 42, -1}) {
    SCOPED_TRACE(level);
    manager->OnChangeScene(level);
    Step(0.5f);
    EXPECT_EQ(source->GetAudioName(), "long");
    EXPECT_EQ(manager->GetBgmIndex(), 0);
  }
  // Five steps of 0.5 s add exactly 2.5 s to the clip's position; a restart would have set it
  // back.
  EXPECT_DOUBLE_EQ(device.VoiceTime(Voice()), time + 2.5);
  EXPECT_EQ(device.VoicePlays(Voice()), 1);
}

TEST_F(Music, ANewPlayListFadesThePlayingTrackOutAtOnePerSecondThenStartsItsFirstTrack) {
  Build({List({{"long", -1, false, 0.0f}}), List({{"a", -1, false, 0.0f}})});
  manager->SetVolume(0.5f);
  manager->OnChangeScene(0);
  Playing(2, 0.25f);
  manager->OnChangeScene(1);
  // The index changes at the load itself, while the old track is still to fade.
  EXPECT_EQ(manager->GetBgmIndex(), 1);
  Step(0.25f);
  // 0.5 less 0.25 s at 1 per second leaves 0.25; the next step reaches 0.
  EXPECT_NEAR(source->GetVolume(), 0.25f, 1e-6f);
  EXPECT_EQ(source->GetAudioName(), "long");
  Step(0.25f);
  EXPECT_NEAR(source->GetVolume(), 0.0f, 1e-6f);
  Step(0.25f);  // silent: the next track starts, at the volume the source has
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->GetAudioName(), "a");
  EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
}

TEST_F(Music, AFadingTrackWaitsItsDelayThenRisesAtOnePerSecond) {
  // The values of a track are its name, number of plays, whether it fades in, and the delay in
  // seconds.
  Build({List({{"long", -1, true, 0.5f}})});
  manager->SetVolume(0.6f);
  manager->OnChangeScene(0);
  EXPECT_EQ(Playing(2, 0.25f), (std::vector<std::string>{"-", "-"}));
  Step(0.25f);
  ASSERT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
  // The volume gains 0.25 a step; the third step would give 0.75 and is held at the set volume of
  // 0.6.
  const float expected[] = {0.25f, 0.5f, 0.6f, 0.6f};
  for (float v : expected) {
    Step(0.25f);
    EXPECT_NEAR(source->GetVolume(), v, 1e-6f);
  }
}

TEST_F(Music, StopSilencesTheMusicUntilResumeRestartsTheCurrentTrackFromItsStart) {
  Build({List({{"a", 1, false, 0.0f}, {"long", -1, false, 0.0f}})});
  manager->OnChangeScene(0);
  // "a" starts at step 1 and "long" at step 5, so "long" is 1.5 s in when Stop comes.
  Playing(8, 0.5f);
  ASSERT_EQ(source->GetAudioName(), "long");
  manager->Stop();
  EXPECT_TRUE(manager->IsMute());
  EXPECT_EQ(Playing(10, 0.5f), std::vector<std::string>(10, "-"));
  EXPECT_EQ(manager->GetBgmCount(), 1);  // muted: the list does not move on

  // Kept from before Resume, so that one fresh start can be told from a clip that merely goes on
  // from 1.5 s.
  const int plays = device.VoicePlays(Voice());
  manager->Resume();
  EXPECT_FALSE(manager->IsMute());
  Step(0.5f);
  EXPECT_EQ(source->GetAudioName(), "long");
  EXPECT_EQ(device.VoicePlays(Voice()), plays + 1);
  EXPECT_DOUBLE_EQ(device.VoiceTime(Voice()), 0.0);
}

TEST_F(Music, EmptyPlayListsAndAResumeBeforeAnyListChangeNothing) {
  Build({List({}), List({{"a", -1, false, 0.0f}}), List({})});
  manager->Resume();  // no play list yet
  EXPECT_EQ(manager->GetBgmIndex(), -1);
  manager->OnChangeScene(0);  // an empty list is no list
  EXPECT_EQ(manager->GetBgmIndex(), -1);
  EXPECT_EQ(Playing(4, 0.5f), std::vector<std::string>(4, "-"));

  manager->OnChangeScene(1);
  Playing(2, 0.5f);
  manager->OnChangeScene(2);
  EXPECT_EQ(manager->GetBgmIndex(), 1);
  // The loaded list 2 is empty, so the endless "a" plays on.
  EXPECT_EQ(Playing(4, 0.5f), std::vector<std::string>(4, "a"));
}

TEST_F(Music, AnUnknownTrackIsSkippedEachTimeRoundAndLoggedOnce) {
  Build({List({{"missing", 1, false, 0.0f}, {"a", 1, false, 0.0f}})});
  manager->OnChangeScene(0);
  const std::vector<std::string> seen = Playing(30, 0.5f);
  // Each play of "a" shows in two steps, so four plays give eight entries. The lower bounds leave
  // open how many steps a skip takes.
  EXPECT_GE(std::count(seen.begin(), seen.end(), "a"), 8);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "missing"), 0);
  EXPECT_GE(device.VoicePlays(Voice()), 4);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'missing'"));
}

TEST_F(Music, VolumeIsTheSourcesAndIsClamped) {
  Build({List({{"long", -1, false, 0.0f}})});
  struct Case {
    float given, kept;
  };
  // NaN has its own case because every ordered comparison with it is false, so a plain clamp may
  // let it through.
  for (Case c : {Case{0.3f, 0.3f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    manager->SetVolume(c.given);
    EXPECT_FLOAT_EQ(manager->GetVolume(), c.kept) << c.given;
    EXPECT_FLOAT_EQ(source->GetMaxVolume(), c.kept) << c.given;
  }
}

// No source is set and InitAudioManager is not called, so each call here has to cope with a
// missing source. The steps before the last line pass by returning; the volume then reads 0.
TEST(MusicWithoutSource, RunsWithoutPlayingAnything) {
  Engine::World world;
  auto* manager = world.CreateObject("Music")->AddComponent<BgmManager>();
  manager->SetBgms({List({{"a", 1, false, 0.0f}})});
  manager->OnChangeScene(0);
  for (int i = 0; i < 4; ++i) manager->UpdateAudio(0.5f);
  manager->Stop();
  manager->Resume();
  manager->Fade(Orvane::Audio::AudioFadeType::OUT);
  EXPECT_FLOAT_EQ(manager->GetVolume(), 0.0f);
}
