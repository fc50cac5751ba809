// Registration of the laser path puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleLaserPath", "LaserPathGrid" and "LaserPathMover".
void RegisterLaserComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
