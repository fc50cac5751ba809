// The weights puzzle's components that documents may name.
#include "orvane/puzzle/types/hanoi/HanoiComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/hanoi/HanoiStack.h"
#include "orvane/puzzle/types/hanoi/HanoiUnit.h"
#include "orvane/puzzle/types/hanoi/PuzzleHanoi.h"

namespace Orvane::Puzzle {

// Binds the three component classes to the names that documents use for them, so it has to run on
// a registry before that registry can resolve those names.
void RegisterHanoiComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleHanoi>("PuzzleHanoi");
  registry.Register<HanoiStack>("HanoiStack");
  registry.Register<HanoiUnit>("HanoiUnit");
}

}  // namespace Orvane::Puzzle
