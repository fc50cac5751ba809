// The audio system: collecting its managers, passing every call on in order, look-ups by type; and
// the game's own audio system template built by the host, with the generated sounds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Document.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "tests/orvane/audio/AudioFixture.h"

using Engine::LogLevel;
using Orvane::Audio::AudioSystem;
using Orvane::Audio::BgmManager;
using Orvane::Audio::IAudioManager;
using Orvane::Audio::SfxManager;

namespace {

// One log shared by every probe, so the order of calls across different managers can be compared.
// It outlives a single test, which is why the System fixture empties it before each one.
std::vector<std::string> g_calls;

// Stands in for a real manager and writes each init, scene and update call to g_calls under its
// label. Volume changes and the time step are not logged, so the expected lists hold no entries
// for them.
struct ProbeManager : Engine::Component, IAudioManager {
  std::string label;
  float volume = 0;
  float GetVolume() const override { return volume; }
  void SetVolume(float v) override { volume = v; }
  void InitAudioManager() override { g_calls.push_back("init " + label); }
  void OnChangeScene(int idx) override { g_calls.push_back("scene " + label + " " + std::to_string(idx)); }
  void UpdateAudio(float) override { g_calls.push_back("update " + label); }
};
// A second type, so that a look-up by type has something to tell apart. It is also a ProbeManager,
// so a look-up for the base type can match it too.
struct OtherProbe : ProbeManager {};

struct System : AudioTest::AudioWorld {
  System() { g_calls.clear(); }
};

}  // namespace

TEST_F(System, CollectsManagersOnItsObjectAndBelowInactiveOnesIncludedInDepthFirstOrder) {
  // The tree is Audio (root) with First above Deep, then Second; First itself has no manager.
  // Depth first gives root, deep, second, while breadth first would give root, second, deep.
  // Elsewhere has no parent, so its probe must stay out of the log.
  Engine::SceneObject* root = world.CreateObject("Audio");
  auto* system = root->AddComponent<AudioSystem>();
  auto label = [](ProbeManager* m, const char* name) { m->label = name; };
  label(root->AddComponent<ProbeManager>(), "root");
  Engine::SceneObject* first = world.CreateObject("First", root);
  Engine::SceneObject* deep = world.CreateObject("Deep", first);
  label(deep->AddComponent<OtherProbe>(), "deep");
  deep->SetActive(false);
  label(world.CreateObject("Second", root)->AddComponent<ProbeManager>(), "second");
  label(world.CreateObject("Elsewhere")->AddComponent<ProbeManager>(), "elsewhere");

  system->InitAudioManagers();
  system->UpdateSystem(0.1f);
  system->OnChangeScene(3);

  // Comparing the whole log also shows that a call reaches all three managers before the next call
  // starts, and that no manager gets a call twice.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"init root", "init deep", "init second",  //
                                               "update root", "update deep", "update second",
                                               "scene root 3", "scene deep 3", "scene second 3"}));
  ASSERT_NE(system->GetManager<OtherProbe>(), nullptr);
  EXPECT_EQ(system->GetManager<OtherProbe>()->label, "deep");
  EXPECT_EQ(system->GetManager<ProbeManager>()->label, "root");  // the first of the type or a derived one
  EXPECT_EQ(system->GetManager<SfxManager>(), nullptr);
}

TEST_F(System, AManagerDestroyedLaterIsNoLongerCalledOrFound) {
  Engine::SceneObject* root = world.CreateObject("Audio");
  auto* system = root->AddComponent<AudioSystem>();
  Engine::SceneObject* child = world.CreateObject("Gone", root);
  child->AddComponent<OtherProbe>()->label = "gone";
  system->InitAudioManagers();
  child->Destroy();
  // The checks come after the end of the frame, so this test says nothing about calls made between
  // Destroy and EndFrame.
  world.EndFrame();
  // Drops the "init gone" entry, so that an empty log below means no call came after the
  // destruction.
  g_calls.clear();
  system->UpdateSystem(0.1f);
  system->OnChangeScene(0);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(system->GetManager<OtherProbe>(), nullptr);
}

namespace {

// The host with the game's audio template, over the real content folder and its generated sounds.
struct GameAudio : ::testing::Test {
  // The world holds plain pointers to the device and the resources. Members are destroyed in
  // reverse order, so both must stay declared before it to outlive it.
  Engine::SimulatedAudioDevice device;
  Engine::Resources resources{BRACKMERE_ASSETS_DIR};
  Engine::World world;
  Engine::LogCapture log;
  Orvane::Core::OrvaneEngine* host = nullptr;

  GameAudio() {
    AudioTest::EnsureAudioRegistered();
    // The default registry is shared by the whole test program, so the core types are added only
    // if no earlier test has done so.
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    world.GetServices().resources = &resources;
    world.GetServices().audio = &device;

    std::ifstream file(std::string(BRACKMERE_ASSETS_DIR) + "/templates/systems/Audio.json");
    std::stringstream text;
    text << file.rdbuf();
    // The templates can only be set once AddComponent has returned the host, so both steps sit
    // inside the construction bracket and the host has its templates by the time it closes.
    world.BeginConstruction();
    host = world.CreateObject("Host")->AddComponent<Orvane::Core::OrvaneEngine>();
    host->SetSystemTemplates({Engine::TemplateAsset::FromText(text.str(), "templates/systems/Audio")});
    world.EndConstruction();
  }
  // Runs before the members are destroyed, so the instance is reset while the world and its host
  // still exist.
  ~GameAudio() override { Orvane::Core::OrvaneEngine::ResetInstanceForTests(); }

