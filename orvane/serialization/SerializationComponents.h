// Registers the persistence frame's components, so documents (the host's system templates) can
// name them.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Serialization {

// Registers "GamePersisters".
void RegisterSerializationComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Serialization
