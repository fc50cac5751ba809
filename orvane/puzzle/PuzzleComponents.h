// Registration of the puzzle framework's components and their bindable methods.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Orvane::Puzzle {

// Registers "Puzzleable", "PuzzleEntity", "PuzzleEntityContainer", "PuzzleEntitySwitcher",
// "PuzzleableSounds", "PuzzleableTaggedSounds", "PuzzleableTweens", "PuzzleableTaggedTweens",
// "PuzzleableStateNavigator" and "TapSound", and the bindable methods "Puzzleable"/"SkipPuzzle",
// "Puzzleable"/"ShowHint", "PuzzleableTweens"/"ForceStop", "PuzzleEntitySwitcher"/"OnTap" and
// "TapSound"/"PlaySound".
void RegisterPuzzleComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::Puzzle
