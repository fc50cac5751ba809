// The token-shifting puzzle's components that documents may name.
#include "orvane/puzzle/types/tokenshift/LinearMoveComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/tokenshift/LinearObject.h"
#include "orvane/puzzle/types/tokenshift/LinearPlace.h"
#include "orvane/puzzle/types/tokenshift/PuzzleObjectLinearMove.h"

namespace Orvane::Puzzle {

// Binds the puzzle, its places and its tokens to the names under which documents refer to them;
// each string has to match the document's spelling, while the template argument selects the class.
void RegisterLinearMoveComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleObjectLinearMove>("PuzzleObjectLinearMove");
  registry.Register<LinearPlace>("LinearPlace");
  registry.Register<LinearObject>("LinearObject");
}

}  // namespace Orvane::Puzzle
