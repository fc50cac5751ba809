// Registers the hint components, so documents (system templates, the game scene) can name them,
// and the methods their buttons call.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Orvane::PointClick {

void RegisterHintComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::PointClick
