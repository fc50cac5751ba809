// The swiping puzzle's components that documents may name.
#include "orvane/puzzle/types/swiping/SwipingComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/swiping/PuzzleSwiping.h"
#include "orvane/puzzle/types/swiping/SwipingUnits.h"

namespace Orvane::Puzzle {

// Ties each swiping component type to the name documents use for it, so changing a string here
// breaks documents that still carry the old one.
void RegisterSwipingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleSwiping>("PuzzleSwiping");
  registry.Register<CircularSwipingUnit>("CircularSwipingUnit");
  registry.Register<FillSwipingUnit>("FillSwipingUnit");
  registry.Register<LinearSwipingUnit>("LinearSwipingUnit");
}

}  // namespace Orvane::Puzzle
