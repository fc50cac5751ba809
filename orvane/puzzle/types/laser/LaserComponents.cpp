// The laser path puzzle's components that documents may name.
#include "orvane/puzzle/types/laser/LaserComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/laser/LaserPathGrid.h"
#include "orvane/puzzle/types/laser/LaserPathMover.h"
#include "orvane/puzzle/types/laser/PuzzleLaserPath.h"

namespace Orvane::Puzzle {

void RegisterLaserComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleLaserPath>("PuzzleLaserPath");
  registry.Register<LaserPathGrid>("LaserPathGrid");
  registry.Register<LaserPathMover>("LaserPathMover");
}

}  // namespace Orvane::Puzzle