  // Moves the sound device and the world on by the same step. The device goes first, so a sound
  // that runs out during the step has already ended when the world updates.
  void Frame(float dt) {
    device.Advance(dt);
    world.Update(dt);
    world.EndFrame();
  }
};

}  // namespace

TEST_F(GameAudio, TheTemplateGivesAMusicManagerAndAPoolOfEightEffectSlotsWithEveryGeneratedSound) {
  auto* audio = host->GetSystem<AudioSystem>();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->GetSceneObject()->GetName(), "Audio");
  auto* sfx = audio->GetManager<SfxManager>();
  auto* bgm = audio->GetManager<BgmManager>();
  ASSERT_NE(sfx, nullptr);
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(sfx->GetSceneObject()->GetPath(), "Host/Audio/Effects");
  EXPECT_EQ(bgm->GetSceneObject()->GetPath(), "Host/Audio/Music");

  // Stops the test on a wrong size, which keeps the indexing below in range.
  ASSERT_EQ(sfx->GetSources().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    ASSERT_NE(sfx->GetSources()[i], nullptr) << i;
    EXPECT_EQ(sfx->GetSources()[i]->GetSceneObject()->GetName(), "Source" + std::to_string(i));
    EXPECT_FALSE(sfx->GetSources()[i]->GetSceneObject()->IsActiveSelf()) << i;
    EXPECT_NE(sfx->GetSources()[i]->GetAudioSource(), nullptr) << i;
  }
  ASSERT_NE(bgm->GetSourceSound(), nullptr);
  EXPECT_EQ(bgm->GetSourceSound()->GetSceneObject()->GetPath(), "Host/Audio/Music/Source");

  std::vector<std::string> effects, music;
  // The names are compared in the order the clips are iterated, which is alphabetical here. A new
  // sound must be put in its sorted place in the list, and an extra or missing one fails the test.
  for (const auto& [name, clip] : sfx->GetAudioClips()) effects.push_back(name);
  for (const auto& [name, clip] : bgm->GetAudioClips()) music.push_back(name);
  EXPECT_EQ(effects, (std::vector<std::string>{"bell", "clink", "clock_tick", "clunk", "damper", "dial_turn", "door",
                                               "failure", "figure_swap", "gear_shift", "hat_swap", "jar",
                                               "knob_click", "marble_roll", "orrery_turn", "page_turn", "peg",
                                               "peg_reset", "pick_inventory", "plate", "ring_set", "ring_turn",
                                               "safe_dial", "slide", "spark", "star_step", "stone_slide", "success",
                                               "switch", "tap", "tile_slide", "tune_bead", "tune_cab", "tune_face",
                                               "weight_drop", "wire_reset", "wrong_item"}));
  EXPECT_EQ(music, (std::vector<std::string>{"game_theme", "menu_theme", "parlour_theme"}));
  // The log starts capturing before the constructor body runs, so errors raised while the template
  // is read and built count too.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameAudio, TheTitleSceneHasItsThemeAndTheGameSceneFadesOverToItsOwn) {
  auto* audio = host->GetSystem<AudioSystem>();
  ASSERT_NE(audio, nullptr);
  auto* bgm = audio->GetManager<BgmManager>();
  auto* sfx = audio->GetManager<SfxManager>();
  // Differs from the effects volume, so the checks below can tell the music volume from full
  // volume.
  bgm->SetVolume(0.8f);
  sfx->SetVolume(1.0f);
  Orvane::Audio::CSound* music = bgm->GetSourceSound();

  audio->OnChangeScene(0);
  // One second in steps of 0.1, by which time the theme must have reached 0.8.
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->GetAudioName(), "menu_theme");
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.8f);

  sfx->PlaySound("tap");
  Frame(0.1f);
  EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
  // No other effect has been played, so the first slot of the pool is the one taken.
  EXPECT_TRUE(sfx->GetSources()[0]->GetSceneObject()->IsActiveSelf());

  // Half a minute of menu music: it loops on.
  for (int i = 0; i < 300; ++i) Frame(0.1f);
  EXPECT_EQ(music->GetAudioName(), "menu_theme");
  // The effect has run out in those 30 seconds, while the music plays on.
  EXPECT_FALSE(sfx->IsSoundPlaying("tap"));

  audio->OnChangeScene(1);
  // Only 0.5 s after the change the old theme must still be fading, and 4 s later the new one must
  // be at full music volume. Fade times changed beyond these bounds break the checks.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(music->GetAudioName(), "menu_theme");  // fading out
  EXPECT_LT(music->GetVolume(), 0.8f);
  for (int i = 0; i < 40; ++i) Frame(0.1f);
  EXPECT_EQ(music->GetAudioName(), "game_theme");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(music->GetVolume(), 0.8f, 1e-5f);  // faded in to the music volume
}
