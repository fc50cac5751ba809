// Registers the gear puzzles' components under the names documents use.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

void RegisterCarGearComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
