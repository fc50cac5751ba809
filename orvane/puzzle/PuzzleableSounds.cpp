// Playing a companion's sounds through the host's sound-effect manager.
#include "orvane/puzzle/PuzzleableSounds.h"

#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"

namespace Orvane::Puzzle {

// Init calls this before the first state call, so even the complete or incomplete sounds at
// start-up find the manager.
void PuzzleableSounds::SetupStateObserver(Core::ISceneStarter& sceneStarter, IPuzzleEntity&) {
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
}

// The reference is read once per call, and without a manager the whole list is passed over.
void PuzzleableSounds::Play(const std::vector<Audio::SfxData>& sounds) {
  Audio::SfxManager* manager = m_sfxManager.Get();
  if (!manager) return;
  for (const Audio::SfxData& sound : sounds) manager->PlaySound(sound);
}

}  // namespace Orvane::Puzzle
