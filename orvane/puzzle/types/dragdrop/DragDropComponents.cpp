// The drag-and-drop puzzle's components that documents may name.
#include "orvane/puzzle/types/dragdrop/DragDropComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/dragdrop/DragDropUnit.h"
#include "orvane/puzzle/types/dragdrop/PuzzleDragDrop.h"

namespace Orvane::Puzzle {

void RegisterDragDropComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleDragDrop>("PuzzleDragDrop");
  registry.Register<DragDropUnit>("DragDropUnit");
}

}  // namespace Orvane::Puzzle
