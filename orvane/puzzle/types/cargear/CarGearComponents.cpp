// The gear puzzle components that documents may name.
#include "orvane/puzzle/types/cargear/CarGearComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/cargear/BrackmerePuzzleCarGear.h"
#include "orvane/puzzle/types/cargear/CarGearTrigger.h"
#include "orvane/puzzle/types/cargear/CarGearUnit.h"
#include "orvane/puzzle/types/cargear/PuzzleCarGear.h"

namespace Orvane::Puzzle {

// Binds the gear puzzle classes to the name strings documents use for them, covering both puzzle
// variants in one call, so a string changed here no longer matches the documents that still carry
// the old one.
void RegisterCarGearComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleCarGear>("PuzzleCarGear");
  registry.Register<CarGearUnit>("CarGearUnit");
  registry.Register<CarGearTrigger>("CarGearTrigger");
  registry.Register<Quenby::Brackmere::BrackmerePuzzleCarGear>("BrackmerePuzzleCarGear");
  registry.Register<BrackmereCarGearUnit>("BrackmereCarGearUnit");
}

}  // namespace Orvane::Puzzle
