// The sliding-tile puzzle's components that documents may name.
#include "orvane/puzzle/types/slidegrid/SlideGridComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/slidegrid/PuzzleSlideGrid.h"
#include "orvane/puzzle/types/slidegrid/SlideGridUnit.h"

namespace Orvane::Puzzle {

void RegisterSlideGridComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleSlideGrid>("PuzzleSlideGrid");
  registry.Register<SlideGridUnit>("SlideGridUnit");
}

}  // namespace Orvane::Puzzle
