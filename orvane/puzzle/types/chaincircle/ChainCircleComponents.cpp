// The chain circles components that documents may name.
#include "orvane/puzzle/types/chaincircle/ChainCircleComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/chaincircle/ChainCircleUnit.h"
#include "orvane/puzzle/types/chaincircle/PuzzleChainCircle.h"

namespace Orvane::Puzzle {

void RegisterChainCircleComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleChainCircle>("PuzzleChainCircle");
  registry.Register<ChainCircleUnit>("ChainCircleUnit");
}

}  // namespace Orvane::Puzzle
