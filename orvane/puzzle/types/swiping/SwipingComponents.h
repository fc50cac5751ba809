// Registration of the swiping puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleSwiping", "CircularSwipingUnit", "FillSwipingUnit" and "LinearSwipingUnit".
void RegisterSwipingComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
