// The tap sound's handler.
#include "orvane/puzzle/TapSound.h"

#include "orvane/audio/SfxManager.h"

namespace Orvane::Puzzle {

// Setup binds a tap callback to this object; each tap then asks the stored reference for the sound
// manager and stays silent when that gives null.
void TapSound::InitObserver(IPuzzleEntity&, Core::ISceneStarter& sceneStarter) {
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { PlaySound(); });
}

void TapSound::PlaySound() {
  if (Audio::SfxManager* manager = m_sfxManager.Get()) manager->PlaySound(m_tapSound);
}

}  // namespace Orvane::Puzzle
