// The audio component names that documents may use.
#include "orvane/audio/AudioComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/audio/CSound.h"
#include "orvane/audio/SfxManager.h"

namespace Orvane::Audio {

// Ties each audio component type to the string documents name it by, so changing a string here
// breaks the documents that still use the old one.
void RegisterAudioComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AudioSystem>("AudioSystem");
  registry.Register<BgmManager>("BgmManager");
  registry.Register<SfxManager>("SfxManager");
  registry.Register<CSound>("CSound");
}

}  // namespace Orvane::Audio
