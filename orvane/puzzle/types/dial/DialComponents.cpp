// The combination knob's and the rotary dial's components that documents may name.
#include "orvane/puzzle/types/dial/DialComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/dial/PuzzleComboRotation.h"
#include "orvane/puzzle/types/dial/PuzzleDial.h"

namespace Orvane::Puzzle {

void RegisterDialComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleComboRotation>("PuzzleComboRotation");
  registry.Register<ComboRotationUnit>("ComboRotationUnit");
  registry.Register<PuzzleDial>("PuzzleDial");
  registry.Register<DialUnit>("DialUnit");
}

}  // namespace Orvane::Puzzle
