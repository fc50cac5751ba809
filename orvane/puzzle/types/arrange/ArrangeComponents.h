// Registration of the arrange-row puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleArrange" and "ArrangeUnit".
void RegisterArrangeComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
