// Registration of the peg solitaire puzzle's components and its reset button's method.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Orvane::Puzzle {

// Registers "PuzzlePeg" and "PegUnit", and PuzzlePeg's "ResetBoard" for a button to call.
void RegisterPegComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::Puzzle
