// The grid board path puzzle's components that documents may name.
#include "orvane/puzzle/types/gridboard/GridBoardComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/gridboard/GridBoardPiece.h"
#include "orvane/puzzle/types/gridboard/GridBoardUnit.h"
#include "orvane/puzzle/types/gridboard/PuzzleGridBoard.h"

namespace Orvane::Puzzle {

void RegisterGridBoardComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleGridBoard>("PuzzleGridBoard");
  registry.Register<GridBoardUnit>("GridBoardUnit");
  registry.Register<GridBoardPiece>("GridBoardPiece");
}

}  // namespace Orvane::Puzzle
