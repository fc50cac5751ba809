// Registers the diary's components and the methods its buttons call.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Orvane::PointClick {

void RegisterDiaryComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::PointClick
