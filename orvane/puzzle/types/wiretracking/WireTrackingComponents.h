// Registration of the steady-hand wire puzzle's component.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleWireTracking".
void RegisterWireTrackingComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
