// Registration of the swap puzzles' components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleSwapping", "SwapUnit", "PuzzleSwapOrder" and "SwapOrderUnit".
void RegisterSwapComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
