// The peg solitaire components that documents may name.
#include "orvane/puzzle/types/peg/PegComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "orvane/puzzle/types/peg/PegUnit.h"
#include "orvane/puzzle/types/peg/PuzzlePeg.h"

namespace Orvane::Puzzle {

// Ties the names used in documents to the peg component classes and to the ResetBoard method, so
// renaming a string here breaks the documents that use it.
void RegisterPegComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  registry.Register<PuzzlePeg>("PuzzlePeg");
  registry.Register<PegUnit>("PegUnit");
  methods.Register<PuzzlePeg>("PuzzlePeg", "ResetBoard", &PuzzlePeg::ResetBoard);
}

}  // namespace Orvane::Puzzle
