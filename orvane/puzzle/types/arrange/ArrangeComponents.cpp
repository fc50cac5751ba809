// The arrange-row puzzle's components that documents may name.
#include "orvane/puzzle/types/arrange/ArrangeComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/arrange/ArrangeUnit.h"
#include "orvane/puzzle/types/arrange/PuzzleArrange.h"

namespace Orvane::Puzzle {

void RegisterArrangeComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleArrange>("PuzzleArrange");
  registry.Register<ArrangeUnit>("ArrangeUnit");
}

}  // namespace Orvane::Puzzle
