// The effect manager: clips by file name from its folder, the pool of slots, plays by name and by
// record, stops with and without fade, the full pool, unknown names, and volumes. Also the effect
// record as documents and save records write it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Fields.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "tests/orvane/audio/AudioFixture.h"

using Engine::LogLevel;
using Orvane::Audio::CSound;
using Orvane::Audio::SfxData;
using Orvane::Audio::SfxManager;

namespace {

// Exercises an effect manager that shares a small pool of slots among its requests. Build
// registers the clips, makes the pool and hands both folder and slots to the manager before
// InitAudioManager, which loads the clips and frees the slots. A request takes the first free slot
// in pool order, so tests read pool[0] for their first sound and pool[1] for a second one. The
// slot counts as busy from the request on, but it sounds only after a Step, which moves the device
// and then the manager. Build must come first in each test that uses the fixture.
struct Effects : AudioTest::AudioWorld {
  SfxManager* manager = nullptr;
  std::vector<CSound*> pool;

  // Clips: "tap" 1 s, "bell" 2 s, "long" 10 s.
  void Build(int poolSize = 4) {
    content.Clip("audio/sfx/tap.wav", 1.0);
    content.Clip("audio/sfx/bell.wav", 2.0);
    content.Clip("audio/sfx/long.wav", 10.0);
    Engine::SceneObject* object = world.CreateObject("Effects");
    manager = object->AddComponent<SfxManager>();
    // Authored active: initialisation frees them.
    for (int i = 0; i < poolSize; ++i) pool.push_back(MakeSlot(object, "Source" + std::to_string(i), true));
    manager->SetSources(pool);
    manager->SetPath("audio/sfx");
    manager->InitAudioManager();
    // Goes to every slot, so the fade-out test starts from 1.0.
    manager->SetVolume(1.0f);
  }
  void Step(float dt) {
    device.Advance(dt);
    manager->UpdateAudio(dt);
  }
  // Counts slots in use, not audible ones: a request that has not yet had its first update is
  // included.
  int Busy() const {
    int n = 0;
    for (const CSound* s : pool) n += InUse(s) ? 1 : 0;
    return n;
  }
  // Steps of dt until no slot is busy; the number of steps, or -1 after `limit`.
  int StepsUntilIdle(float dt, int limit) {
    for (int i = 1; i <= limit; ++i) {
      Step(dt);
      if (Busy() == 0) return i;
    }
    return -1;
  }
  // The loop count here is a number of repeats, so the default of 0 is one play, while PlaySound
  // by name takes the number of plays itself.
  SfxData Record(const std::string& name, int loopCount = 0) {
    SfxData data(name);
    data.m_loopCount = loopCount;
    return data;
  }
};

}  // namespace

