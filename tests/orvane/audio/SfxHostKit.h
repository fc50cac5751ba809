// A host whose one system plays effects, for tests of components that play sounds: an OrvaneEngine
// with an audio system whose effect manager reads its clips from a temporary folder and plays them
// on a simulated sound device. The audio types must be in the default registry.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"

namespace AudioTest {

class SfxHostKit {
 public:
  // The folder is "<name>-<process>-<count>" in the temporary directory, removed again at the end.
  explicit SfxHostKit(const std::string& name)
      : m_folder(std::filesystem::temp_directory_path() /
                 (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count))),
        resources((std::filesystem::create_directories(m_folder / "sfx"), m_folder.string())) {}
  ~SfxHostKit() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  SfxHostKit(const SfxHostKit&) = delete;
  SfxHostKit& operator=(const SfxHostKit&) = delete;

  // Gives the world the folder and the device, with each clip a file of "sfx" that the device
  // knows as `seconds` long (so the file is not read; long clips stay audible to a test's end).
  void Serve(Engine::World& world, std::initializer_list<const char*> clips, float seconds) {
    for (const char* clip : clips) {
      std::ofstream(m_folder / "sfx" / (std::string(clip) + ".wav")) << "clip";
      device.AddClip(std::string("sfx/") + clip + ".wav", seconds);
    }
    world.GetServices().resources = &resources;
    world.GetServices().audio = &device;
  }

  // Builds the host in `world`: its one system "Audio" holds the effect manager "Sfx" over `slots`
  // slots "S<i>", reading the clips of "sfx". The manager is then `sfx`.
  Orvane::Core::OrvaneEngine* StartHost(Engine::World& world, int slots) {
    Engine::Json slotObjects = Engine::Json::array();
    Engine::Json sources = Engine::Json::array();
    for (int i = 0; i < slots; ++i) {
      slotObjects.push_back({{"name", "S" + std::to_string(i)},
                             {"components", Engine::Json::array({{{"type", "AudioSource"}}, {{"type", "CSound"}}})}});
      sources.push_back("Sfx/S" + std::to_string(i));
    }
    const Engine::Json manager = {{"type", "SfxManager"}, {"m_path", "sfx"}, {"m_sources", sources}};
    const Engine::Json audio = {
        {"name", "Audio"},
        {"components", Engine::Json::array({{{"type", "AudioSystem"}}})},
        {"children", Engine::Json::array({{{"name", "Sfx"},
                                           {"components", Engine::Json::array({manager})},
                                           {"children", slotObjects}}})}};
    world.BeginConstruction();
    auto* host = world.CreateObject("Engine")->AddComponent<Orvane::Core::OrvaneEngine>();
    host->SetSystemTemplates({Engine::TemplateAsset::FromText(audio.dump(), "templates/systems/Audio")});
    world.EndConstruction();
    auto* system = host->GetSystem<Orvane::Audio::AudioSystem>();
    sfx = system ? system->GetManager<Orvane::Audio::SfxManager>() : nullptr;
    return host;
  }

  // How many effects whose clip name holds `clip` play now.
  int Playing(const std::string& clip) const {
    int n = 0;
    for (const std::string& c : device.PlayingClips()) n += c.find(clip) != std::string::npos;
    return n;
  }

  Engine::SimulatedAudioDevice device;
  Orvane::Audio::SfxManager* sfx = nullptr;

 private:
  static inline int s_count = 0;
  std::filesystem::path m_folder;

 public:
  Engine::Resources resources;
};

}  // namespace AudioTest
