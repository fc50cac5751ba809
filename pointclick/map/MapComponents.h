// Registers the map's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::PointClick {

void RegisterMapComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::PointClick
