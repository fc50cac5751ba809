// Registration of the chain circles puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleChainCircle" and "ChainCircleUnit".
void RegisterChainCircleComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
