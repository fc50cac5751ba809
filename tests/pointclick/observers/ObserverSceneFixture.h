// The game scene of the scene-flow tests with a fuller host (music with one endless track, sound
// effects with long clips, a locale table) and the observer components registered, so that each
// test can author the places it needs from small document pieces.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/ui/Label.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/audio/SfxManager.h"
#include "pointclick/observers/PCLocaleText.h"
#include "pointclick/observers/PCPuzzleableSolveBlocker.h"
#include "pointclick/observers/PCStateBgm.h"
#include "pointclick/observers/PCStateHud.h"
#include "pointclick/observers/PCStateLocaleText.h"
#include "pointclick/observers/PCStateNavigator.h"
#include "pointclick/observers/PCTaggedSolveObserver.h"
#include "pointclick/observers/PuzzleEntitySounds.h"
#include "tests/pointclick/game/GameSceneFixture.h"

namespace ObserverTest {

using namespace GameSceneTest;

inline void EnsureObserversRegistered() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  using namespace Orvane::PointClick;
  if (!registry.Find("PCStateBgm")) registry.Register<PCStateBgm>("PCStateBgm");
  if (!registry.Find("PCStateHud")) registry.Register<PCStateHud>("PCStateHud");
  if (!registry.Find("PCStateLocaleText")) registry.Register<PCStateLocaleText>("PCStateLocaleText");
  if (!registry.Find("PCStateNavigator")) registry.Register<PCStateNavigator>("PCStateNavigator");
  if (!registry.Find("PCPuzzleableSolveBlocker")) registry.Register<PCPuzzleableSolveBlocker>("PCPuzzleableSolveBlocker");
  if (!registry.Find("PCTaggedSolveObserver")) registry.Register<PCTaggedSolveObserver>("PCTaggedSolveObserver");
  if (!registry.Find("PCLocaleText")) registry.Register<PCLocaleText>("PCLocaleText");
  if (!registry.Find("PuzzleEntitySounds")) registry.Register<PuzzleEntitySounds>("PuzzleEntitySounds");
}

// A puzzleable named `name` with record id `id`: a journaling observer and the given components.
// With `condition`, a test condition (named `id`) the test solves; without, the components alone
// decide when it is solved.
inline std::string Puzzle(const std::string& name, const std::string& id, const std::string& components,
                          bool condition = true, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Puzzleable", "m_data": {"m_id": ")" + id +
         R"("}}, {"type": "PuzzleTestObserver", "m_name": ")" + id + R"(obs"})" +
         (condition ? R"(, {"type": "PuzzleTestCondition", "m_name": ")" + id + R"("})" : std::string()) +
         (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}
// A plain child object with components.
inline std::string Child(const std::string& name, const std::string& components, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "components": [)" + components + R"(], "children": [)" + children + "]}";
}

struct ObserverScene : GameScene {
  Orvane::Audio::BgmManager* music = nullptr;

  ObserverScene() {
    EnsureObserversRegistered();
    AudioTest::WriteWav(temp / "content/audio/music/theme.wav", 22050 * 30);
    for (const char* clip : {"hum", "drip"}) AudioTest::WriteWav(temp / (std::string("content/audio/sfx/") + clip + ".wav"), 22050 * 20);
    std::string slots;
    for (int i = 0; i < 6; ++i)
      slots += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) +
               R"(", "active": false, "components": [{"type": "AudioSource"}, {"type": "CSound"}]})";
    temp.Write("content/templates/systems/Audio.json",
               R"({"name": "Audio", "components": [{"type": "AudioSystem"}], "children": [
                   {"name": "Effects", "components": [{"type": "SfxManager", "m_path": "audio/sfx", "m_sources":
                     ["Effects/S0:CSound", "Effects/S1:CSound", "Effects/S2:CSound", "Effects/S3:CSound",
                      "Effects/S4:CSound", "Effects/S5:CSound"]}], "children": [)" +
                   slots + R"(]},
                   {"name": "Music", "components": [{"type": "BgmManager", "m_sourceSound": "Music/Source:CSound",
                     "m_path": "audio/music", "m_bgms": [{"m_bgmLevels": [{"m_name": "theme", "m_loopCount": -1}]}]}],
                    "children": [{"name": "Source", "active": false, "components": [{"type": "AudioSource"}, {"type": "CSound"}]}]}]})");
    temp.Write("content/templates/systems/Locale.json",
               R"({"name": "Locale", "components": [{"type": "LocalizationManager", "m_languages": [{"m_code": 0}],
                   "m_path": "locale", "m_prefix": "locale_", "m_defaultLanguage": "en"}]})");
    temp.Write("content/locale/locale_en.txt", R"({"door_open": "The door is open", "sign_hall": "Great Hall"})");
  }

  // The host with music, effects, the records, the cameras and the locale table; then the game
  // scene, played until its first place has faded in. The music plays the first play list.
  void Open() {
    BuildHost(R"("templates/systems/Audio", "templates/systems/Persisters", "templates/systems/Cameras",
                 "templates/systems/Locale")");
    ASSERT_NE(persisters, nullptr);
    music = host->GetSystem<Orvane::Audio::AudioSystem>()->GetManager<Orvane::Audio::BgmManager>();
    ASSERT_NE(music, nullptr);
    music->OnChangeScene(0);
    BuildGame();
    ASSERT_GT(FramesUntilIdle(), 0);
  }

  PuzzleEntity* Built(const std::string& id) const { return flow->CurrentContainer()->GetPuzzleEntity(id); }
  std::string CurrentScene() const { return scenes->GetCurrentSceneId(); }
  bool MusicPlays() const {
    Orvane::Audio::CSound* source = music->GetSourceSound();
    return !music->IsMute() && source->IsPlaying() && source->GetAudioName() == "theme";
  }
  std::string LabelText(const std::string& path) const {
    SceneObject* object = InPlace(path);
    auto* label = object ? object->GetComponent<Engine::Label>() : nullptr;
    return label ? label->GetText() : "<no label>";
  }
  // Starts the solve of a puzzleable through its test condition (one frame: its start-solved state).
  void StartSolve(const std::string& path) {
    PuzzleTest::TestCondition* condition = ConditionAt(path);
    ASSERT_NE(condition, nullptr);
    condition->m_solved = true;
    Frame();
    ASSERT_TRUE(PuzzleableAt(path)->IsBusy()) << path << " did not start solving";
  }
  // Frames until the puzzleable is solved; the frames taken, or -1.
  int FramesUntilSolved(const std::string& path, int limit = 20) {
    Puzzleable* puzzle = PuzzleableAt(path);
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (puzzle && puzzle->HasSolved()) return i;
    }
    return -1;
  }
};

// A parameter's name for gtest, from a case's `name` ("set on done" -> "set_on_done").
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string out;
  for (const char* p = info.param.name; *p; ++p) out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return out;
}

}  // namespace ObserverTest
