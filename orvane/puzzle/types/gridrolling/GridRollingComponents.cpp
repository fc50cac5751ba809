// The rolling puzzle's components that documents may name, and the methods their buttons call.
#include "orvane/puzzle/types/gridrolling/GridRollingComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "orvane/puzzle/types/gridrolling/GridFloor.h"
#include "orvane/puzzle/types/gridrolling/PuzzleGridRolling.h"

namespace Orvane::Puzzle {

// Ties the names used in documents to the C++ types and member functions behind them, so that a
// button can reach a roll by component name and method name.
void RegisterGridRollingComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  registry.Register<PuzzleGridRolling>("PuzzleGridRolling");
  registry.Register<GridFloor>("GridFloor");
  // The first string repeats the component name registered above; both strings together identify
  // the method, so renaming the C++ function alone leaves the documents' key unchanged.
  methods.Register<PuzzleGridRolling>("PuzzleGridRolling", "OnMoveLeft", &PuzzleGridRolling::OnMoveLeft);
  methods.Register<PuzzleGridRolling>("PuzzleGridRolling", "OnMoveRight", &PuzzleGridRolling::OnMoveRight);
  methods.Register<PuzzleGridRolling>("PuzzleGridRolling", "OnMoveUp", &PuzzleGridRolling::OnMoveUp);
  methods.Register<PuzzleGridRolling>("PuzzleGridRolling", "OnMoveDown", &PuzzleGridRolling::OnMoveDown);
}

}  // namespace Orvane::Puzzle
