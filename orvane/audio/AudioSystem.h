// The engine-wide audio system: holds the audio managers found on its object and below, starts
// them, ticks them and passes scene loads on. Components find a manager with GetManager<T>().
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/IAudioManager.h"
#include "orvane/core/ISystem.h"

namespace Orvane::Audio {

class AudioSystem : public Engine::Component, public Core::ISystem {
 public:
  template <class F>
  static void Describe(F&) {}

  // The first manager, in collection order, that is a T; nullptr when none is.
  template <class T>
  T* GetManager() const {
    for (size_t i = 0; i < m_audioManagers.size(); ++i) {
      if (!m_managerRefs[i]) continue;
      if (auto* found = dynamic_cast<T*>(m_audioManagers[i])) return found;
    }
    return nullptr;
  }

  // Collects every IAudioManager on this object and below (inactive ones included, depth first)
  // and initialises each.
  void InitSystem(Core::OrvaneEngine& gameEngine) override;
  void StartSystem(Core::OrvaneEngine&) override {}
  void UpdateSystem(float dt) override;
  void OnChangeScene(int index) override;

  // InitSystem without a host, for a system built outside one.
  void InitAudioManagers();

  const std::vector<IAudioManager*>& GetAudioManagers() const { return m_audioManagers; }

 private:
  std::vector<IAudioManager*> m_audioManagers;
  // The component of each manager, so that one destroyed by other means is no longer called.
  std::vector<Engine::Ref<Engine::Component>> m_managerRefs;
};

}  // namespace Orvane::Audio
