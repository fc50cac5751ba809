// Registration of the combination knob's and the rotary dial's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleComboRotation", "ComboRotationUnit", "PuzzleDial" and "DialUnit".
void RegisterDialComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
