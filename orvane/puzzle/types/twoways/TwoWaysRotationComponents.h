// Registration of the two-ways rotation puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleTwoWaysRotation", "TwoWaysRotationTapArea" and "TwoWaysRotationUnit".
void RegisterTwoWaysRotationComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
