// Stopping and resuming the music from a puzzleable's states.
#include "pointclick/observers/PCStateBgm.h"

#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"

namespace Orvane::PointClick {

// Every link may be missing: without an engine or an audio system the reference is reset to null,
// and SetMusic later returns early.
void PCStateBgm::SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity&) {
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  Audio::AudioSystem* audio = engine ? engine->GetSystem<Audio::AudioSystem>(true) : nullptr;
  m_bgmManager.Reset(audio ? audio->GetManager<Audio::BgmManager>() : nullptr);
}

void PCStateBgm::OnPuzzleableStartSolved() {
  // m_flagOnStart counts only when m_isOnStart is set: true with false stops the music, while
  // false with true leaves it alone. The done moment reads its own pair likewise.
  if (m_isOnStart) SetMusic(m_flagOnStart);
}

void PCStateBgm::OnPuzzleableDoneSolving() {
  if (m_isOnDone) SetMusic(m_flagOnDone);
}

void PCStateBgm::SetMusic(bool resume) {
  Audio::BgmManager* manager = m_bgmManager.Get();
  if (!manager) return;
  if (resume)
    manager->Resume();
  else
    manager->Stop();
}

}  // namespace Orvane::PointClick
