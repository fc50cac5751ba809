// The sound source component: its own voice, clip, play and stop, volume and loop, as a document
// writes it, and what it does without a sound device.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "tests/engine/support/Builtins.h"

using namespace Engine;

namespace {

// Joins a world to a simulated device through the world's services, so that a test drives an
// AudioSource and reads the outcome back from the device under the source's voice number. The two
// clips differ in length, so one Advance can end one and leave the other playing. A new fixture is
// built for each test, so voices start afresh. One test does without the fixture, to get a world
// that has no device.
struct Sources : ::testing::Test {
  // The device outlives the world, as the application's does.
  SimulatedAudioDevice device;
  // Must stay declared after the device: members are destroyed in reverse order, so a source that
  // gives its voice back as the world goes still finds the device.
  World world;

  Sources() {
    device.AddClip("bell", 1.0f);
    device.AddClip("rain", 0.5f);
    world.GetServices().audio = &device;
  }
  AudioSource* Make(const std::string& name = "Source") {
    return world.CreateObject(name)->AddComponent<AudioSource>();
  }
};

}  // namespace

TEST_F(Sources, PlaysItsClipOnItsOwnVoiceUntilTheClipEnds) {
  AudioSource* a = Make("A");
  AudioSource* b = Make("B");
  a->SetClip("bell");
  b->SetClip("rain");
  a->Play();
  b->Play();
  ASSERT_GE(a->GetVoice(), 0);
  ASSERT_GE(b->GetVoice(), 0);
  EXPECT_NE(a->GetVoice(), b->GetVoice());
  EXPECT_EQ(device.VoiceClip(a->GetVoice()), "bell");
  EXPECT_EQ(device.VoiceClip(b->GetVoice()), "rain");

  device.Advance(0.5f);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  device.Advance(0.5f);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(a->GetClip(), "bell");  // the clip stays set after it ended
}

TEST_F(Sources, PlayRestartsFromTheStartAndStopOrANewClipEndsThePlay) {
  AudioSource* s = Make();
  s->SetClip("bell");
  s->Play();
  // Well into the clip, so a Play that merely carried on would read 0.75 below instead of 0.
  device.Advance(0.75f);
  s->Play();
  EXPECT_DOUBLE_EQ(device.VoiceTime(s->GetVoice()), 0.0);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());

  s->Play();
  // A new clip ends the running play and does not start by itself; it needs its own Play.
  s->SetClip("rain");
  EXPECT_FALSE(s->IsPlaying());
  s->SetClip("");
  s->Play();  // no clip: nothing plays
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->GetClip(), "");
}

TEST_F(Sources, AnUnknownClipDoesNotPlay) {
  AudioSource* s = Make();
  s->SetClip("missing");
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(Sources, TheLoopFlagReachesTheDeviceAtThePlay) {
  AudioSource* s = Make();
  s->SetClip("rain");
  s->SetLoop(true);
  s->Play();
  EXPECT_TRUE(device.VoiceLoops(s->GetVoice()));
  // 3 s in all, six turns of the 0.5 s clip; without the loop it would have ended in the second
  // step.
  for (int i = 0; i < 10; ++i) device.Advance(0.3f);
  EXPECT_TRUE(s->IsPlaying());
  s->SetLoop(false);
  s->Play();
  EXPECT_FALSE(device.VoiceLoops(s->GetVoice()));
}

TEST_F(Sources, VolumeIsClampedAndAppliesToThePlayingVoiceAndToLaterPlays) {
  struct Case {
    float given, kept;
  };
  AudioSource* s = Make();
  s->SetClip("bell");
  s->Play();
  // Each volume is set while the voice plays, with no new Play, so it has to reach the device at
  // once.
  for (Case c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    s->SetVolume(c.given);
    EXPECT_FLOAT_EQ(s->GetVolume(), c.kept) << c.given;
    EXPECT_FLOAT_EQ(device.Volume(s->GetVoice()), c.kept) << c.given;
  }
  s->SetVolume(0.6f);
  s->Stop();
  s->SetClip("rain");
  s->Play();
  EXPECT_FLOAT_EQ(device.Volume(s->GetVoice()), 0.6f);
}

TEST_F(Sources, DestroyingASourceSilencesAndFreesItsVoice) {
  AudioSource* s = Make();
  s->SetClip("bell");
  s->Play();
  // Copied now because the source must not be touched once EndFrame has carried out the
  // destruction.
  const int voice = s->GetVoice();
  EXPECT_EQ(device.VoicesInUse(), 1);
  s->GetSceneObject()->Destroy();
  world.EndFrame();
  EXPECT_FALSE(device.IsPlaying(voice));
  EXPECT_EQ(device.VoicesInUse(), 0);
}

TEST(SourcesWithoutDevice, DoNothingAndReportNothingPlaying) {
  World world;
  AudioSource* s = world.CreateObject("Source")->AddComponent<AudioSource>();
  s->SetClip("bell");
  s->Play();
  s->SetVolume(0.5f);
  EXPECT_FALSE(s->IsPlaying());
  // -1 stands for having no voice, while the volume below is still kept by the component itself.
  EXPECT_EQ(s->GetVoice(), -1);
  EXPECT_FLOAT_EQ(s->GetVolume(), 0.5f);
}

TEST_F(Sources, ADocumentWritesClipVolumeAndLoopUnderTheRegisteredName) {
  // The loader finds component types by their registered names, so this has to come before the
  // document is read.
  EnsureBuiltinsRegistered();
  DocumentLoader loader(world);
  SceneObject* object = loader.InstantiateText(
      R"({"name": "Rain", "components": [{"type": "AudioSource", "clip": "rain", "volume": 4.0, "loop": true}]})",
      "test");
  ASSERT_NE(object, nullptr);
  auto* s = object->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetTypeName(), "AudioSource");
  EXPECT_EQ(s->GetClip(), "rain");
  EXPECT_FLOAT_EQ(s->GetVolume(), 1.0f);  // clamped once built
  EXPECT_TRUE(s->GetLoop());
}
