// A place's tune over the scene's play list.
#include "content/PlaceMusic.h"

#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"

namespace Quenby::Brackmere {

namespace {

// The place whose tune plays; null once it has given the music back or is gone.
Engine::Ref<PlaceMusic>& Owner() {
  static Engine::Ref<PlaceMusic> owner;
  return owner;
}

}  // namespace

void PlaceMusic::InitObserver(Orvane::Puzzle::IPuzzleEntity&, Orvane::Core::ISceneStarter& sceneStarter) {
  Orvane::Core::OrvaneEngine* engine = sceneStarter.Engine();
  auto* audio = engine ? engine->GetSystem<Orvane::Audio::AudioSystem>(true) : nullptr;
  auto* manager = audio ? audio->GetManager<Orvane::Audio::BgmManager>() : nullptr;
  if (manager) PlayOn(*manager);
}

void PlaceMusic::PlayOn(Orvane::Audio::BgmManager& manager) {
  m_manager.Reset(&manager);
  Owner().Reset(this);
  manager.Play(m_bgm);
}

bool PlaceMusic::OwnsMusic() const { return Owner().Get() == this; }

void PlaceMusic::OnDestroyed() {
  if (!OwnsMusic()) return;
  Owner().Reset(nullptr);
  if (Orvane::Audio::BgmManager* manager = m_manager.Get()) manager->Resume();
}

}  // namespace Quenby::Brackmere
