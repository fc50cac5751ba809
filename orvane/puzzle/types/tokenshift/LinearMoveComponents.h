// Registration of the token-shifting puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleObjectLinearMove", "LinearPlace" and "LinearObject".
void RegisterLinearMoveComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
