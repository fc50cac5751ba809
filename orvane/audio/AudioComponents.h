// The audio component names that documents may use.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Audio {

// AudioSystem, BgmManager, SfxManager and CSound. The engine's AudioSource is an engine component.
void RegisterAudioComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Audio
