// Registration of the safe lock's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleSafe" and "SafeUnit".
void RegisterSafeComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
