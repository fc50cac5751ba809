// Registration of the weights puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleHanoi", "HanoiStack" and "HanoiUnit".
void RegisterHanoiComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
