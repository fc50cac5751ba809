// A world with a simulated sound device and a content folder of sound files, for the audio tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/audio/CSound.h"
#include "tests/engine/audio/WavFixture.h"

namespace AudioTest {

// The engine's and the audio types in the default registry, once, whichever test file asks first
// (the engine's sound source comes with the engine's built-in types).
inline void EnsureAudioRegistered() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  if (!registry.Find("Label")) Engine::RegisterBuiltinComponents(registry);
  if (!registry.Find("AudioSystem")) Orvane::Audio::RegisterAudioComponents(registry);
}

struct AudioWorld : ::testing::Test {
  // Declared before the world, so that it outlives the sources that hold its voices.
  Engine::SimulatedAudioDevice device;
  TempContent content{"orvane-audio"};
  std::unique_ptr<Engine::Resources> resources;
  Engine::World world;
  Engine::LogCapture log;

  AudioWorld() {
    resources = std::make_unique<Engine::Resources>(content.root.string());
    world.GetServices().resources = resources.get();
    world.GetServices().audio = &device;
  }

  // A sound slot on its own object below `parent`, inactive (free) unless said otherwise.
  Orvane::Audio::CSound* MakeSlot(Engine::SceneObject* parent, const std::string& name, bool active = false) {
    Engine::SceneObject* object = world.CreateObject(name, parent);
    object->AddComponent<Engine::AudioSource>();
    auto* sound = object->AddComponent<Orvane::Audio::CSound>();
    object->SetActive(active);
    return sound;
  }
  // The voice a slot plays on (its source takes one on first play).
  int Voice(const Orvane::Audio::CSound* sound) const { return sound->GetAudioSource()->GetVoice(); }
  bool InUse(const Orvane::Audio::CSound* sound) const { return sound->GetSceneObject()->IsActiveSelf(); }
};

}  // namespace AudioTest
