// Registration of the clock puzzle's component.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleRotateClock".
void RegisterClockComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
