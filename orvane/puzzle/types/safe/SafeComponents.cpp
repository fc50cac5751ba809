// The safe lock's components that documents may name.
#include "orvane/puzzle/types/safe/SafeComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/safe/PuzzleSafe.h"

namespace Orvane::Puzzle {

void RegisterSafeComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleSafe>("PuzzleSafe");
  registry.Register<SafeUnit>("SafeUnit");
}

}  // namespace Orvane::Puzzle
