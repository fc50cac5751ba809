// The drag-and-collide puzzles' components that documents may name.
#include "orvane/puzzle/types/collide/CollideComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/collide/DragColliderUnit.h"
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"

namespace Orvane::Puzzle {

// Gives the registry five component types, each under a string equal to its class name. Documents
// refer to a component by that string, so changing one here stops existing documents from finding
// it.
void RegisterCollideComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleDragPosition>("PuzzleDragPosition");
  registry.Register<PuzzleTetris>("PuzzleTetris");
  registry.Register<DragPositionUnit>("DragPositionUnit");
  registry.Register<TetrisBlockUnit>("TetrisBlockUnit");
  registry.Register<TetrisItemUnit>("TetrisItemUnit");
}

}  // namespace Orvane::Puzzle
