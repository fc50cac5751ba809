// Registers the composite puzzle's components by the names documents use.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

void RegisterCompositeComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
