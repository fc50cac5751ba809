// Registration of the stack tokens puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleStackTokens", "TokenStack" and "StackTokenUnit".
void RegisterStackTokensComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