TEST_F(Effects, InitialisationLoadsEveryClipOfTheFolderByFileNameAndFreesThePool) {
  Build();
  EXPECT_EQ(manager->GetAudioClips(), (std::map<std::string, std::string>{
                                          {"bell", "audio/sfx/bell.wav"},
                                          {"long", "audio/sfx/long.wav"},
                                          {"tap", "audio/sfx/tap.wav"}}));
  // The device knows the length, so initialisation has loaded the clip and not only listed its
  // path.
  EXPECT_FLOAT_EQ(device.ClipLength("audio/sfx/bell.wav"), 2.0f);
  EXPECT_EQ(Busy(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Effects, OfTwoFilesWithOneNameTheFirstIsKeptAndTheOtherLogged) {
  // Added before Build, because the folder is read during initialisation.
  content.Clip("audio/sfx/tap.ogg", 3.0);  // before tap.wav in file-name order
  Build();
  EXPECT_EQ(manager->GetAudioClips().at("tap"), "audio/sfx/tap.ogg");
  // The four files give three names; the second "tap" adds no entry.
  EXPECT_EQ(manager->GetAudioClips().size(), 3u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'tap'"));
  manager->PlaySound("tap");
  Step(0.5f);
  EXPECT_EQ(device.VoiceClip(Voice(pool[0])), "audio/sfx/tap.ogg");
}

TEST_F(Effects, APlayByNamePlaysItsNumberOfPlaysThenFreesTheSlot) {
  Build();
  struct Case {
    int plays;
    int steps;  // of 0.5 s: one to start, two per play of the 1 s clip
  };
  // One start step and two per play: 1 + 2 = 3 and 1 + 6 = 7.
  for (Case c : {Case{1, 3}, Case{3, 7}}) {
    SCOPED_TRACE(c.plays);
    manager->PlaySound("tap", c.plays);
    EXPECT_EQ(Busy(), 1);
    const int voice = Voice(pool[0]);
    // The second case gets the same slot and voice again, whose count runs on, so the difference
    // is compared.
    const int before = device.VoicePlays(voice);
    EXPECT_EQ(StepsUntilIdle(0.5f, 100), c.steps);
    EXPECT_EQ(device.VoicePlays(voice) - before, c.plays);
  }
}

TEST_F(Effects, AnEndlessPlayGoesOnUntilStoppedByName) {
  Build();
  manager->PlaySound("tap", -1);
  manager->PlaySound("bell", 1);
  // 20 s in all: the single play of the 2 s bell has long ended by itself, so stopping "tap"
  // leaves no slot busy.
  for (int i = 0; i < 40; ++i) Step(0.5f);
  EXPECT_TRUE(manager->IsSoundPlaying("tap"));
  manager->StopAudioByName("tap");
  EXPECT_FALSE(manager->IsSoundPlaying("tap"));
  EXPECT_EQ(Busy(), 0);
}

TEST_F(Effects, ZeroPlaysWithAStopCallbackPlaysNothingAndCallsItAtTheNextUpdate) {
  Build();
  int stops = 0;
  // After the name come the number of plays, the delay in seconds, the fade-in and the stop
  // callback.
  manager->PlaySound("tap", 0, 0.0f, false, [&] { ++stops; });
  EXPECT_EQ(stops, 0);
  Step(0.1f);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Busy(), 0);
  EXPECT_FALSE(device.IsPlaying(Voice(pool[0])));
}

TEST_F(Effects, ARecordsLoopCountIsTheNumberOfRepeatsAfterTheFirstPlay) {
  Build();
  struct Case {
    int loopCount;
    int plays;
  };
  // The plays are the loop count plus one: 0 gives 1 and 2 gives 3.
  for (Case c : {Case{0, 1}, Case{2, 3}}) {
    SCOPED_TRACE(c.loopCount);
    manager->PlaySound(Record("tap", c.loopCount));
    const int voice = Voice(pool[0]);
    const int before = device.VoicePlays(voice);
    ASSERT_GT(StepsUntilIdle(0.5f, 100), 0);
    EXPECT_EQ(device.VoicePlays(voice) - before, c.plays);
  }
  // A negative count is endless and cannot go through the same sum, since -1 + 1 would ask for no
  // play at all.
  manager->PlaySound(Record("tap", -3));
  for (int i = 0; i < 40; ++i) Step(0.5f);
  EXPECT_TRUE(manager->IsSoundPlaying("tap"));
}

TEST_F(Effects, AStopRecordFadesOutAtItsDelayAsSpeedOrStopsAtOnce) {
  Build();
  manager->PlaySound(Record("long", -1));
  manager->PlaySound(Record("bell", -1));
  // Both sounds have to be playing before the stop record can fade one of them.
  Step(0.25f);
  SfxData stop = Record("long");
  stop.m_shouldStop = true;
  // With m_shouldStop set, the delay is no waiting time but the speed of the fade, in volume per
  // second.
  stop.m_delay = 0.5f;
  manager->PlaySound(stop);
  // From full volume at 0.5 per second: silent after 2 s, freed at the next update.
  for (int i = 1; i <= 8; ++i) {
    Step(0.25f);
    EXPECT_NEAR(pool[0]->GetVolume(), 1.0f - 0.125f * i, 1e-5f);
  }
  // After eight steps the volume is 0, but the slot is released only by the update that finds it
  // silent.
  EXPECT_TRUE(InUse(pool[0]));
  Step(0.25f);
  EXPECT_FALSE(InUse(pool[0]));
  EXPECT_FLOAT_EQ(pool[0]->GetVolume(), 1.0f);  // back to the effect volume for the next use
  EXPECT_TRUE(manager->IsSoundPlaying("bell"));

  stop.m_sfxName = "bell";
  // A fade at speed 0 would never reach silence, so 0 means an immediate stop.
  stop.m_delay = 0.0f;
  manager->PlaySound(stop);
  EXPECT_FALSE(manager->IsSoundPlaying("bell"));
  EXPECT_EQ(Busy(), 0);
}

TEST_F(Effects, WithEverySlotBusyARequestIsDroppedAndNothingPlayingIsInterrupted) {
  Build(2);
  manager->PlaySound("long", 1);
  manager->PlaySound("bell", 1);
  Step(0.5f);
  // The position is kept to show that "long" plays on: one more step must add exactly 0.5 s, and
  // the count of plays must stay at 1.
  const double longTime = device.VoiceTime(Voice(pool[0]));
  manager->PlaySound("tap", 1);
  EXPECT_EQ(Busy(), 2);
  Step(0.5f);
  EXPECT_EQ(pool[0]->GetAudioName(), "long");
  EXPECT_EQ(pool[1]->GetAudioName(), "bell");
  EXPECT_DOUBLE_EQ(device.VoiceTime(Voice(pool[0])), longTime + 0.5);
  EXPECT_EQ(device.VoicePlays(Voice(pool[0])), 1);
  EXPECT_FALSE(manager->IsSoundPlaying("tap"));
  // Once a slot is free again, requests are served.
  for (int i = 0; i < 4; ++i) Step(0.5f);
  manager->PlaySound("tap", 1);
  Step(0.5f);
  EXPECT_TRUE(manager->IsSoundPlaying("tap"));
}

TEST_F(Effects, ADelayedFadingPlayIsSilentForTheDelayThenRisesByHalfAUnitPerSecond) {
  Build();
  manager->SetVolume(0.9f);
  // This call takes no fade speed; the manager itself supplies 0.5 per second.
  manager->PlaySound("long", 1, 1.0f, true);
  for (int i = 0; i < 4; ++i) {
    Step(0.25f);
    EXPECT_FALSE(manager->IsSoundPlaying("long")) << i;
  }
  Step(0.25f);
  ASSERT_TRUE(manager->IsSoundPlaying("long"));
  EXPECT_FLOAT_EQ(pool[0]->GetVolume(), 0.0f);
  for (int i = 1; i <= 7; ++i) {
    Step(0.25f);
    // 0.125 a step: 0.125 after the first and 0.875 after the seventh, still under the set volume
    // of 0.9.
    EXPECT_NEAR(pool[0]->GetVolume(), std::min(0.125f * i, 0.9f), 1e-5f) << i;
  }
}

TEST_F(Effects, AUniqueRecordDoesNotStartASoundThatIsPlaying) {
  Build();
  SfxData unique = Record("bell");
  unique.m_shouldUnique = true;
  manager->PlaySound(unique);
  // The bell needs this update to start, since a sound does not count as playing before it.
  Step(0.25f);
  manager->PlaySound(unique);
  EXPECT_EQ(Busy(), 1);
  manager->PlaySound(Record("bell"));  // not unique: a second slot
  EXPECT_EQ(Busy(), 2);
}

TEST_F(Effects, AListOfRecordsIsPlayedInOrderAndEmptyNamesAreNoSound) {
  Build();
  manager->PlaySound(std::vector<SfxData>{Record("bell"), Record(""), Record("tap")});
  EXPECT_EQ(pool[0]->GetAudioName(), "bell");
  // The empty name between them takes no slot, so "tap" gets the one right after "bell".
  EXPECT_EQ(pool[1]->GetAudioName(), "tap");
  EXPECT_EQ(Busy(), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Effects, AnUnknownNamePlaysNothingAndIsLoggedOncePerName) {
  Build();
  for (int i = 0; i < 3; ++i) manager->PlaySound("nope");
  manager->PlaySound(Record("nope"));
  manager->PlaySound("other");
  EXPECT_EQ(Busy(), 0);
  // Five requests but two names. The request by record adds no error for "nope", so both ways of
  // playing share the memory of what was logged.
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'nope'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'other'"));
}

TEST_F(Effects, VolumeIsClampedAndBecomesEverySlotsVolume) {
  Build();
  struct Case {
    float given, kept;
  };
  for (Case c : {Case{0.25f, 0.25f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    manager->SetVolume(c.given);
    EXPECT_FLOAT_EQ(manager->GetVolume(), c.kept) << c.given;
    // The slots are idle here: the volume reaches them at once and does not wait for a play.
    for (const CSound* s : pool) {
      EXPECT_FLOAT_EQ(s->GetVolume(), c.kept) << c.given;
      EXPECT_FLOAT_EQ(s->GetMaxVolume(), c.kept) << c.given;
    }
  }
}

TEST_F(Effects, StopAllFreesEverySlotWithoutCallbacksAndSceneLoadsChangeNothing) {
  Build();
  int stops = 0;
  manager->PlaySound("long", 1, 0.0f, false, [&] { ++stops; });
  manager->PlaySound("bell", -1, 0.0f, false, [&] { ++stops; });
  Step(0.25f);
  manager->OnChangeScene(1);
  // An update after the scene load gives a wrongly stopped sound the time to show.
  Step(0.25f);
  EXPECT_EQ(Busy(), 2);
  manager->StopAllAudio();
  EXPECT_EQ(Busy(), 0);
  // Further updates show that the callbacks are dropped for good and not run late.
  for (int i = 0; i < 4; ++i) Step(0.25f);
  EXPECT_EQ(stops, 0);
}

TEST(EffectRecord, ReadsAndWritesItsFieldsInOrderWithDefaultsForTheRest) {
  SfxData named("door");
  EXPECT_EQ(named.m_loopCount, 0);
  EXPECT_FALSE(named.m_isFadeOnPlay);
  EXPECT_FLOAT_EQ(named.m_delay, 0.0f);
  EXPECT_FALSE(named.m_shouldUnique);
  EXPECT_FALSE(named.m_shouldStop);

  SfxData full("door");
  full.m_loopCount = -1;
  full.m_isFadeOnPlay = true;
  // 0.5 has an exact binary form, so it is written as 0.5 with no rounding digits.
  full.m_delay = 0.5f;
  full.m_shouldUnique = true;
  full.m_shouldStop = true;
  const Engine::Json written = Engine::WriteRecord(full);
  // Comparing the text and not the parsed values checks the order of the fields as well.
  EXPECT_EQ(written.dump(),
            R"({"m_sfxName":"door","m_loopCount":-1,"m_isFadeOnPlay":true,"m_delay":0.5,"m_shouldUnique":true,"m_shouldStop":true})");

  SfxData read;
  Engine::ReadContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(written, read, ctx));
  // Writing what was read compares all six fields at once; every one differs from its default, so
  // a field that was not read would show.
  EXPECT_EQ(Engine::WriteRecord(read), written);

  // Keys left out keep their values.
  SfxData partial;
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_sfxName":"tap","m_loopCount":2})"), partial, ctx));
  EXPECT_EQ(partial.m_sfxName, "tap");
  EXPECT_EQ(partial.m_loopCount, 2);
  EXPECT_FALSE(partial.m_shouldStop);
}
