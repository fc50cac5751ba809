// The composite puzzle's components that documents may name.
#include "orvane/puzzle/types/composite/CompositeComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/composite/PuzzleComboChecker.h"
#include "orvane/puzzle/types/composite/PuzzleCompRotatable.h"
#include "orvane/puzzle/types/composite/PuzzleCompSelectable.h"
#include "orvane/puzzle/types/composite/PuzzleContainerResetable.h"
#include "orvane/puzzle/types/composite/PuzzleItem.h"

namespace Orvane::Puzzle {

// Ties the names written in documents to the C++ component classes of the composite puzzle. Each
// string has to stay as documents spell it, even if its class is renamed. A new component of this
// puzzle needs its own line here before documents can name it.
void RegisterCompositeComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleContainer>("PuzzleContainer");
  registry.Register<PuzzleContainerResetable>("PuzzleContainerResetable");
  registry.Register<PuzzleItem>("PuzzleItem");
  registry.Register<PuzzleCompRotatable>("PuzzleCompRotatable");
  registry.Register<PuzzleCompSelectable>("PuzzleCompSelectable");
  registry.Register<PuzzleComboChecker>("PuzzleComboChecker");
}

}  // namespace Orvane::Puzzle
