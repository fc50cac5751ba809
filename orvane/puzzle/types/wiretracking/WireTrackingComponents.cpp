// The steady-hand wire puzzle's component that documents may name.
#include "orvane/puzzle/types/wiretracking/WireTrackingComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/wiretracking/PuzzleWireTracking.h"

namespace Orvane::Puzzle {

void RegisterWireTrackingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleWireTracking>("PuzzleWireTracking");
}

}  // namespace Orvane::Puzzle
