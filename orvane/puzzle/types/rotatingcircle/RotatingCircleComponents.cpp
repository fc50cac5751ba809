// The rotating circles components that documents may name.
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/rotatingcircle/PuzzleRotatingCircle.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleContainer.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleUnit.h"

namespace Orvane::Puzzle {

// Ties the puzzle, its rings and its slots to the strings by which documents name them. A changed
// string here would no longer match the documents that use the old one.
void RegisterRotatingCircleComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleRotatingCircle>("PuzzleRotatingCircle");
  registry.Register<RotatingCircleContainer>("RotatingCircleContainer");
  registry.Register<RotatingCircleUnit>("RotatingCircleUnit");
}

}  // namespace Orvane::Puzzle
