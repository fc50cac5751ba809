// Registration of the rolling puzzle's components and of the arrow buttons' methods.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Orvane::Puzzle {

// Registers "PuzzleGridRolling" and "GridFloor", and the methods "PuzzleGridRolling"/"OnMoveLeft",
// "OnMoveRight", "OnMoveUp" and "OnMoveDown" that the arrow buttons call.
void RegisterGridRollingComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::Puzzle
