// Finding the sound-effect manager and playing a companion's sounds.
#include "orvane/puzzle/PuzzleableSounds.h"

#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"

namespace Orvane::Puzzle {

Audio::SfxManager* PuzzleableSounds::FetchSfxManager(Core::ISceneStarter& sceneStarter) {
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  Audio::AudioSystem* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
  return audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
}

void PuzzleableSounds::SetupStateObserver(Core::ISceneStarter& sceneStarter, IPuzzleEntity&) {
  m_sfxManager.Reset(FetchSfxManager(sceneStarter));
}

void PuzzleableSounds::Play(const std::vector<Audio::SfxData>& sounds) {
  Audio::SfxManager* manager = m_sfxManager.Get();
  if (!manager) return;
  for (const Audio::SfxData& sound : sounds) manager->PlaySound(sound);
}

}  // namespace Orvane::Puzzle
