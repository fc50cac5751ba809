// Registration of the core framework components with the engine's component registry.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Core {

// Registers "OrvaneEngine" and "SceneStarter".
void RegisterCoreComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Core
