// A 1920x1080 canvas with the engine's real pointer routing (InputWorld) and a host whose
// sound-effect manager plays on the simulated device, for puzzles whose pieces are dragged: the
// pointer calls take canvas offsets from the centre, frames tick the puzzle and the world.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/tween/TweenComponents.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

namespace DragSound {

using namespace InputTesting;
using Engine::Json;

struct DragSoundWorld : InputWorld {
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    InputWorld::SetUp();
    LaserTest::RegisterTypes();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    std::filesystem::create_directories(m_folder / "sfx");
    for (const char* clip : {"drop", "reset"}) {
      std::ofstream(m_folder / "sfx" / (std::string(clip) + ".wav")) << "clip";
      device.AddClip(std::string("sfx/") + clip + ".wav", 30.0f);  // long, so each play stays audible
    }
    world.GetServices().resources = &resources;
    world.GetServices().audio = &device;
    StartHost();
  }
  void TearDown() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    std::filesystem::remove_all(m_folder);
  }

  // The puzzle under test is ticked before the world, as its puzzleable would.
  void Frames(int n, Orvane::Puzzle::IPuzzleableVariant* puzzle) {
    for (int i = 0; i < n; ++i) {
      if (puzzle) puzzle->UpdateVariant(kFrame);
      world.Update(kFrame);
      world.EndFrame();
    }
    Layout();
  }
  // How many effects whose clip name holds `clip` play now.
  int Playing(const std::string& clip) const {
    int n = 0;
    for (const std::string& c : device.PlayingClips()) n += c.find(clip) != std::string::npos;
    return n;
  }

  Engine::LogCapture logged;
  Engine::SimulatedAudioDevice device;
  LaserTest::FakePuzzleable puzzleable;
  LaserTest::FakeStarter starter;
  Orvane::Audio::SfxManager* sfx = nullptr;

 private:
  void StartHost() {
    Json slots = Json::array();
    Json sources = Json::array();
    for (int i = 0; i < 8; ++i) {
      slots.push_back({{"name", "S" + std::to_string(i)},
                       {"components", Json::array({{{"type", "AudioSource"}}, {{"type", "CSound"}}})}});
      sources.push_back("Sfx/S" + std::to_string(i));
    }
    const Json audio = {{"name", "Audio"},
                        {"components", Json::array({{{"type", "AudioSystem"}}})},
                        {"children", Json::array({{{"name", "Sfx"},
                                                   {"components", Json::array({{{"type", "SfxManager"},
                                                                                {"m_path", "sfx"},
                                                                                {"m_sources", sources}}})},
                                                   {"children", slots}}})}};
    world.BeginConstruction();
    auto* host = world.CreateObject("Engine")->AddComponent<Orvane::Core::OrvaneEngine>();
    host->SetSystemTemplates({Engine::TemplateAsset::FromText(audio.dump(), "templates/systems/Audio")});
    world.EndConstruction();
    starter.host = host;
    sfx = host->GetSystem<Orvane::Audio::AudioSystem>()->GetManager<Orvane::Audio::SfxManager>();
  }

  static inline int s_folder = 0;
  std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                   ("orvane-drag-" + std::to_string(::getpid()) + "-" + std::to_string(++s_folder));

 public:
  Engine::Resources resources{(std::filesystem::create_directories(m_folder), m_folder.string())};
};

}  // namespace DragSound
