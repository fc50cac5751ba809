// The game's own components and their bindable methods, for documents.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Quenby::Brackmere {

void RegisterContentComponents(Engine::ComponentRegistry& components, Engine::MethodRegistry& methods);

}  // namespace Quenby::Brackmere
