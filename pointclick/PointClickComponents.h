// Registers the point-and-click layer's components, so documents (system templates, scenes) can
// name them.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}

namespace Orvane::PointClick {

// Registers "PCScenePersister", "PCProgressPersister", "PCSettingsPersister" and "PCSystem".
void RegisterPointClickComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::PointClick
