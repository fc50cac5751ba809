// Registers the drag-and-collide puzzles' components with the component registry.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

void RegisterCollideComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
