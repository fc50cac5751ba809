// The two-ways rotation puzzle's components that documents may name.
#include "orvane/puzzle/types/twoways/TwoWaysRotationComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/twoways/PuzzleTwoWaysRotation.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationTapArea.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationUnit.h"

namespace Orvane::Puzzle {

// Puts the puzzle's three component types into the registry under fixed names; since documents
// name components by these strings, changing one here would break the documents that still use the
// old name.
void RegisterTwoWaysRotationComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleTwoWaysRotation>("PuzzleTwoWaysRotation");
  registry.Register<TwoWaysRotationTapArea>("TwoWaysRotationTapArea");
  registry.Register<TwoWaysRotationUnit>("TwoWaysRotationUnit");
}

}  // namespace Orvane::Puzzle
