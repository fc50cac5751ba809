// Registration of the grid board path puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleGridBoard", "GridBoardUnit" and "GridBoardPiece".
void RegisterGridBoardComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
