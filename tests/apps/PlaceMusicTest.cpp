// A place's own tune over the scene's play list: it takes over the music when the place is built,
// gives it back when the place goes, and a place left after the next one took over keeps quiet.
#include <gtest/gtest.h>

#include <string>

#include "content/PlaceMusic.h"
#include "orvane/audio/BgmManager.h"
#include "tests/orvane/audio/AudioFixture.h"

using Orvane::Audio::BgmLevelsData;
using Orvane::Audio::BgmManager;
using Orvane::Audio::CSound;
using Quenby::Brackmere::PlaceMusic;

namespace {

struct PlaceTune : AudioTest::AudioWorld {
  BgmManager* manager = nullptr;
  CSound* source = nullptr;

  // The scene's play list is the endless "house"; "parlour" and "study" are places' tunes.
  PlaceTune() {
    for (const char* clip : {"house", "parlour", "study"}) content.Clip(std::string("audio/music/") + clip + ".wav", 10.0);
    Engine::SceneObject* object = world.CreateObject("Music");
    manager = object->AddComponent<BgmManager>();
    source = MakeSlot(object, "Source");
    manager->SetSourceSound(source);
    BgmLevelsData list;
    list.m_bgmLevels = {{"house", -1, false, 0.0f}};
    manager->SetBgms({list});
    manager->SetPath("audio/music");
    manager->InitAudioManager();
    manager->SetVolume(1.0f);
    manager->OnChangeScene(0);
    Settle();
  }
  // A place built with its tune.
  PlaceMusic* Place(const std::string& name, const std::string& tune) {
    auto* music = world.CreateObject(name)->AddComponent<PlaceMusic>();
    music->m_bgm = {tune, -1, false, 0.0f};
    music->PlayOn(*manager);
    return music;
  }
  void Leave(PlaceMusic* place) {
    place->GetSceneObject()->Destroy();
    world.EndFrame();
  }
  // Long enough for a playing track to fade out (one volume unit a second) and the next to start.
  void Settle() {
    for (int i = 0; i < 12; ++i) {
      device.Advance(0.1f);
      manager->UpdateAudio(0.1f);
    }
  }
  std::string Playing() const { return source->IsPlaying() ? source->GetAudioName() : "-"; }
};

TEST_F(PlaceTune, APlaceTakesOverTheMusicAndLeavingItBringsTheScenesTrackBack) {
  ASSERT_EQ(Playing(), "house");
  PlaceMusic* parlour = Place("Parlour", "parlour");
  EXPECT_TRUE(parlour->OwnsMusic());
  Settle();
  EXPECT_EQ(Playing(), "parlour");
  Leave(parlour);
  Settle();
  EXPECT_EQ(Playing(), "house");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(PlaceTune, APlaceLeftAfterTheNextOneStartedItsTuneLeavesThatTunePlaying) {
  PlaceMusic* parlour = Place("Parlour", "parlour");
  Settle();
  // The next place is built before the one left is flushed, as a place change does.
  PlaceMusic* study = Place("Study", "study");
  EXPECT_FALSE(parlour->OwnsMusic());
  Leave(parlour);
  Settle();
  EXPECT_EQ(Playing(), "study");
  EXPECT_TRUE(study->OwnsMusic());
  Leave(study);
  Settle();
  EXPECT_EQ(Playing(), "house");
}

}  // namespace
