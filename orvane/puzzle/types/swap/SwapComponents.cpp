// The swap puzzles' components that documents may name.
#include "orvane/puzzle/types/swap/SwapComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/swap/PuzzleSwapOrder.h"
#include "orvane/puzzle/types/swap/PuzzleSwapping.h"
#include "orvane/puzzle/types/swap/SwapOrderUnit.h"
#include "orvane/puzzle/types/swap/SwapUnit.h"

namespace Orvane::Puzzle {

void RegisterSwapComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleSwapping>("PuzzleSwapping");
  registry.Register<SwapUnit>("SwapUnit");
  registry.Register<PuzzleSwapOrder>("PuzzleSwapOrder");
  registry.Register<SwapOrderUnit>("SwapOrderUnit");
}

}  // namespace Orvane::Puzzle
