// Registration of the rotating circles puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleRotatingCircle", "RotatingCircleContainer" and "RotatingCircleUnit".
void RegisterRotatingCircleComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
