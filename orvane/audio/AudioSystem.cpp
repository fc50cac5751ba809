// The audio system passes every call on to its managers, in the order they were found.
#include "orvane/audio/AudioSystem.h"

#include "engine/core/SceneObject.h"

namespace Orvane::Audio {

// Gathers the managers at init, then forwards ticks and scene changes to them by index. The two
// vectors run in parallel: entry i of the refs tells whether pointer i may still be called.
void AudioSystem::InitSystem(Core::OrvaneEngine&) { InitAudioManagers(); }

void AudioSystem::InitAudioManagers() {
  m_audioManagers.clear();
  m_managerRefs.clear();
  for (IAudioManager* manager : GetSceneObject()->GetComponents<IAudioManager>(Engine::Search::All)) {
    m_audioManagers.push_back(manager);
    m_managerRefs.emplace_back(dynamic_cast<Engine::Component*>(manager));
  }
  // Starts only once both lists are complete, so a manager's init can already find the others
  // through GetManager.
  for (size_t i = 0; i < m_audioManagers.size(); ++i)
    if (m_managerRefs[i]) m_audioManagers[i]->InitAudioManager();
}

void AudioSystem::UpdateSystem(float dt) {
  for (size_t i = 0; i < m_audioManagers.size(); ++i)
    if (m_managerRefs[i]) m_audioManagers[i]->UpdateAudio(dt);
}

void AudioSystem::OnChangeScene(int index) {
  for (size_t i = 0; i < m_audioManagers.size(); ++i)
    if (m_managerRefs[i]) m_audioManagers[i]->OnChangeScene(index);
}

}  // namespace Orvane::Audio
